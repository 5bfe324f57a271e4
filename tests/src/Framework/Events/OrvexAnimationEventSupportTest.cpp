/*
 * Tests the component that ties animation events to the object they were fired on. Both objects
 * subscribe to the same name "hit", so a journal line shows whose action an emit reached. Events
 * arrive in three ways: fired on an object, emitted by its component, or sent through the static
 * OrvexAnimationEvent::Emit. The last test reads the bus's lists to see that destroyed components
 * leave no entries.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Framework/Events/GameEvent.h"
#include "Framework/Events/OrvexAnimationEvent.h"
#include "Framework/Events/OrvexAnimationEventSupport.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/fx/AnimationEvent.h"
#include "platform/engine/scene/GameObject.h"

namespace {

using engine::AnimationEvent;
using engine::GameObject;
using OrvexGames::EventClass;
using OrvexGames::EventObject;
using OrvexGames::GameEvent;
using ::testing::ElementsAre;

// Two animated objects, each with the component, and what reached their actions.
class AnimationEventSupport : public ::testing::Test {
protected:
    AnimationEventSupport() {
        for (GameObject* object : {hero, villain}) {
            // The action captures its own object, so the journal names the object subscribed on
            // and not the sender.
            object->AddComponent<OrvexAnimationEventSupport>()->On(
                "hit", [this, object](const OrvexAnimationEvent& e) {
                    journal.push_back(object->name() + " got " + *e.type);
                });
        }
    }

    // Every entry of the animation events' lists.
    static std::vector<EventObject> AnimationObservers() {
        std::vector<EventObject> observers;
        const auto& registry = GameEvent::Observers();
        // Looked up with find because the class may have no lists yet. That counts as no
        // observers.
        const auto names = registry.find(EventClass::Of<OrvexAnimationEvent>());
        if (names == registry.end()) return observers;
        for (const auto& [name, list] : names->second) {
            for (const auto& entry : list.Entries()) observers.push_back(entry->observer);
        }
        return observers;
    }

    engine::Engine engine;
    GameObject* hero = GameObject::Create("hero");
    GameObject* villain = GameObject::Create("villain");
    std::vector<std::string> journal;
};

TEST_F(AnimationEventSupport, AnAnimationEventReachesOnlyTheActionsSubscribedOnItsSender) {
    AnimationEvent{"Emit", "hit"}.FireOn(*hero);
    // The clip names a function other than "Emit", so nothing is sent.
    AnimationEvent{"Step", "hit"}.FireOn(*hero);
    villain->GetComponent<OrvexAnimationEventSupport>()->Emit("hit");
    OrvexAnimationEvent::Emit("hit");
    // A sender without the component matches neither subscription, just like the emit without a
    // sender above.
    OrvexAnimationEvent::Emit("hit", GameObject::Create("bystander"));
    // The sender may be the component or, as on the next line, its game object. Both reach the
    // action on that object.
    OrvexAnimationEvent::Emit("hit", villain->GetComponent<OrvexAnimationEventSupport>());
    OrvexAnimationEvent::Emit("hit", hero);

    EXPECT_THAT(journal, ElementsAre("hero got hit", "villain got hit", "hero got hit"));
}

TEST_F(AnimationEventSupport, WithoutASenderTheClassItselfSends) {
    std::optional<EventObject> sender;
    // Subscribes on the bus directly. An action added through the component's own On would not
    // hear an event without a sender.
    GameEvent::On<OrvexAnimationEvent>(hero->GetComponent<OrvexAnimationEventSupport>(), "hit",
                                       [&sender](const OrvexAnimationEvent& e) { sender = e.sender; });

    OrvexAnimationEvent::Emit("hit");

    EXPECT_EQ(sender, EventObject(EventClass::Of<OrvexAnimationEvent>()));
}

TEST_F(AnimationEventSupport, ADestroyedComponentLeavesEveryList) {
    // Gives hero entries under two names, so both lists have to be cleared.
    hero->GetComponent<OrvexAnimationEventSupport>()->On("miss", [](const OrvexAnimationEvent&) {});
    // Never woken, so never told of its end but by its destruction.
    GameObject* dormant = GameObject::Create("dormant");
    // Must come before the component is added, or the component would be woken.
    dormant->SetActive(false);
    dormant->AddComponent<OrvexAnimationEventSupport>()->On("hit", [](const OrvexAnimationEvent&) {});

    GameObject::Destroy(hero);
    GameObject::Destroy(dormant);
    // Lets a frame pass so that the destruction is carried out before the lists are read.
    engine.Tick(0.1f);

    EXPECT_THAT(AnimationObservers(),
                ElementsAre(EventObject(villain->GetComponent<OrvexAnimationEventSupport>())));
}

}  // namespace
