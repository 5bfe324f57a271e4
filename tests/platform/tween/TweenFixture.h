#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/values/Vector3.h"
#include "support/LogCapture.h"

namespace tween_test {

// A live engine with one object, ticked on a fixed step; `events` notes what
// callbacks saw, in order.
class TweenFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 0.25f;

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Tick(kStep);
    }
    // A callback that notes `name`.
    auto Note(std::string name) {
        return [this, name = std::move(name)] { events.push_back(name); };
    }

    engine::Engine engine;
    engine::GameObject* object = engine::GameObject::Create("mover");
    engine::Transform& transform = *object->transform();
    std::vector<std::string> events;
    testing_support::LogCapture log;
};

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace tween_test
