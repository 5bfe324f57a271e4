/*
 * Describes DateTime and DateTimeOffset to Lua. Fixed signatures are registered as member pointers
 * or lambdas, while Make, Subtract and FromUnixTime read the Lua stack themselves, because the
 * argument count, an operand's type or a C++ exception decides what happens. Lua picks an operator
 * from the left operand first, so dates must stand on the left when mixed with a TimeSpan.
 */
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "Framework/EngineLua/values/ValuesLua.h"
#include "platform/engine/values/DateTime.h"
#include "platform/engine/values/DateTimeOffset.h"

namespace engine {

namespace {

// Reads one calendar or clock part as an int; a tick count can be wider, so Make reads it as 64
// bits instead.
int IntegerArgument(lua_State* L, int index) { return lua::Stack<int>::Check(L, index); }

// DateTime(ticks), (year, month, day), (year, month, day, hour, minute, second)
// or the same with milliseconds.
DateTime Make(lua_State* L) {
    // The argument count alone selects the form, and an explicit nil counts too: DateTime(2024, 2,
    // 29, nil) has four arguments and is refused. Hours without minutes and seconds are refused in
    // the same way.
    const int count = lua_gettop(L);
    if (count == 1) return DateTime(lua::Stack<std::int64_t>::Check(L, 1));
    if (count != 3 && count != 6 && count != 7) {
        throw lua::ScriptError(
            "DateTime takes ticks, or year, month and day, "
            "optionally with hour, minute, second and millisecond");
    }
    // Parts that were not passed stay zero, so DateTime(2024, 2, 29) becomes 2024, 2, 29, 0, 0, 0,
    // 0, which is midnight. The count check above keeps the loop within the seven slots, and
    // reading in order makes the first bad argument the one reported.
    int parts[7] = {0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < count; ++i) parts[i] = IntegerArgument(L, i + 1);
    return DateTime(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], parts[6]);
}

// d - d gives the span between them; d - span an earlier time.
int Subtract(lua_State* L) {
    // The result type depends on the second operand, so this is a raw Lua function that pushes its
    // own result and returns the number of results. Guard wraps the body because a C++ exception
    // must not unwind through Lua's C frames.
    return lua::Guard(L, [L] {
        const DateTime& date = lua::Stack<DateTime>::Check(L, 1);
        if (lua::Stack<DateTime>::Is(L, 2)) {
            lua::Push(L, date - lua::Stack<DateTime>::Check(L, 2));
        } else {
            // Anything that is not a DateTime has to be a TimeSpan, so this Check also deals with
            // operands of a wrong type.
            lua::Push(L, date - lua::Stack<TimeSpan>::Check(L, 2));
        }
        return 1;
    });
}

// A Unix time beyond the calendar is a bad argument.
template <DateTimeOffset (*From)(std::int64_t)>
DateTimeOffset FromUnixTime(lua_State* L) {
    // From is a template argument, so each unit gets a plain function of its own to register, with
    // the argument handling shared.
    const std::int64_t units = lua::Stack<std::int64_t>::Check(L, 1);
    try {
        return From(units);
    } catch (const std::out_of_range& error) {
        // Only out_of_range is turned into an error about argument 1, with the exception's own
        // text; other exceptions pass through unchanged.
        luaL_argerror(L, 1, error.what());
        // Not reached, as luaL_argerror does not return; it leaves the branch without a path that
        // lacks a return value.
        throw;
    }
}

}  // namespace

void DescribeLuaType(lua::Class<DateTime>& type) {
    // Properties given as lambdas have a getter and no setter, so a script gets a changed date
    // from the methods or operators. For __add the date comes first: with span + date Lua picks
    // TimeSpan's __add, which takes two spans. Lua answers > and >= by swapping the operands of
    // __lt and __le.
    type.Constructor(&Make)
        .StaticProperty("Now", &DateTime::Now)
        .StaticProperty("UtcNow", &DateTime::UtcNow)
        .StaticProperty("Today", &DateTime::Today)
        .Property("Ticks", [](const DateTime& d) { return d.ticks(); })
        .Property("Kind", [](const DateTime& d) { return d.kind(); })
        .Property("Year", [](const DateTime& d) { return d.year(); })
        .Property("Month", [](const DateTime& d) { return d.month(); })
        .Property("Day", [](const DateTime& d) { return d.day(); })
        .Property("Hour", [](const DateTime& d) { return d.hour(); })
        .Property("Minute", [](const DateTime& d) { return d.minute(); })
        .Property("Second", [](const DateTime& d) { return d.second(); })
        .Property("Millisecond", [](const DateTime& d) { return d.millisecond(); })
        .Property("DayOfWeek", [](const DateTime& d) { return d.dayOfWeek(); })
        .Property("DayOfYear", [](const DateTime& d) { return d.dayOfYear(); })
        .Property("Date", [](const DateTime& d) { return d.date(); })
        .Property("TimeOfDay", [](const DateTime& d) { return d.timeOfDay(); })
        .Method("Add", &DateTime::Add)
        .Method("AddDays", &DateTime::AddDays)
        .Method("AddHours", &DateTime::AddHours)
        .Method("AddMinutes", &DateTime::AddMinutes)
        .Method("AddSeconds", &DateTime::AddSeconds)
        .Method("AddMilliseconds", &DateTime::AddMilliseconds)
        .Method("ToUniversalTime", &DateTime::ToUniversalTime)
        .Method("ToLocalTime", &DateTime::ToLocalTime)
        .Meta("__add", [](const DateTime& d, const TimeSpan& span) { return d + span; })
        .Meta("__sub", &Subtract)
        .Meta("__lt", [](const DateTime& a, const DateTime& b) { return a < b; })
        .Meta("__le", [](const DateTime& a, const DateTime& b) { return a <= b; });
}

void DescribeLuaType(lua::Class<DateTimeOffset>& type) {
    // The offset may be left out; the one-argument DateTimeOffset constructor then settles it,
    // which is not the same as passing a zero span.
    type.Constructor([](const DateTime& dateTime, std::optional<TimeSpan> offset) {
            return offset ? DateTimeOffset(dateTime, *offset) : DateTimeOffset(dateTime);
        })
        .StaticProperty("Now", &DateTimeOffset::Now)
        .StaticProperty("UtcNow", &DateTimeOffset::UtcNow)
        .Static("FromUnixTimeSeconds", &FromUnixTime<&DateTimeOffset::FromUnixTimeSeconds>)
        .Static("FromUnixTimeMilliseconds", &FromUnixTime<&DateTimeOffset::FromUnixTimeMilliseconds>)
        .Property("DateTime", [](const DateTimeOffset& d) { return d.dateTime(); })
        .Property("UtcDateTime", [](const DateTimeOffset& d) { return d.utcDateTime(); })
        .Property("LocalDateTime", [](const DateTimeOffset& d) { return d.localDateTime(); })
        .Property("Offset", [](const DateTimeOffset& d) { return d.offset(); })
        .Property("Ticks", [](const DateTimeOffset& d) { return d.ticks(); })
        .Property("UtcTicks", [](const DateTimeOffset& d) { return d.utcTicks(); })
        .Method("ToUnixTimeSeconds", &DateTimeOffset::ToUnixTimeSeconds)
        .Method("ToUnixTimeMilliseconds", &DateTimeOffset::ToUnixTimeMilliseconds)
        .Meta("__sub", [](const DateTimeOffset& a, const DateTimeOffset& b) { return a - b; })
        .Meta("__lt", [](const DateTimeOffset& a, const DateTimeOffset& b) { return a < b; })
        .Meta("__le", [](const DateTimeOffset& a, const DateTimeOffset& b) { return a <= b; });
}

}  // namespace engine
