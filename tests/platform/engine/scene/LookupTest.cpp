/*
 * Checks how components are found on an object, among its children and among its parents. One
 * fixture builds a small tree in which each Widget carries an id, so a result can be compared as a
 * list of ids in search order. Searches downwards skip inactive objects unless told otherwise,
 * while searches upwards include them. Asking for a base class also finds the classes derived from
 * it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/RectTransform.h"
#include "platform/engine/scene/Transform.h"

namespace engine_test {
namespace {

using engine::Engine;
using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Widget : public engine::Component {
public:
    explicit Widget(std::string id) : id_(std::move(id)) {}
    const std::string& id() const { return id_; }

private:
    std::string id_;
};
// Adds nothing of its own; it exists so that lookups for Widget can be seen to match a derived
// class.
class Button : public Widget {
public:
    using Widget::Widget;
};
// Never added to an object, so looking for it must give null.
class Other : public engine::Component {};

// Works for component types that have an id(), and keeps the order of the lookup.
template <class T>
std::vector<std::string> Ids(const std::vector<T*>& found) {
    std::vector<std::string> ids;
    for (T* t : found) ids.push_back(t->id());
    return ids;
}

// root(w:root) { a(b:a1, w:a2) { a_child(w:ac) }, off(inactive; w:off) { off_child(w:oc) }, b(w:b) }
struct EngineLookups : ::testing::Test {
    // Members are initialised in the order of declaration, so the engine has to stand above the
    // objects created in it. It is also destroyed after them.
    Engine engine;
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a");
    GameObject* aChild = GameObject::Create("a_child");
    GameObject* off = GameObject::Create("off");
    GameObject* offChild = GameObject::Create("off_child");
    GameObject* b = GameObject::Create("b");

    void SetUp() override {
        a->transform()->SetParent(root->transform());
        aChild->transform()->SetParent(a->transform());
        off->transform()->SetParent(root->transform());
        offChild->transform()->SetParent(off->transform());
        b->transform()->SetParent(root->transform());
        // Also makes off_child inactive in the hierarchy, although its own setting stays on.
        off->SetActive(false);
        root->AddComponent<Widget>("root");
        // The Button goes in before the plain Widget, so a lookup for the first Widget has to
        // return the derived one.
        a->AddComponent<Button>("a1");
        a->AddComponent<Widget>("a2");
        aChild->AddComponent<Widget>("ac");
        off->AddComponent<Widget>("off");
        offChild->AddComponent<Widget>("oc");
        b->AddComponent<Widget>("b");
    }
};

TEST_F(EngineLookups, OnTheObjectInComponentOrderWithBaseKindsMatching) {
    EXPECT_EQ(a->GetComponent<Widget>()->id(), "a1");
    EXPECT_EQ(a->GetComponent<Button>()->id(), "a1");
    EXPECT_EQ(a->GetComponent<Other>(), nullptr);
    EXPECT_THAT(Ids(a->GetComponents<Widget>()), ElementsAre("a1", "a2"));
    EXPECT_EQ(a->GetComponent<engine::Transform>(), a->transform());
    EXPECT_EQ(a->GetComponentAtIndex(0), a->transform());
    // The Transform at index 0 plus a1 and a2.
    EXPECT_EQ(a->componentCount(), 3);
}

TEST_F(EngineLookups, InChildrenDepthFirstSelfIncludedActiveOnly) {
    EXPECT_EQ(root->GetComponentInChildren<Widget>()->id(), "root");
    EXPECT_EQ(root->GetComponentInChildren<Button>()->id(), "a1");
    // Each object comes before its children and each subtree before the next sibling, so "ac"
    // precedes "b". The inactive branch is missing.
    EXPECT_THAT(Ids(root->GetComponentsInChildren<Widget>()), ElementsAre("root", "a1", "a2", "ac", "b"));
    // The argument lets inactive objects in, and their ids appear at their place in the tree, not
    // at the end.
    EXPECT_THAT(Ids(root->GetComponentsInChildren<Widget>(true)),
                ElementsAre("root", "a1", "a2", "ac", "off", "oc", "b"));
    // The object that starts the search is held to the same rule: it is inactive, so not even its
    // own Widget is found.
    EXPECT_EQ(off->GetComponentInChildren<Widget>(), nullptr);
    EXPECT_EQ(off->GetComponentInChildren<Widget>(true)->id(), "off");
}

TEST_F(EngineLookups, InParentsUpToTheRootInactiveIncluded) {
    auto* fromChild = offChild->GetComponent<Widget>();
    EXPECT_EQ(fromChild->GetComponentInParent<Widget>()->id(), "oc");
    // The search starts with the object itself and walks up. The first two are inactive and are
    // found without asking for it.
    EXPECT_THAT(Ids(offChild->GetComponentsInParent<Widget>()), ElementsAre("oc", "off", "root"));
    EXPECT_EQ(aChild->GetComponentInParent<Button>()->id(), "a1");
    EXPECT_THAT(Ids(aChild->GetComponentsInParent<Button>()), ElementsAre("a1"));
    // There is a Button below the root, but this search never goes down.
    EXPECT_EQ(root->GetComponentInParent<Button>(), nullptr);
}

TEST_F(EngineLookups, ComponentsLookUpThroughTheirObject) {
    Widget* widget = aChild->GetComponent<Widget>();
    // Starts from the component's own object, which has no Button, and finds the one on its
    // parent.
    EXPECT_EQ(widget->GetComponentInParent<Button>()->id(), "a1");
    EXPECT_THAT(Ids(widget->GetComponents<Widget>()), ElementsAre("ac"));
    // A component has no name of its own and gives that of its object.
    EXPECT_EQ(widget->name(), "a_child");
    EXPECT_EQ(widget->transform(), aChild->transform());
}

TEST_F(EngineLookups, RectTransformsAreTransforms) {
    // The kind is chosen at creation. The RectTransform then takes the place of the Transform, so
    // a lookup for either type succeeds.
    GameObject* ui = GameObject::Create("ui", engine::TransformKind::Rect);
    EXPECT_NE(ui->GetComponent<engine::RectTransform>(), nullptr);
    EXPECT_EQ(ui->GetComponent<engine::Transform>(), ui->transform());
    EXPECT_EQ(root->GetComponent<engine::RectTransform>(), nullptr);
}

}  // namespace
}  // namespace engine_test
