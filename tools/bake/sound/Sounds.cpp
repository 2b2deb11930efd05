/*
 * Plans a job for each entry under `sounds`, which mixes the layers of that sound and masters them
 * into one opus file. Layers with notes are played together by Perform and levelled as one; the
 * synthesised layers are then added to the same interleaved buffer, which has two channels for a
 * melody and one for an effect. The mix gets its final length before Master sees it: a melody is
 * folded into a loop, an effect is cut on request and trimmed.
 */
#include "bake/sound/Sounds.h"

#include "bake/sound/Mastering.h"
#include "bake/sound/Score.h"
#include "bake/sound/Synthesis.h"

namespace tavo::bake {
namespace {

constexpr float effectLoudness = -21;
constexpr float melodyLoudness = -26;
constexpr int bitsPerChannel = 44000;

// The layer has one channel and goes to all channels of the mix: with two, layer[3] is added to
// the values 6 and 7 after `first`. The mix grows when the layer ends later than it, and never
// shrinks.
void MixIn(Samples& mix, const std::vector<float>& layer, double at, float volume) {
    const std::size_t first = FramesIn(at) * mix.channels;
    mix.values.resize(std::max(mix.values.size(), first + layer.size() * mix.channels));
    for (std::size_t i = 0; i < layer.size() * mix.channels; ++i) {
        mix.values[first + i] += layer[i / mix.channels] * volume;
    }
}

/// The notes, peaking at the volume of their loudest layer so that they weigh like any other layer.
Samples Normalised(const Samples& stereo, int channels, float volume) {
    // Starts above zero so that silent notes do not lead to a division by zero.
    float peak = 1e-9f;
    for (const float value : stereo.values) {
        peak = std::max(peak, std::abs(value));
    }
    Samples result{channels, std::vector<float>(stereo.frames() * channels)};
    for (std::size_t i = 0; i < stereo.values.size(); ++i) {
        // With one channel, values 6 and 7 both go to 3 at half strength, which averages left and
        // right. With two, each value keeps its place and the last factor is 1.
        result.values[i * channels / 2] += stereo.values[i] * volume / peak * static_cast<float>(channels) / 2;
    }
    return result;
}

/// What rings on after the end sounds over the beginning, as it will when the clip has gone round once.
void WrapRound(Samples& samples, double length) {
    // A whole number of frames, so that the remainder below keeps left on left and right on right.
    // A tail longer than the clip goes round several times.
    const std::size_t end = FramesIn(length) * samples.channels;
    for (std::size_t i = end; end > 0 && i < samples.values.size(); ++i) {
        samples.values[i % end] += samples.values[i];
    }
    samples.values.resize(end);
}

std::string Bake(const Node& sound, const std::string& soundFont) {
    sound.Allow({"layers", "loudness", "melody", "tempo", "bar", "reverb", "length"});
    const bool melody = sound["melody"].Flag(false);
    const std::vector<Node> layers = sound.Required("layers").Items();
    std::vector<Node> played;
    float loudest = 0;
    for (const Node& layer : layers) {
        if (layer["notes"]) {
            played.push_back(layer);
            loudest = std::max(loudest, layer["volume"].Number(1));
        }
    }
    const Performance performance = played.empty() ? Performance() : Perform(played, sound, soundFont);
    Samples mix = Normalised(performance.samples, melody ? 2 : 1, loudest);
    for (const Node& layer : layers) {
        const std::vector<float> values = layer["notes"] ? std::vector<float>() : Synthesise(layer);
        for (int lap = 0; !values.empty() && lap < static_cast<int>(layer["repeat"].Number(1)); ++lap) {
            // Without `every`, a lap starts where the one before it ends.
            const double every = layer["every"].Number(static_cast<float>(values.size()) / sampleRate);
            MixIn(mix, values, layer["at"].Number(0) + lap * every, layer["volume"].Number(1));
        }
    }

    if (melody) {
        // The written notes alone set the length of the loop; synthesised layers that last beyond
        // it are folded in as well.
        WrapRound(mix, performance.length);
    } else {
        if (const Node& length = sound["length"]) {
            // The last quarter fades, so that cutting a long ring short is not heard as a cut.
            mix.values.resize(FramesIn(length.Number()));
            // An effect has one channel, so values and frames count alike. Of 1000 values the
            // first 750 stay as they are, and value 875 is halved.
            for (std::size_t i = 0; i < mix.values.size(); ++i) {
                mix.values[i] *=
                    std::min(1.0f, 4 * (1 - static_cast<float>(i) / static_cast<float>(mix.values.size())));
            }
        }
        // A melody is not trimmed, since that would change the length of its loop.
        TrimSilence(mix, false);
    }
    return Master(mix, sound["loudness"].Number(melody ? melodyLoudness : effectLoudness),
                  bitsPerChannel * mix.channels, melody);
}

}  // namespace

std::vector<Job> PlanSounds(const std::filesystem::path& file, const Content& content) {
    const Node raw = Node::Load(file);
    // `values` is taken out before the expansion, so that Allow need not know it.
    const Node source = raw.Without("values").Expanded(raw["values"].AsValues({}));
    source.Allow({"path", "sounds"});
    const std::filesystem::path folder =
        source["path"].Text(std::filesystem::path(content.DefaultPath(file)).parent_path());
    std::vector<Job> jobs;
    for (const Node& sound : source.Required("sounds").children) {
        const std::string path = (folder / sound.key).string() + ".opus";
        // The job holds copies of the sound, the path and the font, because it may run after
        // `source` and `content` are gone.
        jobs.push_back({sound.where, path + sound.Dump(),
                        [=, font = content.settings.at("soundFont")] { return Outputs{{path, Bake(sound, font)}}; }});
    }
    return jobs;
}

}  // namespace tavo::bake
