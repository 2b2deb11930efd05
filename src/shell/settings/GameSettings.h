#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "games/core/voice/LanguageButtonController.h"

namespace tavo {

/// The settings popup of the persistent overlay, opened past the parental gate: a main panel with the music switch
/// and a button that shows the voice's flag, and a panel of all the voice languages. Each panel swings in about its
/// bottom-left corner over a dimmed screen. It lives, hidden, for the whole run.
class GameSettings : public Component {
public:
    bool settingOpen = false;
    bool settingLanguageOpen = false;

    /// Each a screen-sized rectangle pivoted at its bottom-left corner, with a fade group.
    Ref<Object> mainSettings;
    Ref<Object> languageSettings;
    Ref<Object> languageContentParent;
    /// Its child "flag" shows the voice language.
    Ref<Object> languageButton;
    /// Its children "on" and "off" show the music's state.
    Ref<Object> musicButton;
    Template languageButtonPopup;
    Ref<Image> darkLayer;
    std::vector<Ref<LanguageButtonController>> listLanguageButtons;

    void ShowSettings();
    void ShowMainSettings(bool withAnimation);
    void HideMainSettings(bool withAnimation);
    void ShowLanguageSettings(bool withAnimation);
    void HideLanguageSettings(bool withAnimation);
    void EnableDarkLayer(bool enabled, bool witAnimation);

    void OnMusicButtonPressed();
    void OnLanguageButtonPressed();
    void OnSettingCloseButtonPressed();
    void OnSettingLanguagesCloseButtonPressed() { OnLanguageButtonPressedCallback(); }
    void OnLanguageButtonPressedCallback();

    void LoadMenuSettingsLanguage();
    void CheckForSelectedLanguage();
    void SetMusicState();
    void SetSettingsTouchEnabled(bool enabled);

    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;

private:
    /// Where a panel stands, in screen fractions of its corner, and how it is turned.
    struct Pose {
        Vec2 corner;
        float rotation;
    };

    void Move(Object& panel, float alpha, Pose pose, bool withAnimation, Ease curve = Ease::OutQuad);
    void OnClick(Object& button, std::function<void()> action);
    /// The place of the language button at `index`, row by row across the list's rectangle.
    Vec2 GridPlace(std::ptrdiff_t index) const;
};

}  // namespace tavo
