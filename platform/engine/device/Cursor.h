#pragma once

namespace engine {

// The system's mouse cursor of the live engine: shown unless hidden.
class Cursor {
public:
    static bool visible();
    static void SetVisible(bool visible);
};

}  // namespace engine
