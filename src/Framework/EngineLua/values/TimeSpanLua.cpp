/*
 * Describes TimeSpan to Lua and provides DaysToTimeSpan as a free function. Construction goes
 * through Make, which picks a C++ constructor by argument count; the factories, readings and
 * operators have fixed signatures and are registered directly.
 */
#include <cstdint>

#include "Framework/EngineLua/values/ValuesLua.h"
#include "platform/engine/values/TimeSpan.h"

namespace engine {

namespace {
// Reads one part as an int; the single-argument form takes 64-bit ticks instead.
int IntegerArgument(lua_State* L, int index) { return lua::Stack<int>::Check(L, index); }

// TimeSpan(ticks), (hours, minutes, seconds), (days, hours, minutes, seconds)
// or (days, hours, minutes, seconds, milliseconds).
TimeSpan Make(lua_State* L) {
    // The first argument changes meaning with the count: TimeSpan(1, 2, 3) starts with hours and
    // is 3,723 seconds, while TimeSpan(1, 2, 3, 4) starts with days and is 93,784 seconds. No
    // arguments, two, or more than five raise the script error.
    switch (lua_gettop(L)) {
        case 1:
            return TimeSpan(lua::Stack<std::int64_t>::Check(L, 1));
        case 3:
            return TimeSpan(IntegerArgument(L, 1), IntegerArgument(L, 2), IntegerArgument(L, 3));
        case 4:
        case 5:
            // Four and five arguments share a constructor, with zero milliseconds when the fifth
            // is missing.
            return TimeSpan(IntegerArgument(L, 1), IntegerArgument(L, 2), IntegerArgument(L, 3),
                            IntegerArgument(L, 4), lua_gettop(L) == 5 ? IntegerArgument(L, 5) : 0);
        default:
            throw lua::ScriptError(
                "TimeSpan takes ticks, or hours, minutes and seconds, "
                "or days, hours, minutes, seconds and optionally milliseconds");
    }
}
}  // namespace

void DescribeLuaType(lua::Class<TimeSpan>& type) {
    // The readings have no setters, so a script gets a different span from a factory or an
    // operator. Lua passes the operand of __unm twice, and the lambda needs just the first.
    type.Constructor(&Make)
        .StaticProperty("Zero", &TimeSpan::Zero)
        .Static("FromDays", &TimeSpan::FromDays)
        .Static("FromHours", &TimeSpan::FromHours)
        .Static("FromMinutes", &TimeSpan::FromMinutes)
        .Static("FromSeconds", &TimeSpan::FromSeconds)
        .Static("FromMilliseconds", &TimeSpan::FromMilliseconds)
        .Property("Ticks", [](const TimeSpan& s) { return s.ticks(); })
        .Property("Days", [](const TimeSpan& s) { return s.days(); })
        .Property("Hours", [](const TimeSpan& s) { return s.hours(); })
        .Property("Minutes", [](const TimeSpan& s) { return s.minutes(); })
        .Property("Seconds", [](const TimeSpan& s) { return s.seconds(); })
        .Property("Milliseconds", [](const TimeSpan& s) { return s.milliseconds(); })
        .Property("TotalDays", [](const TimeSpan& s) { return s.totalDays(); })
        .Property("TotalHours", [](const TimeSpan& s) { return s.totalHours(); })
        .Property("TotalMinutes", [](const TimeSpan& s) { return s.totalMinutes(); })
        .Property("TotalSeconds", [](const TimeSpan& s) { return s.totalSeconds(); })
        .Property("TotalMilliseconds", [](const TimeSpan& s) { return s.totalMilliseconds(); })
        .Meta("__add", [](const TimeSpan& a, const TimeSpan& b) { return a + b; })
        .Meta("__sub", [](const TimeSpan& a, const TimeSpan& b) { return a - b; })
        .Meta("__unm", [](const TimeSpan& s) { return -s; })
        .Meta("__lt", [](const TimeSpan& a, const TimeSpan& b) { return a < b; })
        .Meta("__le", [](const TimeSpan& a, const TimeSpan& b) { return a <= b; });
}

// Takes whole days only, and gives the same span as TimeSpan::FromDays for that number.
TimeSpan DaysToTimeSpan(int days) { return TimeSpan::FromDays(days); }

}  // namespace engine
