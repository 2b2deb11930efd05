/*
 * Computes a layer sample by sample from a closure that is called with the time and returns one
 * value. The closures keep state between calls, such as a phase, filter memory and random numbers,
 * so they must be called once for each sample, in order. Tone, Noise and Vowels build them and
 * parse their keys at that point, so a mistake in the source shows before the first sample.
 * Synthesise then shapes the result with level and tremolo and scales it.
 */
#include "bake/sound/Synthesis.h"

#include <array>
#include <functional>

#include "bake/source/Keys.h"
#include "engine/core/Random.h"

namespace tavo::bake {
namespace {

using Source = std::function<float(float time)>;

/// A resonance whose frequency may move from sample to sample.
class BandPass {
public:
    // Solves one step of a two-integrator filter. The higher the sharpness, the narrower the band;
    // it must not be 0. The division at the end cancels the gain of the resonance, so a sine at
    // the centre frequency passes at its own strength.
    float Filter(float input, float frequency, float sharpness) {
        // The tangent grows without bound towards half the sample rate, hence the cap.
        const float g = std::tan(pi * std::min(frequency, 20000.0f) / sampleRate);
        const float band = (_first + g * (input - _second)) / (1 + g * (g + 1 / sharpness));
        _first = 2 * band - _first;
        _second += 2 * g * band;
        return band / sharpness;
    }

private:
    // The memory of the two integrators. It belongs to one signal, so filters in a row or side by
    // side each need their own object.
    float _first = 0;
    float _second = 0;
};

/// A pitch in hertz with overtones of the given strengths, and a vibrato of [hertz, share of the pitch].
Source Oscillator(const Node& pitch, const Node& layer, std::vector<float> overtones) {
    return [=, keys = Keys(pitch), vibrato = layer["vibrato"].Point(), phase = 0.0](float time) mutable {
        // A vibrato of [6, 0.02] moves 440 Hz between 431.2 and 448.8, six times a second.
        const float frequency = keys.At(time) * (1 + vibrato.y * std::sin(2 * pi * vibrato.x * time));
        // The phase is summed up rather than computed from the time, so that a moving pitch bends
        // the wave without a jump.
        phase += 2 * pi * frequency / sampleRate;
        double sum = 0;
        // Index 0 is the pitch itself. Partials from 12000 Hz up are left out: at 440 Hz the last
        // one heard is the 27th, at 11880 Hz.
        for (std::size_t i = 0; i < overtones.size() && frequency * (i + 1) < 12000; ++i) {
            sum += overtones[i] * std::sin(phase * (i + 1));
        }
        return static_cast<float>(sum);
    };
}

Source Tone(const Node& layer) {
    // The pitch itself has strength 1, so overtones of [0.5, 0.25] sound at two and three times
    // its frequency.
    std::vector<float> overtones{1};
    for (const Node& strength : layer["overtones"].Items()) {
        overtones.push_back(strength.Number());
    }
    return Oscillator(layer["tone"], layer, overtones);
}

Source Noise(const Node& layer) {
    // Two equal filters in a row make the sides of the band steeper than one would. The seed makes
    // the noise repeatable, and another seed gives a layer of the same shape different noise.
    return
        [keys = Keys(layer["noise"]), sharpness = layer["sharpness"].Number(1),
         random = RandomGenerator(layer["seed"].Number(1)), filters = std::array<BandPass, 2>()](float time) mutable {
            const float frequency = keys.At(time);
            return filters[1].Filter(filters[0].Filter(random.Range(-1.0f, 1.0f), frequency, sharpness), frequency,
                                     sharpness);
        };
}

/// Keys such as "0 m, 0.05 a, 0.3 o" as three moving formants, raised by `size` for a smaller throat.
std::vector<Keys> Formants(const Node& vowels, float raise) {
    static const std::map<std::string, std::array<float, 3>> table{
        {"a", {850, 1350, 2850}}, {"e", {560, 2200, 2950}},  {"i", {340, 2700, 3300}}, {"o", {520, 900, 2800}},
        {"u", {370, 800, 2700}},  {"uh", {680, 1400, 2800}}, {"m", {270, 500, 900}}};
    std::vector<Keys> formants;
    for (std::size_t formant = 0; formant < 3; ++formant) {
        // A copy of the node keeps its kind and place, so that Keys can read the new text and
        // report errors at the line of the vowels.
        Node keys = vowels;
        keys.scalar.clear();
        for (const std::string& key : Split(vowels.Text(), ",")) {
            const std::vector<std::string> words = Split(key);
            if (words.empty() || !table.contains(words.back())) {
                vowels.Fail("the vowels are a, e, i, o, u, uh and m");
            }
            // Writes the text that Keys parses. With a raise of 1, "0 m, 0.05 a" gives the first
            // formant "0 270,0.05 850,"; Split ignores the last comma. A vowel without a time
            // starts at 0.
            keys.scalar +=
                fmt::format("{} {},", words.size() > 1 ? words[0] : "0", table.at(words.back())[formant] * raise);
        }
        formants.emplace_back(keys);
    }
    return formants;
}

Source Vowels(const Node& layer) {
    std::vector<float> throat;
    for (int overtone = 1; overtone <= 24; ++overtone) {
        // The overtones weaken as they rise: the second has a strength of about 0.47.
        throat.push_back(std::pow(static_cast<float>(overtone), -1.1f));
    }
    const Node breath = layer["breath"] ? layer["breath"] : Node{.kind = Node::Kind::Scalar, .scalar = "0.03"};
    return [voice = Oscillator(layer.Required("pitch"), layer, throat), breathiness = Keys(breath),
            formants = Formants(layer["vowels"], layer["raise"].Number(1.15f)), random = RandomGenerator(1),
            filters = std::array<BandPass, 3>()](float time) mutable {
        const float air = breathiness.At(time);
        const float source = Lerp(voice(time), random.Range(-1.5f, 1.5f), air);
        // Between two neighbouring resonances the lower one lags and the upper one leads, so with
        // equal signs they would partly cancel. The minus in the middle prevents that.
        return filters[0].Filter(source, formants[0].At(time), 4) -
               0.8f * filters[1].Filter(source, formants[1].At(time), 7) +
               0.4f * filters[2].Filter(source, formants[2].At(time), 9);
    };
}

}  // namespace

std::vector<float> Synthesise(const Node& layer) {
    // `volume`, `at`, `repeat` and `every` are accepted here but read by the code that mixes the
    // layer.
    layer.Allow({"tone", "overtones", "noise", "sharpness", "seed", "vowels", "pitch", "breath", "raise", "vibrato",
                 "tremolo", "level", "volume", "at", "repeat", "every"});
    if (!layer["tone"] && !layer["noise"] && !layer["vowels"]) {
        layer.Fail("a layer has notes, a tone, noise or vowels");
    }
    const Source source = layer["tone"] ? Tone(layer) : layer["noise"] ? Noise(layer) : Vowels(layer);
    const Keys level(layer.Required("level"));
    const Vec2 tremolo = layer["tremolo"].Point();

    std::vector<float> values(FramesIn(level.endTime()));
    float peak = 1e-9f;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const float time = static_cast<float>(i) / sampleRate;
        // The tremolo starts at full strength and dips by its second number: [5, 0.4] swings
        // between 1 and 0.6, five times a second.
        values[i] = source(time) * level.At(time) * (1 - tremolo.y * (1 - std::cos(2 * pi * tremolo.x * time)) / 2);
        peak = std::max(peak, std::abs(values[i]));
    }
    for (float& value : values) {
        value /= peak;
    }
    return values;
}

}  // namespace tavo::bake
