#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace tavo {

/// Switches on the layout of the page that suits the screen: the wide one on tablets and on any landscape screen,
/// the tall one on an upright phone.
class ForParentsController : public Component {
public:
    Ref<Object> CanvasVerticalIphone;
    Ref<Object> CanvasHorizontalIpad;

    void Describe(Fields& fields) override;

protected:
    void OnFirstFrame() override;
};

/// The tabs of a layout and their pages, the side menu that holds the tabs on a phone, and the way back to where
/// the page was opened from.
class ParentalPageMenu : public Component, public PointerClickHandler {
public:
    static constexpr float slideTime = 0.3f;
    static constexpr float darkLayerAlpha = 30.0f / 255;
    static constexpr float fadeTime = 0.2f;
    static constexpr float backFadeTime = 1;

    Ref<Object> menuShelf;
    Ref<Image> darkLayerButtonImage;
    Ref<Object> pageAboutUs, pageSettings, pageDownloads, pageHelpCenter, pageMoreApps;
    Ref<Object> buttonAboutUs, buttonSettings, buttonDownloads, buttonHelpCenter, buttonMoreApps;
    std::vector<Ref<Object>> menuObjects;
    std::vector<Ref<Object>> pageObjects;
    Ref<AudioSource> audioSource;
    Clip clickSound;
    /// The phone's button that opens the side menu, and the way back.
    Ref<Object> menuButton;
    Ref<Object> backButton;

    void SetActiveMenu(Object& tab, Object& page);
    void MenuItemsOff();
    void OnMenuItemPressed() { MenuItemsOff(); }
    void OnPointerClick(const PointerEvent& event) override;
    void OnMenuButtonPressed();
    Routine ShowShelfMenuForVerticalPhone();
    Routine HideShelfMenuForVerticalPhone(bool withAnimation);
    void OnButtonDarkLayerPressed();
    void ShowDarkLayerButton();
    void HideDarkLayerButton();
    void OnBackButtonPressed();

    void Describe(Fields& fields) override;

protected:
    void OnFirstFrame() override;

private:
    void PlayClick();
    static void SetLabelBold(Object& tab, bool bold);
};

}  // namespace tavo
