#pragma once

#include <optional>
#include <string>

#include "platform/engine/scene/Transform.h"
#include "platform/engine/values/Vector3.h"

namespace OrvexGames {

// A played sound, as callers hold it: a live bank, or the empty bank that
// answers for a sound that does not play.
class ISoundBank {
public:
    virtual ~ISoundBank() = default;

    virtual ISoundBank* Play() = 0;
    virtual void Pause() = 0;
    virtual void Unpause() = 0;
    virtual void Stop() = 0;
    virtual ISoundBank* Tag(const std::string& id) = 0;
    // Follows the target, which may be null.
    virtual ISoundBank* Positional(engine::Transform* target) = 0;
    virtual ISoundBank* Positional(engine::Vector3 position) = 0;
    virtual bool IsPlaying() const = 0;
    virtual void FadeOutAndStop(float time) = 0;
    virtual void FadeIn(float time) = 0;
    virtual void FadeTo(float volume, float time) = 0;
    virtual std::optional<std::string> clipName() const = 0;
    virtual float clipTime() const = 0;
    virtual float clipDuration() const = 0;

protected:
    ISoundBank() = default;
    ISoundBank(const ISoundBank&) = default;
    ISoundBank& operator=(const ISoundBank&) = default;
};

}  // namespace OrvexGames
