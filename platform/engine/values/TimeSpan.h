/*
 * Keeps a duration as one signed tick count, so arithmetic and comparison are plain integer
 * operations. Constructors and factories scale their units into ticks; the accessors divide them
 * out again, either as whole parts or as one fractional total.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// A signed length of time in ticks of 100 nanoseconds, the resolution of DateTime.
class TimeSpan {
public:
    // Each constant builds on the one before; being 64-bit, they also make the products in the
    // constructors 64-bit.
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // Three numbers start at hours but four start at days: (1, 2, 3) is 1 h 2 min 3 s.
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    // Parts may exceed their usual range or be negative, since they are simply summed: 90 minutes
    // becomes 1 hour 30 minutes.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : ticks_(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute +
                 seconds * kTicksPerSecond + milliseconds * kTicksPerMillisecond) {}

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    // Rounded to the nearest tick.
    static TimeSpan FromDays(double days) { return FromUnits(days, kTicksPerDay); }
    static TimeSpan FromHours(double hours) { return FromUnits(hours, kTicksPerHour); }
    static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, kTicksPerMinute); }
    static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, kTicksPerSecond); }
    static TimeSpan FromMilliseconds(double milliseconds) {
        return FromUnits(milliseconds, kTicksPerMillisecond);
    }

    constexpr std::int64_t ticks() const { return ticks_; }
    // The parts of the span, each with the span's sign: days, then hours
    // (0 to 23), minutes, seconds (0 to 59) and milliseconds (0 to 999).
    constexpr int days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    // Division and remainder both round toward zero, which gives the parts their sign: -90 minutes
    // reads as hours -1 and minutes -30, while totalHours is -1.5.
    constexpr int hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    constexpr int milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }
    // The whole span in one unit, with fractions.
    constexpr double totalDays() const { return In(kTicksPerDay); }
    constexpr double totalHours() const { return In(kTicksPerHour); }
    constexpr double totalMinutes() const { return In(kTicksPerMinute); }
    constexpr double totalSeconds() const { return In(kTicksPerSecond); }
    constexpr double totalMilliseconds() const { return In(kTicksPerMillisecond); }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    // Defaulting this also supplies ==, both comparing the ticks.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static TimeSpan FromUnits(double value, std::int64_t ticksPerUnit);
    // A double holds integers exactly up to 2^53, about 28.5 years of ticks; longer spans may lose
    // single ticks here.
    constexpr double In(std::int64_t ticksPerUnit) const {
        return static_cast<double>(ticks_) / static_cast<double>(ticksPerUnit);
    }

    std::int64_t ticks_ = 0;
};

}  // namespace engine
