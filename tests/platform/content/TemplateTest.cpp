/*
 * Decodes templates from JSON, makes objects from them and compares the components with the text.
 * Faults in the structure, references or placement make Decode return null with a reason, while a
 * wrong field of a component is only logged and leaves its default. The later tests go through
 * ContentSystem, where a template's load also brings in the sprites it names and fails if one of
 * them fails. Tests that make objects first create an engine, which Instantiate needs but does not
 * take as an argument.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ContentFixture.h"
#include "platform/content/Template.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/fx/ParticleSystem.h"
#include "platform/engine/fx/ParticleSystemRenderer.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CapsuleCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/PolygonCollider2D.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/MeshFilter.h"
#include "platform/engine/scene/MeshRenderer.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/scene/SpriteRenderer.h"
#include "support/LogCapture.h"
#include "support/MediaFixtures.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/Image.h"
#include "support/TemporaryFolder.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/UiText.h"
#include "platform/engine/ui/UserActions.h"

namespace content {
namespace {

using ::testing::HasSubstr;

// Builds from the inside out. The innermost object counts as the first level, so the loop starts
// at 1 and Nested(3) wraps it twice.
std::string Nested(int depth) {
    std::string text = R"({"name": "n"})";
    for (int level = 1; level < depth; ++level) text = R"({"name": "n", "children": [)" + text + "]}";
    return text;
}

struct InvalidCase {
    const char* name;
    std::string text;
    // A part of the message, which may have other words around it.
    const char* error;
};

class TemplateInvalidTest : public ::testing::TestWithParam<InvalidCase> {};

// No engine is created here: these faults are found while decoding, before any object is made.
TEST_P(TemplateInvalidTest, FailsWithTheReason) {
    std::string error;
    EXPECT_EQ(Template::Decode(GetParam().text, error), nullptr);
    EXPECT_THAT(error, HasSubstr(GetParam().error));
}

// Messages name the place by object: "at 'B'" for a child, "at the root" for the top one. TooDeep
// nests 65 levels, the first depth refused. In MissingReference the path "Field/Hint" starts below
// the root, and Field has no child of that name.
INSTANTIATE_TEST_SUITE_P(
    Templates, TemplateInvalidTest,
    ::testing::Values(
        InvalidCase{"NotJson", "{\"name\": ", "Invalid template: "},
        InvalidCase{"UnknownKind", R"({"name": "A", "children": [{"name": "B", "components": [{"kind": "Gizmo"}]}]})",
                    "unknown component kind 'Gizmo' at 'B'"},
        InvalidCase{"MissingReference",
                    R"({"name": "A", "children": [{"name": "Field", "components":
                        [{"kind": "InputField", "placeholder": {"ref": "Field/Hint"}}]}]})",
                    "missing cross-reference 'Field/Hint' in a component at 'Field'"},
        InvalidCase{"TooDeep", Nested(Template::kMaxDepth + 1), "objects nest deeper than 64 levels"},
        InvalidCase{"TagNotText", R"({"name": "A", "tag": 7})", "\"tag\" is not a text at the root"},
        InvalidCase{"PositionOfOneNumber", R"({"name": "A", "children": [{"name": "B", "position": [1]}]})",
                    "\"position\" is not [x, y] or [x, y, z] at 'B'"},
        InvalidCase{"PositionOfFourNumbers", R"({"name": "A", "position": [1, 2, 3, 4]})",
                    "\"position\" is not [x, y] or [x, y, z] at the root"},
        InvalidCase{"ScaleOfTexts", R"({"name": "A", "scale": ["1", "1"]})",
                    "\"scale\" is not [x, y] or [x, y, z] at the root"},
        InvalidCase{"RotationAsEulerAngles", R"({"name": "A", "rotation": [0, 0, 90]})",
                    "\"rotation\" is not a number of degrees at the root"},
        InvalidCase{"PositionOfARectangle", R"({"name": "A", "rect": {}, "position": [1, 2]})",
                    "\"position\" needs a plain transform, not a \"rect\", at the root"},
        InvalidCase{"ScaleOfARectangle", R"({"name": "A", "children": [{"name": "B", "rect": {}, "scale": [2, 2]}]})",
                    "\"scale\" needs a plain transform, not a \"rect\", at 'B'"}),
    [](const ::testing::TestParamInfo<InvalidCase>& invalid) { return std::string(invalid.param.name); });

// The deepest nesting allowed. Together with the TooDeep case it fixes the limit from both sides.
TEST(TemplateTest, SixtyFourLevelsLoad) {
    std::string error;
    EXPECT_NE(Template::Decode(Nested(Template::kMaxDepth), error), nullptr) << error;
}

// References are paths from the root object, not from the component that holds them: Field names
// its own child as "Field/Hint". That child comes after the reference in the text, so references
// cannot be settled in reading order.
constexpr const char* kForm = R"({
  "name": "Form", "active": false, "rect": {"sizeDelta": [300, 200]},
  "children": [
    {"name": "Panel", "active": false},
    {"name": "Open", "components": [{"kind": "Button",
       "onClick": [{"target": {"ref": "Panel"}, "call": "SetActive", "value": true}]}]},
    {"name": "Field", "components": [{"kind": "InputField", "text": "Ann", "placeholder": {"ref": "Field/Hint"}}],
     "children": [{"name": "Hint", "components": [{"kind": "UiText", "text": "Your name"}]}]}
  ]})";

TEST(TemplateTest, InstancesKeepTheHierarchyAndResolveReferences) {
    engine::Engine engine;
    std::string error;
    const auto form = Template::Decode(kForm, error);
    ASSERT_NE(form, nullptr) << error;
    engine::GameObject* parent = engine::GameObject::Create("UI");

    // Two instances of one template, so that the click below can show whether their references
    // stay apart.
    engine::GameObject* first = form->Instantiate(parent->transform());
    engine::GameObject* second = form->Instantiate(parent->transform());
    ASSERT_NE(first, second);
    EXPECT_EQ(first->transform()->parent(), parent->transform());
    EXPECT_FALSE(first->activeSelf());  // saved inactive: stays so
    // Switched on before the click, so that the button is not under an inactive object.
    first->SetActive(true);
    auto* field = first->transform()->Find("Field")->GetComponent<engine::InputField>();
    EXPECT_EQ(field->text(), "Ann");
    // The cast relies on the form above, where the placeholder is a UiText.
    EXPECT_EQ(static_cast<engine::UiText*>(field->placeholder())->text(), "Your name");

    // Runs the button's saved SetActive(true). Only the Panel of the same instance changes, so
    // references are bound for each instance and not shared through the template.
    engine::UserActions::Click(*first->transform()->Find("Open")->GetComponent<engine::Button>());
    EXPECT_TRUE(first->transform()->Find("Panel")->gameObject()->activeSelf());
    EXPECT_FALSE(second->transform()->Find("Panel")->gameObject()->activeSelf());
}

TEST(TemplateTest, CollidersAndRenderersTakeTheirShapesAndOrders) {
    engine::Engine engine;
    // Must exist before the template is decoded and instantiated, or the message checked at the
    // end could be missed.
    testing_support::LogCapture log;
    std::string error;
    const auto part = Template::Decode(R"({
      "name": "Part", "components": [
        {"kind": "BoxCollider2D", "size": [2, 3], "offset": [0.5, -1], "isTrigger": true},
        {"kind": "CircleCollider2D", "radius": 4},
        {"kind": "CapsuleCollider2D", "size": [5, 1], "direction": "Horizontal"},
        {"kind": "PolygonCollider2D", "paths": [[[0, 0], [1, 0], [0, 1]], [[2, 2], [3, 2], [3, 3]]]},
        {"kind": "MeshRenderer", "sortingOrder": -7},
        {"kind": "CapsuleCollider2D", "direction": "Sideways"}]})", error);
    ASSERT_NE(part, nullptr) << error;
    engine::GameObject* object = part->Instantiate(nullptr);

    const auto* box = object->GetComponent<engine::BoxCollider2D>();
    EXPECT_EQ(box->size(), engine::Vector2(2, 3));
    EXPECT_EQ(box->offset(), engine::Vector2(0.5f, -1));
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(object->GetComponent<engine::CircleCollider2D>()->radius(), 4);
    // The two capsules come back in the order of the document: the valid one first, the one with
    // the wrong direction second.
    const auto capsules = object->GetComponents<engine::CapsuleCollider2D>();
    EXPECT_EQ(capsules[0]->size(), engine::Vector2(5, 1));
    EXPECT_EQ(capsules[0]->direction(), engine::CapsuleDirection2D::Horizontal);
    const auto* polygon = object->GetComponent<engine::PolygonCollider2D>();
    ASSERT_EQ(polygon->pathCount(), 2);
    // The third point of the second path, so both the path index and the point order are checked.
    EXPECT_EQ(polygon->GetPath(1)[2], engine::Vector2(3, 3));
    // Asked for by the base class, which finds the MeshRenderer, the one renderer in the template.
    EXPECT_EQ(object->GetComponent<engine::Renderer>()->sortingOrder(), -7);
    // A wrong field is logged and the component keeps its defaults.
    EXPECT_EQ(capsules[1]->direction(), engine::CapsuleDirection2D::Vertical);
    // The list must match in full, so this also shows that the other components logged nothing.
    EXPECT_THAT(log.Texts(), ::testing::ElementsAre("Template field of Part (CapsuleCollider2D): \"direction\" is "
                                                    "neither \"Vertical\" nor \"Horizontal\""));
}

TEST(TemplateTest, PlainTransformsTakeTheirPlacementAndObjectsTheirTags) {
    engine::Engine engine;
    std::string error;
    const auto picture = Template::Decode(R"({
      "name": "Picture", "tag": "Respawn", "position": [1, 2], "scale": [3, 4], "rotation": 90,
      "children": [{"name": "Part", "position": [0.5, -1, 2], "scale": [2, 2, 2]}]})", error);
    ASSERT_NE(picture, nullptr) << error;
    engine::GameObject* parent = engine::GameObject::Create("Page");
    // An offset that would show in the result if the template's position were taken as a world
    // position: x must stay 1 under a parent at 10.
    parent->transform()->SetLocalPosition({10, 0, 0});

    engine::GameObject* root = picture->Instantiate(parent->transform());
    EXPECT_EQ(root->tag(), "Respawn");
    engine::Transform* transform = root->transform();
    EXPECT_EQ(transform->localPosition(), engine::Vector3(1, 2, 0));  // local, under the parent
    // With two numbers the missing z of a scale is 1, while that of a position is 0. A scale of 0
    // would flatten the object.
    EXPECT_EQ(transform->localScale(), engine::Vector3(3, 4, 1));
    // The angle is worked back from the stored rotation, so it is compared within a thousandth and
    // not exactly.
    EXPECT_NEAR(transform->localEulerAngles().z, 90, 1e-3);
    engine::Transform* part = transform->Find("Part");
    // The child names neither a tag nor a rotation. It gets the defaults and takes nothing over
    // from the root's "Respawn".
    EXPECT_EQ(part->gameObject()->tag(), "Untagged");
    EXPECT_EQ(part->localPosition(), engine::Vector3(0.5f, -1, 2));
    EXPECT_EQ(part->localScale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(part->localRotation(), engine::Quaternion::identity());
}

TEST(TemplateTest, CamerasTakeTheirFieldsAndADisabledOneIsNeverMain) {
    engine::Engine engine;
    std::string error;
    // Both cameras carry the MainCamera tag and the disabled one comes first, so taking the first
    // tagged camera would give the wrong one.
    const auto page = Template::Decode(R"({
      "name": "Page", "children": [
        {"name": "Paint Camera", "tag": "MainCamera", "components": [
           {"kind": "Camera", "enabled": false, "clearFlags": "Nothing", "cullingMask": 256}]},
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
           {"kind": "Camera", "orthographic": true, "orthographicSize": 6.5, "depth": -1,
            "clearFlags": "SolidColor", "backgroundColor": [1, 0.5, 0], "cullingMask": [0, 5, 31]}]},
        {"name": "Canvas", "components": [{"kind": "MeshFilter"}, {"kind": "MeshRenderer"}]}]})", error);
    ASSERT_NE(page, nullptr) << error;
    engine::GameObject* root = page->Instantiate(nullptr);

    const auto* paint = root->transform()->Find("Paint Camera")->GetComponent<engine::Camera>();
    EXPECT_FALSE(paint->enabled());
    EXPECT_EQ(paint->clearFlags(), engine::CameraClearFlags::Nothing);
    // A plain number is the mask itself and not a layer: 256 has only bit 8 set.
    EXPECT_EQ(paint->cullingMask(), 256);
    auto* main = root->transform()->Find("Main Camera")->GetComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(), main);
    EXPECT_THAT(engine::Camera::enabledCameras(), ::testing::ElementsAre(main));
    EXPECT_TRUE(main->orthographic());
    EXPECT_EQ(main->orthographicSize(), 6.5f);
    EXPECT_EQ(main->depth(), -1);
    EXPECT_EQ(main->clearFlags(), engine::CameraClearFlags::SolidColor);
    // The text gives three numbers, and the alpha left out becomes 1.
    EXPECT_EQ(main->backgroundColor(), engine::Color(1, 0.5f, 0, 1));
    // A list names layers, each setting one bit: 1 for layer 0, 0x20 for layer 5 and 0x80000000
    // for layer 31. The top bit makes the int negative, hence the cast from the unsigned value.
    EXPECT_EQ(main->cullingMask(), static_cast<int>(0x80000021u));
    const auto* canvas = root->transform()->Find("Canvas")->gameObject();
    // Components given by kind alone, without fields, are still added.
    EXPECT_NE(canvas->GetComponent<engine::MeshFilter>(), nullptr);
    EXPECT_NE(canvas->GetComponent<engine::MeshRenderer>(), nullptr);
}

struct WrongFieldCase {
    const char* name;
    // One whole JSON member, name and value, pasted into the camera's object by the test.
    const char* field;
    const char* logged;
};

class TemplateWrongCameraFieldTest : public ::testing::TestWithParam<WrongFieldCase> {};

// Unlike a wrong position or tag, a wrong camera field does not fail the template: Decode succeeds
// and an instance can be made.
TEST_P(TemplateWrongCameraFieldTest, IsLoggedAndTheCameraKeepsItsDefaults) {
    engine::Engine engine;
    testing_support::LogCapture log;
    std::string error;
    // The field goes right after the kind and its comma, so it must carry no comma of its own. The
    // brackets added at the end close the camera, the list and the object.
    const auto wrong = Template::Decode(
        std::string(R"({"name": "Wrong", "components": [{"kind": "Camera", )") + GetParam().field + "}]}", error);
    ASSERT_NE(wrong, nullptr) << error;
    const auto* camera = wrong->Instantiate(nullptr)->GetComponent<engine::Camera>();

    // Exactly one message, though only its start up to the expected reason needs to be known.
    EXPECT_THAT(log.Texts(),
                ::testing::ElementsAre(HasSubstr(std::string("Template field of Wrong (Camera): ") + GetParam().logged)));
    EXPECT_TRUE(camera->enabled());
    EXPECT_EQ(camera->clearFlags(), engine::CameraClearFlags::Skybox);
    EXPECT_EQ(camera->backgroundColor(), engine::Color::black());
    // All 32 bits set, so the default mask covers every layer.
    EXPECT_EQ(camera->cullingMask(), -1);
}

// Layers run from 0 to 31, so 32 and -1 are the nearest values outside. The large mask is 2^64 -
// 1, which parses as an unsigned number but does not fit an int. ClearFlagsByNumber and
// EnabledAsText expect the JSON library's own type error, the others a message about the field.
INSTANTIATE_TEST_SUITE_P(
    Templates, TemplateWrongCameraFieldTest,
    ::testing::Values(
        WrongFieldCase{"UnknownClearFlags", R"("clearFlags": "Sky")",
                       R"("clearFlags" is none of "Skybox", "SolidColor", "Depth" and "Nothing")"},
        WrongFieldCase{"ClearFlagsByNumber", R"("clearFlags": 2)", "[json.exception.type_error.302] type must be string"},
        WrongFieldCase{"ShortBackgroundColor", R"("backgroundColor": [1, 1])",
                       R"("backgroundColor" is neither [r, g, b, a] nor a colour text)"},
        WrongFieldCase{"LayerBeyondTheLast", R"("cullingMask": [3, 32])",
                       R"("cullingMask" is neither a mask nor a list of layers from 0 to 31)"},
        WrongFieldCase{"NegativeLayer", R"("cullingMask": [-1])",
                       R"("cullingMask" is neither a mask nor a list of layers from 0 to 31)"},
        WrongFieldCase{"MaskBeyondAnInt", R"("cullingMask": 18446744073709551615)",
                       R"("cullingMask" is neither a mask nor a list of layers from 0 to 31)"},
        WrongFieldCase{"MaskAsText", R"("cullingMask": "Everything")",
                       R"("cullingMask" is neither a mask nor a list of layers from 0 to 31)"},
        WrongFieldCase{"EnabledAsText", R"("enabled": "no")", "[json.exception.type_error.302] type must be boolean"}),
    [](const ::testing::TestParamInfo<WrongFieldCase>& wrong) { return std::string(wrong.param.name); });

TEST(TemplateTest, AParticleSystemComesWithItsRendererAndReadsItsFields) {
    engine::Engine engine;
    std::string error;
    const auto effect = Template::Decode(R"({
      "name": "Sparks", "components": [{"kind": "ParticleSystem", "duration": 1.5, "startLifetime": 0.25,
        "looping": false, "playOnAwake": false, "rateOverTime": 40, "sortingOrder": 12}]})", error);
    ASSERT_NE(effect, nullptr) << error;
    engine::GameObject* object = effect->Instantiate(nullptr);

    const auto* system = object->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(system, nullptr);
    // 1.5 and 0.25 have exact binary forms, so comparing floats for equality holds here.
    EXPECT_EQ(system->duration(), 1.5f);
    EXPECT_EQ(system->startLifetime(), 0.25f);
    EXPECT_FALSE(system->loop());
    EXPECT_FALSE(system->playOnAwake());
    EXPECT_EQ(system->rateOverTime(), 40);
    EXPECT_FALSE(system->isPlaying());
    // The document lists no renderer. It comes with the particle system, and the sortingOrder
    // written on the system ends up on it.
    EXPECT_EQ(object->GetComponent<engine::ParticleSystemRenderer>()->sortingOrder(), 12);
}

TEST(TemplateTest, AnEmptyTemplateYieldsNothing) {
    engine::Engine engine;
    std::string error;
    // The text "null" is valid JSON, so decoding succeeds with a template that has no root.
    // Callers must expect a null object from such a template, without an error.
    const auto empty = Template::Decode("null", error);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Instantiate(nullptr), nullptr);
}

// Uses the shared fixture directly, so the test loads its own catalog.
TEST_F(ContentFixture, TemplateLoadsFailAtOnceWhenWrongFromTheStartAndLaterOtherwise) {
    const auto catalog = Loaded(ShellCatalogUrl());
    const auto unknown = content.LoadTemplate("shell/Prefabs/None.prefab");
    // Failed before any update has run, since the key can be checked against the catalogs inside
    // the call.
    EXPECT_EQ(unknown->Status(), OperationStatus::Failed);
    EXPECT_EQ(unknown->Error(), "No loaded catalog lists 'shell/Prefabs/None.prefab'");

    const auto main = content.LoadTemplate("shell/Prefabs/Main.prefab");
    EXPECT_FALSE(main->IsDone());
    RunUntilDone(*main);
    ASSERT_EQ(main->Status(), OperationStatus::Succeeded) << main->Error();
    EXPECT_NE(main->Result(), nullptr);
    // The handle above still holds the template, so a second load has succeeded on return.
    EXPECT_EQ(content.LoadTemplate("shell/Prefabs/Main.prefab")->Status(), OperationStatus::Succeeded);

    const auto logo = content.LoadTemplate("shell/Sprites/logo.png");
    // The kind is known from the catalog entry, so this too fails without an update.
    EXPECT_EQ(logo->Status(), OperationStatus::Failed);
    EXPECT_EQ(logo->Error(), "'shell/Sprites/logo.png' is of kind sprite, not template");
}

}  // namespace
}  // namespace content

namespace content {
namespace {

// A folder catalog of a template naming sprites, served from files: the logo's
// file is a description unless the test gives other bytes.
class TemplateSpritesTest : public ::testing::Test {
protected:
    // Call it once at the start of a test, before any load. The logo keeps its name Logo.json
    // whatever bytes it is given, and the files are written before the catalog that lists them is
    // loaded.
    void Catalog(const std::string& templateText, const std::string& logo = R"({"width": 64, "height": 32})") {
        folder.Write("Logo.json", logo);
        folder.Write("Main.json", templateText);
        catalog = content.LoadCatalog(folder.Write("catalog.json", R"({ "entries": [
            { "key": "Main", "file": "Main.json", "kind": "template" },
            { "key": "Logo", "file": "Logo.json", "kind": "sprite" } ] })")
                                          .string());
        Run(*catalog);
    }
    // Stops after 20 ticks at the latest. Callers therefore check the status before they use a
    // result.
    void Run(const Operation& operation) {
        for (int frame = 0; frame < 20 && !operation.IsDone(); ++frame) engine.Tick(0.0f);
    }

    engine::Engine engine;
    testing_support::TemporaryFolder folder;
    http::HttpClient http;
    ContentSystem content{http, folder.Path() / "cache"};
    // Declared after content, which the lambda updates on engine ticks. The constructor does not
    // load a catalog here, so each test does so through Catalog.
    int pump = engine.AddPump([this] { content.Update(); });
    std::shared_ptr<CatalogOperation> catalog;
};

TEST_F(TemplateSpritesTest, SpritesLoadWithTheTemplateAndReachItsInstances) {
    // Names the same sprite twice, once directly in a component and once inside a list of options,
    // to check that nested uses are found as well.
    Catalog(R"({"name": "Main", "components": [{"kind": "Image", "sprite": {"sprite": "Logo"}},
                                             {"kind": "Dropdown", "options": [{"text": "a", "image": {"sprite": "Logo"}}]}]})");
    const auto main = content.LoadTemplate("Main");
    Run(*main);
    ASSERT_EQ(main->Status(), OperationStatus::Succeeded) << main->Error();
    // The sprites were loaded before the template counted as done, so the instance has them at
    // once, with no further tick.
    engine::GameObject* object = main->Result()->Instantiate(nullptr);
    const auto& sprite = object->GetComponent<engine::Image>()->sprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture()->width(), 64);
    // Compares pointers: both uses share one loaded sprite and are not decoded separately.
    EXPECT_EQ(object->GetComponent<engine::Dropdown>()->options()[0].image, sprite);
}

// The PNG bytes lie in a file called Logo.json, so the content and not the extension decides how
// they are read.
TEST_F(TemplateSpritesTest, AnImageFileIsASpriteOfItsPixelsWhateverItsName) {
    Catalog(R"({"name": "Main", "components": [{"kind": "SpriteRenderer", "sprite": {"sprite": "Logo"}}]})",
            testing_support::ReadMediaFixture("red-over-blue.png"));
    const auto main = content.LoadTemplate("Main");
    Run(*main);
    ASSERT_EQ(main->Status(), OperationStatus::Succeeded) << main->Error();
    const auto& sprite = main->Result()->Instantiate(nullptr)->GetComponent<engine::SpriteRenderer>()->sprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect(), engine::Rect(0, 0, 16, 16));
    // PNG keeps colours exactly, so the red byte can be compared with 255 and needs no margin as
    // for JPEG.
    EXPECT_EQ(sprite->texture()->pixels()[0], 255);  // the upper left pixel is red
}

// The first 50 bytes keep the PNG signature but not the whole image. The template's error puts the
// sprite's key before the decoder's message, so both the culprit and the cause can be read.
TEST_F(TemplateSpritesTest, AnImageThatDoesNotDecodeFailsTheTemplate) {
    Catalog(R"({"name": "Main", "components": [{"kind": "SpriteRenderer", "sprite": {"sprite": "Logo"}}]})",
            testing_support::ReadMediaFixture("red-over-blue.png").substr(0, 50));
    const auto main = content.LoadTemplate("Main");
    Run(*main);
    EXPECT_EQ(main->Status(), OperationStatus::Failed);
    EXPECT_THAT(main->Error(), ::testing::StartsWith("Template sprite 'Logo': Invalid sprite: Corrupt image: "));
}

// The template itself is listed and parses. It fails because the key it refers to is in no
// catalog, and the lookup error follows the name of the sprite.
TEST_F(TemplateSpritesTest, AMissingSpriteFailsTheTemplate) {
    Catalog(R"({"name": "Main", "components": [{"kind": "Image", "sprite": {"sprite": "Nowhere"}}]})");
    const auto main = content.LoadTemplate("Main");
    Run(*main);
    EXPECT_EQ(main->Status(), OperationStatus::Failed);
    EXPECT_EQ(main->Error(), "Template sprite 'Nowhere': No loaded catalog lists 'Nowhere'");
}

}  // namespace
}  // namespace content
