/*
 * Slides a question dialog up from below the screen and back, while a blackout image fades with it
 * and holds off touches. The back key, the decline button and a scene load put it away, and
 * accepting quits the app. The state flags change when the fade completes, so the fade's callbacks
 * decide which calls are taken.
 */
#include "shell/quit/QuitGamePopup.h"

#include "engine/ports/Platform.h"
#include "engine/scene/Scenes.h"
#include "shell/backkey/EscapeButtonClickHandler.h"
#include "shell/utils/ScreenUtils.h"

namespace tavo::inline Tavopell::inline app_utils::inline QuitGameScreen {
namespace {

constexpr float canvasHeight = 1080;
constexpr float hiddenDepth = 1.2f;  // screens below the middle
constexpr float dimmed = 0.5f;

}  // namespace

void QuitGamePopup::Describe(Fields& fields) {
    fields("acceptButton", acceptButton);
    fields("declineButton", declineButton);
    fields("blackout", blackout);
}

void QuitGamePopup::OnCreated() {
    if (!_instance) {
        _instance = this;
    }
    acceptButton->onClick.Subscribe(*this, [this] { OnAcceptClick(); });
    declineButton->onClick.Subscribe(*this, [this] { HidePopup(); });
}

void QuitGamePopup::OnFirstFrame() {
    // The subscription stays while the dialog is hidden, when HidePopup returns at once.
    EscapeButtonClickHandler::Subscribe(*this, [this] { HidePopup(); });
    // The question is about the screen that it was asked over: the back key can ask it as the menu hands over to a
    // game, and it must not stay over the game.
    Scenes::Get().loaded.Subscribe(*this, [this](const std::string& scene) {
        // A load of a scene that is not the active one leaves the question up.
        if (scene == Scenes::activeName()) {
            PutAway();
        }
    });
    PutAway();
}

void QuitGamePopup::PutAway() {
    // Dialog and blackout have separate tweens, and one left running would go on moving or fading
    // after the reset. The flags are set last, so they end as hidden from any state.
    object().KillTweens();
    Tweens::Kill(*blackout);
    dialog().SetAnchoredPosition({dialog().anchoredPosition().x, hiddenY()});
    blackout->color.a = 0;
    blackout->takesTouches = false;
    _shown = false;
    animactiv = false;
}

// With a UI height of 1080 this gives -1296.
float QuitGamePopup::hiddenY() const { return -hiddenDepth * ScreenUtils::ScreenSizeUI(canvasHeight).y; }

void QuitGamePopup::ShowPopup() {
    if (_shown) {
        return;
    }
    animactiv = true;
    dialog().AnchoredMoveYTo(0, 0.5f).With(Ease::OutBack);
    // Touches are caught from the start of the rise, but let through from the start of the
    // sinking, before the dimming has gone.
    blackout->takesTouches = true;
    blackout->FadeTo(dimmed, 0.5f).OnComplete(*this, [this] {
        _shown = true;
        animactiv = false;
    });
}

void QuitGamePopup::HidePopup() {
    // Still false during the rise, so a call in that half second does nothing.
    if (!_shown) {
        return;
    }
    animactiv = true;
    dialog().AnchoredMoveYTo(hiddenY(), 0.5f).With(Ease::InBack);
    blackout->takesTouches = false;
    blackout->FadeTo(0, 0.5f).OnComplete(*this, [this] {
        _shown = false;
        animactiv = false;
    });
}

void QuitGamePopup::OnAcceptClick() { Platform::device().Quit(); }

}  // namespace tavo::inline Tavopell::inline app_utils::inline QuitGameScreen
