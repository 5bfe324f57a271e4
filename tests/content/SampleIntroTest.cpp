/*
 * Boots the bundled content to its first screen and drives its controls as a user would, judging
 * the scripts by the lines they log and the texts they show. The constructor waits for the
 * start-up scripts, finds the intro view and empties the log. A test then makes a change through
 * UserActions and calls After(), which runs one frame and hands over the lines logged since the
 * last emptying. Because reading also clears, each expectation covers only the actions since the
 * previous one, so the order of steps within a test matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Framework/Main.h"
#include "Framework/Views/View.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UserActions.h"
#include "support/ShellLua.h"
#include "support/ShellStartup.h"

namespace {

using engine::UserActions;
using orvex::Framework::Views::View;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The bundled content, booted to its first screen.
class SampleIntroTest : public ::testing::Test {
protected:
    // The wait comes before the log is emptied: a start-up script that finished later would put
    // its lines into the first result of After().
    SampleIntroTest() {
        shell.ServeBundledContent();
        shell.Start();
        // Once the sample has also coloured and saved its colouring page.
        EXPECT_TRUE(shell.TickUntil([this] { return Logged("\"Saved the colouring page\""); }));
        intro = engine::GameObject::Find("Intro")->GetComponent<View>();
        // Drops the start-up lines; the returned list is not needed here.
        TakeLog();
    }

    bool Logged(const std::string& text) const {
        const auto texts = shell.log.Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // What the scripts logged since the last call, after a frame for the validation pass.
    std::vector<std::string> After() {
        shell.Tick();
        return TakeLog();
    }
    // Copies the texts before clearing, so a line is reported exactly once.
    std::vector<std::string> TakeLog() {
        std::vector<std::string> texts = shell.log.Texts();
        shell.log.Clear();
        return texts;
    }
    template <class T>
    T& Control(const std::string& path) {
        return *intro->Find(path)->GetComponent<T>();
    }
    std::string TextOf(const std::string& path) { return Control<engine::Text>(path).text(); }
    std::vector<std::string> Players() {
        std::vector<std::string> labels;
        engine::Transform* players = intro->GetChild("Players");
        // Labels are gathered in child order, so a test that uses ElementsAre checks the order of
        // the players as well as their names.
        for (int i = 0; i < players->childCount(); ++i) {
            labels.push_back(players->GetChild(i)->Find("Label")->GetComponent<engine::Text>()->text());
        }
        return labels;
    }

    testing_support::ShellStartup shell;
    View* intro = nullptr;
};

TEST_F(SampleIntroTest, TheStatusAndThePlayersFollowWhatTheUserDoesOneCallbackPerChange) {
    EXPECT_EQ(TextOf("Status"), "A guest plays Normal, sound on");

    // Typing and ending the edit share one After(), so the pair may log the name only once.
    UserActions::Type(Control<engine::InputField>("Name"), "Ada");
    UserActions::EndEdit(Control<engine::InputField>("Name"));
    EXPECT_THAT(After(), ElementsAre("\"Name Ada\"", "\"Status: Ada plays Normal, sound on\""));
    UserActions::Pick(Control<engine::Dropdown>("Level"), 2);
    EXPECT_THAT(After(), ElementsAre("\"Level Hard\"", "\"Status: Ada plays Hard, sound on\""));
    UserActions::Flip(Control<engine::Toggle>("Sound"));
    EXPECT_THAT(After(), ElementsAre("\"Sound off\"", "\"Status: Ada plays Hard, sound off\""));
    EXPECT_EQ(TextOf("Status"), "Ada plays Hard, sound off");

    UserActions::Click(Control<engine::Button>("Add"));
    EXPECT_THAT(After(), ElementsAre("\"Player 1. Ada\""));
    // The repeated name must log nothing and use up no number: Bob, added next, becomes player 2,
    // not 3.
    UserActions::Click(Control<engine::Button>("Add"));  // a name already listed
    EXPECT_THAT(After(), IsEmpty());
    UserActions::Type(Control<engine::InputField>("Name"), "Bob");
    UserActions::EndEdit(Control<engine::InputField>("Name"));
    UserActions::Click(Control<engine::Button>("Add"));
    EXPECT_THAT(After(), ElementsAre("\"Name Bob\"", "\"Status: Bob plays Hard, sound off\"", "\"Player 2. Bob\""));
    EXPECT_THAT(Players(), ElementsAre("1. Ada", "2. Bob"));
}

TEST_F(SampleIntroTest, TheLanguageSwitchTranslatesTheTemplatesTextsAgain) {
    EXPECT_EQ(TextOf("Title"), "Welcome to the sample content");
    UserActions::Click(Control<engine::Button>("Language"));
    EXPECT_THAT(After(), ElementsAre("\"Language fr\""));
    EXPECT_EQ(TextOf("Title"), "Bienvenue dans le contenu d'exemple");
    EXPECT_EQ(TextOf("Start/Text (TMP)"), "Commencer");
    EXPECT_EQ(TextOf("Language/Text (TMP)"), "Langue");
    EXPECT_EQ(TextOf("Status"), "A guest plays Normal, sound on");  // set by the scripts, not translated

    // The same button leads back: en to fr on the first click, fr to en on the second.
    UserActions::Click(Control<engine::Button>("Language"));
    EXPECT_THAT(After(), ElementsAre("\"Language en\""));
    EXPECT_EQ(TextOf("Start/Text (TMP)"), "Start");
}

TEST_F(SampleIntroTest, TheLogoTurnsEveryFrame) {
    engine::Transform* logo = intro->GetChild("Logo");
    const float before = logo->localEulerAngles().z;
    shell.Tick();
    // One tick adds 6 degrees about z, with a small tolerance for float rounding.
    EXPECT_NEAR(logo->localEulerAngles().z - before, 6.0f, 0.01f);
}

}  // namespace
