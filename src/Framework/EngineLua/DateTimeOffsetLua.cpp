/*
 * Describes a point in time with its offset to scripts: ways to make one, getters for its parts,
 * conversions to and from Unix time, and operators. Every property lacks a setter, so a script
 * gets a different time by making a new value.
 */
#include <optional>

#include "Framework/EngineLua/EngineLua.h"
#include "platform/engine/DateTimeOffset.h"

namespace engine {

void DescribeLuaType(lua::Class<DateTimeOffset>& type) {
    // The offset may be left out; the one-argument DateTimeOffset constructor then decides it.
    // Subtraction is defined here only between two DateTimeOffset values. Lua evaluates a > b as b
    // < a, so __lt and __le also serve > and >=.
    type.Constructor([](const DateTime& dateTime, std::optional<TimeSpan> offset) {
            return offset ? DateTimeOffset(dateTime, *offset) : DateTimeOffset(dateTime);
        })
        .StaticProperty("Now", &DateTimeOffset::Now)
        .StaticProperty("UtcNow", &DateTimeOffset::UtcNow)
        .Static("FromUnixTimeSeconds", &DateTimeOffset::FromUnixTimeSeconds)
        .Static("FromUnixTimeMilliseconds", &DateTimeOffset::FromUnixTimeMilliseconds)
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
