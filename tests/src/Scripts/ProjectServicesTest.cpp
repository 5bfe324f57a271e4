/*
 * Checks the start-up of the project's services in its two steps: RegisterLua publishes the script
 * types, and Init starts the share sheet and the analytics relay unless the application runs in
 * the editor.
 */
#include "Scripts/ProjectServices.h"

#include <gtest/gtest.h>

#include <string>

#include "Framework/Lua/LuaMap.h"
#include "Scripts/Analytics/AnalyticsClientWrapper.h"
#include "Scripts/Share/AppContentShare.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/services/ShareSheet.h"
#include "support/ShellEngine.h"

namespace {

using OrvexGames::LuaMap;

class ProjectServicesTest : public testing_support::ShellEngine {
protected:
    ProjectServicesTest() {
        ProjectServices::RegisterLua();
        main = engine::GameObject::Create("Main")->AddComponent<engine::Camera>();
    }
    // Init may have set up the share sheet, which is reached through static functions, so it is
    // released before the next test.
    ~ProjectServicesTest() override { Nelvo::AppContentShare::Release(); }

    engine::Camera* main = nullptr;
};

TEST_F(ProjectServicesTest, TheScriptTypesArePublishedUnderTheirNames) {
    // The three type names are joined without a separator; a type that was not published would
    // show up as "nil".
    EXPECT_EQ(Run("return type(Analytics) .. type(LocalNotifications) .. type(AppContentShare)"),
              "userdatauserdatauserdata");
}

TEST_F(ProjectServicesTest, OutsideTheEditorTheShareSheetAndTheAnalyticsRelayStart) {
    ProjectServices::Init(*main);
    EXPECT_TRUE(AnalyticsClientWrapper::IsInitialized);
    Run("AppContentShare.Share('s', 't')");
    EXPECT_EQ(services::ShareSheet::Opened().size(), 1u);
}

TEST_F(ProjectServicesTest, InTheEditorNeitherStarts) {
    // The editor flag has to be set before Init, which decides by it what to start.
    engine::Application::SetEditor(true);
    ProjectServices::Init(*main);
    EXPECT_FALSE(AnalyticsClientWrapper::IsInitialized);
    EXPECT_EQ(ErrorOf("AppContentShare.Share('s', 't')"), "There is no share sheet in the editor");
}

}  // namespace
