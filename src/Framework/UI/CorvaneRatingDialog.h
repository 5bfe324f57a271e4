#pragma once

namespace lua {
template <class T>
class Class;
}  // namespace lua

// The store's rating prompt, as scripts ask for it.
class CorvaneRatingDialog {
public:
    static constexpr const char* kLuaName = "CorvaneRatingDialog";

    // Only notes the request in the log.
    static void Show();
};

void DescribeLuaType(lua::Class<CorvaneRatingDialog>& type);
