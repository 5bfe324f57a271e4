#include "platform/engine/values/DateTimeOffset.h"

namespace engine {

namespace {
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return value % divisor < 0 ? quotient - 1 : quotient;
}
}  // namespace

DateTimeOffset::DateTimeOffset(DateTime dateTime)
    : DateTimeOffset(dateTime, dateTime.kind() == DateTimeKind::Utc
                                   ? TimeSpan::Zero()
                                   : DateTime::LocalOffsetAt(dateTime.ToUniversalTime())) {}

DateTimeOffset::DateTimeOffset(DateTime clockTime, TimeSpan offset)
    : clockTime_(clockTime.ticks()), offset_(offset) {}

DateTimeOffset DateTimeOffset::UtcNow() { return DateTimeOffset(DateTime::UtcNow()); }

DateTimeOffset DateTimeOffset::FromUnixTimeSeconds(std::int64_t seconds) {
    return DateTimeOffset(DateTime(DateTime::kUnixEpochTicks + seconds * TimeSpan::kTicksPerSecond),
                          TimeSpan::Zero());
}

DateTimeOffset DateTimeOffset::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    return DateTimeOffset(DateTime(DateTime::kUnixEpochTicks + milliseconds * TimeSpan::kTicksPerMillisecond),
                          TimeSpan::Zero());
}

std::int64_t DateTimeOffset::ToUnixTimeSeconds() const {
    return FloorDivide(utcTicks() - DateTime::kUnixEpochTicks, TimeSpan::kTicksPerSecond);
}

std::int64_t DateTimeOffset::ToUnixTimeMilliseconds() const {
    return FloorDivide(utcTicks() - DateTime::kUnixEpochTicks, TimeSpan::kTicksPerMillisecond);
}

}  // namespace engine
