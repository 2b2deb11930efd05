/*
 * Opens the settings through the parental gate and checks the language panel, the stored voice,
 * the music switch and how the voice is chosen at start. Tests go through OpenSettings, which
 * needs the menu's buttons enabled and leaves the panel at rest. Panels swing for about half a
 * second, so a test runs the clock after a tap before it reads which panel is open. The StartIn
 * fixtures at the end set the language and the stored voice before the overlay is made, since the
 * choice of voice happens there.
 */
#include "engine/storage/KeyValueStore.h"
#include "games/core/voice/SpeakerController.h"
#include "shell/OverlayFixture.h"
#include "shell/localization/Localization.h"
#include "shell/utils/ScreenUtils.h"

namespace tavo {
namespace {

class SettingsPopup : public Overlay {
protected:
    /// From the menu's button, past the gate.
    void OpenSettings() {
        buttons().EnableMenuButtons(true, false);
        PassGate(buttons().settingsButton);
        // PassGate returns once the gate has had time to go; the settings need this further half
        // second to swing in.
        sim.Run(0.5f);
    }

    static Object& Panel(const char* name) { return settings().object().Child(name); }
    static Object& LanguageButton(const std::string& language) {
        return settings().languageContentParent->Child(language);
    }
    static Sprite FlagOf(const std::string& language) {
        // A flag's folder and file both carry the language's name, as in
        // "ui/localization/Japanese/Japanese".
        return FindSprite("ui/localization/" + language + "/" + language);
    }
    static Sprite ShownFlag() { return settings().languageButton->Child("flag").Require<Image>().sprite; }
};

TEST_F(SettingsPopup, OpensOnlyPastTheGate) {
    buttons().EnableMenuButtons(true, false);
    Press(buttons().settingsButton);
    sim.Run(0.8f);
    // Closing the gate without an answer must leave the settings shut and fully transparent.
    TapOn(gate().closeButton->object());
    sim.Run(1);
    EXPECT_FALSE(settings().settingOpen);
    EXPECT_EQ(settings().mainSettings->Require<CanvasGroup>().alpha, 0);

    OpenSettings();
    EXPECT_TRUE(settings().settingOpen);
    EXPECT_EQ(settings().mainSettings->Require<CanvasGroup>().alpha, 1);
    EXPECT_THAT(settings().mainSettings->position(),
                IsAt(ScreenUtils::GetScreenInWorldPoint(0, 0).x, ScreenUtils::GetScreenInWorldPoint(0, 0).y));
    // The dimmed screen takes the taps that would reach what is behind it.
    EXPECT_EQ(Input::HitAt({20, 20}), &settings().darkLayer->object());
}

TEST_F(SettingsPopup, HasAFlagForEveryVoiceAndAChosenOneIsStoredAndShown) {
    // The equal count rules out spare buttons, and the loop then finds one by name for each voice.
    ASSERT_EQ(settings().listLanguageButtons.size(), SpeakerController::languageCount);
    for (const SpeakerController::Locale& locale : SpeakerController::locales) {
        EXPECT_TRUE(FlagOf(locale.name)) << locale.name;
        EXPECT_EQ(LanguageButton(locale.name).Child("Image").Require<Image>().sprite, FlagOf(locale.name));
    }
    OpenSettings();
    EXPECT_EQ(ShownFlag(), FlagOf("English"));
    TapOn(*settings().languageButton);
    sim.Run(0.6f);
    // The two panels take turns: opening the languages closes the main settings, and choosing a
    // language brings them back.
    EXPECT_FALSE(settings().settingOpen);
    EXPECT_TRUE(settings().settingLanguageOpen);

    TapOn(LanguageButton("Japanese"));
    // The choice is stored and shown at once, before the panel has swung away. The StartIn
    // fixtures write this same key to play a later start.
    EXPECT_EQ(KeyValueStore::GetString("key-speaker"), "Japanese");
    EXPECT_EQ(SpeakerController::CurrentVoiceLanguage, SpeakerController::SpeakerLanguages::Japanese);
    EXPECT_EQ(ShownFlag(), FlagOf("Japanese"));
    EXPECT_EQ(LanguageButton("Japanese").Child("bg").Require<Image>().color.a, 1);
    EXPECT_EQ(LanguageButton("English").Child("bg").Require<Image>().color.a, 0);
    sim.Run(0.5f);
    EXPECT_TRUE(settings().settingOpen);
    EXPECT_FALSE(settings().settingLanguageOpen);
}

TEST_F(SettingsPopup, TheLanguagePanelComesBackFromWhereItWasLastPut) {
    const auto corner = [](float x, float y) { return ScreenUtils::GetScreenInWorldPoint(x, y); };
    const Vec2 atStart = corner(-0.3f, -0.7f);
    EXPECT_THAT(settings().languageSettings->position(), IsAt(atStart.x, atStart.y));
    EXPECT_EQ(settings().languageSettings->rotation(), -90);
    OpenSettings();
    TapOn(*settings().languageButton);
    sim.Run(0.6f);
    TapOn(Panel("languages").Child("close"));
    sim.Run(0.6f);
    // The panel starts at -0.7 but rests at -0.3 once it has been closed, so the two hidden places
    // differ.
    const Vec2 afterwards = corner(-0.3f, -0.3f);
    EXPECT_THAT(settings().languageSettings->position(), IsAt(afterwards.x, afterwards.y));
}

TEST_F(SettingsPopup, TheMusicSwitchTurnsTheStoredSettingAndItsSignTogether) {
    OpenSettings();
    const auto signs = [] {
        return std::pair{settings().musicButton->Child("on").Require<Image>().enabled(),
                         settings().musicButton->Child("off").Require<Image>().enabled()};
    };
    EXPECT_EQ(signs(), std::pair(true, false));
    TapOn(*settings().musicButton);
    EXPECT_TRUE(BackgroundMusic::IsBackgroundMusicMuted());
    EXPECT_EQ(signs(), std::pair(false, true));
    // The stored setting and the signs have already changed by now; this pause merely separates
    // the two taps.
    sim.Run(0.3f);
    TapOn(*settings().musicButton);
    EXPECT_FALSE(BackgroundMusic::IsBackgroundMusicMuted());
    EXPECT_EQ(signs(), std::pair(true, false));
}

TEST_F(SettingsPopup, TapsDuringASwingAreLost) {
    OpenSettings();
    TapOn(*settings().languageButton);
    // No time is run between the taps, so this one meets the panels in mid-swing. Had it counted,
    // the language panel would be closed at the end.
    TapOn(Panel("languages").Child("close"));
    sim.Run(0.6f);
    EXPECT_TRUE(settings().settingLanguageOpen);
}

/// A start with the interface in a language, and perhaps with a voice stored.
template <const char* language, const char* storedVoice = nullptr>
class StartIn : public SettingsPopup {
protected:
    void SetUp() override {
        Localization::SetCurrentLanguage(language);
        // Without a stored voice the store is left untouched, as on a first start. The branch is
        // then dropped at compile time, so no string is ever built from a null pointer.
        if constexpr (storedVoice != nullptr) {
            KeyValueStore::SetString("key-speaker", storedVoice);
        }
        // This comes last because it makes the overlay; values set after it would be too late for
        // the start under test.
        SettingsPopup::SetUp();
    }
};

// Named arrays, because a string literal cannot be a template argument for a pointer.
constexpr char german[] = "German";
constexpr char thai[] = "Thai";
constexpr char korean[] = "Korean";
constexpr char klingon[] = "Klingon";
using FirstStartInGerman = StartIn<german>;
using FirstStartInThai = StartIn<thai>;
using StartWithKoreanStored = StartIn<german, korean>;
using StartWithAnUnknownVoiceStored = StartIn<german, klingon>;

TEST_F(FirstStartInGerman, TheVoiceFollowsTheInterface) {
    EXPECT_EQ(SpeakerController::GetLocaleString(), "German");
    EXPECT_EQ(ShownFlag(), FlagOf("German"));
}

// Thai is an interface language without a voice of its own, so the choice falls to English.
TEST_F(FirstStartInThai, TheVoiceIsEnglishWhereItCannotFollow) {
    EXPECT_EQ(SpeakerController::GetLocaleString(), "English");
    EXPECT_EQ(ShownFlag(), FlagOf("English"));
}

TEST_F(StartWithKoreanStored, TheStoredVoiceIsKeptOverTheInterfaces) {
    // The interface is German here, so Korean can come from nowhere but the store.
    EXPECT_EQ(SpeakerController::GetLocaleString(), "Korean");
    EXPECT_EQ(ShownFlag(), FlagOf("Korean"));
    EXPECT_EQ(LanguageButton("Korean").Child("bg").Require<Image>().color.a, 1);
}

// An unknown stored voice gives English and not the interface's German: it is not treated as if
// nothing were stored.
TEST_F(StartWithAnUnknownVoiceStored, SpeaksEnglish) { EXPECT_EQ(SpeakerController::GetLocaleString(), "English"); }

}  // namespace
}  // namespace tavo
