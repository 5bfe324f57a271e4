/*
 * Decodes a one-second stereo tone and checks the clip's format, length and loudness, then decodes
 * damaged variants of the same bytes and expects null with a text that names the reason. Tone
 * reads the fixture anew at each call, so a test can cut or alter its own copy. The last test
 * frees the samples of a decoded clip.
 */
#include "platform/engine/audio/Mp3Decoder.h"

#include <gtest/gtest.h>

#include <string>

#include "support/MediaFixtures.h"

namespace engine_test {
namespace {

using engine::Mp3Decoder;

std::string Tone() { return testing_support::ReadMediaFixture("tone-22050hz-stereo-1s.mp3"); }

TEST(EngineMp3Decoder, AFileDecodesToItsFrequencyChannelsAndLength) {
    std::string error;
    const auto clip = Mp3Decoder::Decode(Tone(), error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->frequency(), 22'050);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->samples(), 22'050);
    // samples() counts per channel, while data() holds the values of both: 2 times 22,050 is
    // 44,100.
    EXPECT_EQ(clip->data().size(), 2u * 22'050u);
    // The tones' amplitude is 12,000: the samples are sound, not silence or noise.
    int loudest = 0;
    for (const auto value : clip->data()) loudest = std::max(loudest, std::abs(static_cast<int>(value)));
    // The bounds leave 2,000 on either side of the amplitude, since a lossy format does not keep
    // peaks exactly.
    EXPECT_GT(loudest, 10'000);
    EXPECT_LT(loudest, 14'000);
}

// The tone with the frame count of its header raised to 16,777,215 frames, some 9 G samples.
std::string ToneAnnouncingHours() {
    std::string tone = Tone();
    auto tag = tone.find("Info");
    if (tag == std::string::npos) tag = tone.find("Xing");
    EXPECT_NE(tag, std::string::npos);
    // The tag's name and its flags take four bytes each, so the frame count begins at 8. It is
    // stored with the highest byte first: 00 FF FF FF is 16,777,215. The length 4 is needed
    // because the text starts with a zero byte and would otherwise be taken as empty.
    tone.replace(tag + 8, 4, std::string("\x00\xFF\xFF\xFF", 4));
    return tone;
}

TEST(EngineMp3Decoder, DamagedFilesFailWithTheirReason) {
    const std::string tone = Tone();
    const struct {
        const char* what;
        std::string bytes;
        const char* errorStart;
    } cases[] = {
        {"empty", "", "Not an MP3 file"},
        {"text", std::string(2000, 'x'), "Not an MP3 file"},
        {"cut in half", tone.substr(0, tone.size() / 2), "MP3 cut short: "},
        {"last frame cut", tone.substr(0, tone.size() - 40), "MP3 cut short: "},
        {"hours announced", ToneAnnouncingHours(), "MP3 too long: over 268435456 bytes of samples"},
    };
    // The last case holds just one second of sound, yet it fails as too long and not as cut short:
    // the announced length decides.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_EQ(Mp3Decoder::Decode(c.bytes, error), nullptr);
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the error begins with the expected text; details may follow it.
        EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << error;
    }
}

TEST(EngineAudioClip, DestroyFreesTheSamples) {
    std::string error;
    const auto clip = Mp3Decoder::Decode(Tone(), error);
    ASSERT_NE(clip, nullptr) << error;
    // The shared pointer still holds the clip, so the object can be asked about its state after
    // its samples are gone.
    clip->Destroy();
    EXPECT_TRUE(clip->isDestroyed());
    EXPECT_TRUE(clip->data().empty());
}

}  // namespace
}  // namespace engine_test
