#pragma once

#include <compare>
#include <cstdint>
#include <functional>

#include "platform/engine/values/TimeSpan.h"

namespace engine {

// Whether a DateTime is a local clock time, a UTC time or neither.
enum class DateTimeKind { Unspecified, Utc, Local };

// A point of the proleptic Gregorian calendar in ticks of 100 ns since
// 0001-01-01 00:00:00, with its kind. Comparisons and differences look at the
// ticks alone, whatever the kinds.
class DateTime {
public:
    // Days from 0001-01-01 to the Unix epoch, 1970-01-01.
    static constexpr std::int64_t kDaysToUnixEpoch = 719'162;
    static constexpr std::int64_t kUnixEpochTicks = kDaysToUnixEpoch * TimeSpan::kTicksPerDay;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks), kind_(kind) {}
    // A day past the end of its month rolls over into the next.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // The wall clock of the live engine.
    static DateTime UtcNow();
    static DateTime Now();
    // Midnight of today, local time.
    static DateTime Today() { return Now().date(); }
    // Replaces the wall clock (a function giving the current UTC time) so tests
    // are repeatable. An empty function restores the system clock.
    static void SetUtcClock(std::function<DateTime()> utcNow);
    // The local time zone's offset from UTC at the instant `utc`.
    static TimeSpan LocalOffsetAt(DateTime utc);

    constexpr std::int64_t ticks() const { return ticks_; }
    constexpr DateTimeKind kind() const { return kind_; }
    int year() const;
    int month() const;  // 1 to 12
    int day() const;    // 1 to 31
    int hour() const { return timeOfDay().hours(); }
    int minute() const { return timeOfDay().minutes(); }
    int second() const { return timeOfDay().seconds(); }
    int millisecond() const { return timeOfDay().milliseconds(); }
    // 0 for Sunday to 6 for Saturday.
    int dayOfWeek() const;
    // 1 for the first of January.
    int dayOfYear() const;
    // Midnight of the same day, of the same kind.
    constexpr DateTime date() const { return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay, kind_); }
    constexpr TimeSpan timeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

    constexpr DateTime Add(TimeSpan span) const { return DateTime(ticks_ + span.ticks(), kind_); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMilliseconds(double milliseconds) const {
        return Add(TimeSpan::FromMilliseconds(milliseconds));
    }

    // A UTC time stays as it is; any other is taken as local time.
    DateTime ToUniversalTime() const;
    // A local time stays as it is; any other is taken as UTC.
    DateTime ToLocalTime() const;

    constexpr DateTime operator+(TimeSpan span) const { return Add(span); }
    constexpr DateTime operator-(TimeSpan span) const { return Add(-span); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
