#pragma once

namespace engine {
class Component;
}

// The project's platform services: their script types, and their start.
class ProjectServices {
public:
    // "Analytics", "LocalNotifications" and "AppContentShare", in this order.
    static void RegisterLua();
    // `main`: the shell's main component. Outside the editor also the share
    // sheet and the analytics relay.
    static void Init(engine::Component& main);
};
