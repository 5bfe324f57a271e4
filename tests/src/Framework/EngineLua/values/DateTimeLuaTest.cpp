/*
 * Checks the date and time values that scripts use: spans, dates and times with an offset. The
 * fixture replaces the UTC clock with a fixed instant, which makes every expectation about the
 * current time exact. Results come back as text through Run, and rejected arguments through
 * ErrorOf.
 */
#include <gtest/gtest.h>

#include "platform/engine/values/DateTime.h"
#include "tests/src/Framework/EngineLua/EngineLuaTest.h"

namespace engine_lua_test {
namespace {

class EngineLuaDates : public EngineLuaTest {
protected:
    EngineLuaDates() {
        // Noon on 1 June 2024 for each read. With a running clock, comparisons such as Now against
        // UtcNow could fail because the two reads happen at different moments.
        engine::DateTime::SetUtcClock([] { return engine::DateTime(2024, 6, 1, 12, 0, 0); });
    }
};

TEST_F(EngineLuaDates, SpansAreMadeSplitAndCompared) {
    // The number of arguments chooses their meaning: one is ticks, three start at hours, four or
    // five start at days. So (1, 2, 3, 4, 5) is 86400 + 7200 + 180 + 4 = 93784 seconds plus 5 ms,
    // and (1, 2, 3) is 3723 seconds of 10,000,000 ticks. Hours and Minutes are parts of a span,
    // the Total values are the whole of it.
    const LuaCase cases[] = {
        {"return TimeSpan(1, 2, 3, 4, 5).TotalMilliseconds", "93784005"},
        {"return TimeSpan(1, 2, 3).Ticks", "37230000000"},
        {"return TimeSpan(10000000).TotalSeconds", "1"},
        {"local s = TimeSpan.FromMinutes(90) return s.Hours .. ':' .. s.Minutes", "1:30"},
        {"return (-TimeSpan.FromHours(1)).TotalMinutes", "-60"},
        {"return (TimeSpan.FromSeconds(90) - TimeSpan.FromMinutes(1)).Seconds", "30"},
        {"return TimeSpan.Zero < TimeSpan.FromMilliseconds(1) and TimeSpan.Zero <= TimeSpan.Zero", "true"},
        {"return TimeSpan.FromDays(1) == TimeSpan(24, 0, 0)", "true"},
        {"return _G['engine.TimeSpan'].FromDays(2).TotalHours", "48"},
    };
    for (const LuaCase& c : cases) EXPECT_EQ(Run(c.code), c.expected) << c.code;
    // Two arguments fit none of the forms and raise an error instead of being padded with zeros.
    EXPECT_EQ(ErrorOf("return TimeSpan(1, 2)"),
              "TimeSpan takes ticks, or hours, minutes and seconds, or days, hours, minutes, seconds and "
              "optionally milliseconds");
}

TEST_F(EngineLuaDates, DatesReadTheClockAndDoCalendarArithmetic) {
    // Weekdays count from Sunday as 0, so Thursday 29 February 2024 is 4, and its day of the year
    // is 31 + 29 = 60. The time 7:08:09 is 25200 + 480 + 9 = 25689 seconds. Adding 500 ms to
    // 23:59:59.500 carries into the next day.
    const LuaCase cases[] = {
        {"local now = DateTime.UtcNow return now.Year .. '-' .. now.Month .. '-' .. now.Day .. ' ' .. "
         "now.Hour",
         "2024-6-1 12"},
        {"return DateTime.UtcNow.Kind .. ' ' .. DateTime.Now.Kind", "1 2"},
        {"return DateTime.Now:ToUniversalTime() == DateTime.UtcNow", "true"},
        {"return DateTime(2024, 2, 29).DayOfWeek .. ' ' .. DateTime(2024, 2, 29).DayOfYear", "4 60"},
        {"return (DateTime(2024, 3, 1) - DateTime(2024, 2, 1)).TotalDays", "29"},
        {"return (DateTime(2024, 3, 1) - TimeSpan.FromDays(1)).Day", "29"},
        {"return (DateTime(2024, 1, 1) + TimeSpan(1, 30, 0)).Minute", "30"},
        {"return DateTime(2024, 1, 1):AddDays(1.5).Hour", "12"},
        {"return DateTime(2024, 1, 1, 23, 59, 59, 500):AddMilliseconds(500).Day", "2"},
        {"return DateTime(2024, 1, 1) < DateTime(2024, 1, 2) and DateTime(2024, 1, 1) == DateTime(2024, 1, "
         "1)",
         "true"},
        {"return DateTime(2024, 5, 6, 7, 8, 9).TimeOfDay.TotalSeconds", "25689"},
        {"return DateTime(2024, 5, 6, 7, 8, 9).Date == DateTime(2024, 5, 6)", "true"},
    };
    for (const LuaCase& c : cases) EXPECT_EQ(Run(c.code), c.expected) << c.code;
}

TEST_F(EngineLuaDates, OffsetTimesGiveUnixTimeAndCompareByInstant) {
    // 1717243200 is the fixed clock in Unix seconds. At an offset of 2 hours, a local 12:00 is
    // 10:00 UTC, and a local 14:00 equals the clock's 12:00 UTC because equality compares
    // instants, not the written times.
    const LuaCase cases[] = {
        {"return DateTimeOffset.UtcNow:ToUnixTimeSeconds()", "1717243200"},
        {"return DateTimeOffset.UtcNow:ToUnixTimeMilliseconds()", "1717243200000"},
        {"return DateTimeOffset.FromUnixTimeMilliseconds(1500):ToUnixTimeMilliseconds()", "1500"},
        {"return (DateTimeOffset.UtcNow - DateTimeOffset.FromUnixTimeSeconds(1717243140)).TotalSeconds",
         "60"},
        {"local d = DateTimeOffset(DateTime(2024, 6, 1, 12, 0, 0), TimeSpan(2, 0, 0)) "
         "return d.UtcDateTime.Hour .. ' ' .. d.DateTime.Hour .. ' ' .. d.Offset.TotalHours",
         "10 12 2"},
        {"return DateTimeOffset(DateTime(2024, 6, 1, 14, 0, 0), TimeSpan(2, 0, 0)) == DateTimeOffset.UtcNow",
         "true"},
        {"return DateTimeOffset.FromUnixTimeSeconds(0) < DateTimeOffset.UtcNow", "true"},
        {"return DateTimeOffset.Now == DateTimeOffset.UtcNow", "true"},
    };
    for (const LuaCase& c : cases) EXPECT_EQ(Run(c.code), c.expected) << c.code;
    // 2^53 is a whole number that a double holds exactly, so it is refused for its range and not
    // for its form. It lies above the upper limit in seconds and, below, in milliseconds.
    EXPECT_EQ(ErrorOf("return DateTimeOffset.FromUnixTimeSeconds(2^53)"),
              "test:1: bad argument #1 to 'FromUnixTimeSeconds' "
              "(Valid values are between -62135596800 and 253402300799, inclusive.)");
    EXPECT_EQ(ErrorOf("return DateTimeOffset.FromUnixTimeMilliseconds(2^53)"),
              "test:1: bad argument #1 to 'FromUnixTimeMilliseconds' "
              "(Valid values are between -62135596800000 and 253402300799999, inclusive.)");
}

}  // namespace
}  // namespace engine_lua_test
