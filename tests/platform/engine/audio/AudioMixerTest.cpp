/*
 * Checks how a mixer is built from a flat list of group paths, how its groups are found by path,
 * how its exposed parameters are read and written, and how the audio settings take a reset. Make
 * builds the mixers with one exposed parameter, MusicVolume at -10, and gives null with a text in
 * error when the paths are refused. The mixer tests run without an engine; the settings test holds
 * one for its whole length and reaches the settings through static calls.
 */
#include "platform/engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/audio/AudioSettings.h"
#include "platform/engine/frame/Engine.h"

namespace engine_test {
namespace {

using engine::AudioMixer;

std::shared_ptr<AudioMixer> Make(const std::vector<std::string>& groups, std::string& error) {
    return AudioMixer::Create("Mixer", groups, {{"MusicVolume", -10}}, error);
}

TEST(EngineAudioMixer, GroupsFollowTheirParentsUnderOneRoot) {
    // The valid list has one root and gives each parent ahead of its child. The refused ones are,
    // in order: no group at all, a child without a root, a child whose parent Master/Music is
    // absent, a second root, a path given twice, and a path whose last name is empty.
    const struct {
        std::vector<std::string> groups;
        bool valid;
    } cases[] = {
        {{"Master", "Master/Music", "Master/Music/Drums"}, true},
        {{}, false},
        {{"Master/Music"}, false},
        {{"Master", "Master/Music/Drums"}, false},
        {{"Master", "Other"}, false},
        {{"Master", "Master/Music", "Master/Music"}, false},
        {{"Master", "Master/"}, false},
    };
    for (const auto& one : cases) {
        std::string error;
        EXPECT_EQ(Make(one.groups, error) != nullptr, one.valid) << (one.groups.empty() ? "" : one.groups.back());
        // The text is set exactly when the result is null, so a caller may test either one.
        EXPECT_EQ(error.empty(), one.valid) << error;
    }
}

TEST(EngineAudioMixer, APathFindsTheGroupsHoldingItsNamesParentsFirst) {
    std::string error;
    // Musical begins with the letters of Music but is another name. Names are compared whole, so
    // "Music" finds Master/Music and Drums below it but not Musical, and "Mus" finds nothing.
    const auto mixer = Make({"Master", "Master/Music", "Master/Music/Drums", "Master/SFX", "Master/Musical"}, error);
    ASSERT_NE(mixer, nullptr) << error;
    const struct {
        const char* path;
        std::vector<std::string> found;
    } cases[] = {
        {"Master", {"Master", "Master/Music", "Master/Music/Drums", "Master/SFX", "Master/Musical"}},
        {"Music", {"Master/Music", "Master/Music/Drums"}},
        {"Master/Music", {"Master/Music", "Master/Music/Drums"}},
        {"Drums", {"Master/Music/Drums"}},
        {"Mus", {}},
        {"", {}},
    };
    for (const auto& one : cases) {
        std::vector<std::string> found;
        for (const auto& group : mixer->FindMatchingGroups(one.path)) found.push_back(group->path());
        EXPECT_EQ(found, one.found) << one.path;
    }
    EXPECT_EQ(mixer->FindMatchingGroups("Drums").front()->audioMixer(), mixer);
    EXPECT_EQ(mixer->FindMatchingGroups("Drums").front()->name(), "Drums");
}

TEST(EngineAudioMixer, OnlyExposedParametersAreReadAndWritten) {
    std::string error;
    const auto mixer = Make({"Master"}, error);
    EXPECT_EQ(mixer->GetFloat("MusicVolume"), -10);
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -3));
    EXPECT_EQ(mixer->GetFloat("MusicVolume"), -3);
    // The refused write must not add the parameter either: a stored 1 would make the last check
    // fail.
    EXPECT_FALSE(mixer->SetFloat("SFXVolume", 1));
    EXPECT_FALSE(mixer->GetFloat("SFXVolume"));
}

TEST(EngineAudioSettings, ARestartTakesTheNewBufferSizeAndRefusesNonsense) {
    engine::Engine engine;
    auto configuration = engine::AudioSettings::GetConfiguration();
    configuration.dspBufferSize = 256;
    EXPECT_TRUE(engine::AudioSettings::Reset(configuration));
    EXPECT_EQ(engine::AudioSettings::GetConfiguration().dspBufferSize, 256);
    // A size of 0 is refused without a trace: the 256 taken before stays in force, and
    // restartCount remains 1 because the refused reset does not count.
    configuration.dspBufferSize = 0;
    EXPECT_FALSE(engine::AudioSettings::Reset(configuration));
    EXPECT_EQ(engine::AudioSettings::GetConfiguration().dspBufferSize, 256);
    EXPECT_EQ(engine::AudioSettings::restartCount(), 1);
}

}  // namespace
}  // namespace engine_test
