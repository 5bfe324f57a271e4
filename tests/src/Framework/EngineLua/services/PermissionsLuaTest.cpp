/*
 * Checks how scripts ask for runtime permissions, with the system's grants and answers scripted
 * through RuntimePermissions. A Lua callback named note collects what it is told, Seen returns and
 * clears that record, and Requested() shows which permissions were really asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/EngineLua/services/ServicesLua.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/services/RuntimePermissions.h"
#include "support/ShellEngine.h"

namespace {

using OrvexGames::LuaMap;
using services::PermissionAnswer;
using services::RuntimePermissions;

// Both the raised error and the log entry must equal this text exactly, so no chunk position may
// be put in front of it.
constexpr const char* kInvalid =
    "Invalid permission type; possible values \"webcamera\", \"microphone\", \"storage_read\", \"storage_write\"";

class PermissionsLua : public testing_support::ShellEngine {
protected:
    PermissionsLua() {
        LuaMap::RegisterFunction("EnsureUserPermission", &services::EnsureUserPermission);
        LuaMap::RegisterFunction("EnsureUserPermissions", &services::EnsureUserPermissions);
        // A call made outside a worker adds ' outside' to the record, so a plain "true" or "false"
        // also proves that the callback ran in one. The and/or form works because an empty string
        // counts as true in Lua.
        Run("seen = {} function note(granted) seen[#seen + 1] = tostring(granted) .. (currentRunningWorker() and '' or ' outside') end");
    }
    std::string Seen() { return Run("local text = table.concat(seen, ',') seen = {} return text"); }
};

TEST_F(PermissionsLua, OnePermissionIsAnsweredOnceInAWorker) {
    struct Case {
        const char* name;
        bool granted;
        PermissionAnswer answer;
        const char* seen;
        std::size_t asked;
    };
    // The first row is already granted, so the scripted denial is not consulted and nothing is
    // requested. The second shows that the name's case is ignored, and the last that both kinds of
    // denial are reported as false.
    const Case cases[] = {
        {"webcamera", true, PermissionAnswer::Denied, "true", 0},
        {"WebCamera", false, PermissionAnswer::Granted, "true", 1},
        {"microphone", false, PermissionAnswer::Denied, "false", 1},
        {"storage_read", false, PermissionAnswer::DeniedAndDontAskAgain, "false", 1},
    };
    for (const Case& c : cases) {
        RuntimePermissions::Script& script = RuntimePermissions::Answers();
        // Without this reset the camera grant of the first row would carry over, and the second
        // row would make no request.
        script = {};
        if (c.granted) script.granted.insert("android.permission.CAMERA");
        for (const char* permission : {"android.permission.CAMERA", "android.permission.RECORD_AUDIO",
                                       "android.permission.READ_EXTERNAL_STORAGE"}) {
            script.answers[permission] = c.answer;
        }
        // Requested() keeps growing across the rows, so only the difference belongs to this one.
        const std::size_t before = RuntimePermissions::Requested().size();
        Run(std::string("EnsureUserPermission('") + c.name + "', note)");
        EXPECT_EQ(Seen(), c.seen) << c.name;
        EXPECT_EQ(RuntimePermissions::Requested().size() - before, c.asked) << c.name;
    }
    EXPECT_EQ(ErrorOf("EnsureUserPermission('camera', note)"), kInvalid);
}

TEST_F(PermissionsLua, AListAsksForTheMissingOnesAtOnceAndHearsEveryAnswer) {
    // Only the microphone is scripted; the camera has no answer set and comes back granted.
    RuntimePermissions::Answers().answers["android.permission.RECORD_AUDIO"] = PermissionAnswer::Denied;
    Run("EnsureUserPermissions({ 'webcamera', 'microphone' }, note)");
    EXPECT_EQ(Seen(), "true,false");
    EXPECT_EQ(RuntimePermissions::Requested(),
              (std::vector<std::string>{"android.permission.CAMERA", "android.permission.RECORD_AUDIO"}));

    // With the microphone granted too, nothing is missing: the callback gets a single true, not
    // one per name, and the request count stays at 2.
    RuntimePermissions::Answers().granted.insert("android.permission.RECORD_AUDIO");
    Run("EnsureUserPermissions({ 'webcamera', 'MICROPHONE' }, note)");
    EXPECT_EQ(Seen(), "true");
    EXPECT_EQ(RuntimePermissions::Requested().size(), 2u);

    log.Clear();
    // One unknown name rejects the whole list, so the callback is not called even for the valid
    // webcamera.
    EXPECT_EQ(ErrorOf("EnsureUserPermissions({ 'webcamera', 'gps' }, note)"), kInvalid);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{kInvalid});
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(Seen(), "");
}

}  // namespace
