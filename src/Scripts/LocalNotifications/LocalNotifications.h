#pragma once

#include <functional>
#include <string>

#include "platform/engine/values/TimeSpan.h"

namespace engine {
class Component;
}
namespace lua {
template <class T>
class Class;
}

namespace Nelvo {

// The scripts' interface for local notifications. The application schedules
// none: every call returns at once and the authorisation function is never called.
class LocalNotifications {
public:
    static constexpr const char* kLuaName = "Nelvo.LocalNotifications";

    static void Init(engine::Component* coroutineProxy);
    static void Authorize(const std::function<void()>& onAuthorized);
    static void ScheduleReminder(const std::string& title, const std::string& subTitle, const std::string& body,
                                 const engine::TimeSpan& interval, const std::string& notificationID, bool repeats);
    static void CancelReminderNotification();
};

void DescribeLuaType(lua::Class<LocalNotifications>& type);

}  // namespace Nelvo
