/*
 * Loads a small scene from JSON and checks that the helper components it names arrive with their
 * fields filled. The single test goes from registration through decoding, instantiation and
 * activation to one engine tick, then inspects the live objects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Framework/InputRecorder.h"
#include "Framework/SceneHelperKinds.h"
#include "Framework/Utils/DevCleaner.h"
#include "Framework/VirtualInput.h"
#include "platform/content/Template.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/Canvas.h"

namespace framework_test {
namespace {

TEST(SceneHelperKindsTest, ScenesCarryTheHelpersWithTheirFields) {
    engine::Engine engine;
    // Registration comes before decoding, since the JSON below names the helper kinds as plain
    // strings.
    SceneHelperKinds::Register();
    std::string error;
    const auto scene = content::Template::Decode(R"json({
      "name": "Level", "active": false,
      "components": [{"kind": "DevCleaner", "ChildrenToKeep": [{"ref": "Canvas"}]}, {"kind": "InputRecorder"}],
      "children": [
        {"name": "Canvas", "rect": {}, "components": [{"kind": "Canvas"}],
         "children": [{"name": "Pointer", "rect": {}, "components": [
           {"kind": "Image"}, {"kind": "VirtualInput", "canvas": {"ref": "Canvas"}}]}]},
        {"name": "Debug Panel"}
      ]})json", error);
    ASSERT_NE(scene, nullptr) << error;
    engine::GameObject* level = scene->Instantiate(nullptr);
    // The JSON makes the level inactive, so the helpers wake up here and the tick gives them their
    // first frame.
    level->SetActive(true);
    engine.Tick(0.1f);

    ASSERT_NE(level->GetComponent<InputRecorder>(), nullptr);
    auto* cleaner = level->GetComponent<OrvexGames::DevCleaner>();
    ASSERT_EQ(cleaner->ChildrenToKeep.size(), 1u);
    EXPECT_EQ(level->transform()->childCount(), 1);  // the debug panel went
    auto* input = engine::GameObject::Find("Level/Canvas/Pointer")->GetComponent<VirtualInput>();
    // The JSON reference names the object "Canvas", but the typed field ends up holding that
    // object's Canvas component.
    EXPECT_EQ(input->canvas.Get(), engine::GameObject::Find("Level/Canvas")->GetComponent<engine::Canvas>());
    EXPECT_EQ(input->cursorUP, nullptr);
}

}  // namespace
}  // namespace framework_test
