#include "bake/sound/Mastering.h"

#include <ebur128.h>
#include <opusenc.h>
#include <opusfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace tavo::bake {
namespace {

constexpr double highestPeak = -1.05;
constexpr double closeEnough = 0.3;  // LU
/// Limiting harder than this to reach the loudness would be heard.
constexpr double mostLimiting = 8;
constexpr double meterWindow = 0.4;

double Factor(double decibels) { return std::pow(10, decibels / 20); }

/// Amplifies, turning down smoothly ahead of each sample that would pass the ceiling.
Samples Limited(Samples samples, double gain, double ceiling) {
    constexpr double attack = 1.0 / (0.002 * sampleRate);
    constexpr double release = 1.0 / (0.04 * sampleRate);
    std::vector<double> allowed(samples.frames(), 1);
    for (std::size_t i = 0; i < samples.values.size(); ++i) {
        double& share = allowed[i / samples.channels];
        share = std::min(share, Factor(ceiling - gain) / (std::abs(samples.values[i]) + 1e-9));
    }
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

std::string EncodeOpus(const Samples& samples, int bitsPerSecond) {
    std::string opus;
    const OpusEncCallbacks callbacks{[](void* file, const unsigned char* bytes, opus_int32 count) {
                                         static_cast<std::string*>(file)->append(bytes, bytes + count);
                                         return 0;
                                     },
                                     [](void*) { return 0; }};
    OggOpusComments* comments = ope_comments_create();
    OggOpusEnc* encoder =
        ope_encoder_create_callbacks(&callbacks, &opus, comments, sampleRate, samples.channels, 0, nullptr);
    ope_encoder_ctl(encoder, OPE_SET_SERIALNO_REQUEST, 1);
    ope_encoder_ctl(encoder, OPE_SET_COMMENT_PADDING_REQUEST, 0);
    ope_encoder_ctl(encoder, OPUS_SET_BITRATE_REQUEST, bitsPerSecond);
    ope_encoder_write_float(encoder, samples.values.data(), static_cast<int>(samples.frames()));
    ope_encoder_drain(encoder);
    ope_encoder_destroy(encoder);
    ope_comments_destroy(comments);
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
    const auto audible = [floor = peak * Factor(-46)](float value) { return std::abs(value) > floor; };
    const auto last = static_cast<std::size_t>(values.rend() - std::find_if(values.rbegin(), values.rend(), audible));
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

std::string Master(const Samples& samples, double loudness, int bitsPerSecond) {
    const Levels raw = Measure(samples);
    if (!std::isfinite(raw.loudness)) {
        throw std::runtime_error("this makes no sound");
    }
    double gain = loudness - raw.loudness;
    double ceiling = highestPeak - 1.2;
    for (int attempt = 1;; ++attempt) {
        gain = std::min(gain, ceiling - raw.truePeak + mostLimiting);
        std::string opus = EncodeOpus(Limited(samples, gain, ceiling), bitsPerSecond);
        const Levels heard = Measure(DecodeOpus(opus));
        if (heard.truePeak <= highestPeak && (std::abs(heard.loudness - loudness) < closeEnough || attempt > 4)) {
            return opus;
        }
        gain += attempt > 4 ? 0 : loudness - heard.loudness;
        ceiling -= heard.truePeak > highestPeak ? heard.truePeak - highestPeak + 0.2 : 0;
    }
}

}  // namespace tavo::bake
