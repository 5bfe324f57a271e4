/*
 * Requests several permissions at once and checks that each is answered through the callback for
 * its outcome, in the order requested, and that a grant is remembered.
 */
#include "platform/services/RuntimePermissions.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/frame/Engine.h"

namespace {

using services::PermissionAnswer;
using services::RuntimePermissions;

TEST(RuntimePermissionsTest, EachPermissionGetsOneAnswerInOrderAndAGrantStays) {
    engine::Engine engine;
    // "a" has no scripted answer and is granted by default.
    RuntimePermissions::Answers().answers = {{"b", PermissionAnswer::Denied}, {"c", PermissionAnswer::DeniedAndDontAskAgain}};
    std::string heard;
    const RuntimePermissions::Callbacks callbacks{[&](const std::string& p) { heard += "granted " + p + ";"; },
                                                  [&](const std::string& p) { heard += "denied " + p + ";"; },
                                                  [&](const std::string& p) { heard += "never " + p + ";"; }};
    RuntimePermissions::RequestUserPermissions({"a", "b", "c"}, callbacks);
    // One string collects the calls of all three callbacks, so it shows their order as well as a
    // missing or doubled call.
    EXPECT_EQ(heard, "granted a;denied b;never c;");
    EXPECT_TRUE(RuntimePermissions::HasUserAuthorizedPermission("a"));
    EXPECT_FALSE(RuntimePermissions::HasUserAuthorizedPermission("b"));
}

}  // namespace
