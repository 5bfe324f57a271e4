#pragma once

namespace OrvexGames {

// The one ordered list of everything that holds Lua references beyond a call.
// LuaMap::Close runs it before the state closes, so that no reference outlives
// the state and nothing reaches a closed one afterwards. Each holder takes its
// place beside the state it releases, when the program starts.
class LuaReleaseList {
public:
    // The holders, in the order they let go: the scripts' scheduled work,
    // subscriptions and waiters (for credentials, particle effects and screenshots) first, then views and the platform services'
    // callbacks (the share sheet's result, the preview's dismissal, the
    // sign-ins); the reactive tracking last, as what the others drop may still
    // take handlers out of its queue.
    enum class Holder {
        Timers,
        Tweens,
        Events,
        Credentials,
        ParticleEffects,
        Screenshots,
        Views,
        ShareResult,
        PreviewDismissal,
        AppleSignIn,
        GoogleSignIn,
        WebRequests,
        SuspendedWorkers,
        ReactiveTracking,
        Count
    };
    using Release = void (*)();

    // A holder's place in the list, taken when it is made; a later place of the
    // same holder replaces the earlier one.
    class Place {
      public:
        Place(Holder holder, Release release);
    };

    // Every holder's release, in order.
    static void Run();
};

}  // namespace OrvexGames
