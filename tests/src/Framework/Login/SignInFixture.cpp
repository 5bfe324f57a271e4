/*
 * Builds the script side shared by the sign-in tests. The constructor registers the sign-in
 * functions as Lua globals and defines callbacks that append a line to the Lua table `reports`;
 * TakeReports moves those lines out for an exact comparison.
 */
#include "SignInFixture.h"

#include "Framework/Login/StrategyLoginApple.h"
#include "Framework/Login/StrategyLoginGoogle.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/engine/device/Application.h"

namespace login_test {

using OrvexGames::LuaMap;

SignInFixture::SignInFixture() {
    engine::Application::SetPersistentDataPath(folder.Path().string());
    LuaMap::RegisterFunction("IsAppleLoginSupported", &OrvexGames::StrategyLoginApple::IsAppleLoginSupported);
    LuaMap::RegisterFunction("SignInWithApple", &OrvexGames::StrategyLoginApple::SignIn);
    LuaMap::RegisterFunction("SignInWithGoogle", &OrvexGames::StrategyLoginGoogle::SignIn);
    // Lua's pairs has no fixed order, so keys are sorted to make a table comparable: user="a",
    // name="b" gives "{name=b user=a}". The suffix for a callback outside a worker makes an exact
    // match fail if it ran in the wrong place.
    Run(R"lua(
        reports = {}
        local function note(text)
          reports[#reports + 1] = text .. (currentRunningWorker() and "" or " (outside a worker)")
        end
        local function describe(t)
          if type(t) ~= "table" then return tostring(t) end
          local keys = {}
          for k in pairs(t) do keys[#keys + 1] = k end
          table.sort(keys)
          local parts = {}
          for _, k in ipairs(keys) do parts[#parts + 1] = k .. "=" .. tostring(t[k]) end
          return "{" .. table.concat(parts, " ") .. "}"
        end
        function onSuccess(t) note("success " .. describe(t)) end
        function onError(message) note("error " .. tostring(message)) end
        function onSuccess2(t) note("second success " .. describe(t)) end
        function onError2(message) note("second error " .. tostring(message)) end
    )lua");
}

std::string SignInFixture::TakeReports() {
    // The doubled backslash leaves the escape for Lua to read inside its own literal.
    const std::string reports = Run("local text = table.concat(reports, '\\n') reports = {} return text");
    return reports;
}

bool SignInFixture::LogHolds(const std::string& text) const {
    for (const auto& entry : log.Entries()) {
        if (entry.text.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace login_test
