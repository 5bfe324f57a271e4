/*
 * Builds clock times with UTC offsets from plain DateTime values or Unix times, and turns them
 * back into Unix times. Unix input is range-checked and scaled to ticks before it is stored with
 * offset zero; the way back subtracts the offset first, then divides rounding down.
 */
#include "platform/engine/values/DateTimeOffset.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace {
// Days from 0001-01-01 to 10000-01-01: the calendar ends the day before.
constexpr std::int64_t kDaysToYear10000 = 3'652'059;

// Expects a positive divisor. Plain division rounds toward zero, so one tick before the epoch
// would give second 0; the negative remainder lowers it to -1.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return value % divisor < 0 ? quotient - 1 : quotient;
}

// The ticks of a Unix time counted in units of `ticksPerUnit`, within the
// years 1 to 9999.
std::int64_t UnixTimeTicks(std::int64_t units, std::int64_t ticksPerUnit) {
    // For seconds the range is -62135596800 to 253402300799. Checking it first also keeps the
    // multiplication below from overflowing.
    const std::int64_t min = -DateTime::kUnixEpochTicks / ticksPerUnit;
    const std::int64_t max =
        (kDaysToYear10000 * TimeSpan::kTicksPerDay - DateTime::kUnixEpochTicks) / ticksPerUnit - 1;
    if (units < min || units > max) {
        throw std::out_of_range("Valid values are between " + std::to_string(min) + " and " +
                                std::to_string(max) + ", inclusive.");
    }
    return DateTime::kUnixEpochTicks + units * ticksPerUnit;
}
}  // namespace

// The local offset depends on the instant, so a time that isn't UTC is converted before the
// lookup.
DateTimeOffset::DateTimeOffset(DateTime dateTime)
    : DateTimeOffset(dateTime, dateTime.kind() == DateTimeKind::Utc
                                   ? TimeSpan::Zero()
                                   : DateTime::LocalOffsetAt(dateTime.ToUniversalTime())) {}

// Passing on only the ticks drops the kind.
DateTimeOffset::DateTimeOffset(DateTime clockTime, TimeSpan offset)
    : clockTime_(clockTime.ticks()), offset_(offset) {}

DateTimeOffset DateTimeOffset::UtcNow() { return DateTimeOffset(DateTime::UtcNow()); }

DateTimeOffset DateTimeOffset::FromUnixTimeSeconds(std::int64_t seconds) {
    return DateTimeOffset(DateTime(UnixTimeTicks(seconds, TimeSpan::kTicksPerSecond)), TimeSpan::Zero());
}

DateTimeOffset DateTimeOffset::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    return DateTimeOffset(DateTime(UnixTimeTicks(milliseconds, TimeSpan::kTicksPerMillisecond)),
                          TimeSpan::Zero());
}

std::int64_t DateTimeOffset::ToUnixTimeSeconds() const {
    return FloorDivide(utcTicks() - DateTime::kUnixEpochTicks, TimeSpan::kTicksPerSecond);
}

std::int64_t DateTimeOffset::ToUnixTimeMilliseconds() const {
    return FloorDivide(utcTicks() - DateTime::kUnixEpochTicks, TimeSpan::kTicksPerMillisecond);
}

}  // namespace engine
