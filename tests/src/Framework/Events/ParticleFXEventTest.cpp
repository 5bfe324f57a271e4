/*
 * Checks that a particle effect event carries its id and tag to a subscriber, and that the class
 * stands in as sender when none is given.
 */
#include <gtest/gtest.h>

#include <optional>

#include "Framework/Events/GameEvent.h"
#include "Framework/Events/IGameEvent.h"
#include "Framework/Events/ParticleFXEvent.h"

namespace OrvexGames {
namespace {

class Effects : public IGameEvent {};

TEST(ParticleFXEventEmit, CarriesTheEffectsIdAndTagFromTheGivenSenderOrElseFromTheClass) {
    Effects effects;
    std::optional<ParticleFXEvent> got;
    GameEvent::On<ParticleFXEvent>(effects, ParticleFXEvent::STOP,
                                   [&got](const ParticleFXEvent& e) { got = e; });

    ParticleFXEvent::Emit(ParticleFXEvent::STOP, {}, "Fx/Sparks", "boss");
    ASSERT_TRUE(got);
    EXPECT_EQ(got->sender, EventObject(EventClass::Of<ParticleFXEvent>()));
    EXPECT_EQ(got->id, "Fx/Sparks");
    EXPECT_EQ(got->tag, "boss");
    // The same callback overwrites got, so the checks below see this second event.
    ParticleFXEvent::Emit(ParticleFXEvent::STOP, &effects);
    EXPECT_EQ(got->sender, EventObject(effects));
    EXPECT_EQ(got->observer, EventObject(effects));

    // The callback refers to locals, so it must not outlive the test.
    GameEvent::UnsubscribeAll(effects);
}

}  // namespace
}  // namespace OrvexGames
