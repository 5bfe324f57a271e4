#pragma once

#include "platform/engine/scene/SpriteMaskInteraction.h"
#include "platform/engine/values/Bounds.h"
#include "platform/engine/values/Vector3.h"

namespace engine {
class SpriteRenderer;
}

// The script functions on sprite renderers: flips, draw size, world bounds
// and how they show under sprite masks.
class ScriptSprites {
public:
    static void SetFlipX(engine::SpriteRenderer& renderer, bool flip);
    static void SetFlipY(engine::SpriteRenderer& renderer, bool flip);
    static bool GetFlipX(engine::SpriteRenderer& renderer);
    static bool GetFlipY(engine::SpriteRenderer& renderer);
    // (width, height, 0).
    static engine::Vector3 GetSpriteSize(engine::SpriteRenderer& renderer);
    static engine::Bounds GetSpriteBounds(engine::SpriteRenderer& renderer);
    static void SetSpriteMaskInteraction(engine::SpriteRenderer& renderer, engine::SpriteMaskInteraction interaction);
};
