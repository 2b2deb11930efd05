/*
 * Drives the two settings panels, the dimmed layer behind them and the switches for voice language
 * and music. At creation it hides both panels, restores the voice language and builds one button
 * for each locale. After that, clicks lead to the show and hide methods, which set an open flag
 * and leave the motion to `Move`. The language and the mute state are not kept here: they are read
 * back from `SpeakerController` and `BackgroundMusic` whenever the icons are refreshed.
 */
#include "shell/settings/GameSettings.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/ui/UiRect.h"
#include "games/core/voice/SpeakerController.h"
#include "shell/localization/Localization.h"
#include "shell/sound/BackgroundMusic.h"
#include "shell/utils/ScreenUtils.h"

namespace tavo {
namespace {

constexpr float panelTime = 0.5f;
constexpr int languageColumns = 5;
constexpr float dimmed = 0.4f;
constexpr float folded = -90;  // degrees
constexpr Vec2 shown{0, 0};
constexpr Vec2 mainHidden{-0.1f, -0.3f};
// A negative corner puts the panel left of and below the screen's own corner, so it folds away
// past the edge.
constexpr Vec2 languagesHidden{-0.3f, -0.3f};
/// Where the language panel waits before it was ever shown.
constexpr Vec2 languagesAtStart{-0.3f, -0.7f};

}  // namespace

void GameSettings::Describe(Fields& fields) {
    fields("mainSettings", mainSettings);
    fields("languageSettings", languageSettings);
    fields("languageContentParent", languageContentParent);
    fields("languageButton", languageButton);
    fields("musicButton", musicButton);
    fields("languageButtonPopup", languageButtonPopup);
    fields("darkLayer", darkLayer);
}

void GameSettings::OnCreated() {
    // Both panels are put away without animation, so nothing swings across the screen at start-up.
    HideMainSettings(false);
    HideLanguageSettings(false);

    const std::string stored = KeyValueStore::GetString(LanguageButtonController::chosenVoiceKey);
    // The player's stored choice wins; without one the voice follows the interface language. This
    // must come before `LoadMenuSettingsLanguage`, which reads the language back for the flag.
    SpeakerController::SetLanguage(
        KeyValueStore::HasKey(LanguageButtonController::chosenVoiceKey) ? stored : Localization::CurrentLanguage());
    for (const SpeakerController::Locale& locale : SpeakerController::locales) {
        Object& button = languageButtonPopup.Instantiate(languageContentParent.get());
        // The list's size before the button is added is that button's index, so the first one gets
        // place 0.
        button.SetLocalPosition(GridPlace(std::ssize(listLanguageButtons)));
        auto& controller = button.Require<LanguageButtonController>();
        controller.Setup(locale.name, [this] { OnLanguageButtonPressedCallback(); });
        button.Require<Button>().onClick.Subscribe(*this, [choice = Ref(&controller)] { choice->OnButtonPressed(); });
        listLanguageButtons.emplace_back(&controller);
    }
    // Runs after the loop because it also refreshes the selection of every button in the list.
    LoadMenuSettingsLanguage();
    EnableDarkLayer(false, false);
    SetMusicState();

    OnClick(*musicButton, [this] { OnMusicButtonPressed(); });
    OnClick(*languageButton, [this] { OnLanguageButtonPressed(); });
    OnClick(mainSettings->Child("close"), [this] { OnSettingCloseButtonPressed(); });
    OnClick(languageSettings->Child("close"), [this] { OnSettingLanguagesCloseButtonPressed(); });
}

void GameSettings::OnClick(Object& button, std::function<void()> action) {
    button.Require<Button>().onClick.Subscribe(*this, std::move(action));
}

Vec2 GameSettings::GridPlace(std::ptrdiff_t index) const {
    const Vec2 area = languageContentParent->Require<UiRect>().size();
    // Rounds up, so a last row that is only partly filled still gets its height: 11 languages in 5
    // columns make 3 rows.
    const int rows = (SpeakerController::languageCount + languageColumns - 1) / languageColumns;
    const int row = static_cast<int>(index) / languageColumns;
    const int column = static_cast<int>(index) % languageColumns;
    const Vec2 cell{area.x / languageColumns, area.y / static_cast<float>(rows)};
    // Gives the cell's centre, measured from the middle of the area with y upwards. In an area of
    // 500 by 200 with 10 languages a cell is 100 by 100, and index 6 (row 1, column 1) lands at
    // (-100, -50).
    return {(static_cast<float>(column) + 0.5f) * cell.x - area.x / 2,
            area.y / 2 - (static_cast<float>(row) + 0.5f) * cell.y};
}

void GameSettings::ShowSettings() {
    ShowMainSettings(true);
    EnableDarkLayer(true, true);
}

void GameSettings::OnSettingCloseButtonPressed() {
    EnableDarkLayer(false, true);
    HideMainSettings(true);
}

void GameSettings::OnLanguageButtonPressed() {
    // The dark layer is left alone here, since one panel replaces the other and the screen stays
    // dimmed.
    HideMainSettings(true);
    ShowLanguageSettings(true);
}

// Serves the close button of the language panel as well as a choice of language, so the flag is
// refreshed in either case before the main panel returns.
void GameSettings::OnLanguageButtonPressedCallback() {
    LoadMenuSettingsLanguage();
    HideLanguageSettings(true);
    ShowMainSettings(true);
}

void GameSettings::ShowMainSettings(bool withAnimation) {
    settingOpen = true;
    // The `OutBack` curve carries the panel a little past its place before it settles; the other
    // moves use the default curve.
    Move(*mainSettings, 1, {shown, 0}, withAnimation, Ease::OutBack);
}

void GameSettings::HideMainSettings(bool withAnimation) {
    settingOpen = false;
    Move(*mainSettings, 0, {mainHidden, folded}, withAnimation);
}

void GameSettings::ShowLanguageSettings(bool withAnimation) {
    settingLanguageOpen = true;
    Move(*languageSettings, 1, {shown, 0}, withAnimation);
}

void GameSettings::HideLanguageSettings(bool withAnimation) {
    settingLanguageOpen = false;
    // Only the unanimated hiding at creation uses the lower starting place, so the first opening
    // rises from further down than later ones.
    Move(*languageSettings, 0, {withAnimation ? languagesHidden : languagesAtStart, folded}, withAnimation);
}

void GameSettings::Move(Object& panel, float alpha, Pose pose, bool withAnimation, Ease curve) {
    CanvasGroup& fade = panel.Require<CanvasGroup>();
    const Vec2 corner = ScreenUtils::GetScreenInWorldPoint(pose.corner.x, pose.corner.y);
    // Running tweens are stopped first, on the fade group and on the panel alike, or an earlier
    // show or hide would go on pulling against the new target.
    Tweens::Kill(fade);
    panel.KillTweens();
    if (!withAnimation) {
        fade.alpha = alpha;
        panel.SetPosition(corner);
        panel.SetRotation(pose.rotation);
        return;
    }
    // Touches are off for the whole popup while a panel moves, so a second press cannot start
    // another change halfway. The end of the position tween turns them on again; fade and rotation
    // take the same time.
    SetSettingsTouchEnabled(false);
    fade.FadeTo(alpha, panelTime);
    panel.RotateTo(pose.rotation, panelTime);
    panel.MoveTo(corner, panelTime).With(curve).OnComplete(*this, [this] { SetSettingsTouchEnabled(true); });
}

void GameSettings::EnableDarkLayer(bool enabled, bool witAnimation) {
    const float alpha = enabled ? dimmed : 0;
    darkLayer->KillTweens();
    if (witAnimation) {
        darkLayer->FadeTo(alpha, panelTime);
    } else {
        darkLayer->color.a = alpha;
    }
    // Switches at once, even when the dimming itself fades over half a second.
    darkLayer->takesTouches = enabled;
}

void GameSettings::LoadMenuSettingsLanguage() {
    const std::string language = SpeakerController::GetLocaleString();
    // The folder and the sprite share the language's name: for "en" the path is
    // "ui/localization/en/en".
    languageButton->Child("flag").Require<Image>().sprite = FindSprite("ui/localization/" + language + "/" + language);
    CheckForSelectedLanguage();
}

void GameSettings::CheckForSelectedLanguage() {
    for (const Ref<LanguageButtonController>& button : listLanguageButtons) {
        button->SetSelected();
    }
}

void GameSettings::SetMusicState() {
    const bool muted = BackgroundMusic::IsBackgroundMusicMuted();
    musicButton->Child("on").Require<Image>().SetEnabled(!muted);
    musicButton->Child("off").Require<Image>().SetEnabled(muted);
}

void GameSettings::OnMusicButtonPressed() {
    BackgroundMusic::MuteBackgroundMusic(!BackgroundMusic::IsBackgroundMusicMuted());
    // The icons are set from the state read back, not from the value just asked for.
    SetMusicState();
}

// Acts on the fade group of this component's own object, not on those of the two panels that
// `Move` fades.
void GameSettings::SetSettingsTouchEnabled(bool enabled) { object().Require<CanvasGroup>().takesTouches = enabled; }

}  // namespace tavo
