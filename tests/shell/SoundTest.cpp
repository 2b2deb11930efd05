/*
 * Checks how sound settings are stored, how they scale volumes, when a clip blocks another, and
 * how the two background melodies take turns. The simulated speaker's history keeps a record for
 * each started clip, so the tests read volumes and audibility from it, even after a setting has
 * changed. Time passes only through sim.Run and sim.Step, which makes the waits between plays part
 * of what is checked.
 */
#include "shell/sound/AudioManager.h"
#include "shell/sound/BackgroundMusic.h"
#include "shell/sound/SoundsPlayerCustom.h"
#include "support/EngineTest.h"

namespace tavo {
namespace {

const std::string keyPrefix = "SoundManager.Audio.AudioController.";
// Compared as exact text, so a changed encoding fails here even if it can still read back its own
// output.
const std::string storedTrue = "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs=";
const std::string storedFalse = "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAAs=";
const std::string storedOne = "AAEAAAD/////AQAAAAAAAAAEAQAAAA1TeXN0ZW0uU2luZ2xlAQAAAAdtX3ZhbHVlAAsAAIA/Cw==";
const std::string storedHalf = "AAEAAAD/////AQAAAAAAAAAEAQAAAA1TeXN0ZW0uU2luZ2xlAQAAAAdtX3ZhbHVlAAsAAAA/Cw==";
const std::string storedZero = "AAEAAAD/////AQAAAAAAAAAEAQAAAA1TeXN0ZW0uU2luZ2xlAQAAAAdtX3ZhbHVlAAsAAAAACw==";

class Sound : public EngineTest {
protected:
    template <class T>
    static void ExpectStoredAs(T value, T other, const std::string& text) {
        KeyValueStore::DeleteKey("key");
        // `other` is the default on both sides, so the final read by a second object cannot pass
        // on a default: it has to find the stored text.
        SavableValue<T>("key", other).SetValue(value);
        EXPECT_EQ(KeyValueStore::GetString("key"), text);
        EXPECT_EQ(SavableValue<T>("key", other).Value(), value);
    }

    std::vector<std::string> Audible() const {
        std::vector<std::string> ids;
        // The history also holds ended, paused and muted clips, so they are filtered out here; the
        // rest stay in the order they started.
        for (const auto& playing : sim.speaker.history) {
            if (playing->audible()) {
                ids.push_back(playing->id);
            }
        }
        return ids;
    }
};

TEST_F(Sound, SettingsAreWrittenAndReadByteForByte) {
    ExpectStoredAs(true, false, storedTrue);
    ExpectStoredAs(false, true, storedFalse);
    ExpectStoredAs(1.0f, 0.2f, storedOne);
    ExpectStoredAs(0.5f, 0.2f, storedHalf);
    ExpectStoredAs(0.0f, 0.2f, storedZero);
    EXPECT_THROW(SavableValue("", true), std::invalid_argument);
}

TEST_F(Sound, ASettingThatDoesNotDecodeGivesItsDefault) {
    // Besides garbage, the list has a well-formed value of another type, a text cut to 70
    // characters, and a NaN, which does encode but still has to give the default.
    for (const std::string& text : {std::string(), std::string("*not base64*"), std::string("AAAA"), storedTrue,
                                    storedHalf.substr(0, 70), BoxedValue::Encode(std::nanf(""))}) {
        KeyValueStore::SetString("key", text);
        EXPECT_EQ(SavableValue("key", 0.2f).Value(), 0.2f) << text;
    }
}

TEST_F(Sound, APlaysVolumeIsItsProportionTimesTheSettingOfItsKind) {
    AddClip("tone", 1);
    AudioController& audio = AudioManager::controller();
    EXPECT_EQ(KeyValueStore::GetString(keyPrefix + "soundEnabled"), storedTrue);
    EXPECT_EQ(KeyValueStore::GetString(keyPrefix + "musicVolume"), storedOne);

    audio.SetMusicEnabled(false);
    EXPECT_EQ(audio.PlayAudioClip2D(LoadClip("tone"), 1.7f, false), 1);
    EXPECT_EQ(audio.PlayMusicClip(LoadClip("tone"), 0.5f), 2);
    audio.SetSoundVolume(0.25f);
    audio.SetMusicVolume(0.5f);
    // 0.25 and not 1.7 * 0.25 = 0.425: a proportion above 1 counts as 1.
    EXPECT_EQ(sim.speaker.history[0]->volume, 0.25f);
    // With music off the clip still starts and gets an id, only at volume 0; switching music on
    // brings it to 0.5 * 0.5 = 0.25.
    EXPECT_EQ(sim.speaker.history[1]->volume, 0);
    audio.SetMusicEnabled(true);
    EXPECT_EQ(sim.speaker.history[1]->volume, 0.25f);
}

TEST_F(Sound, AClipBlocksOthersOfItsNameForItsLengthUnlessTheyMayOverlap) {
    AddClip("a/tone", 1);
    AddClip("b/tone", 1);
    AudioController& audio = AudioManager::controller();
    EXPECT_EQ(SoundsPlayerCustom::PlaySound(audio, LoadClip("a/tone")), 1);
    Scenes::Load("B");
    sim.Run(0.9f);
    // The block goes by the last part of the path, outlives the scene change and holds across
    // sounds and voices: at 0.9 s of a 1 s clip the answer is -111, and no id is used up, as the
    // next play gets 2.
    EXPECT_EQ(SoundsPlayerCustom::PlayVoice(audio, LoadClip("b/tone")), -111);
    sim.Run(0.2f);
    EXPECT_EQ(SoundsPlayerCustom::PlaySound(audio, LoadClip("b/tone")), 2);
    EXPECT_EQ(SoundsPlayerCustom::PlaySoundAlternate(audio, LoadClip("a/tone"), true), 3);
    sim.Step();
    EXPECT_EQ(Scenes::Find("AUDIO")->GetAllInTree<AudioSource>().size(), 2) << "the ended source is swept";
}

TEST_F(Sound, TheMenuMelodyIsPausedAndResumedWhileTheGameMelodyStartsAfresh) {
    AddClip("menu", 0.1f);
    AddClip("game", 0.1f);
    EXPECT_FALSE(BackgroundMusic::IsBackgroundMusicMuted());
    Object::Create("music").Add<BackgroundMusic>();
    Scenes::Load("B");
    sim.Step();

    for (int visit = 0; visit < 2; ++visit) {
        BackgroundMusic::PlayMainMenuBackgroundMusic("menu");
        EXPECT_THAT(Audible(), ElementsAre("menu"));
        BackgroundMusic::PlayGameBackgroundMusic("game");
        BackgroundMusic::PlayGameBackgroundMusic("game");
        sim.Run(1);
        EXPECT_THAT(Audible(), ElementsAre("game"));
    }
    // One record for the menu melody, resumed on the second visit, and one for the game melody on
    // each visit; the repeated call within a visit adds none.
    EXPECT_EQ(sim.speaker.history.size(), 3);
    BackgroundMusic::MuteBackgroundMusic(true);
    EXPECT_THAT(Audible(), IsEmpty());
    EXPECT_EQ(KeyValueStore::GetString(keyPrefix + "musicEnabled"), storedFalse);
}

}  // namespace
}  // namespace tavo
