/*
 * Pins the calendar and clock arithmetic down to exact numbers. Dates are checked as counts of
 * 100-nanosecond ticks from the start of year 1, spans as signed differences between them, and
 * offset times as a clock reading plus its distance from UTC. Unix times are converted both ways
 * and tried on either side of their limits. The last test replaces the process-wide UTC clock, and
 * must put the default back before it ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/engine/frame/Engine.h"
#include "platform/engine/values/DateTime.h"
#include "platform/engine/values/DateTimeOffset.h"
#include "platform/engine/values/TimeSpan.h"

namespace engine_test {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::DateTimeOffset;
using engine::TimeSpan;

struct CalendarCase {
    DateTime date;
    std::int64_t ticks;
    // Days of the week count from Sunday as 0, so Thursday 1 January 1970 has 4. Days of the year
    // count from 1, which makes 29 February the 60th (31 + 29).
    int year, month, day, hour, minute, second, millisecond, dayOfWeek, dayOfYear;
};

TEST(EngineDateTime, CalendarFieldsComeFromTheTicksSinceTheYearOne) {
    const CalendarCase cases[] = {
        {DateTime(1, 1, 1), 0, 1, 1, 1, 0, 0, 0, 0, 1, 1},
        {DateTime(1970, 1, 1), DateTime::kUnixEpochTicks, 1970, 1, 1, 0, 0, 0, 0, 4, 1},
        {DateTime(2000, 1, 1), 630'822'816'000'000'000, 2000, 1, 1, 0, 0, 0, 0, 6, 1},
        {DateTime(2024, 2, 29, 13, 45, 30, 250), 638'448'111'302'500'000, 2024, 2, 29, 13, 45, 30, 250, 4,
         60},
        {DateTime(2023, 12, 31, 23, 59, 59, 999), 638'396'639'999'990'000, 2023, 12, 31, 23, 59, 59, 999, 0,
         365},
        // A day past the end of its month rolls over.
        {DateTime(2023, 2, 29), DateTime(2023, 3, 1).ticks(), 2023, 3, 1, 0, 0, 0, 0, 3, 60},
    };
    for (const CalendarCase& c : cases) {
        SCOPED_TRACE(c.ticks);
        const DateTime& d = c.date;
        EXPECT_EQ(d.ticks(), c.ticks);
        EXPECT_EQ(d.year(), c.year);
        EXPECT_EQ(d.month(), c.month);
        EXPECT_EQ(d.day(), c.day);
        EXPECT_EQ(d.hour(), c.hour);
        EXPECT_EQ(d.minute(), c.minute);
        EXPECT_EQ(d.second(), c.second);
        EXPECT_EQ(d.millisecond(), c.millisecond);
        EXPECT_EQ(d.dayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(d.dayOfYear(), c.dayOfYear);
        // date() keeps the day and drops the time, so it equals a date built from the three
        // calendar fields alone.
        EXPECT_EQ(d.date(), DateTime(c.year, c.month, c.day));
    }
}

TEST(EngineDateTime, SpansSplitIntoSignedPartsAndTotals) {
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.days(), 1);
    EXPECT_EQ(span.hours(), 2);
    EXPECT_EQ(span.minutes(), 3);
    EXPECT_EQ(span.seconds(), 4);
    EXPECT_EQ(span.milliseconds(), 5);
    // The total takes in the whole span: 1 day and 2 hours are 26 hours, then 3 minutes, then
    // 4.005 seconds as a fraction of a minute.
    EXPECT_DOUBLE_EQ(span.totalMinutes(), 26 * 60 + 3 + 4.005 / 60);
    // Negating turns the sign of every part, so the parts still add up to the whole; the days are
    // not rounded down to -2 with positive hours left over.
    const TimeSpan negative = -span;
    EXPECT_EQ(negative.days(), -1);
    EXPECT_EQ(negative.hours(), -2);
    EXPECT_EQ(negative.milliseconds(), -5);
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).ticks(), 15'000'000);
    EXPECT_EQ(TimeSpan::FromDays(0.5), TimeSpan(12, 0, 0));
    // February 2024 has 29 days, so both this difference and the 36 hours added below cross a
    // month's end.
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan::FromDays(29));
    EXPECT_EQ(DateTime(2024, 1, 31).AddHours(36), DateTime(2024, 2, 1, 12, 0, 0));
}

TEST(EngineDateTime, OffsetsTellOneInstantByManyClocks) {
    // The instant is the clock reading less the offset: 12:00 - 2 h and 11:00 - 1 h are both 10:00
    // UTC. Equality compares that instant, while dateTime() still gives the local reading.
    const DateTimeOffset berlin(DateTime(2024, 6, 1, 12, 0, 0), TimeSpan(2, 0, 0));
    const DateTimeOffset london(DateTime(2024, 6, 1, 11, 0, 0), TimeSpan(1, 0, 0));
    EXPECT_EQ(berlin, london);
    EXPECT_EQ(berlin.utcDateTime(), DateTime(2024, 6, 1, 10, 0, 0));
    EXPECT_EQ(berlin.utcDateTime().kind(), DateTimeKind::Utc);
    EXPECT_EQ(berlin.dateTime().hour(), 12);
    EXPECT_EQ(berlin.ToUnixTimeSeconds(), 1'717'236'000);
    EXPECT_EQ(DateTimeOffset::FromUnixTimeSeconds(1'717'236'000), berlin);
    EXPECT_EQ(DateTimeOffset::FromUnixTimeMilliseconds(1'500).ToUnixTimeMilliseconds(), 1'500);
    // Before 1970 the whole seconds round down.
    EXPECT_EQ(DateTimeOffset::FromUnixTimeMilliseconds(-1).ToUnixTimeSeconds(), -1);
    // With no offset given, a date of kind Utc takes an offset of zero whatever the machine's time
    // zone is.
    EXPECT_EQ(DateTimeOffset(DateTime(2024, 6, 1, 10, 0, 0, 0, DateTimeKind::Utc)).offset(),
              TimeSpan::Zero());
}

TEST(EngineDateTime, UnixTimesReachTheYears1To9999AndNoFurther) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // From 2^53 on, a double can't hold every integer, so a range check made in floating point
    // would be at risk here. The value is out of range both as seconds and as milliseconds.
    constexpr std::int64_t kBeyondDoubles = std::int64_t{1} << 53;
    EXPECT_EQ(DateTimeOffset::FromUnixTimeSeconds(-62'135'596'800).utcDateTime(), DateTime(1, 1, 1));
    EXPECT_EQ(DateTimeOffset::FromUnixTimeSeconds(253'402'300'799).utcDateTime(),
              DateTime(9999, 12, 31, 23, 59, 59));
    EXPECT_EQ(DateTimeOffset::FromUnixTimeMilliseconds(-62'135'596'800'000).utcDateTime(), DateTime(1, 1, 1));
    EXPECT_EQ(DateTimeOffset::FromUnixTimeMilliseconds(253'402'300'799'999).utcDateTime(),
              DateTime(9999, 12, 31, 23, 59, 59, 999));
    const std::string seconds = "Valid values are between -62135596800 and 253402300799, inclusive.";
    const std::string milliseconds =
        "Valid values are between -62135596800000 and 253402300799999, inclusive.";
    // The first two values lie one step outside each limit; the extremes of the type would
    // overflow if they were scaled to ticks before being checked.
    for (std::int64_t value :
         {std::int64_t{-62'135'596'801}, std::int64_t{253'402'300'800}, kBeyondDoubles, kMin, kMax}) {
        try {
            DateTimeOffset::FromUnixTimeSeconds(value);
            ADD_FAILURE() << value << " s";
        } catch (const std::out_of_range& error) {
            EXPECT_EQ(error.what(), seconds);
        }
    }
    for (std::int64_t value :
         {std::int64_t{-62'135'596'800'001}, std::int64_t{253'402'300'800'000}, kBeyondDoubles, kMin, kMax}) {
        try {
            DateTimeOffset::FromUnixTimeMilliseconds(value);
            ADD_FAILURE() << value << " ms";
        } catch (const std::out_of_range& error) {
            EXPECT_EQ(error.what(), milliseconds);
        }
    }
}

TEST(EngineDateTime, NowComesFromTheInjectedWallClock) {
    engine::Engine engine;
    const DateTime noon(2024, 6, 1, 12, 0, 0);
    // The clock holds a reference to the local date, so it must not outlive this test.
    DateTime::SetUtcClock([&] { return noon; });
    EXPECT_EQ(DateTime::UtcNow(), noon);
    EXPECT_EQ(DateTime::UtcNow().kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), noon.ToLocalTime());
    EXPECT_EQ(DateTime::Now().kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Now().ToUniversalTime(), noon);
    EXPECT_EQ(DateTimeOffset::UtcNow().ToUnixTimeSeconds(), 1'717'243'200);
    EXPECT_EQ(DateTimeOffset::Now(), DateTimeOffset::UtcNow());
    EXPECT_EQ(DateTimeOffset::Now().offset(), DateTime::LocalOffsetAt(noon));
    // An empty function brings back the real clock, which the year check then confirms.
    DateTime::SetUtcClock({});
    EXPECT_GT(DateTime::UtcNow().year(), 2020);
}

}  // namespace
}  // namespace engine_test
