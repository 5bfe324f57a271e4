/*
 * Registers the script types by name and starts the services from the shell's main component.
 */
#include "Scripts/ProjectServices.h"

#include "Framework/Lua/LuaMap.h"
#include "Scripts/Analytics/Analytics.h"
#include "Scripts/Analytics/AnalyticsClientWrapper.h"
#include "Scripts/LocalNotifications/LocalNotifications.h"
#include "Scripts/Share/AppContentShare.h"
#include "platform/engine/device/Application.h"

void ProjectServices::RegisterLua() {
    OrvexGames::LuaMap::RegisterType<Nelvo::Analytics>("Analytics");
    OrvexGames::LuaMap::RegisterType<Nelvo::LocalNotifications>("LocalNotifications");
    OrvexGames::LuaMap::RegisterType<Nelvo::AppContentShare>("AppContentShare");
}

void ProjectServices::Init(engine::Component& main) {
    Nelvo::LocalNotifications::Init(&main);
    // In the editor the start ends here: no share sheet is made and no listener is attached to
    // Analytics, so tracked events reach no client.
    if (engine::Application::isEditor()) return;
    Nelvo::AppContentShare::Init(main);
    AnalyticsClientWrapper::Init();
}
