/*
 * Writes JSON answers files and checks what ServiceAnswers::Apply makes of them. The fixture's
 * helper turns both outcomes into a string, so success and errors are compared in the same way.
 * One test applies a full file and then a partial one, reading the values back through the
 * services' static accessors; the other pairs each mistake with its message.
 */
#include "app/ServiceAnswers.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/frame/Engine.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/services/ContentOpener.h"
#include "platform/services/DocumentPicker.h"
#include "platform/services/DocumentPreview.h"
#include "platform/services/Gyroscope.h"
#include "platform/services/RuntimePermissions.h"
#include "platform/services/ScreenCapture.h"
#include "platform/services/ShareSheet.h"
#include "support/TemporaryFolder.h"

namespace {

class ServiceAnswersTest : public ::testing::Test {
protected:
    // The message Apply throws for a file of `text`; "applied" when none.
    std::string Apply(const std::string& text) {
        try {
            // The file name is the same each time, so a later text takes the place of the earlier
            // one.
            ServiceAnswers::Apply(folder.Write("answers.json", text));
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            // This prefix depends on the temporary folder, so it is cut off and the cases can
            // compare fixed text. A message without it is returned whole and then fails the
            // comparison.
            const std::string where = "Answers file " + (folder.Path() / "answers.json").string() + ": ";
            return message.starts_with(where) ? message.substr(where.size()) : message;
        }
        return "applied";
    }

    engine::Engine engine;
    testing_support::TemporaryFolder folder;
};

TEST_F(ServiceAnswersTest, EachSectionScriptsItsServiceAndWhatIsLeftOutKeepsItsValue) {
    // Asserted rather than expected: if the file is refused, the checks below would read values it
    // never set.
    ASSERT_EQ(Apply(R"({
        "picker": { "busy": true, "permission": "ShouldAsk", "requestAnswer": "Denied", "pick": "/p/report.PDF" },
        "preview": { "userClosesAtOnce": true },
        "share": { "result": "NotShared", "target": "mail" },
        "analytics": { "status": "UnavailableMissing" },
        "permissions": { "granted": ["android.permission.CAMERA"],
                         "answers": { "android.permission.RECORD_AUDIO": "DeniedAndDontAskAgain" } },
        "gyroscope": { "present": true, "attitude": [0, 0.5, 0, 0.5], "userAcceleration": [1, 2, 3] },
        "opener": { "failure": "no app" },
        "screen": { "colour": [1, 0, 0.5] }
    })"),
              "applied");
    // A reference to the service's own answers, not a copy, so the checks after the second Apply
    // see the new values through it.
    const auto& picker = services::DocumentPicker::Answers();
    EXPECT_TRUE(picker.busy);
    EXPECT_EQ(picker.permission, services::PickerPermission::ShouldAsk);
    EXPECT_EQ(picker.requestAnswer, services::PickerPermission::Denied);
    EXPECT_EQ(picker.pick, "/p/report.PDF");
    EXPECT_TRUE(services::DocumentPreview::Answers().userClosesAtOnce);
    EXPECT_EQ(services::ShareSheet::Answers().result, services::ShareResult::NotShared);
    EXPECT_EQ(services::ShareSheet::Answers().target, "mail");
    EXPECT_EQ(services::AnalyticsClient::Answers().status, services::DependencyStatus::UnavailableMissing);
    EXPECT_TRUE(services::RuntimePermissions::HasUserAuthorizedPermission("android.permission.CAMERA"));
    // `at` throws when the permission is missing, which fails the test instead of adding a default
    // entry.
    EXPECT_EQ(services::RuntimePermissions::Answers().answers.at("android.permission.RECORD_AUDIO"),
              services::PermissionAnswer::DeniedAndDontAskAgain);
    // Asserted because the next lines dereference the device.
    ASSERT_TRUE(services::Gyroscope::Device());
    // Arrays are read by position: the second number of [0, 0.5, 0, 0.5] is y, and the third of
    // [1, 2, 3] is z. These values are exact as floats, so plain equality works.
    EXPECT_EQ(services::Gyroscope::Device()->attitude().y, 0.5f);
    EXPECT_EQ(services::Gyroscope::Device()->userAcceleration().z, 3.0f);
    EXPECT_EQ(services::ContentOpener::Answers().failure, "no app");
    EXPECT_EQ(services::ScreenCapture::Answers().colour.b, 0.5f);

    // A null empties an optional field, while a field left out is not touched: `pick` loses its
    // path, but `busy` keeps the true from the first file.
    ASSERT_EQ(Apply(R"({ "picker": { "pick": null }, "opener": { "failure": null } })"), "applied");
    EXPECT_FALSE(picker.pick);
    EXPECT_TRUE(picker.busy);
    EXPECT_FALSE(services::ContentOpener::Answers().failure);
}

TEST_F(ServiceAnswersTest, MistakesNameTheSectionAndTheField) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The cases cover unknown names, wrong types, wrong array lengths and wrong shapes. For a map
    // the message names the entry's key: the faulty permission answer is reported as "p", without
    // "answers".
    const Case cases[] = {
        {R"({ "pickr": {} })", "no service \"pickr\""},
        {R"({ "picker": { "bussy": true } })", "\"picker\": no field \"bussy\""},
        {R"({ "picker": { "busy": "yes" } })", "\"picker\": \"busy\" has the wrong type"},
        {R"({ "share": { "result": "Done" } })", "\"share\": \"result\" is one of Unknown, Shared, NotShared"},
        {R"({ "permissions": { "answers": { "p": "Maybe" } } })",
         "\"permissions\": \"p\" is one of Granted, Denied, DeniedAndDontAskAgain"},
        {R"({ "gyroscope": { "attitude": [1, 2] } })", "\"gyroscope\": \"attitude\" has 4 numbers"},
        {R"({ "screen": 1 })", "\"screen\": is not a JSON object"},
        {R"([1])", "is not one JSON object"},
    };
    // The JSON text is printed on failure, because all the cases share this one line.
    for (const Case& c : cases) EXPECT_EQ(Apply(c.text), c.message) << c.text;
    // Only the refusal of malformed JSON is checked; the wording of the message is left open.
    EXPECT_NE(Apply("{ nope"), "applied");
}

}  // namespace
