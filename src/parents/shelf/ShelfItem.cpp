/*
 * Fills one shelf entry from an app's record and answers its button. SetItemInfo copies the
 * identifier and address, asks whether the app is installed and labels the button to match; a tap
 * then acts on that stored answer. The tap handler is subscribed on creation, while title and
 * description get their font on the first frame.
 */
#include "parents/shelf/ShelfItem.h"

#include "engine/ports/Platform.h"
#include "engine/ui/Button.h"
#include "parents/shelf/ShelfLocals.h"
#include "shell/bindings/MyNativeBindings.h"
#include "shell/localization/Localization.h"

namespace tavo::inline AppUtils::inline Shelf {

void ShelfItem::Describe(Fields& fields) {
    fields("icon", icon);
    fields("title", title);
    fields("description", description);
    fields("featuredText", featuredText);
    fields("getNowButton", getNowButton);
    fields("clickSound", clickSound);
    fields("usedFontForThai", usedFontForThai);
    fields("usedFontForAll", usedFontForAll);
}

// Tests the language's name, not its code. The reference points into this item and is valid only
// as long as the item lives.
const std::string& ShelfItem::currentlyUsedFont() const {
    return Localization::CurrentLanguage() == "Thai" ? usedFontForThai : usedFontForAll;
}

void ShelfItem::OnCreated() {
    if (getNowButton) {
        if (Button* button = getNowButton->Get<Button>()) {
            button->onClick.Subscribe(*this, [this] { OnGetNowButtonPressed(); });
        }
    }
}

void ShelfItem::OnFirstFrame() {
    for (const Ref<Text>& text : {title, description}) {
        if (text) {
            text->style.font = currentlyUsedFont();
        }
    }
    audioSource = &object().GetOrAdd<AudioSource>();
}

Text* ShelfItem::ButtonText() const {
    if (!getNowButton) {
        return nullptr;
    }
    Object* label = getNowButton->Find("Text");
    return label ? label->Get<Text>() : nullptr;
}

void ShelfItem::SetItemInfo(const Sprite& sprite, const ShelfData::ShelfItemInfo& app) {
    bundleId = app.bundleId;
    url = app.url;
    if (icon) {
        icon->sprite = sprite;
    }
    if (title) {
        title->text = app.title;
    }
    if (description) {
        description->text = app.description;
    }
    // The featured text and the button label get their font here, not in OnFirstFrame.
    if (featuredText) {
        featuredText->style.font = currentlyUsedFont();
        featuredText->text = ShelfLocals::GetDefaultLanguageFeatured();
    }
    Log::Debug("ITEM FONT CHANGED TO: {}", currentlyUsedFont());
    Text* label = ButtonText();
    if (label) {
        label->style.font = currentlyUsedFont();
    }
    // Kept for the tap, so the label and the action agree even if the app is installed or removed
    // in between.
    canOpenApp = MyNativeBindings::CanOpenApplication(bundleId);
    if (label) {
        label->text = canOpenApp ? ShelfLocals::GetDefaultLanguageOpen() : ShelfLocals::GetDefaultLanguageGetNow();
    }
    Log::Debug("CanOpenApplication with bundle IS {}installed: {}", canOpenApp ? "" : "NOT ", bundleId);
}

void ShelfItem::OnGetNowButtonPressed() {
    Log::Debug("OnGetNowButtonPressed()");
    // The handler is subscribed in OnCreated, so a tap may come before OnFirstFrame sets the
    // source.
    if (!audioSource) {
        audioSource = &object().GetOrAdd<AudioSource>();
    }
    audioSource->clip = clickSound;
    audioSource->Play();
    StartRoutine(DisableButton());
    // The identifier goes into a link or a launch only when it is one.
    if (!ShelfData::IsApplicationIdentifier(bundleId)) {
        return;
    }
    if (canOpenApp) {
        ShelfData::OnNotInstalledAppHasOpened(bundleId);
        Platform::device().LaunchApplication(bundleId);
    } else if (!url.empty()) {
        // The url only decides whether there is a store page; the link itself is built from the
        // checked identifier.
        ShelfData::OnNotInstalledAppHasOpened(bundleId);
        Platform::device().OpenUrl(storeLink + bundleId);
    }
}

Routine ShelfItem::DisableButton() {
    Image* face = getNowButton ? getNowButton->Get<Image>() : nullptr;
    if (!face) {
        co_return;
    }
    // Touches are turned off on the button's image, so a button without one has no lock.
    face->takesTouches = false;
    co_await Wait(tapLock);
    face->takesTouches = true;
}

}  // namespace tavo::inline AppUtils::inline Shelf
