#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Template.h"
#include "engine/ui/RichText.h"

namespace tavo {

/// The settings for parents: the language of the interface, chosen from a list of 39, the music, and the system's
/// screen of this app's notifications.
class SettingsController : public Component, public PointerClickHandler {
public:
    Ref<Object> bgMusicButtonSwitcher;
    Ref<Object> languageContent;
    Template textLanguagePrefab;
    Ref<Object> languageScrollView;
    Ref<Object> mainSettingsScroll;
    Ref<RichText> languageChosenText;
    std::vector<std::string> allLanguages;
    /// The buttons that open the language list, close it, and open the system's notification settings.
    Ref<Object> languageButton;
    Ref<Object> languageBackButton;
    Ref<Object> notificationsButton;

    SettingsController();

    /// A tap on a row of the language list.
    void OnPointerClick(const PointerEvent& event) override;
    void OnChooseLangOptionChosen();
    void OnBackBtnPressed();
    void OnBackgroundControllerPressed();
    void OpenSettings();

    void Describe(Fields& fields) override;

protected:
    void OnFirstFrame() override;

private:
    void ShowChosen(const std::string& language);
    void OnClick(const Ref<Object>& button, void (SettingsController::*handler)());
};

/// Opens the links of its rich text: the privacy policy, the terms of use and a letter to the maker. After each
/// opening it takes no other for a second, so that a double tap opens one page.
class LinkOpener : public Component, public PointerClickHandler {
public:
    static constexpr float lockTime = 1;

    bool canOpenUrl = true;

    void OnPointerClick(const PointerEvent& event) override;
    void OnLinkPressed(const std::string& linkId);
    Routine OpenUrl(std::string linkId);

    /// The address that a link id opens; none for an id that is not one of the three.
    static std::string AddressOf(std::string_view linkId);
    static std::string FirstLetterToUpper(std::string_view text);
};

/// A button that opens the address of the store that the build is for.
class OpenUrlByPlatform : public Component {
public:
    std::string urlIOS;
    std::string urlAndroid;
    std::string urlAmazon;

    void OnUrlButtonPressed();
    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;
};

}  // namespace tavo
