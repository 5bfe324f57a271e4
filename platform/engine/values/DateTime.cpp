/*
 * Converts between tick counts, calendar fields and the system's local time zone. Ticks are the
 * stored form: the calendar getters derive their answers from them through std::chrono day counts,
 * shifted by the days to the Unix epoch. Now goes through UtcNow, so a clock set with SetUtcClock
 * governs both. The offset between UTC and local time is looked up for the instant in question, as
 * it can vary over the year.
 */
#include "platform/engine/values/DateTime.h"

#include <chrono>
#include <ctime>

#include "platform/engine/frame/detail/EngineState.h"

namespace engine {

namespace {

// Whole-day division drops the time of day; the subtraction then makes 1 January 1970 day zero, as
// sys_days expects.
std::chrono::sys_days DayOf(std::int64_t ticks) {
    return std::chrono::sys_days(
        std::chrono::days(ticks / TimeSpan::kTicksPerDay - DateTime::kDaysToUnixEpoch));
}

std::chrono::year_month_day DateOf(std::int64_t ticks) { return std::chrono::year_month_day(DayOf(ticks)); }

DateTime SystemUtcNow() {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // Ticks per millisecond over 1000 is ticks per microsecond, the unit of the reading.
    return DateTime(DateTime::kUnixEpochTicks + sinceEpoch * (TimeSpan::kTicksPerMillisecond / 1000),
                    DateTimeKind::Utc);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    // Dates are not range-checked: a day beyond the month's end runs on, so 30 February 2023
    // becomes 2 March.
    const std::chrono::sys_days date{
        std::chrono::year_month_day(std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                    std::chrono::day(static_cast<unsigned>(day)))};
    ticks_ = (date.time_since_epoch().count() + kDaysToUnixEpoch) * TimeSpan::kTicksPerDay +
             TimeSpan(0, hour, minute, second, millisecond).ticks();
}

DateTime DateTime::UtcNow() {
    const auto& clock = detail::Live().time.utcClock;
    // Only the ticks of the replacement clock are used; the result is marked Utc whatever kind the
    // clock returned.
    return clock ? DateTime(clock().ticks(), DateTimeKind::Utc) : SystemUtcNow();
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

// An empty function brings the system clock back.
void DateTime::SetUtcClock(std::function<DateTime()> utcNow) {
    detail::Live().time.utcClock = std::move(utcNow);
}

// Reads the ticks as UTC without looking at the kind, which lets ToUniversalTime pass a local time
// for its first guess.
TimeSpan DateTime::LocalOffsetAt(DateTime utc) {
    const auto seconds =
        static_cast<std::time_t>((utc.ticks() - kUnixEpochTicks) / TimeSpan::kTicksPerSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is in seconds east of UTC, so a zone one hour ahead gives 3600.
    return TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

int DateTime::year() const { return static_cast<int>(DateOf(ticks_).year()); }
int DateTime::month() const { return static_cast<int>(static_cast<unsigned>(DateOf(ticks_).month())); }
int DateTime::day() const { return static_cast<int>(static_cast<unsigned>(DateOf(ticks_).day())); }

// Counts from Sunday as 0 to Saturday as 6.
int DateTime::dayOfWeek() const { return static_cast<int>(std::chrono::weekday(DayOf(ticks_)).c_encoding()); }

int DateTime::dayOfYear() const {
    const std::chrono::sys_days newYear{DateOf(ticks_).year() / std::chrono::January / 1};
    // The added 1 makes 1 January day 1, so 1 February is day 32.
    return static_cast<int>((DayOf(ticks_) - newYear).count()) + 1;
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset is the one at the instant the local time names: guessed from
    // the local time read as UTC, then taken again at the guessed instant. A
    // local time that a change of offset skips or repeats has no one answer.
    const TimeSpan guess = LocalOffsetAt(DateTime(ticks_));
    // Suppose the offset goes from +1 to +2 hours at 01:00 UTC. Local 01:30 read as UTC gives a
    // guess of +2, which points to 23:30 the day before; the offset there is +1, so the result is
    // 00:30 UTC.
    const TimeSpan offset = LocalOffsetAt(DateTime(ticks_ - guess.ticks()));
    return DateTime(ticks_ - offset.ticks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    // Any kind other than Local is taken as UTC here, while ToUniversalTime takes any kind other
    // than Utc as local.
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ticks_ + LocalOffsetAt(*this).ticks(), DateTimeKind::Local);
}

}  // namespace engine
