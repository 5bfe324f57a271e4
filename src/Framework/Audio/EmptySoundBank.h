#pragma once

#include "Framework/Audio/ISoundBank.h"

namespace lua {
template <class T>
class Class;
}

namespace OrvexGames {

// The bank of every sound that does not play: it does nothing, and its
// chained calls give itself, so scripts never meet nil.
class EmptySoundBank final : public ISoundBank {
public:
    static constexpr const char* kLuaName = "OrvexGames.EmptySoundBank";

    ISoundBank* Play() override { return this; }
    void Pause() override {}
    void Unpause() override {}
    void Stop() override {}
    ISoundBank* Tag(const std::string&) override { return this; }
    ISoundBank* Positional(engine::Transform*) override { return this; }
    ISoundBank* Positional(engine::Vector3) override { return this; }
    bool IsPlaying() const override { return false; }
    void FadeOutAndStop(float) override {}
    void FadeIn(float) override {}
    void FadeTo(float, float) override {}
    std::optional<std::string> clipName() const override { return std::nullopt; }
    float clipTime() const override { return 0; }
    float clipDuration() const override { return 0; }
};

void DescribeLuaType(lua::Class<EmptySoundBank>& type);

}  // namespace OrvexGames
