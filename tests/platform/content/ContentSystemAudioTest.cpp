/*
 * Loads audio assets from a folder catalog and checks what arrives: a sound list brings its
 * templates, a template brings its clip, and a failure deep down travels up to the list. The
 * constructor writes the files and loads the catalog; each test then asks for one key and calls
 * Finish(), which updates the content system until the operation is done. All content comes from
 * files, so the HTTP client is never pumped.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/content/ContentSystem.h"
#include "platform/content/Template.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/frame/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/http/HttpClient.h"
#include "support/MediaFixtures.h"
#include "support/TemporaryFolder.h"

namespace content {
namespace {

// A folder catalog with a mixer, the tone as a clip, a template of an audio
// source playing it, a sound list of that template, and the same broken.
class ContentSystemAudioTest : public ::testing::Test {
protected:
    ContentSystemAudioTest() {
        // One second at 22050 Hz, which is where the sample count expected below comes from.
        folder.Write("tone.mp3", testing_support::ReadMediaFixture("tone-22050hz-stereo-1s.mp3"));
        // Plain text under a clip's name, so reading succeeds and decoding fails.
        folder.Write("not.mp3", "no sound here");
        folder.Write("mixer.json", R"({"groups": ["Master", "Master/SFX"], "parameters": {"SFXVolume": -4}})");
        folder.Write("speaker.json", R"({"name": "Speaker", "components": [{"kind": "AudioSource",
            "clip": {"audioClip": "tone"}, "loop": true, "volume": 0.5, "maxDistance": 12,
            "outputAudioMixerGroup": "SFX"}]})");
        folder.Write("broken.json",
                     R"({"name": "Broken", "components": [{"kind": "AudioSource", "clip": {"audioClip": "not"}}]})");
        folder.Write("list.json", R"({"id": "shell", "items": [{"prefab": "speaker", "id": "Speaker", "MaxInstances": 2}]})");
        folder.Write("bad-list.json", R"({"id": "shell", "items": [{"prefab": "broken", "id": "Broken"}]})");
        // Write returns the path of the file it wrote, which serves as the catalog's address.
        const auto catalog = content.LoadCatalog(folder.Write("catalog.json", R"({"entries": [
            {"key": "tone", "file": "tone.mp3", "kind": "audioClip"},
            {"key": "not", "file": "not.mp3", "kind": "audioClip"},
            {"key": "mixer", "file": "mixer.json", "kind": "mixer"},
            {"key": "speaker", "file": "speaker.json", "kind": "template"},
            {"key": "broken", "file": "broken.json", "kind": "template"},
            {"key": "list", "file": "list.json", "kind": "soundList"},
            {"key": "bad-list", "file": "bad-list.json", "kind": "soundList"}]})").string());
        Finish(*catalog);
        EXPECT_EQ(catalog->Status(), OperationStatus::Succeeded) << catalog->Error();
        // Keeps the operation beyond the constructor, as the tests look their keys up in this
        // catalog.
        held = catalog;
    }
    // Gives up after 100 updates instead of hanging; an unfinished operation then shows in the
    // caller's status check.
    void Finish(const Operation& operation) {
        for (int i = 0; i < 100 && !operation.IsDone(); ++i) content.Update();
    }

    // Members are built in this order and destroyed in reverse: the content system needs the
    // folder's path and the client, and the engine outlives them all.
    engine::Engine engine;
    testing_support::TemporaryFolder folder;
    http::HttpClient http;
    ContentSystem content{http, folder.Path() / "cache"};
    std::shared_ptr<Operation> held;
};

TEST_F(ContentSystemAudioTest, ASoundListLoadsItsTemplatesWithTheirClips) {
    const auto list = content.LoadSoundList("list");
    Finish(*list);
    ASSERT_EQ(list->Status(), OperationStatus::Succeeded) << list->Error();
    ASSERT_EQ(list->Result()->items.size(), 1u);
    const SoundBankModel& item = list->Result()->items[0];
    EXPECT_EQ(item.id, "Speaker");
    EXPECT_EQ(item.MaxInstances, 2);
    ASSERT_NE(item.prefab(), nullptr);
    engine::GameObject* made = item.prefab()->Instantiate(nullptr);
    const auto* source = made->GetComponent<engine::AudioSource>();
    ASSERT_NE(source->clip(), nullptr);
    // Samples count per channel: the stereo second gives 22050, not 44100.
    EXPECT_EQ(source->clip()->samples(), 22050);
    EXPECT_TRUE(source->loop());
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_FLOAT_EQ(source->maxDistance(), 12);
    EXPECT_EQ(source->outputAudioMixerGroup()->name(), "SFX");
    // The template gives its group by name alone and this test loads no mixer, so the group has a
    // name but belongs to none.
    EXPECT_EQ(source->outputAudioMixerGroup()->audioMixer(), nullptr);
}

TEST_F(ContentSystemAudioTest, AMixerLoadsItsGroupsAndParameters) {
    const auto mixer = content.LoadMixer("mixer");
    Finish(*mixer);
    ASSERT_EQ(mixer->Status(), OperationStatus::Succeeded) << mixer->Error();
    EXPECT_EQ(mixer->Result()->mixer->groups().size(), 2u);
    // Reads the value written under "parameters" in mixer.json.
    EXPECT_EQ(mixer->Result()->mixer->GetFloat("SFXVolume"), -4);
}

TEST_F(ContentSystemAudioTest, AClipThatDoesNotDecodeFailsItsTemplateAndItsList) {
    const auto list = content.LoadSoundList("bad-list");
    Finish(*list);
    EXPECT_EQ(list->Status(), OperationStatus::Failed);
    // rfind with position 0 matches only at the start, so this tests a prefix. Each layer puts its
    // own key in front, list template first and clip last; the decoder's wording after it is left
    // open.
    EXPECT_EQ(list->Error().rfind("Sound list template 'broken': Template audio clip 'not': Invalid audio clip: ", 0),
              0u)
        << list->Error();
}

}  // namespace
}  // namespace content
