/*
 * Empty bodies behind the scripts' interface: the arguments are ignored, so no reminder is stored
 * and a cancel has nothing to undo.
 */
#include "Scripts/LocalNotifications/LocalNotifications.h"

namespace Nelvo {

void LocalNotifications::Init(engine::Component*) {}

void LocalNotifications::Authorize(const std::function<void()>&) {}

void LocalNotifications::ScheduleReminder(const std::string&, const std::string&, const std::string&,
                                          const engine::TimeSpan&, const std::string&, bool) {}

void LocalNotifications::CancelReminderNotification() {}

}  // namespace Nelvo
