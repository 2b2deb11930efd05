/*
 * Bakes small voice sources written in the tests and checks the sound that comes out, or the place
 * that an error names. `BakeVoice` plans and runs the jobs as one step and turns an exception into
 * an entry called "error", so that a test can look at clips and failures in the same map. The
 * clips are real Opus data, which the tests decode to measure loudness and length.
 */
#include "bake/sound/Mastering.h"
#include "bake/speech/Speech.h"
#include "engine/core/Files.h"
#include "platform/simulated/TemporaryFolder.h"
#include "support/Checks.h"

namespace tavo::bake {
namespace {

/// Bakes the lines of a voice source, and gives each clip by its path or the first error.
std::map<std::string, std::string> BakeVoice(const std::string& source) {
    // Must outlive the loop below, as the jobs run while the source is still in it.
    const TemporaryFolder folder;
    const auto file = folder.path() / "test.voice.yaml";
    EXPECT_TRUE(Files::WriteAtomically(file, source));
    std::map<std::string, std::string> clips;
    try {
        for (const Job& job : PlanVoice(file, {folder.path(), {}})) {
            clips.merge(job.run());
        }
    } catch (const std::exception& error) {
        // Cuts the folder and the separator off the front, which leaves a message starting like
        // "test.voice.yaml:5:". Clips from jobs that ran before the failure stay in the map.
        clips["error"] = std::string(error.what()).substr(folder.path().string().size() + 1);
    }
    return clips;
}

TEST(Speech, ALineThatSlipsIntoAnotherLanguageFailsWithItsPlace) {
    // An English word read by the Japanese voice leaves the mark "(en)" among the phonemes, and
    // that is what gives the switch away.
    EXPECT_THAT(LanguageSwitch(Phonemes("ja", "hello")), testing::Optional(HasSubstr("(en)")));
    EXPECT_EQ(LanguageSwitch(Phonemes("ja", "なな")), std::nullopt);
    EXPECT_EQ(LanguageSwitch(Phonemes("cmn-latn-pinyin", "qi1")), std::nullopt);

    // The English word is on the fifth line of the source, after three lines of header and one
    // good line.
    const auto baked = BakeVoice("language: Japanese\nvoice: ja\nlines:\n  numbers/7: なな\n  numbers/8: eight\n");
    EXPECT_THAT(baked.at("error"), HasSubstr("test.voice.yaml:5:"));
}

TEST(Speech, EachLineIsTrimmedAndLevelledForSpeech) {
    const auto baked = BakeVoice(
        "language: German\nvoice: de\nlines:\n  numbers/7: sieben\n  levels/number7/task1: Gib dem Igel sieben "
        "Äpfel!\n");
    ASSERT_EQ(baked.size(), 2U);
    for (const auto& [path, opus] : baked) {
        EXPECT_THAT(path, testing::StartsWith("voice/localization/German/"));
        const Samples samples = DecodeOpus(opus);
        const Levels levels = Measure(samples);
        EXPECT_NEAR(levels.loudness, -16, 1) << path;
        EXPECT_LE(levels.truePeak, -1) << path;
        // Games count a number every half second, so what is left of one is hardly more than the word.
        if (path.ends_with("/7.opus")) {
            EXPECT_LT(samples.frames(), sampleRate / 2) << path;
        }
    }
    // A name that climbs out of the voice folder is refused, with its line.
    EXPECT_THAT(BakeVoice("language: German\nvoice: de\nlines:\n  ../escape: nein\n").at("error"),
                HasSubstr("test.voice.yaml:4:"));
}

TEST(Speech, ALineMaySetItsOwnPitchAndSpeedInEitherSynthesiser) {
    // The voices "slt" and "de" stand for the two synthesisers, so both have to heed the settings.
    for (const auto& [voice, word] : {std::pair{"slt", "Seven!"}, {"de", "Sieben!"}}) {
        const auto baked = BakeVoice(
            fmt::format("language: L\nvoice: {}\nlines:\n  plain: {}\n  raised: {{say: {}, pitch: 80, speed: 120}}\n",
                        voice, word, word));
        // "error" sorts before "voice/", so if the bake failed, the first entry printed here is
        // its message.
        ASSERT_EQ(baked.size(), 2U) << baked.begin()->second;
        const auto length = [&](const char* name) {
            return DecodeOpus(baked.at(fmt::format("voice/localization/L/{}.opus", name))).frames();
        };
        // The raised word must be more than a tenth longer: against 10,000 plain frames it needs
        // over 11,000. A `speed` of 120 thus draws a word out.
        EXPECT_GT(length("raised"), length("plain") * 11 / 10) << voice;
    }
    // An unknown setting on a line is an error and is not passed over.
    EXPECT_THAT(BakeVoice("language: L\nvoice: de\nlines:\n  x: {say: eins, loud: 1}\n").at("error"),
                HasSubstr("test.voice.yaml:4:"));
}

}  // namespace
}  // namespace tavo::bake
