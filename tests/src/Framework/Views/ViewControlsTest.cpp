/*
 * Checks how a view finds controls by path. ResolveControlFromPath and Exists answer from a
 * registry built by walking the view, while Find and GetChild look at the live hierarchy, so the
 * two can differ until Refresh rebuilds the registry. One fixture uses the main template; the
 * other shows its own template to learn which component wins when an object carries several.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Framework/Views/View.h"
#include "ShownViewFixture.h"
#include "platform/engine/scene/GameObject.h"

namespace views_test {
namespace {

using orvex::Framework::Views::View;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ViewControlsTest : public ShownViewFixture {};

// Shared by both table-driven tests; comparing the name and kind as text makes a failure readable
// and tells apart components of one object.
struct PathCase {
    const char* path;
    const char* found;  // the control's "<object> (<Kind>)", or "nil"
};

TEST_F(ViewControlsTest, PathsFindTheRegisteredControls) {
    // A path may start below the root, but its parts must be direct parents and children: Row/Icon
    // works without Header, while Header/Icon skips Row and finds nothing. Icon alone works
    // because the name occurs once. Trailing slashes are not trimmed, so Heading// fails.
    const PathCase cases[] = {
        {"Play", "Play (Button)"},              // a button before its image
        {"FrameText", "Text (TMP) (UiText)"},   // a button's text two levels down: its parent's name
        {"Image", "Image (Transform)"},         // the special name: by its transform
        {"Text", "Text (Transform)"},
        {"Header/Title", "Title (UiText)"},
        {"Icon", "Icon (Image)"},
        {"Row/Icon", "Icon (Image)"},
        {"Header/Icon", "nil"},                 // not a direct child
        {"Choice", "Choice (Transform)"},       // a dropdown is no control kind of the walk
        {"Fitter", "Fitter (Transform)"},
        {"Name", "Name (InputField)"},
        {"Heading//", "nil"},
        {"Nowhere", "nil"},
    };
    auto* view = engine::GameObject::Find("Main")->GetComponent<View>();
    for (const PathCase& one : cases) {
        // Asked in C++ because a script call goes on to choose another component of the same
        // object: Choice is a Transform here and a Dropdown in the Lua check below.
        engine::Component* control = view->ResolveControlFromPath(one.path);
        EXPECT_EQ(control != nullptr ? control->NameAndKind() : "nil", one.found) << one.path;
    }
    // A script asking for a control alone gets its most useful component.
    EXPECT_EQ(Run("return tostring(view('Image')) .. ', ' .. tostring(view('Choice')) .. ', ' .. tostring(view('Fitter'))"),
              "Image (Button), Choice (Dropdown), Fitter (Transform)");
}

TEST_F(ViewControlsTest, DuplicatedNamesNeedAPathAndWarn) {
    // Title exists under both Header and Footer, so the bare name counts as absent instead of
    // giving one of the two.
    EXPECT_EQ(Run("return tostring(view:Exists('Title'))"), "false");
    EXPECT_THAT(TakeLog(), ElementsAre("shell/Prefabs/Main.prefab",
                                       "==> UI Warning: there are more than one item at path 'Title'; try to give "
                                       "more specific path separated by /"));
    EXPECT_EQ(Run("return tostring(view:Exists('Text (TMP)'))"), "false");  // two loose texts
    // Drops whatever the lookup of the loose texts wrote, so that the empty log below speaks for
    // Footer/Title alone.
    TakeLog();
    EXPECT_EQ(Run("return tostring(view:Exists('Footer/Title'))"), "true");
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(ViewControlsTest, FindAndGetChildWalkTheHierarchyNotTheRegistry) {
    EXPECT_EQ(Run("return view:Find('Header/Title').text ~= nil and 'text' or 'none'"), "text");
    EXPECT_EQ(Run("return view:Find('Header').name"), "Header");
    // A bare name is looked for among the view's direct children. Title sits one level down, so
    // Find raises an error where GetChild answers nil.
    EXPECT_EQ(ErrorOf("view:Find('Title')"), "Title is not found");
    EXPECT_EQ(Run("return view:GetChild('Footer').name"), "Footer");
    EXPECT_EQ(Run("return tostring(view:GetChild('Title'))"), "nil");
}

TEST_F(ViewControlsTest, RefreshFindsObjectsAddedSince) {
    Run("local extra = GameObject('Extra') extra.transform:SetParent(view.transform)");
    // The object is already a child of the view at this point; false shows that Exists does not
    // look at the live hierarchy.
    EXPECT_EQ(Run("return tostring(view:Exists('Extra'))"), "false");
    Run("view:Refresh()");
    EXPECT_EQ(Run("return tostring(view:Exists('Extra'))"), "true");
}

// Each object carries two kinds; the earlier one in the walk's order is its control.
class ControlKindOrderTest : public ViewFixture {};

TEST_F(ControlKindOrderTest, TheMediaKindsTakeTheirPlacesInTheWalksOrder) {
    // In the five objects with two kinds, the expected winner is listed second, so code that
    // simply took the first component would fail them. Together the first three give the order
    // WebCamComponent, UrlImage, UrlVideo, Image.
    Template("shell/Prefabs/Kinds.prefab", R"json({
      "name": "Kinds", "active": false, "rect": {},
      "children": [
        {"name": "WebCamOverUrlImage", "components": [{"kind": "UrlImage"}, {"kind": "WebCamComponent"}]},
        {"name": "UrlImageOverUrlVideo", "components": [{"kind": "UrlVideo"}, {"kind": "UrlImage"}]},
        {"name": "UrlVideoOverImage", "components": [{"kind": "Image"}, {"kind": "UrlVideo"}]},
        {"name": "UrlImageOverText", "components": [{"kind": "UiText"}, {"kind": "UrlImage"}]},
        {"name": "VideoPlayerOverFontList", "components": [{"kind": "FontList"}, {"kind": "VideoPlayer"}]},
        {"name": "FontListAlone", "components": [{"kind": "FontList"}]},
        {"name": "UrlAudioAlone", "components": [{"kind": "UrlAudio"}]}
      ]})json");
    // The template has to be listed before the catalog is written. It is not preloaded, so Show
    // runs in a worker, and the ticks let it finish before Kinds is looked up.
    LoadCatalog();
    InWorker("kinds = V.Show('shell/Prefabs/Kinds.prefab')");
    Tick(2);
    auto* view = engine::GameObject::Find("Kinds")->GetComponent<View>();
    const PathCase cases[] = {
        {"WebCamOverUrlImage", "WebCamOverUrlImage (WebCamComponent)"},
        {"UrlImageOverUrlVideo", "UrlImageOverUrlVideo (UrlImage)"},
        {"UrlVideoOverImage", "UrlVideoOverImage (UrlVideo)"},
        {"UrlImageOverText", "UrlImageOverText (UrlImage)"},
        {"VideoPlayerOverFontList", "VideoPlayerOverFontList (VideoPlayer)"},
        {"FontListAlone", "FontListAlone (FontList)"},
        {"UrlAudioAlone", "UrlAudioAlone (Transform)"},  // no control kind: by its transform
    };
    for (const PathCase& c : cases) {
        engine::Component* control = view->ResolveControlFromPath(c.path);
        // ASSERT ends the test here, before a null control would be dereferenced on the next line.
        ASSERT_NE(control, nullptr) << c.path;
        EXPECT_EQ(control->NameAndKind(), c.found);
    }
    // Binding turns the transform into the component that scripts want.
    EXPECT_EQ(Run("return tostring(kinds('UrlAudioAlone'))"), "UrlAudioAlone (UrlAudio)");
}

}  // namespace
}  // namespace views_test
