/*
 * Checks how SpeakerController turns a language and a request into a clip path, and what it plays
 * as a result. Language, mute state and the compliment counter are static, shared by every
 * speaker, so the tests set what they rely on before they look. Playback is read back from the
 * simulated speaker's history, which keeps silent sounds as well as audible ones.
 */
#include "games/core/voice/SpeakerController.h"
#include "support/EngineTest.h"

namespace tavo {
namespace {

using enum SpeakerController::SpeakerLanguages;

class Voice : public EngineTest {
protected:
    /// A speaker in the scene, past its first frame.
    void StartSpeaker() {
        SpeakerController::SetLanguage(English);
        Object::Create("speaker").Add<SpeakerController>();
        sim.Step();
    }

    // The ids of all clips started so far, oldest first, whether or not they have ended.
    std::vector<std::string> Spoken() const {
        std::vector<std::string> ids;
        for (const auto& playing : sim.speaker.history) {
            ids.push_back(playing->id);
        }
        return ids;
    }
};

TEST_F(Voice, EachClipHasThePathOfItsKindInTheCurrentLanguage) {
    using Speaker = SpeakerController;
    struct Case {
        Speaker::SpeakerLanguages language;
        // A function rather than a string, because the path has to be worked out after the loop
        // has switched language.
        std::function<std::string()> path;
        std::string expected;
    };
    // The last flag asks for the form that ends a sum: 7 becomes 7_end in Japanese and 7equals in
    // Korean but stays 7 in English, and 5 has no such form in Japanese. With both flags set,
    // Korean takes the plus form.
    const Case cases[] = {
        {English, [] { return Speaker::TaskPath(3, 4); }, "English/levels/math"},
        {English, [] { return Speaker::TaskPath(2, 4); }, "English/levels/number2/task4"},
        {English, [] { return Speaker::TaskPath(7, 1); }, "English/levels/number7/task1"},
        {Japanese, [] { return Speaker::NumberPath(7, false, true); }, "Japanese/numbers/7_end"},
        {Japanese, [] { return Speaker::NumberPath(5, false, true); }, "Japanese/numbers/5"},
        {Korean, [] { return Speaker::NumberPath(7, false, true); }, "Korean/numbers/7equals"},
        {Korean, [] { return Speaker::NumberPath(5, true, true); }, "Korean/numbers/5+"},
        {English, [] { return Speaker::NumberPath(7, false, true); }, "English/numbers/7"},
        {Chinese, [] { return Speaker::SignPath("+"); }, "Chinese (Simplified)/numbers/+"},
        {Portugues, [] { return Speaker::ComplimentPath(8); }, "Portuguese/compliments/compliment8"},
    };
    for (const Case& c : cases) {
        Speaker::SetLanguage(c.language);
        EXPECT_EQ(c.path(), "voice/localization/" + c.expected);
    }
}

TEST_F(Voice, ANameOutsideTheTableGivesEnglish) {
    const std::vector<std::pair<std::string, SpeakerController::SpeakerLanguages>> cases{
        {"Chinese (Traditional)", Chinese},
        {"Dutch (Netherlands)", Dutch},
        {"Portuguese", Portugues},
        {"Hungarian", Hungarian},
        {"french", English},
        {"Klingon", English},
    };
    for (const auto& [name, language] : cases) {
        // Starting from German shows that English comes from the unknown name and is not left over
        // from the case before.
        SpeakerController::SetLanguage(German);
        SpeakerController::SetLanguage(name);
        EXPECT_EQ(SpeakerController::CurrentVoiceLanguage, language) << name;
    }
    // Both Chinese names lead to one locale, which reports the simplified name whichever was asked
    // for.
    SpeakerController::SetLanguage("Chinese (Traditional)");
    EXPECT_EQ(SpeakerController::GetLocaleString(), "Chinese (Simplified)");
    EXPECT_EQ(SpeakerController::GetShortCodeString(), "zh");
}

TEST_F(Voice, ComplimentsGoRoundFromARandomOneAndAMutedVoiceSpeaksSilently) {
    for (int k = 1; k <= SpeakerController::complimentCount; ++k) {
        AddClip(SpeakerController::ComplimentPath(k), 0.1f);
    }
    AddClip(SpeakerController::NumberPath(3, false, false), 0.1f);
    StartSpeaker();
    const int start = SpeakerController::randomId;
    EXPECT_THAT(start, testing::AllOf(testing::Ge(1), testing::Le(8)));

    for (int i = 0; i < SpeakerController::complimentCount; ++i) {
        SpeakerController::PlayCompliment();
        // Each 0.1 s clip has ended before the next one is asked for.
        sim.Run(0.2f);
    }
    std::vector<std::string> expected;
    for (int i = 0; i < SpeakerController::complimentCount; ++i) {
        // The counter moves on before it plays. From a start of 7 the order is 8, 1, 2 and so on
        // up to 7, so the starting compliment comes last.
        expected.push_back(SpeakerController::ComplimentPath((start + i) % 8 + 1));
    }
    EXPECT_EQ(Spoken(), expected);

    SpeakerController::EnableSpeaker(false);
    EXPECT_EQ(KeyValueStore::GetInt("mute-speaker"), 1);
    // Muting lowers the volume and does not skip the clip: it still enters the history, at volume
    // 0.
    SpeakerController::PlayNumber(3);
    EXPECT_EQ(sim.speaker.history.back()->volume, 0);

    // A new scene's speaker reads the stored choice again.
    SpeakerController::muteSpeaker = false;
    // The flag was just cleared by hand, so a muted speaker can only come from the stored value.
    StartSpeaker();
    EXPECT_TRUE(SpeakerController::IsSpeakerMuted());
}

TEST_F(Voice, AMissingClipPlaysNothingAndTheGameGoesOn) {
    // No clips have been added in this test, so both requests below lead to paths with nothing
    // behind them.
    StartSpeaker();
    SpeakerController::PlayTask(7, 1);
    SpeakerController::PlaySign("=");
    EXPECT_THAT(Spoken(), IsEmpty());
}

}  // namespace
}  // namespace tavo
