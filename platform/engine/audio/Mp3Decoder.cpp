/*
 * Decodes a whole MP3 held in memory into one AudioClip. OpenFeed prepares an mpg123 handle
 * limited to 16-bit output, Decode feeds it all the bytes at once and then reads blocks until the
 * input is used up. The size limit is checked on the announced length and again on each block, and
 * a failure on any path returns null with `error` set, the handle being freed by its deleter.
 */
#include "platform/engine/audio/Mp3Decoder.h"

#include <mpg123.h>

#include <array>
#include <vector>

namespace engine {

namespace {
struct HandleDeleter {
    void operator()(mpg123_handle* handle) const { mpg123_delete(handle); }
};
using Handle = std::unique_ptr<mpg123_handle, HandleDeleter>;

// Every rate and channel count the decoder offers, as 16-bit signed samples only.
Handle OpenFeed(std::string& error) {
    // The static runs mpg123_init once and keeps its result, so a failed start is reported again
    // on each later call.
    static const int initialised = mpg123_init();
    int code = initialised;
    Handle handle(code == MPG123_OK ? mpg123_new(nullptr, &code) : nullptr);
    if (!handle) {
        error = std::string("MP3 decoder unavailable: ") + mpg123_plain_strerror(code);
        return nullptr;
    }
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // Clears the accepted formats so that only those added below remain; the read buffer relies on
    // values being 16-bit.
    mpg123_format_none(handle.get());
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (std::size_t i = 0; i < rateCount; ++i) {
        mpg123_format(handle.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    }
    if (mpg123_open_feed(handle.get()) != MPG123_OK) {
        error = std::string("MP3 decoder unavailable: ") + mpg123_strerror(handle.get());
        return nullptr;
    }
    return handle;
}

bool OverLimit(std::int64_t samples, int channels) {
    // Worked out in 64 bits. In stereo a sample takes 4 bytes, so 67108864 samples reach the limit
    // exactly and still pass.
    return samples * channels * static_cast<std::int64_t>(sizeof(std::int16_t)) > Mp3Decoder::kMaxSampleBytes;
}
}  // namespace

std::shared_ptr<AudioClip> Mp3Decoder::Decode(std::string_view bytes, std::string& error) {
    Handle handle = OpenFeed(error);
    if (!handle) return nullptr;
    if (mpg123_feed(handle.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) != MPG123_OK) {
        error = std::string("Corrupt MP3: ") + mpg123_strerror(handle.get());
        return nullptr;
    }
    long rate = 0;
    int channels = 0;
    std::vector<std::int16_t> data;
    std::array<std::int16_t, 8192> buffer{};
    for (;;) {
        std::size_t done = 0;
        const int status = mpg123_read(handle.get(), buffer.data(), sizeof(buffer), &done);
        const std::size_t values = done / sizeof(std::int16_t);
        // Checked before the block is appended, so `data` does not grow past the limit. `channels`
        // stays 0 until the first format is reported, which also guards the division.
        if (channels > 0 && OverLimit(static_cast<std::int64_t>((data.size() + values) / channels), channels)) {
            error = "MP3 too long: over " + std::to_string(kMaxSampleBytes) + " bytes of samples";
            return nullptr;
        }
        data.insert(data.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(values));
        if (status == MPG123_OK) continue;
        // All input was fed before the loop, so a request for more means the end of the data.
        if (status == MPG123_NEED_MORE || status == MPG123_DONE) break;
        if (status != MPG123_NEW_FORMAT) {
            error = std::string("Corrupt MP3: ") + mpg123_strerror(handle.get());
            return nullptr;
        }
        long newRate = 0;
        int newChannels = 0;
        int encoding = 0;
        mpg123_getformat(handle.get(), &newRate, &newChannels, &encoding);
        // A repeated report of the same format is accepted; one clip can hold only a single rate
        // and channel count.
        if (channels != 0 && (newRate != rate || newChannels != channels)) {
            error = "Corrupt MP3: its format changes part way";
            return nullptr;
        }
        rate = newRate;
        channels = newChannels;
        // The header's announced length, when it has one, refuses a huge clip up front.
        const off_t announced = mpg123_length(handle.get());
        if (announced > 0 && OverLimit(announced, channels)) {
            error = "MP3 too long: over " + std::to_string(kMaxSampleBytes) + " bytes of samples";
            return nullptr;
        }
    }
    if (channels == 0 || data.empty()) {
        error = "Not an MP3 file: no audio frames";
        return nullptr;
    }
    const std::int64_t samples = static_cast<std::int64_t>(data.size()) / channels;
    const off_t announced = mpg123_length(handle.get());
    // With 1000 samples announced, 990 decoded are refused; without a positive announced length
    // there is nothing to compare.
    if (announced > 0 && samples < announced) {
        error = "MP3 cut short: " + std::to_string(samples) + " of " + std::to_string(announced) + " samples";
        return nullptr;
    }
    return std::make_shared<AudioClip>(static_cast<int>(rate), channels, std::move(data));
}

}  // namespace engine
