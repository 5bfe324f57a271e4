/*
 * Gives Lua the static functions of LocalNotifications under their C++ names; scripts call them on
 * the type, as no constructor or instance method is described here.
 */
#include "Framework/EngineLua/values/ValuesLua.h"
#include "Scripts/LocalNotifications/LocalNotifications.h"
#include "platform/engine/scene/Component.h"
#include "platform/lua/Class.h"

namespace Nelvo {

void DescribeLuaType(lua::Class<LocalNotifications>& type) {
    type.Static("Init", &LocalNotifications::Init)
        .Static("Authorize", &LocalNotifications::Authorize)
        .Static("ScheduleReminder", &LocalNotifications::ScheduleReminder)
        .Static("CancelReminderNotification", &LocalNotifications::CancelReminderNotification);
}

}  // namespace Nelvo
