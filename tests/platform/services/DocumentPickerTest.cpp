/*
 * Checks how a picker maps file extensions to MIME types and how a scripted answer to a permission
 * request becomes the stored permission.
 */
#include "platform/services/DocumentPicker.h"

#include <gtest/gtest.h>

#include "platform/engine/frame/Engine.h"

namespace {

using services::DocumentPicker;
using services::PickerPermission;

TEST(DocumentPickerTest, ExtensionsBecomeTheirDocumentTypesInAnyCaseWithOrWithoutTheirDot) {
    EXPECT_EQ(DocumentPicker::ConvertExtensionToFileType("pdf"), "application/pdf");
    EXPECT_EQ(DocumentPicker::ConvertExtensionToFileType(".PNG"), "image/png");
    EXPECT_EQ(DocumentPicker::ConvertExtensionToFileType("Jpeg"), "image/jpeg");
    EXPECT_EQ(DocumentPicker::ConvertExtensionToFileType("weird"), "application/octet-stream");
}

TEST(DocumentPickerTest, TheAnswerToThePermissionRequestBecomesThePermission) {
    engine::Engine engine;
    DocumentPicker::Answers().permission = PickerPermission::ShouldAsk;
    DocumentPicker::Answers().requestAnswer = PickerPermission::Denied;
    // Starts as the opposite of the scripted answer, so a callback that never ran would fail the
    // check.
    PickerPermission heard = PickerPermission::Granted;
    // No frame is ticked before the check, so the callback has to run before the request returns.
    DocumentPicker::RequestPermission([&](PickerPermission answer) { heard = answer; });
    EXPECT_EQ(heard, PickerPermission::Denied);
    EXPECT_EQ(DocumentPicker::CheckPermission(), PickerPermission::Denied);
}

}  // namespace
