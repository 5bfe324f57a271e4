/*
 * Checks which children of a scene object are removed when the cleaner on it becomes enabled. The
 * fixture builds a root with four children, one of them inactive and one with a child of its own;
 * a test adds the cleaner with a keep list, ticks the engine and compares the names that are left.
 * The tick matters, since the children stay in place until the end of the frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/Utils/DevCleaner.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

namespace utils_test {
namespace {

using engine::GameObject;
using OrvexGames::DevCleaner;
using ::testing::ElementsAre;

class DevCleanerTest : public ::testing::Test {
protected:
    DevCleanerTest() {
        // The order fixes the indexes that Child takes: Debug is 0, Level 1, Grid 2 and Player 3.
        // Gizmo goes under index 1, so it is a grandchild of the root.
        for (const char* name : {"Debug", "Level", "Grid", "Player"}) {
            GameObject* child = GameObject::Create(name);
            child->transform()->SetParent(root->transform());
            if (std::string(name) == "Grid") child->SetActive(false);
        }
        GameObject* grandchild = GameObject::Create("Gizmo");
        grandchild->transform()->SetParent(root->transform()->GetChild(1));
    }

    std::vector<std::string> Children() const {
        std::vector<std::string> names;
        for (int index = 0; index < root->transform()->childCount(); ++index) {
            names.push_back(root->transform()->GetChild(index)->gameObject()->name());
        }
        return names;
    }
    GameObject* Child(int index) const { return root->transform()->GetChild(index)->gameObject(); }

    engine::Engine engine;
    GameObject* root = GameObject::Create("Scene");
};

// As a scene sets it up: the keep list is there before the object is active.
DevCleaner* AddCleaner(GameObject* root, std::vector<engine::Handle<GameObject>> keep) {
    root->SetActive(false);
    auto* cleaner = root->AddComponent<DevCleaner>();
    cleaner->ChildrenToKeep = std::move(keep);
    root->SetActive(true);
    return cleaner;
}

TEST_F(DevCleanerTest, WhilePlayingEveryDirectChildButTheOnesToKeepGoesAtTheEndOfTheFrame) {
    AddCleaner(root, {Child(1), Child(3)});
    EXPECT_EQ(Children().size(), 4u);
    engine.Tick(0.1f);
    EXPECT_THAT(Children(), ElementsAre("Level", "Player"));  // the inactive Grid went too
    EXPECT_EQ(Child(0)->transform()->childCount(), 1);       // a kept child keeps its own
}

TEST_F(DevCleanerTest, EachEnableCleansAgain) {
    DevCleaner* cleaner = AddCleaner(root, {Child(1)});
    engine.Tick(0.1f);
    GameObject::Create("Late")->transform()->SetParent(root->transform());
    cleaner->ChildrenToKeep.push_back(nullptr);  // a kept object that is gone matches nothing
    // Switching the component off and on starts a second cleaning, which takes Late because it is
    // not on the list.
    cleaner->SetEnabled(false);
    cleaner->SetEnabled(true);
    engine.Tick(0.1f);
    EXPECT_THAT(Children(), ElementsAre("Level"));
}

TEST_F(DevCleanerTest, InTheEditorsEditModeNothingGoes) {
    engine::Application::SetPlaying(false);
    // With an empty keep list nothing protects the children, so what saves them here is that the
    // application is not playing.
    AddCleaner(root, {});
    engine.Tick(0.1f);
    EXPECT_THAT(Children(), ElementsAre("Debug", "Level", "Grid", "Player"));
}

}  // namespace
}  // namespace utils_test
