/*
 * Passes script calls straight to a sprite renderer and keeps no state; only the size is reshaped
 * on the way.
 */
#include "Framework/ScriptSprites.h"

#include "platform/engine/scene/SpriteRenderer.h"

void ScriptSprites::SetFlipX(engine::SpriteRenderer& renderer, bool flip) { renderer.SetFlipX(flip); }

void ScriptSprites::SetFlipY(engine::SpriteRenderer& renderer, bool flip) { renderer.SetFlipY(flip); }

bool ScriptSprites::GetFlipX(engine::SpriteRenderer& renderer) { return renderer.flipX(); }

bool ScriptSprites::GetFlipY(engine::SpriteRenderer& renderer) { return renderer.flipY(); }

engine::Vector3 ScriptSprites::GetSpriteSize(engine::SpriteRenderer& renderer) {
    // The renderer's size has two components and z is filled in, so a 2 by 3 sprite gives (2, 3,
    // 0).
    const engine::Vector2 size = renderer.size();
    return {size.x, size.y, 0};
}

// Returned by value, so a script must ask again after the sprite changes.
engine::Bounds ScriptSprites::GetSpriteBounds(engine::SpriteRenderer& renderer) { return renderer.bounds(); }

void ScriptSprites::SetSpriteMaskInteraction(engine::SpriteRenderer& renderer,
                                             engine::SpriteMaskInteraction interaction) {
    renderer.SetMaskInteraction(interaction);
}
