/*
 * Exposes the gyroscope functions to Lua and feeds them scripted device answers. Each test sets
 * Gyroscope::Answers() first and then reads the converted values as text, so what a script sees
 * depends on the answers in force at the time of its call.
 */
#include <gtest/gtest.h>

#include "Framework/EngineLua/services/ServicesLua.h"
#include "Framework/Lua/LuaMap.h"
#include "platform/services/Gyroscope.h"
#include "tests/src/Framework/EngineLua/EngineLuaTest.h"

namespace engine_lua_test {
namespace {

using OrvexGames::LuaMap;
using services::Gyroscope;

class GyroscopeLua : public EngineLuaTest {
protected:
    GyroscopeLua() {
        LuaMap::RegisterType<Gyroscope>("Gyroscope");
        LuaMap::RegisterFunction("Gyro", &services::Gyro);
        LuaMap::RegisterFunction("SetGyroEnabled", &services::SetGyroEnabled);
        LuaMap::RegisterFunction("GetGyroAngles", &services::GetGyroAngles);
        LuaMap::RegisterFunction("GetGyroVelocity", &services::GetGyroVelocity);
    }
};

TEST_F(GyroscopeLua, WithoutAGyroscopeThereIsNoneAndTheReadersAreZero) {
    // The attitude is set on purpose while the device stays absent: the zeros below show that
    // presence decides, not a missing reading.
    Gyroscope::Answers().attitude = engine::Quaternion::Euler(30, 60, 0);
    const LuaCase cases[] = {
        {"return tostring(Gyro())", "nil"},
        {"SetGyroEnabled(true) return tostring(GetGyroAngles())", "(0.00, 0.00, 0.00)"},
        {"return tostring(GetGyroVelocity())", "(0.00, 0.00, 0.00)"},
    };
    for (const LuaCase& c : cases) EXPECT_EQ(Run(c.code), c.expected) << c.code;
}

TEST_F(GyroscopeLua, TheAnglesAreTheYawOfTheForwardAxisAndTheVelocityTheUsersAcceleration) {
    Gyroscope::Answers().present = true;
    Gyroscope::Answers().userAcceleration = {0.5f, -1, 2};
    struct Case {
        engine::Quaternion attitude;
        const char* angles;
    };
    // v = inverse(attitude) * forward; yaw = atan2(v.y, v.z).
    const Case cases[] = {
        {engine::Quaternion::identity(), "(0.00, 0.00, 0.00)"},
        {engine::Quaternion::Euler(30, 0, 0), "(0.00, 30.00, 0.00)"},
        {engine::Quaternion::Euler(-45, 0, 0), "(0.00, -45.00, 0.00)"},
        {engine::Quaternion::Euler(0, 90, 0), "(0.00, 0.00, 0.00)"},
    };
    for (const Case& c : cases) {
        Gyroscope::Answers().attitude = c.attitude;
        EXPECT_EQ(Run("return tostring(GetGyroAngles())"), c.angles);
    }
    EXPECT_EQ(Run("return tostring(GetGyroVelocity())"), "(0.50, -1.00, 2.00)");
    // The enabled flag belongs to the shared device: SetGyroEnabled shows up in g, and what is
    // written through g shows up in a fresh Gyro() call.
    EXPECT_EQ(Run("local g = Gyro() SetGyroEnabled(true) local on = g.enabled g.enabled = false\n"
                  "return tostring(on) .. ' ' .. tostring(Gyro().enabled) .. ' ' .. tostring(g.userAcceleration)"),
              "true false (0.50, -1.00, 2.00)");
}

}  // namespace
}  // namespace engine_lua_test
