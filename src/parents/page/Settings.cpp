/*
 * Runs the settings for parents, the links in a rich text and a button that opens a store address.
 * The language list is built once from a template: a row's label holds the language as shown and
 * its object name holds the lower-case key, and a tap reads both back to switch the language. The
 * list and the main settings take turns on the screen through two handlers that mirror each other.
 * Links go from an id to an address and then to the platform, behind a lock that lasts for
 * lockTime.
 */
#include "parents/page/Settings.h"

#include "engine/ports/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "parents/page/PageWidgets.h"
#include "shell/bindings/BuildSettings.h"
#include "shell/bindings/MyNativeBindings.h"
#include "shell/localization/Localization.h"
#include "shell/sound/BackgroundMusic.h"

namespace tavo {
namespace {

/// The maker's reverse-domain prefix of the application identifier, as in "io.tavopell.".
constexpr std::size_t makerPrefixLength = 12;

// Works on its own copy, so the caller's string stays as it was. The characters pass as unsigned
// char because std::tolower is undefined for negative values.
std::string LowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The search goes on after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty: it would match at every position and
// the loop would never end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

/// The text of a row, which may be made while its list is hidden.
Text* TextOf(Object& row) {
    if (Text* text = row.Get<Text>()) {
        return text;
    }
    // The search goes depth first, and the first text found wins, so a row's language label has to
    // come before any other text in it.
    for (const auto& child : row.ownedChildren()) {
        if (Text* text = TextOf(*child)) {
            return text;
        }
    }
    return nullptr;
}

// Only the language name takes the colour; the word before it keeps the colour of the text itself.
std::string ChosenLabel(const std::string& language) { return "Language: <color=#ACA9BA>" + language + "</color>"; }

}  // namespace

// Each name serves three times: as the label of a row, as the value that a tapped label is checked
// against, and in lower case as the key for Localization::FindLanguage. "Portuguese-Brazil", for
// one, is looked up as "portuguese-brazil", so a new spelling here must be one that the lookup
// knows. The order here is the order of the rows on the screen.
SettingsController::SettingsController()
    : allLanguages{"Arabic",
                   "Bulgarian",
                   "Catalan",
                   "Czech",
                   "Danish",
                   "German",
                   "Greek",
                   "English",
                   "Spanish",
                   "Estonian",
                   "Finnish",
                   "Filipino",
                   "French",
                   "Hindi",
                   "Croatian",
                   "Hungarian",
                   "Indonesian",
                   "Italian",
                   "Hebrew",
                   "Japanese",
                   "Korean",
                   "Latvian",
                   "Malayalam",
                   "Norwegian",
                   "Dutch",
                   "Polish",
                   "Portuguese",
                   "Portuguese-Brazil",
                   "Romanian",
                   "Russian",
                   "Slovak",
                   "Serbian",
                   "Swedish",
                   "Turkish",
                   "Thai",
                   "Ukrainian",
                   "Vietnamese",
                   "Chinese-Traditional",
                   "Chinese-Simplified"} {}

void SettingsController::Describe(Fields& fields) {
    fields("bgMusicButtonSwitcher", bgMusicButtonSwitcher);
    fields("languageContent", languageContent);
    fields("textLanguagePrefab", textLanguagePrefab);
    fields("languageScrollView", languageScrollView);
    fields("mainSettingsScroll", mainSettingsScroll);
    fields("languageChosenText", languageChosenText);
    fields("languageButton", languageButton);
    fields("languageBackButton", languageBackButton);
    fields("notificationsButton", notificationsButton);
}

// A reference that is empty, or an object without a Button, is passed over, so a layout may leave
// out any of these buttons.
void SettingsController::OnClick(const Ref<Object>& button, void (SettingsController::*handler)()) {
    if (Button* clicked = button ? button->Get<Button>() : nullptr) {
        clicked->onClick.Subscribe(*this, [this, handler] { (this->*handler)(); });
    }
}

void SettingsController::OnFirstFrame() {
    ShowChosen(Localization::CurrentLanguage());
    float top = 0;
    // Without a container for the rows the loop runs over an empty list and makes none.
    for (const std::string& language : languageContent ? allLanguages : std::vector<std::string>()) {
        Object& row = textLanguagePrefab.Instantiate(languageContent.get());
        row.SetScale(1);
        // OnPointerClick hands this name to Localization::FindLanguage, so it must stay the
        // lower-case key.
        row.name = LowerCase(language);
        if (Text* label = TextOf(row)) {
            label->text = language;
        }
        if (UiRect* rect = row.Get<UiRect>()) {
            // Rows are stacked downwards from zero: with rows 80 high they lie at 0, -80 and -160.
            // A row without a UiRect takes no height.
            rect->SetAnchoredPosition({rect->anchoredPosition().x, -top});
            top += rect->size().y;
        }
    }
    // The column is as tall as its rows, so that all of them can be scrolled to.
    if (UiRect* column = languageContent ? languageContent->Get<UiRect>() : nullptr) {
        // The size delta changes by the gap between the rows' total and the present height. With a
        // delta of 20, a height of 500 and rows of 3000 in all, it becomes 20 + 3000 - 500 = 2520,
        // which is 2500 more.
        column->SetSizeDelta({column->sizeDelta().x, column->sizeDelta().y + top - column->size().y});
    }
    // The switch has turned over by the time that this hears of the tap.
    OnClick(bgMusicButtonSwitcher, &SettingsController::OnBackgroundControllerPressed);
    OnClick(languageButton, &SettingsController::OnChooseLangOptionChosen);
    OnClick(languageBackButton, &SettingsController::OnBackBtnPressed);
    OnClick(notificationsButton, &SettingsController::OpenSettings);
}

void SettingsController::ShowChosen(const std::string& language) {
    if (languageChosenText) {
        languageChosenText->text = ChosenLabel(language);
    }
}

void SettingsController::OnPointerClick(const PointerEvent& event) {
    // A row's label or background stands for the row.
    Object* row = event.hit.get();
    // Stops at the direct child of the container. A hit outside the container climbs past the root
    // and leaves no row.
    while (row && row->parent() != languageContent.get()) {
        row = row->parent();
    }
    const Text* label = row ? TextOf(*row) : nullptr;
    // The label must match a listed name exactly, so a child of the container that is not a
    // language row changes nothing.
    if (!label || std::ranges::find(allLanguages, label->text) == allLanguages.end()) {
        return;
    }
    if (const auto language = Localization::FindLanguage(row->name)) {
        Localization::SetCurrentLanguage(*language);
    }
    ShowChosen(label->text);
    // Choosing a language closes the list in the same way as the back button does.
    OnBackBtnPressed();
}

// Swaps the main settings for the language list; OnBackBtnPressed undoes exactly this. Each of the
// two is checked on its own, so one may be missing.
void SettingsController::OnChooseLangOptionChosen() {
    if (languageScrollView) {
        languageScrollView->SetActive(true);
    }
    if (mainSettingsScroll) {
        mainSettingsScroll->SetActive(false);
    }
}

void SettingsController::OnBackBtnPressed() {
    if (languageScrollView) {
        languageScrollView->SetActive(false);
    }
    if (mainSettingsScroll) {
        mainSettingsScroll->SetActive(true);
    }
}

void SettingsController::OnBackgroundControllerPressed() {
    if (const ButtonSwitcher* music = bgMusicButtonSwitcher ? bgMusicButtonSwitcher->Get<ButtonSwitcher>() : nullptr) {
        // The switch shows whether music plays and the call takes whether it is muted, hence the
        // negation: switched on passes false.
        BackgroundMusic::MuteBackgroundMusic(!music->isSwitcherOn);
    }
}

void SettingsController::OpenSettings() { MyNativeBindings::OpenNotificationIntent(); }

std::string LinkOpener::FirstLetterToUpper(std::string_view text) {
    std::string result(text);
    // An empty text has no first character to index, so it takes this branch, where the transform
    // has nothing to do.
    if (result.size() < 2) {
        std::ranges::transform(result, result.begin(),
                               [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    } else {
        result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
    }
    return result;
}

// An empty result means that the id is unknown, and OpenUrl then opens nothing.
std::string LinkOpener::AddressOf(std::string_view linkId) {
    if (linkId == "privacy") {
        return BuildSettings::webHost() + "/privacy-policy/";
    }
    if (linkId == "terms") {
        return BuildSettings::webHost() + "/terms-of-use";
    }
    if (linkId != "contact_us") {
        return {};
    }
    const std::string identifier = BuildSettings::identifier();
    // The length check keeps substr within the identifier, since a start past the end would throw.
    // The identifier is a named local because the view points into it. For
    // "io.tavopell.numbers.free" the cut leaves "numbers.free", which becomes "Numbers.free" and,
    // with the dots replaced, "Numbers free".
    std::string subject = FirstLetterToUpper(identifier.size() > makerPrefixLength
                                                 ? std::string_view(identifier).substr(makerPrefixLength)
                                                 : std::string_view());
    ReplaceAll(subject, ".", " ");
    // The mailbox text comes without its ending; any store kind but Amazon, including none, gets
    // ".com".
    const std::string domain = Platform::device().storeKind() == StoreKind::Amazon ? ".net" : ".com";
    std::string address = "mailto:" + BuildSettings::contactMailbox() + domain + "?subject=" + subject + " build " +
                          MyNativeBindings::GetBuildNumber() + " Feedback";
    // Has to run on the joined address, because the parts added after the app's name bring spaces
    // of their own: "Numbers free build 42 Feedback" becomes
    // "Numbers%20free%20build%2042%20Feedback".
    ReplaceAll(address, " ", "%20");
    return address;
}

void LinkOpener::OnPointerClick(const PointerEvent& event) {
    RichText* text = object().Get<RichText>();
    // A tap beside the links, or an object without a RichText, gives no link and starts nothing.
    if (const auto link = text ? text->LinkAt(event.worldPosition()) : std::nullopt) {
        StartRoutine(OpenUrl(*link));
    }
}

void LinkOpener::OnLinkPressed(const std::string& linkId) { StartRoutine(OpenUrl(linkId)); }

// The id is taken by value, since a routine can outlive the string of its caller, such as the
// local link in OnPointerClick.
Routine LinkOpener::OpenUrl(std::string linkId) {
    // A request that comes during the lock is dropped, not kept for later.
    if (!canOpenUrl) {
        co_return;
    }
    // Locked before the address is looked up, so an unknown id also holds the lock for the full
    // time.
    canOpenUrl = false;
    if (const std::string address = AddressOf(linkId); !address.empty()) {
        Platform::device().OpenUrl(address);
    }
    co_await Wait(lockTime);
    Log::Debug("CAN OPEN URL");
    canOpenUrl = true;
}

void OpenUrlByPlatform::Describe(Fields& fields) {
    fields("urlIOS", urlIOS);
    fields("urlAndroid", urlAndroid);
    fields("urlAmazon", urlAmazon);
}

void OpenUrlByPlatform::OnCreated() {
    if (Button* button = object().Get<Button>()) {
        button->onClick.Subscribe(*this, [this] { OnUrlButtonPressed(); });
    }
}

/// This build is for an Android store or for none; only an Amazon build opens the Amazon address.
void OpenUrlByPlatform::OnUrlButtonPressed() {
    const StoreKind store = Platform::device().storeKind();
    // All three branches are members, so the reference binds to one of them without a copy. Any
    // store kind other than the two named falls through to urlIOS.
    const std::string& address = store == StoreKind::Amazon       ? urlAmazon
                                 : store == StoreKind::GooglePlay ? urlAndroid
                                                                  : urlIOS;
    if (!address.empty()) {
        Platform::device().OpenUrl(address);
    }
}

}  // namespace tavo
