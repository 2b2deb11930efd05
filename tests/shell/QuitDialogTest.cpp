/*
 * Presses the back key in the menu, over the settings and the gate, in a game, in the intro and on
 * the parents' page, and checks what the key does there. The tests reach the dialog, the settings
 * and the gate through the overlay's fixture. Its PressBackKey also runs 0.7 seconds, so that
 * swings and fades are over before a test reads the state. Where the moment itself matters, a test
 * calls sim.PressBackKey and runs the clock in its own steps.
 */
#include "shell/OverlayFixture.h"
#include "shell/quit/QuitGameTitle.h"

namespace tavo {
namespace {

class BackInTheApp : public Overlay {
protected:
    using Overlay::Overlay;

    static QuitGamePopup& quit() { return *overlay().popUpQuit; }

    /// Whether what was started at that path is still heard.
    bool Audible(std::string_view path) const {
        // An entry in the history is not enough: at least one playing with this id must still be
        // audible.
        return std::ranges::any_of(sim.speaker.history, [&](const auto& p) { return p->id == path && p->audible(); });
    }
};

TEST_F(BackInTheApp, InTheMenuTheKeyAsksToQuitAndThenTakesTheQuestionBack) {
    EXPECT_FALSE(quit().IsPopupShowed());
    PressBackKey();
    EXPECT_TRUE(quit().IsPopupShowed());
    // This corner lies outside the dialog, so the hit shows that the blackout covers the screen
    // and keeps taps from the menu.
    EXPECT_EQ(Input::HitAt({20, 20}), &quit().blackout->object());
    PressBackKey();
    EXPECT_FALSE(quit().IsPopupShowed());
    EXPECT_FALSE(Input::HitAt({20, 20}));

    PressBackKey();
    TapOn(quit().declineButton->object());
    sim.Run(0.6f);
    EXPECT_FALSE(quit().IsPopupShowed());
    EXPECT_FALSE(sim.device.quitRequested);

    PressBackKey();
    TapOn(quit().acceptButton->object());
    EXPECT_TRUE(sim.device.quitRequested);
}

TEST_F(BackInTheApp, InTheMenuTheKeyFirstStepsBackThroughTheSettings) {
    settings().ShowSettings();
    settings().OnLanguageButtonPressed();
    sim.Run(0.6f);
    PressBackKey();
    EXPECT_TRUE(settings().settingOpen);
    EXPECT_FALSE(settings().settingLanguageOpen);
    PressBackKey();
    EXPECT_FALSE(settings().settingOpen);
    EXPECT_EQ(settings().darkLayer->color.a, 0);
    EXPECT_FALSE(quit().IsPopupShowed());
}

TEST_F(BackInTheApp, WhileTheGateShowsTheKeyOnlyClosesIt) {
    int failures = 0;
    gate().ShowPopup([] {}, [&] { ++failures; }, true);
    sim.Run(0.8f);
    PressBackKey();
    // Closing the gate with the key counts as failing it, and the callback must come exactly once.
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(quit().IsPopupShowed());
    EXPECT_EQ(Scenes::activeName(), "MainMenu");
}

TEST_F(BackInTheApp, InAGameTheKeyLeavesForTheMenuHalfASecondLaterWithOnlyItsMelody) {
    BackgroundMusic::PlayMainMenuBackgroundMusic(BackgroundMusic::menuMelodyPath);
    Scenes::Load("PickNumbersGame");
    sim.Step();
    buttons().EnableGameButtons(true, false);
    // A sound started in the game, so that the check after the change can show that it does not
    // carry over into the menu.
    AudioManager::controller().PlayAudioClip2D(LoadClip("sounds/common_sound_effect/fanfars"), 1, true);

    sim.PressBackKey();
    // The checks at 0.45 and 0.55 seconds enclose the half second that the key waits before the
    // change.
    sim.Run(0.45f);
    EXPECT_EQ(Scenes::activeName(), "PickNumbersGame");
    sim.Run(0.1f);
    EXPECT_EQ(Scenes::activeName(), "MainMenu");
    EXPECT_TRUE(Audible(BackgroundMusic::menuMelodyPath));
    EXPECT_FALSE(Audible("sounds/common_sound_effect/fanfars"));
    sim.Run(0.5f);
    EXPECT_EQ(buttons().backButton->localRotation(), -90);
}

/// The real menu under the overlay, with a stand-in for the game that its wagons start. It opens once the overlay
/// and the music are there, as after the intro.
class BackInTheMenu : public BackInTheApp {
protected:
    // MainMenu is left out of the list, so the real one stays in the package. Launching the intro
    // lets SetUp make the overlay first; the test then loads the menu itself.
    BackInTheMenu()
        : BackInTheApp({1920, 1080}, PackageWithStandIns({"IntroScene", "PickNumbersGame"}), "IntroScene") {}
};

TEST_F(BackInTheMenu, WhileTheTrainLeavesForAGameTheKeyAsksNothingAndTheGameComesClear) {
    constexpr float trainComesIn = 6;
    constexpr float trainLeaves = 1.5f;
    // From the moment of the tap to just before the change at 1.5 seconds. Each round ends 1.6
    // seconds after the tap, for example 1.2 + 0.4, so the game is there however late the key
    // came.
    for (const float pressedAt : {0.0f, 0.2f, 1.2f, 1.45f}) {
        Scenes::Load("MainMenu");
        sim.Step();
        sim.Run(trainComesIn);
        sim.Tap({0, -1});
        sim.Run(pressedAt);
        sim.PressBackKey();
        sim.Run(trainLeaves - pressedAt + 0.1f);
        EXPECT_EQ(Scenes::activeName(), "PickNumbersGame") << pressedAt;
        EXPECT_FALSE(quit().IsPopupShowed() || quit().animactiv) << pressedAt;
        EXPECT_FALSE(quit().blackout->takesTouches) << pressedAt;
        sim.Run(0.5f);
        EXPECT_EQ(quit().blackout->color.a, 0) << pressedAt;
    }
}

TEST_F(BackInTheApp, InTheIntroAndOnTheParentsPageTheKeyDoesNothing) {
    for (const char* scene : {"IntroScene", "ParentalPage"}) {
        Scenes::Load(scene);
        sim.Step();
        PressBackKey();
        sim.Run(0.5f);
        EXPECT_EQ(Scenes::activeName(), scene);
        EXPECT_FALSE(quit().IsPopupShowed());
    }
}

TEST_F(BackInTheApp, TheQuestionIsTheExactLanguagesOrElseEnglish) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Lithuanian", "Nori palikti programėlę?"},
        {"Latvian", "Vai vēlies iziet no lietotnes?"},
        {"Malayalam", "Do you want to leave the app?"},
    };
    for (const auto& [language, title] : cases) {
        Localization::SetCurrentLanguage(language);
        EXPECT_EQ(QuitGameTitle::GetDefaultLanguageQuitTitle(), title) << language;
    }
}

}  // namespace
}  // namespace tavo
