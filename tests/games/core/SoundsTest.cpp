#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "bake/sound/Mastering.h"
#include "engine/resources/Clip.h"
#include "support/AppTest.h"

namespace tavo {
namespace {

using bake::Levels;
using bake::sampleRate;
using bake::Samples;

/// A kind of clip: the loudness that the bake levels it to, and the lengths that suit where it is played.
struct Kind {
    const char* name;
    double loudness;  ///< LUFS
    double shortest;  ///< seconds
    double longest;
    int channels;
};

constexpr Kind melody{"melody", -26, 45, 120, 2};
constexpr Kind effect{"effect", -21, 0.08, 4, 1};

struct Case {
    std::string path;
    Kind kind;
};

std::vector<Case> SharedClips() {
    std::vector<Case> cases{{"sounds/menu-melody", melody}, {"sounds/game-melody", melody}};
    for (const char* name :
         {"wrong", "object_jump_in", "object_appear_scale", "object_appear_above", "numbers_disappear",
          "number_jump_to_corner", "number_appear", "draw_right", "get", "fanfars", "click", "clear_screen",
          "draw_rain", "draw_stars", "draw_bubbles", "draw_flowers", "draw_balloons", "tavo run"}) {
        cases.push_back({fmt::format("sounds/common_sound_effect/{}", name), effect});
    }
    for (const char* name :
         {"surprise-a", "surprise-hah", "surprise-ta", "sad-m", "sad-m2", "sad-mm", "laught-long1", "laught-long2",
          "laught-long3", "laught-short1", "ask-ka", "ask-ka2", "ask-m", "ask-ma", "ask-pa", "ask-ta", "ask-pa2"}) {
        cases.push_back({fmt::format("sounds/emotions/{}", name), effect});
    }
    for (int voice = 1; voice <= 4; ++voice) {
        for (const char* gesture : {"move", "jump", "wrong"}) {
            for (int take = 1; take <= 3; ++take) {
                cases.push_back({fmt::format("sounds/numbers-sounds/voice{}/{}{}", voice, gesture, take), effect});
            }
        }
    }
    return cases;
}

/// How sharply the sound bends at its sharpest (the change in the change from one sample to the next): within the
/// clip, away from its ends, and where its end runs round into its start. A click is a bend that music never makes.
std::pair<float, float> Bends(const Samples& samples) {
    const auto frames = static_cast<std::ptrdiff_t>(samples.frames());
    const auto at = [&](std::ptrdiff_t frame, int channel) {
        return samples.values[((frame % frames + frames) % frames) * samples.channels + channel];
    };
    const auto bend = [&](std::ptrdiff_t frame, int channel) {
        return std::abs(at(frame + 1, channel) - 2 * at(frame, channel) + at(frame - 1, channel));
    };
    const std::ptrdiff_t margin = sampleRate / 100;
    float inside = 0;
    float round = 0;
    for (int channel = 0; channel < samples.channels; ++channel) {
        for (std::ptrdiff_t frame = margin; frame < frames - margin; ++frame) {
            inside = std::max(inside, bend(frame, channel));
        }
        for (std::ptrdiff_t frame = -margin / 10; frame < margin; ++frame) {
            round = std::max(round, bend(frame, channel));
        }
    }
    return {inside, round};
}

class Sounds : public AppTest {};

TEST_F(Sounds, EverySharedClipIsInThePackageAudibleLevelledAndOfItsLength) {
    for (const auto& [path, kind] : SharedClips()) {
        SCOPED_TRACE(path);
        const Clip clip = FindClip(path);
        ASSERT_NE(clip, nullptr);
        const Samples samples = bake::DecodeOpus(*clip->opus);
        const Levels levels = bake::Measure(samples);
        const double seconds = static_cast<double>(samples.frames()) / sampleRate;

        EXPECT_TRUE(std::isfinite(levels.loudness)) << "silent";
        EXPECT_NEAR(levels.loudness, kind.loudness, 2) << kind.name;
        EXPECT_LE(levels.truePeak, -1);
        EXPECT_GE(seconds, kind.shortest) << kind.name;
        EXPECT_LE(seconds, kind.longest) << kind.name;
        EXPECT_EQ(samples.channels, kind.channels) << kind.name;
    }
}

TEST_F(Sounds, AMelodyGoesRoundWithoutAClick) {
    for (const char* path : {"sounds/menu-melody", "sounds/game-melody"}) {
        SCOPED_TRACE(path);
        const Clip clip = FindClip(path);
        ASSERT_NE(clip, nullptr);
        const Samples samples = bake::DecodeOpus(*clip->opus);
        ASSERT_GT(samples.frames(), 2U * sampleRate);

        // The codec's own noise bends a little more where the clip starts; a cut or a jump out of silence, far more.
        const auto [inside, round] = Bends(samples);
        EXPECT_LE(round, 2 * inside);

        // Nor does the tune stop dead or start with a jolt there: the last and the first 50 ms are of a kind.
        const std::ptrdiff_t window = std::ptrdiff_t{sampleRate / 20} * samples.channels;
        const auto loudness = [&](auto from) {
            Samples part{samples.channels, {from, from + window}};
            return bake::Measure(part).loudness;
        };
        const double end = loudness(samples.values.end() - window);
        const double start = loudness(samples.values.begin());
        EXPECT_GT(end, -60);
        EXPECT_NEAR(end, start, 15);
    }
}

}  // namespace
}  // namespace tavo
