/*
 * Runs UrlAudio from Lua and C++ with a clip fetched by URL, and checks what reaches the engine's
 * AudioSource. The fixture's constructor defines the Lua globals tone and readies and puts a
 * callback on two children of Media: Sound, which has a source, and Mute, which has none. The
 * loading tests assign a URL, wait with Settle until the callback has grown readies, and then look
 * at the source, the log or the server's request count. The length test assigns clips directly
 * instead.
 */
#include "Framework/Audio/UrlAudio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "tests/src/Framework/Graphics/UrlMediaFixture.h"

namespace media_test {
namespace {

using orvex::Framework::Audio::UrlAudio;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class UrlAudioTest : public UrlMediaFixture {
protected:
    UrlAudioTest() {
        Run("tone = '" + Url("/tone.mp3") + "'");
        // Both objects append to the one table, so #readies counts the Ready calls of the whole
        // test, whichever object they came from.
        Run("readies = {} for _, name in ipairs({'Sound', 'Mute'}) do\n"
            "  view(name, function(audio, url) readies[#readies + 1] = tostring(audio) .. ' ' .. url end)\n"
            "end");
    }
    // Neither lookup is checked before it is followed, so the name has to be an existing child of
    // Media.
    template <class T>
    T* On(const std::string& name) {
        return engine::GameObject::Find("Media")->transform()->Find(name)->GetComponent<T>();
    }
    std::string Readies() { return Run("return table.concat(readies, ', ')"); }
};

TEST_F(UrlAudioTest, AnArrivingClipPlaysOnTheObjectsSourceAndCallsReady) {
    Run("view('Sound', tone)");
    ASSERT_TRUE(Settle("#readies == 1"));
    EXPECT_EQ(Readies(), "Sound (UrlAudio) " + Url("/tone.mp3"));
    auto* source = On<engine::AudioSource>("Sound");
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip(), On<UrlAudio>("Sound")->AudioClip);
    // One second of stereo: its per-channel count over two channels reads as half.
    EXPECT_EQ(Run("return view('Sound').Length .. ' ' .. view('Sound').url"), "0.5 " + Url("/tone.mp3"));
    EXPECT_EQ(Run("return tostring(view('Sound'):IsPlaying())"), "true");

    // The same URL again plays again and calls Ready at once.
    source->Stop();
    // The count is read in the same chunk, with no Settle between, so the second Ready has to come
    // from inside the assignment itself.
    EXPECT_EQ(Run("view('Sound', tone) return #readies"), "2");
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(server.RequestCount("/tone.mp3"), 1);

    // Destroying the component lets go of the clip.
    engine::GameObject::Destroy(source->gameObject());
    Tick();
    // The signal comes once the component is gone and nothing here holds the clip any more, so the
    // next load has to ask the server again: the count below goes from 1 to 2.
    engine::Application::RaiseLowMemory();
    Run("view('Mute', tone)");
    ASSERT_TRUE(Settle("#readies == 3"));
    EXPECT_EQ(server.RequestCount("/tone.mp3"), 2);
}

TEST_F(UrlAudioTest, WithoutAClipOrASourceItLogsAndReturnsNothing) {
    // Mute lacks both clip and source, yet Play reports the missing clip, so that check comes
    // first. Length gives 0 without logging, which leaves three log lines: one each from Play,
    // Pause and UnPause.
    EXPECT_EQ(Run("return view('Mute'):Play(nil)"), "0");
    EXPECT_EQ(Run("return view('Mute').Length"), "0");
    Run("view('Mute'):Pause() view('Mute'):UnPause()");
    EXPECT_THAT(TakeLog(), ElementsAre("UrlAudio, audio clip is not ready", "UrlAudio, can't find AudioSource",
                                       "UrlAudio, can't find AudioSource"));

    Run("view('Mute', tone)");
    ASSERT_TRUE(Settle("#readies == 1"));
    // Not played on arrival: AutoPlay is off, and there is no source anyway.
    EXPECT_THAT(TakeLog(), IsEmpty());
    // With the clip loaded, Play gets as far as the missing source. That and Stop make the two log
    // lines; IsPlaying answers false silently.
    EXPECT_EQ(Run("return view('Mute'):Play()"), "0");
    Run("view('Mute'):Stop()");
    EXPECT_EQ(Run("return tostring(view('Mute'):IsPlaying())"), "false");
    EXPECT_THAT(TakeLog(),
                ElementsAre("UrlAudio, can't find AudioSource", "UrlAudio, can't find AudioSource"));

    // A source given is used instead.
    EXPECT_EQ(On<UrlAudio>("Mute")->Play(On<engine::AudioSource>("Sound")), 0.5f);
    EXPECT_TRUE(On<engine::AudioSource>("Sound")->isPlaying());
    EXPECT_EQ(On<engine::AudioSource>("Sound")->clip(), On<UrlAudio>("Mute")->AudioClip);
}

// The paused flag belongs to the component and is separate from the source's own state: Pause sets
// it, UnPause clears it, and Stop and Play leave it as it is.
TEST_F(UrlAudioTest, PauseUntilUnPauseAndStopLeavesAPausedSourcePaused) {
    Run("view('Sound', tone)");
    ASSERT_TRUE(Settle("#readies == 1"));
    auto* source = On<engine::AudioSource>("Sound");
    auto* audio = On<UrlAudio>("Sound");
    Run("view('Sound'):Pause()");
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(audio->isPaused());
    Run("view('Sound'):Stop()");
    Run("view('Sound'):UnPause()");
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(audio->isPaused());

    // Play leaves the flag alone, so a Pause after Pause and Play does nothing.
    Run("view('Sound'):Pause() view('Sound'):Play() view('Sound'):Pause()");
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(audio->isPaused());
    // The source is playing again here, so Stop halts it although the flag is still set.
    Run("view('Sound'):Stop()");
    EXPECT_FALSE(source->isPlaying());
}

// The samples are counted per channel, and seconds is the value Length should give: 44,100 / 2 /
// 44,100 = 0.5 for the stereo case.
struct LengthCase {
    int channels;
    int frequency;
    int samples;
    float seconds;
};

TEST_F(UrlAudioTest, LengthDividesThePerChannelCountByTheChannelsAndTheFrequency) {
    const LengthCase cases[] = {{1, 44'100, 44'100, 1.0f}, {2, 44'100, 44'100, 0.5f}, {1, 22'050, 11'025, 0.5f}};
    auto* audio = On<UrlAudio>("Mute");
    EXPECT_EQ(audio->Length(), 0);
    for (const LengthCase& c : cases) {
        // The buffer holds the samples of both channels, 88,200 values in the stereo case. They
        // stay zero, as Length depends on the count and not on the sound.
        audio->AudioClip = std::make_shared<engine::AudioClip>(
            c.frequency, c.channels, std::vector<std::int16_t>(static_cast<std::size_t>(c.samples * c.channels)));
        EXPECT_EQ(audio->Length(), c.seconds) << c.channels << " channels";
    }
}

}  // namespace
}  // namespace media_test
