/*
 * Measures, trims and encodes sound to Opus at a wanted loudness. Master works in a loop: it
 * amplifies and limits the original samples, encodes them, decodes the result and measures that,
 * then corrects gain and ceiling until the decoded sound fits. For loops the encoder is given some
 * of the end first, and the header is then patched so that decoders drop it.
 */
#include "bake/sound/Mastering.h"

#include <ebur128.h>
#include <opusenc.h>
#include <opusfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace tavo::bake {
namespace {

constexpr double highestPeak = -1.05;
constexpr double closeEnough = 0.3;  // LU
/// Limiting harder than this to reach the loudness would be heard.
constexpr double mostLimiting = 8;
// In seconds. Integrated loudness is taken from blocks of this length (EBU R128), so a shorter
// clip would not fill one and would read as silence.
constexpr double meterWindow = 0.4;
/// Frames of a loop's end fed to the encoder ahead of its start, so that the start is coded as what follows the end
/// and not as a jump out of silence, which decodes as a tick each time round.
constexpr std::size_t loopLead = 960;

double Factor(double decibels) { return std::pow(10, decibels / 20); }

/// Amplifies, turning down smoothly ahead of each sample that would pass the ceiling.
Samples Limited(Samples samples, double gain, double ceiling) {
    // Steps per frame: the share can go from 1 to 0 over 96 frames (2 ms) and back over 1920 (40
    // ms).
    constexpr double attack = 1.0 / (0.002 * sampleRate);
    constexpr double release = 1.0 / (0.04 * sampleRate);
    // One share per frame, set by its loudest channel, so that turning down does not shift the
    // stereo balance.
    std::vector<double> allowed(samples.frames(), 1);
    for (std::size_t i = 0; i < samples.values.size(); ++i) {
        double& share = allowed[i / samples.channels];
        share = std::min(share, Factor(ceiling - gain) / (std::abs(samples.values[i]) + 1e-9));
    }
    // Backwards, so that turning down starts before a peak; then forwards, so that it eases off
    // after it. Both passes only lower shares, so the ceiling still holds.
    for (std::size_t i = allowed.size() - 1; i > 0; --i) {
        allowed[i - 1] = std::min(allowed[i - 1], allowed[i] + attack);
    }
    for (std::size_t i = 1; i < allowed.size(); ++i) {
        allowed[i] = std::min(allowed[i], allowed[i - 1] + release);
    }
    const double factor = Factor(gain);
    for (std::size_t i = 0; i < samples.values.size(); ++i) {
        samples.values[i] *= static_cast<float>(factor * allowed[i / samples.channels]);
    }
    return samples;
}

std::uint32_t OggChecksum(std::string_view page) {
    std::uint32_t crc = 0;
    for (const unsigned char byte : page) {
        crc ^= static_cast<std::uint32_t>(byte) << 24;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x80000000U) != 0 ? (crc << 1) ^ 0x04c11db7U : crc << 1;
        }
    }
    return crc;
}

/// Has the decoder drop `frames` more at the start, in the pre-skip of the header on the first Ogg page.
void SkipMore(std::string& opus, std::size_t frames) {
    constexpr std::size_t pageHeader = 27;
    constexpr std::size_t preSkip = 10;
    constexpr std::size_t checksum = 22;
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(opus.at(at)); };
    // The last byte of the fixed header counts the segments, and a table of their lengths follows.
    // With one segment of 19 bytes the page is 27 + 1 + 19 = 47 bytes long, and the pre-skip is at
    // 38.
    const std::size_t segments = byte(pageHeader - 1);
    std::size_t length = pageHeader + segments;
    for (std::size_t i = 0; i < segments; ++i) {
        length += byte(pageHeader + i);
    }
    const std::size_t at = pageHeader + segments + preSkip;
    // Stored low byte first and counted at 48 kHz, which is `sampleRate`: 312 + 960 = 1272 is
    // written as f8 04.
    const std::size_t skip = byte(at) + (byte(at + 1) << 8U) + frames;
    opus[at] = static_cast<char>(skip & 0xffU);
    opus[at + 1] = static_cast<char>(skip >> 8U);
    // The checksum is taken with its own field at zero. Without a new one, decoders would reject
    // the changed page.
    std::fill_n(opus.begin() + checksum, 4, '\0');
    const std::uint32_t crc = OggChecksum(std::string_view(opus).substr(0, length));
    for (std::size_t i = 0; i < 4; ++i) {
        opus[checksum + i] = static_cast<char>((crc >> (8 * i)) & 0xffU);
    }
}

std::string EncodeOpus(const Samples& samples, int bitsPerSecond, bool loops) {
    std::string opus;
    const OpusEncCallbacks callbacks{[](void* file, const unsigned char* bytes, opus_int32 count) {
                                         static_cast<std::string*>(file)->append(bytes, bytes + count);
                                         return 0;
                                     },
                                     [](void*) { return 0; }};
    OggOpusComments* comments = ope_comments_create();
    OggOpusEnc* encoder =
        ope_encoder_create_callbacks(&callbacks, &opus, comments, sampleRate, samples.channels, 0, nullptr);
    // The default serial number is random and would make the same sound give different bytes each
    // time.
    ope_encoder_ctl(encoder, OPE_SET_SERIALNO_REQUEST, 1);
    ope_encoder_ctl(encoder, OPE_SET_COMMENT_PADDING_REQUEST, 0);
    ope_encoder_ctl(encoder, OPUS_SET_BITRATE_REQUEST, bitsPerSecond);
    const std::size_t lead = loops ? std::min(loopLead, samples.frames()) : 0;
    ope_encoder_write_float(encoder, samples.values.data() + (samples.frames() - lead) * samples.channels,
                            static_cast<int>(lead));
    ope_encoder_write_float(encoder, samples.values.data(), static_cast<int>(samples.frames()));
    ope_encoder_drain(encoder);
    ope_encoder_destroy(encoder);
    ope_comments_destroy(comments);
    if (lead > 0) {
        SkipMore(opus, lead);
    }
    return opus;
}

}  // namespace

Levels Measure(const Samples& samples) {
    std::vector<float> padded = samples.values;
    padded.resize(std::max(samples.frames(), FramesIn(meterWindow)) * samples.channels);
    ebur128_state* meter = ebur128_init(samples.channels, sampleRate, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
    ebur128_add_frames_float(meter, padded.data(), padded.size() / samples.channels);
    double loudness = 0;
    double peak = 0;
    ebur128_loudness_global(meter, &loudness);
    for (int channel = 0; channel < samples.channels; ++channel) {
        double channelPeak = 0;
        ebur128_true_peak(meter, channel, &channelPeak);
        peak = std::max(peak, channelPeak);
    }
    ebur128_destroy(&meter);
    return {loudness, 20 * std::log10(peak)};
}

Samples DecodeOpus(const std::string& opus) {
    const std::unique_ptr<OggOpusFile, decltype(&op_free)> file(
        op_open_memory(reinterpret_cast<const unsigned char*>(opus.data()), opus.size(), nullptr), &op_free);
    if (!file) {
        throw std::runtime_error("not an Opus clip");
    }
    Samples samples{op_channel_count(file.get(), -1)};
    std::array<float, 11520> buffer{};
    for (int frames = 0; (frames = op_read_float(file.get(), buffer.data(), buffer.size(), nullptr)) > 0;) {
        samples.values.insert(samples.values.end(), buffer.begin(), buffer.begin() + frames * samples.channels);
    }
    return samples;
}

void TrimSilence(Samples& samples, bool alsoAtStart) {
    std::vector<float>& values = samples.values;
    float peak = 0;
    for (const float value : values) {
        peak = std::max(peak, std::abs(value));
    }
    // The floor is about 0.005 of the clip's own peak. In a silent clip nothing is above 0, so all
    // of it is cut.
    const auto audible = [floor = peak * Factor(-46)](float value) { return std::abs(value) > floor; };
    const auto last = static_cast<std::size_t>(values.rend() - std::find_if(values.rbegin(), values.rend(), audible));
    // Cuts to whole frames, or the channels would get out of step: 7 stereo values become 6.
    values.resize(last / samples.channels * samples.channels);
    if (alsoAtStart) {
        const auto first = std::ranges::find_if(values, audible) - values.begin();
        values.erase(values.begin(), values.begin() + first / samples.channels * samples.channels);
    }
    const auto fadeIn = static_cast<float>(FramesIn(0.001) * samples.channels);
    const auto fadeOut = static_cast<float>(FramesIn(0.01) * samples.channels);
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] *= std::min({1.0f, i / fadeIn, (values.size() - 1 - i) / fadeOut});
    }
}

std::string Master(const Samples& samples, double loudness, int bitsPerSecond, bool loops) {
    const Levels raw = Measure(samples);
    // Silence measures as minus infinity. An empty clip stops here too, which matters because
    // Limited counts down from size() - 1.
    if (!std::isfinite(raw.loudness)) {
        throw std::runtime_error("this makes no sound");
    }
    double gain = loudness - raw.loudness;
    // Starts below the limit, since peaks between samples and the lossy coding can come out higher
    // than the samples that Limited sees.
    double ceiling = highestPeak - 1.2;
    for (int attempt = 1;; ++attempt) {
        // With a ceiling of -2.25 and a true peak of -6, the gain stops at 11.75 dB, and a sound
        // that needs more stays quieter than asked.
        gain = std::min(gain, ceiling - raw.truePeak + mostLimiting);
        std::string opus = EncodeOpus(Limited(samples, gain, ceiling), bitsPerSecond, loops);
        const Levels heard = Measure(DecodeOpus(opus));
        // The peak limit is never waived. The loudness is, from the fifth attempt on; the gain is
        // then no longer raised and only the ceiling goes on down.
        if (heard.truePeak <= highestPeak && (std::abs(heard.loudness - loudness) < closeEnough || attempt > 4)) {
            return opus;
        }
        gain += attempt > 4 ? 0 : loudness - heard.loudness;
        // A decoded peak of -0.5 is 0.55 over, so the ceiling drops by 0.75.
        ceiling -= heard.truePeak > highestPeak ? heard.truePeak - highestPeak + 0.2 : 0;
    }
}

}  // namespace tavo::bake
