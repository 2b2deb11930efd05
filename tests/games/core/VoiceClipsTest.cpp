/*
 * Decodes each voice clip that the games can ask for, in one language per test case, and measures
 * its loudness, peak and length. The paths come from SpeakerController itself, so the language has
 * to be set before the list is built.
 */
#include "bake/sound/Mastering.h"
#include "engine/resources/Resources.h"
#include "games/core/voice/SpeakerController.h"
#include "support/AppTest.h"

namespace tavo {
namespace {

using Speaker = SpeakerController;
using enum Speaker::SpeakerLanguages;

/// Every clip that the games may ask for in the current voice language.
std::vector<std::string> EveryVoicePath() {
    std::vector<std::string> paths;
    for (int number = 1; number <= 20; ++number) {
        paths.push_back(Speaker::NumberPath(number, false, false));
        paths.push_back(Speaker::NumberPath(number, true, false));
        paths.push_back(Speaker::NumberPath(number, false, true));
        for (const int level : {1, 2, 3, 4, 5}) {
            paths.push_back(Speaker::TaskPath(number, level));
        }
    }
    paths.push_back(Speaker::SignPath("+"));
    paths.push_back(Speaker::SignPath("="));
    for (int k = 1; k <= Speaker::complimentCount; ++k) {
        paths.push_back(Speaker::ComplimentPath(k));
    }
    // Different requests can share a clip, and unique drops only neighbouring repeats, so the sort
    // has to come first.
    std::ranges::sort(paths);
    paths.erase(std::ranges::unique(paths).begin(), paths.end());
    return paths;
}

class VoiceClips : public AppTest, public testing::WithParamInterface<Speaker::Locale> {};

TEST_P(VoiceClips, EveryLineHasAClipLevelledForSpeech) {
    Speaker::SetLanguage(GetParam().language);
    for (const std::string& path : EveryVoicePath()) {
        const std::optional<std::string> opus = Resources::Read(path + ".opus");
        // A missing clip fails the test but the loop goes on, so that one run names every gap.
        if (!opus) {
            ADD_FAILURE() << "no clip " << path;
            continue;
        }
        const bake::Samples samples = bake::DecodeOpus(*opus);
        const bake::Levels levels = bake::Measure(samples);
        EXPECT_NEAR(levels.loudness, -16, 2) << path;  // a spiky word may come out a little quieter
        EXPECT_LE(levels.truePeak, -1) << path;
        // Longer than a tenth of a second, which catches a clip that is cut off or nearly empty.
        EXPECT_GT(samples.frames(), bake::sampleRate / 10) << path;
    }
}

// The short code becomes part of the test's name, so it must differ between locales.
INSTANTIATE_TEST_SUITE_P(Languages, VoiceClips, testing::ValuesIn(Speaker::locales),
                         [](const auto& info) { return std::string(info.param.shortCode); });

}  // namespace
}  // namespace tavo
