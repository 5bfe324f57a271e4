#pragma once

#include <compare>
#include <cstdint>

#include "platform/engine/values/DateTime.h"
#include "platform/engine/values/TimeSpan.h"

namespace engine {

// A clock time with its offset from UTC: one instant, told as a place's
// clock shows it. Comparisons and differences look at the instant alone.
class DateTimeOffset {
public:
    constexpr DateTimeOffset() = default;
    // A UTC time gets the offset 0; any other is taken as local time and gets
    // the local offset at that instant.
    explicit DateTimeOffset(DateTime dateTime);
    DateTimeOffset(DateTime clockTime, TimeSpan offset);

    static DateTimeOffset UtcNow();
    static DateTimeOffset Now() { return DateTimeOffset(DateTime::Now()); }
    // Unix times of the years 1 to 9999; others throw std::out_of_range.
    static DateTimeOffset FromUnixTimeSeconds(std::int64_t seconds);
    static DateTimeOffset FromUnixTimeMilliseconds(std::int64_t milliseconds);

    // The clock time, of kind Unspecified.
    constexpr DateTime dateTime() const { return clockTime_; }
    constexpr TimeSpan offset() const { return offset_; }
    DateTime utcDateTime() const { return DateTime(utcTicks(), DateTimeKind::Utc); }
    DateTime localDateTime() const { return utcDateTime().ToLocalTime(); }
    constexpr std::int64_t ticks() const { return clockTime_.ticks(); }
    constexpr std::int64_t utcTicks() const { return clockTime_.ticks() - offset_.ticks(); }
    // Whole seconds and milliseconds since 1970-01-01 UTC, rounded down.
    std::int64_t ToUnixTimeSeconds() const;
    std::int64_t ToUnixTimeMilliseconds() const;

    constexpr TimeSpan operator-(const DateTimeOffset& other) const {
        return TimeSpan(utcTicks() - other.utcTicks());
    }
    constexpr bool operator==(const DateTimeOffset& other) const { return utcTicks() == other.utcTicks(); }
    constexpr auto operator<=>(const DateTimeOffset& other) const { return utcTicks() <=> other.utcTicks(); }

private:
    DateTime clockTime_;
    TimeSpan offset_;
};

}  // namespace engine
