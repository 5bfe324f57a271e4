/*
 * Checks the life of pooled particle effect handles, mostly through Lua: creating, playing,
 * finding in groups, placing, timing and recycling. A handle stands between the script and the
 * instance made from a template; recycling removes the instance and returns the handle to a pool,
 * from which a later Create takes it again. The first Create of a template has to wait in a
 * worker, so many tests make one effect that way, after which further calls return at once. While
 * that first effect stays live, it is part of the expected counts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "Framework/Events/GameEvent.h"
#include "Framework/Events/ParticleFXEvent.h"
#include "Framework/Lua/LuaMap.h"
#include "Framework/Lua/LuaReleaseList.h"
#include "Framework/Utils/ParticleFX.h"
#include "platform/engine/frame/Random.h"
#include "platform/engine/fx/ParticleSystem.h"
#include "platform/engine/fx/ParticleSystemRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "src/Framework/Views/ViewFixture.h"

namespace OrvexGames {
namespace {

using ::testing::ElementsAre;

// Sparks: a root system and a child one, the root lasting 1 + 0.5 s, the
// trail 1.5 + 2 s. Plain: a sprite and no particle system. Void: an empty
// template. All are saved inactive, so only Play shows them.
class ParticleFXTest : public views_test::ViewFixture {
protected:
    ParticleFXTest() {
        Template("Fx/Sparks", R"({"name": "Sparks", "active": false,
            "components": [{"kind": "ParticleSystem", "duration": 1, "startLifetime": 0.5, "rateOverTime": 4}],
            "children": [{"name": "Trail", "active": false, "components": [
              {"kind": "ParticleSystem", "duration": 1.5, "startLifetime": 2, "rateOverTime": 4, "sortingOrder": 3}]}]})");
        Template("Fx/Plain", R"({"name": "Plain", "active": false,
            "components": [{"kind": "SpriteRenderer", "sortingOrder": 10}]})");
        Template("Fx/Void", "null");
        LoadCatalog();
    }

    // Creates in a worker, waiting for the template when it is not held yet.
    void CreateInWorker(const std::string& global, const std::string& address) {
        InWorker(global + " = ParticleFX.Create('" + address + "')");
        // The ticks let the load finish and the worker resume, so the global is set when this
        // returns.
        Tick(2);
    }
    static ParticleFX& Handle(const std::string& global) {
        lua_State* L = LuaMap::Lua();
        LuaMap::Get(global).Push(L);
        // The pointer stays usable after the pop because the global still refers to the handle.
        ParticleFX* effect = lua::Stack<ParticleFX*>::Check(L, -1);
        lua_pop(L, 1);
        return *effect;
    }
    int Count() { return ParticleFX::GetActiveParticlesCount(); }
};

TEST_F(ParticleFXTest, CreateWaitsForTheTemplateThenNumbersTheEffectsOfTheProcessAndPlayShowsThem) {
    CreateInWorker("a", "Fx/Sparks");
    EXPECT_EQ(Run("return a.instanceID .. ' ' .. a.id .. ' ' .. tostring(a.prefab.activeSelf)"), "0 Fx/Sparks false");
    // The template is held now: outside a worker the handle comes at once.
    EXPECT_EQ(Run("b = ParticleFX.Create('Fx/Sparks') return b.instanceID"), "1");
    EXPECT_EQ(Count(), 2);

    // Play returns the ID the handle carries at that moment, so the 42 set just before comes back,
    // while a keeps its 0.
    EXPECT_EQ(Run("return b:InstanceID(42):Play()"), "42");
    EXPECT_EQ(Run("return tostring(b.prefab.activeSelf) .. ' ' .. tostring(a.prefab.activeSelf)"), "true false");
    EXPECT_EQ(Run("return a:Play()"), "0");
}

TEST_F(ParticleFXTest, CreateFailuresRaiseOrResumeWithNilAndLeaveNothingBehind) {
    // The template is not held yet, so this call would have to wait, which it can do in a worker
    // alone.
    EXPECT_EQ(ErrorOf("ParticleFX.Create('Fx/Sparks')"), "Function called outside a worker!");
    EXPECT_EQ(ErrorOf("ParticleFX.Create('Fx/Missing')"), "Couldn't find a prefab at 'Fx/Missing'");
    EXPECT_THAT(ErrorOf("ParticleFX.Create()"), ::testing::HasSubstr("bad argument #1 to 'Create'"));
    // Frames pass so that a load started by one of the failed calls would have time to leave an
    // object behind.
    Tick(3);
    EXPECT_EQ(engine::GameObject::Find("Sparks"), nullptr);
    EXPECT_EQ(Count(), 0);

    TakeLog();
    InWorker("void = ParticleFX.Create('Fx/Void') resumed = true");
    Tick(2);
    EXPECT_EQ(Run("return tostring(void) .. ' ' .. tostring(resumed)"), "nil true");
    EXPECT_THAT(TakeLog(), ElementsAre("Couldn't find a prefab at 'Fx/Void'", "Couldn't find a prefab at 'Fx/Void'"));
    EXPECT_EQ(Count(), 0);
}

TEST_F(ParticleFXTest, ClosingTheStateLetsGoOfAWorkerWaitingForAnEffect) {
    InWorker("waiting = ParticleFX.Create('Fx/Sparks') resumed = true");
    // The release runs while the worker still waits; afterwards resumed stays nil and no effect is
    // created.
    LuaReleaseList::Run();
    Tick(3);
    EXPECT_EQ(Run("return tostring(resumed)"), "nil");
    EXPECT_EQ(Count(), 0);
}

TEST_F(ParticleFXTest, PlayShowsTheEffectWithItsProbabilityAgainstTheSeededRandomSource) {
    int draws = 0;
    // Every draw is 0.5.
    engine::Random::SetSource([&draws] {
        ++draws;
        return std::uint32_t{0x7FFFFFFF};
    });
    CreateInWorker("held", "Fx/Sparks");
    struct Case {
        float probability;
        bool shown;
        int drawn;
    };
    // Exactly 1 and exactly 0 are settled without a draw. The other values draw once and are shown
    // when the draw of 0.5 lies below them: 0.6 and 2 are shown, 0.4 and -1 are not.
    for (const Case& c : {Case{1, true, 0}, Case{0, false, 0}, Case{0.6f, true, 1}, Case{0.4f, false, 1},
                          Case{2, true, 1}, Case{-1, false, 1}}) {
        draws = 0;
        const int before = Count();
        const std::string played =
            Run("fx = ParticleFX.Create('Fx/Sparks') return fx:PlaybackProbability(" + std::to_string(c.probability) +
                "):Play()");
        SCOPED_TRACE(c.probability);
        EXPECT_EQ(played == "-1", !c.shown);
        EXPECT_EQ(draws, c.drawn);
        EXPECT_EQ(Count(), before + (c.shown ? 1 : 0));
        EXPECT_EQ(Run("return tostring(fx.IsRecycled)"), c.shown ? "false" : "true");
    }
    // Not shown is recycled: the instance is gone by the end of the frame.
    Run("fx = ParticleFX.Create('Fx/Sparks')");
    // Taken before Play as an engine handle of its own, which gives null once the object is
    // destroyed.
    const engine::Handle<engine::GameObject> instance = Handle("fx").prefab;
    Run("fx:PlaybackProbability(0):Play()");
    Tick();
    EXPECT_EQ(instance.Get(), nullptr);
    // The source refers to the local draws, so it is replaced before that variable goes out of
    // scope.
    engine::Random::SetSource({});
}

TEST_F(ParticleFXTest, AGroupFromFindRecyclesItsMembersButOtherCallsActOnTheFirstAlone) {
    CreateInWorker("a", "Fx/Sparks");
    CreateInWorker("c", "Fx/Plain");
    Run("a:Tag('boss') c:Tag('boss') b = ParticleFX.Create('Fx/Sparks'):Tag('boss') "
        "other = ParticleFX.Create('Fx/Sparks')");
    EXPECT_EQ(Count(), 4);

    // The IDs are 0 for a, 1 for c, 2 for b and 3 for other. The search answers with the first
    // match, a, which carries the three matches in findQueryResult.
    EXPECT_EQ(Run("found = ParticleFX.Find(nil, 'boss') return tostring(found == a) .. ' ' .. #found.findQueryResult"),
              "true 3");
    EXPECT_EQ(Run("return ParticleFX.Find('Fx/Sparks', 'boss', 2).instanceID"), "2");
    // ID 1 has the tag but comes from Fx/Plain, and the criteria must match together, so the
    // answer is a handle with ID -1.
    EXPECT_EQ(Run("return ParticleFX.Find('Fx/Sparks', 'boss', 1).instanceID"), "-1");
    // Position moves a alone; b stays at 0, though both are in the group.
    Run("found:Position(Vec3(4, 5, 6))");
    EXPECT_EQ(Run("return a.prefab.transform.position.x .. ' ' .. b.prefab.transform.position.x"), "4 0");
    Run("found:Recycle()");
    EXPECT_EQ(Run("return tostring(a.IsRecycled and b.IsRecycled and c.IsRecycled) .. ' ' .. tostring(other.IsRecycled)"),
              "true false");
    EXPECT_EQ(Count(), 1);
}

TEST_F(ParticleFXTest, AGroupSkipsMembersRecycledAndReusedSinceAndCannotRecurse) {
    CreateInWorker("a", "Fx/Sparks");
    Run("b = ParticleFX.Create('Fx/Sparks'):Tag('t') a:Tag('t') found = ParticleFX.Find(nil, 't')");
    // b's handle goes back to the pool and comes out again for d.
    Run("b:Recycle() d = ParticleFX.Create('Fx/Sparks'):Tag('t')");
    // b and d are one object with the same tag, yet d is a new effect, so the old membership is
    // dropped and a remains alone in the group.
    EXPECT_EQ(Run("return tostring(rawequal(b, d)) .. ' ' .. #found.findQueryResult"), "true 1");
    Run("found:Recycle()");
    EXPECT_EQ(Run("return tostring(a.IsRecycled) .. ' ' .. tostring(d.IsRecycled)"), "true false");

    // Two groups that name each other.
    Run("e = ParticleFX.Create('Fx/Sparks') e.findQueryResult = {e, d} d.findQueryResult = {d, e}");
    Run("d:RecycleSmooth()");
    Run("e:Recycle()");
    EXPECT_EQ(Count(), 0);
}

TEST_F(ParticleFXTest, TheEmptyHandleStaysInertAndRegisterRefusesItAndRecycledHandles) {
    CreateInWorker("held", "Fx/Sparks");
    Run("a = ParticleFX.Create('Fx/Sparks')");
    EXPECT_EQ(Run("return tostring(ParticleFX.Find() == ParticleFX.EMPTY) .. ' ' .. "
                  "tostring(ParticleFX.Find(nil, 'none') == ParticleFX.EMPTY)"),
              "true true");
    // EMPTY is what failed searches share, so a value stored in it would show up in unrelated
    // places. The setters drop their values but still return the handle, which keeps the chain
    // going.
    Run("e = ParticleFX.EMPTY e:InstanceID(7):Tag('x'):Owner(a.prefab):PlaybackProbability(0):RecycleAfter(1) "
        "e.tag = 'y' e.id = 'z' e.findQueryResult = {a} e:Reset()");
    EXPECT_EQ(Run("return e:Play()"), "-1");
    EXPECT_EQ(Run("return tostring(e.tag) .. ' ' .. tostring(e.id) .. ' ' .. tostring(e.owner) .. ' ' .. "
                  "tostring(e.findQueryResult)"),
              "nil nil nil nil");
    Run("ParticleFX.Register(e) a:Recycle() ParticleFX.Register(a)");
    EXPECT_EQ(Count(), 1);
    // Setters of a recycled handle change nothing that its next effect would inherit.
    Run("a:Tag('old') a.tag = 'old'");
    EXPECT_EQ(Run("return tostring(a.tag)"), "nil");

    // Scripts can read these fields but not assign to them; the attempt raises an error.
    for (const char* field : {"IsRecycled", "instanceID", "prefab"}) {
        EXPECT_NE(ErrorOf(std::string("a.") + field + " = nil"), "no error") << field;
    }
    // Unregistering takes b out of the count without recycling it, and registering it twice counts
    // it once.
    Run("b = ParticleFX.Create('Fx/Sparks') ParticleFX.Unregister(b)");
    EXPECT_EQ(Count(), 1);
    Run("ParticleFX.Register(b) ParticleFX.Register(b)");
    EXPECT_EQ(Count(), 2);
}

TEST_F(ParticleFXTest, RecycleStopsTheRecycleTimersAndAReusedHandleOutlivesThem) {
    CreateInWorker("held", "Fx/Sparks");
    Run("a = ParticleFX.Create('Fx/Sparks') a:RecycleAfter(5):Recycle()");
    EXPECT_EQ(Count(), 1);
    Run("b = ParticleFX.Create('Fx/Sparks')");
    EXPECT_EQ(Run("return tostring(rawequal(a, b)) .. ' ' .. tostring(a.IsRecycled)"), "true false");
    // 7.5 s pass, more than the 5 s of the first timer; had that timer survived, it would have
    // recycled the new effect in the same handle.
    Frames(30, 0.25f);
    EXPECT_EQ(Count(), 2);
    Run("b:RecycleAfter(1)");
    // 0.75 s is short of the 1 s timer, and the two frames after that make 1.25 s.
    Frames(3, 0.25f);
    EXPECT_EQ(Count(), 2);
    Frames(2, 0.25f);
    EXPECT_EQ(Count(), 1);
}

TEST_F(ParticleFXTest, CompleteAllFiresThePendingRecycleTimersAndRecycleAllTakesEveryEffect) {
    CreateInWorker("a", "Fx/Sparks");
    Run("a:RecycleAfter(5) ParticleFX.Create('Fx/Sparks'):RecycleAfter(5) ParticleFX.Create('Fx/Sparks'):RecycleAfter(9)"
        " keep = ParticleFX.Create('Fx/Sparks')");
    // The three effects with a timer go at once, whatever time they have left; keep has none and
    // stays.
    Run("ParticleFX.CompleteAll()");
    EXPECT_EQ(Count(), 1);
    // The search leaves a group behind, so RecycleAll also meets a handle whose recycling takes
    // others with it.
    Run("others = {} for i = 1, 3 do others[i] = ParticleFX.Create('Fx/Sparks'):Tag('g') end "
        "ParticleFX.Find(nil, 'g')");
    Run("ParticleFX.RecycleAll()");
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(Run("return tostring(keep.IsRecycled and others[3].IsRecycled)"), "true");
}

TEST_F(ParticleFXTest, AutoRecycleWaitsTheLongestLifetimeComputedOncePerAddress) {
    CreateInWorker("a", "Fx/Sparks");
    Run("a:AutoRecycle()");
    // The root lasts 1 + 0.5 = 1.5 s and its Trail 1.5 + 2 = 3.5 s, so the longer one counts, even
    // though Trail is inactive.
    EXPECT_EQ(Run("return a.maxLifetime"), "3.5");
    // A later change of the effect's systems does not change the cached value.
    Run("b = ParticleFX.Create('Fx/Sparks')");
    // Computed afresh, b would come to 1.5 + 10 = 11.5 s.
    Handle("b").prefab->transform()->Find("Trail")->GetComponent<engine::ParticleSystem>()->SetStartLifetime(10);
    Run("b:AutoRecycle()");
    EXPECT_EQ(Run("return b.maxLifetime"), "3.5");
    // 3.25 s is short of the 3.5 s, and two more frames make 3.75 s.
    Frames(13, 0.25f);
    EXPECT_EQ(Count(), 2);
    Frames(2, 0.25f);
    EXPECT_EQ(Count(), 0);

    CreateInWorker("plain", "Fx/Plain");
    // Without a particle system the lifetime is 0, and the effect goes with the next frame.
    Run("plain:AutoRecycle()");
    EXPECT_EQ(Run("return plain.maxLifetime"), "0");
    Tick();
    EXPECT_EQ(Count(), 0);
}

TEST_F(ParticleFXTest, RecycleSmoothStopsEverySystemAndRecyclesOnceTheLongestLifetimeHasPassed) {
    CreateInWorker("a", "Fx/Sparks");
    Run("a:Play()");
    ParticleFX& a = Handle("a");
    auto* trail = a.prefab->transform()->Find("Trail")->GetComponent<engine::ParticleSystem>();
    auto* root = a.prefab->GetComponent<engine::ParticleSystem>();
    // Play activates the root alone and the trail was saved inactive, so it has to be switched on
    // to emit.
    trail->gameObject()->SetActive(true);
    Frames(2, 0.25f);
    ASSERT_TRUE(root->isEmitting());
    ASSERT_TRUE(trail->isEmitting());

    // Emission stops, but particles already out live on. The wait is the longest particle
    // lifetime, 2 s for the trail, without its duration: after 1.75 s the effect is still there,
    // after 2.25 s it is gone.
    Run("a:RecycleSmooth()");
    EXPECT_FALSE(root->isEmitting());
    EXPECT_FALSE(trail->isEmitting());
    EXPECT_GT(trail->particleCount(), 0);
    Frames(7, 0.25f);
    EXPECT_EQ(Count(), 1);
    Frames(2, 0.25f);
    EXPECT_EQ(Count(), 0);

    // Without a particle system the effect stays live and unchanged.
    CreateInWorker("plain", "Fx/Plain");
    Run("plain:RecycleSmooth()");
    Frames(20, 0.25f);
    EXPECT_EQ(Run("return tostring(plain.IsRecycled)"), "false");
}

TEST_F(ParticleFXTest, PlacementActsOnTheInstanceAndVirtualLayerDepthReachesEveryRendererAndSaturates) {
    CreateInWorker("a", "Fx/Sparks");
    engine::GameObject* anchor = engine::GameObject::Create("Anchor");
    anchor->transform()->SetPosition({1, 2, 3});
    anchor->transform()->SetEulerAngles({0, 0, 90});
    lua::Push(LuaMap::Lua(), anchor);
    lua_setglobal(LuaMap::Lua(), "anchor");
    Run("a:Position(anchor.transform):Rotation(anchor.transform):Scale(Vec3(2, 2, 2)):Scale(Vec3(0, 0, 0)):Scale(Vec3(1, 3, 1))"
        ":LocalPosition(Vec3(1, 1, 1)):AttachTo(anchor.transform):Owner(anchor):Owner(nil)");
    ParticleFX& a = Handle("a");
    // Scales multiply and the zero scale is ignored, so 2 times (1, 3, 1) gives (2, 6, 2).
    EXPECT_EQ(a.prefab->transform()->localScale(), engine::Vector3(2, 6, 2));
    EXPECT_EQ(a.prefab->transform()->parent(), anchor->transform());
    // Attaching keeps the world pose: y is still the 1 set before, and the angle stays 90 instead
    // of becoming 90 + 90.
    EXPECT_NEAR(a.prefab->transform()->position().y, 1, 1e-5f);
    EXPECT_NEAR(a.prefab->transform()->eulerAngles().z, 90, 1e-3f);
    EXPECT_EQ(a.owner.Get(), anchor);
    // nil and -1 leave a criterion open, so the owner decides here; Owner(nil) had not cleared it.
    EXPECT_EQ(Run("return tostring(ParticleFX.Find(nil, nil, -1, anchor) == a)"), "true");

    Run("a:VirtualLayerDepth(1):VirtualLayerDepth(2)");
    // Passing true includes inactive objects, which is needed because the effect was not played.
    const auto renderers = a.prefab->GetComponentsInChildren<engine::ParticleSystemRenderer>(true);
    ASSERT_EQ(renderers.size(), 2u);
    EXPECT_EQ(renderers[0]->sortingOrder(), -1500);
    // The trail keeps its own order of 3 as an offset from the root.
    EXPECT_EQ(renderers[1]->sortingOrder(), 3 - 1500);
    Run("a:VirtualLayerDepth(5000000)");
    // A depth this large goes past the 32-bit range, so the order stops at the lowest value
    // instead of wrapping round to a positive one.
    EXPECT_EQ(renderers[0]->sortingOrder(), std::numeric_limits<std::int32_t>::min());
}

TEST_F(ParticleFXTest, AnInstanceDestroyedByOtherMeansCountsAsNoneAndRecycleStillPoolsTheHandle) {
    CreateInWorker("held", "Fx/Sparks");
    Run("a = ParticleFX.Create('Fx/Sparks')");
    engine::Object::Destroy(Handle("a").prefab);
    Tick();
    // Without an instance the setters have nothing to act on but still return the handle, and Play
    // gives its ID, 1.
    EXPECT_EQ(Run("return a:Position(Vec3(1, 1, 1)):Scale(Vec3(2, 2, 2)):VirtualLayerDepth(1):Play()"), "1");
    Run("a:Recycle()");
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Run("b = ParticleFX.Create('Fx/Sparks') return tostring(rawequal(a, b)) .. ' ' .. b.instanceID"),
              "true 2");
}

TEST_F(ParticleFXTest, HandlesTakePartInTheEventBus) {
    CreateInWorker("a", "Fx/Sparks");
    ParticleFX& a = Handle("a");
    int delivered = 0;
    GameEvent::On<ParticleFXEvent>(a, ParticleFXEvent::STOP, [&delivered](const ParticleFXEvent&) { ++delivered; });
    Run("_G['OrvexGames.GameEvent'].DisableEvents(a)");
    // Events are switched off for a here, so this STOP does not reach it; the one after
    // EnableEvents is the single delivery counted.
    ParticleFXEvent::Emit(ParticleFXEvent::STOP);
    Run("_G['OrvexGames.GameEvent'].EnableEvents(a)");
    ParticleFXEvent::Emit(ParticleFXEvent::STOP);
    EXPECT_EQ(delivered, 1);
    // The callback refers to the local delivered, so it is removed before that variable goes out
    // of scope.
    GameEvent::UnsubscribeAll(a);
}

}  // namespace
}  // namespace OrvexGames
