/*
 * Runs the page for parents: one component picks between two layouts on its first frame, the other
 * drives the tabs, their pages, the side menu and the way back. Tabs and pages are paired by index
 * in menuObjects and pageObjects, which the first frame fills before anything highlights or
 * searches them. Taps come in by two paths: button subscriptions made on the first frame, and
 * OnPointerClick, which climbs from the object that was hit to find a tab. The side menu moves in
 * routines that turn input dispatch off for the slide and on again after it.
 */
#include "parents/page/ParentalPage.h"

#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/backkey/EscapeButtonClickHandler.h"
#include "shell/transition/SceneTransition.h"
#include "shell/utils/Actions.h"
#include "shell/utils/DeviceInfo.h"

namespace tavo {

void ForParentsController::Describe(Fields& fields) {
    fields("CanvasVerticalIphone", CanvasVerticalIphone);
    fields("CanvasHorizontalIpad", CanvasHorizontalIpad);
}

void ForParentsController::OnFirstFrame() {
    // Both layouts go off first, so whatever state the scene gives them, only the chosen one ends
    // up active.
    for (const Ref<Object>& layout : {CanvasVerticalIphone, CanvasHorizontalIpad}) {
        if (layout) {
            layout->SetActive(false);
        }
    }
    // Either condition is enough for the wide layout, so an iPad held upright gets it too.
    const Ref<Object>& chosen =
        DeviceInfo::IsIpad() || DeviceInfo::IsDeviceLandscape() ? CanvasHorizontalIpad : CanvasVerticalIphone;
    if (chosen) {
        chosen->SetActive(true);
    }
}

void ParentalPageMenu::Describe(Fields& fields) {
    fields("menuShelf", menuShelf);
    fields("darkLayerButtonImage", darkLayerButtonImage);
    fields("pageAboutUs", pageAboutUs);
    fields("pageSettings", pageSettings);
    fields("pageDownloads", pageDownloads);
    fields("pageHelpCenter", pageHelpCenter);
    fields("pageMoreApps", pageMoreApps);
    fields("buttonAboutUs", buttonAboutUs);
    fields("buttonSettings", buttonSettings);
    fields("buttonDownloads", buttonDownloads);
    fields("buttonHelpCenter", buttonHelpCenter);
    fields("buttonMoreApps", buttonMoreApps);
    fields("clickSound", clickSound);
    fields("menuButton", menuButton);
    fields("backButton", backButton);
}

void ParentalPageMenu::OnFirstFrame() {
    audioSource = &object().GetOrAdd<AudioSource>();
    // Without animation the routine sets the hidden position and ends with no wait, leaving input
    // dispatch alone.
    if (menuShelf) {
        StartRoutine(HideShelfMenuForVerticalPhone(false));
    }
    // The two lists must keep the same order, because OnPointerClick opens pageObjects[i] for a
    // tap on menuObjects[i].
    menuObjects = {buttonAboutUs, buttonSettings, buttonHelpCenter};
    pageObjects = {pageAboutUs, pageSettings, pageHelpCenter};
    // These tabs and pages are also left out of both lists, so SetActiveMenu can't switch them on
    // again.
    for (const Ref<Object>& unused : {buttonDownloads, buttonMoreApps, pageDownloads, pageMoreApps}) {
        if (unused) {
            unused->SetActive(false);
        }
    }
    MenuItemsOff();
    if (buttonAboutUs && pageAboutUs) {
        SetActiveMenu(*buttonAboutUs, *pageAboutUs);
        SetLabelBold(*buttonAboutUs, true);
    }
    EscapeButtonClickHandler::Subscribe(*this, [this] { OnBackButtonPressed(); });
    const auto onClick = [this](const Ref<Object>& button, auto handler) {
        if (Button* clicked = button ? button->Get<Button>() : nullptr) {
            clicked->onClick.Subscribe(*this, [this, handler] { (this->*handler)(); });
        }
    };
    onClick(menuButton, &ParentalPageMenu::OnMenuButtonPressed);
    onClick(backButton, &ParentalPageMenu::OnBackButtonPressed);
    // The layer is held as an Image, so its object is taken here; without a layer the empty
    // reference makes onClick do nothing.
    onClick(darkLayerButtonImage ? Ref<Object>(&darkLayerButtonImage->object()) : Ref<Object>(),
            &ParentalPageMenu::OnButtonDarkLayerPressed);
}

void ParentalPageMenu::SetLabelBold(Object& tab, bool bold) {
    if (Object* label = tab.Find("Text")) {
        label->Require<Text>().style.bold = bold;
    }
}

void ParentalPageMenu::MenuItemsOff() {
    for (const Ref<Object>& tab : menuObjects) {
        if (tab) {
            SetLabelBold(*tab, false);
        }
    }
}

void ParentalPageMenu::SetActiveMenu(Object& tab, Object& page) {
    for (const Ref<Object>& each : menuObjects) {
        if (each) {
            // Tabs are compared by address, so this sets one label bold and clears the others in
            // one pass.
            SetLabelBold(*each, each.get() == &tab);
        }
    }
    for (const Ref<Object>& each : pageObjects) {
        if (!each) {
            continue;
        }
        const bool chosen = each.get() == &page;
        each->SetActive(chosen);
        if (chosen && each->parent()) {
            // Makes the page the last of its siblings: under a parent with five children it moves
            // to index 4.
            each->SetSiblingIndex(each->parent()->childCount() - 1);
        }
    }
}

void ParentalPageMenu::PlayClick() {
    if (audioSource && clickSound) {
        audioSource->clip = clickSound;
        audioSource->Play();
    }
}

void ParentalPageMenu::OnPointerClick(const PointerEvent& event) {
    // The shelf slides away for any tap that reaches this handler, even one that hits no tab.
    if (menuShelf) {
        StartRoutine(HideShelfMenuForVerticalPhone(true));
    }
    for (std::size_t i = 0; i < menuObjects.size() && i < pageObjects.size(); ++i) {
        const Ref<Object>& tab = menuObjects[i];
        // A tap on a tab's label or picture is a tap on the tab.
        for (const Object* hit = event.hit.get(); hit && tab; hit = hit->parent()) {
            if (hit == tab.get()) {
                PlayClick();
                SetActiveMenu(*tab, *pageObjects[i]);
                return;
            }
            // The climb ends at this component's own object. The comparison with the tab comes
            // first, so a tab is still matched before the stop.
            if (hit == &object()) {
                break;
            }
        }
    }
}

void ParentalPageMenu::OnMenuButtonPressed() { StartRoutine(ShowShelfMenuForVerticalPhone()); }

Routine ParentalPageMenu::ShowShelfMenuForVerticalPhone() {
    PlayClick();
    ShowDarkLayerButton();
    // Taps are off while the shelf moves, so none can start the opposite slide halfway. A routine
    // that turns dispatch off has to reach the line that turns it on again.
    Input::SetDispatchEnabled(false);
    if (UiRect* shelf = menuShelf ? menuShelf->Get<UiRect>() : nullptr) {
        shelf->AnchoredMoveTo({}, slideTime);
    }
    co_await Wait(slideTime);
    Input::SetDispatchEnabled(true);
}

Routine ParentalPageMenu::HideShelfMenuForVerticalPhone(bool withAnimation) {
    UiRect* shelf = menuShelf ? menuShelf->Get<UiRect>() : nullptr;
    if (!shelf) {
        co_return;
    }
    // Hidden means one shelf width to the left of the open position at zero: a shelf 400 wide goes
    // to x = -400.
    const Vec2 hidden{-shelf->size().x, 0};
    HideDarkLayerButton();
    if (!withAnimation) {
        shelf->SetAnchoredPosition(hidden);
        co_return;
    }
    Input::SetDispatchEnabled(false);
    shelf->AnchoredMoveTo(hidden, slideTime);
    co_await Wait(slideTime);
    Input::SetDispatchEnabled(true);
}

void ParentalPageMenu::OnButtonDarkLayerPressed() {
    PlayClick();
    // Needed besides the call inside the routine, which returns before hiding the layer when there
    // is no shelf.
    HideDarkLayerButton();
    StartRoutine(HideShelfMenuForVerticalPhone(true));
}

void ParentalPageMenu::ShowDarkLayerButton() {
    if (darkLayerButtonImage) {
        StartRoutine(Actions::FadeOverTime(darkLayerButtonImage, darkLayerAlpha, fadeTime));
        // The layer catches taps from the start of the fade; HideDarkLayerButton likewise lets
        // them through at once, while the layer is still fading.
        darkLayerButtonImage->takesTouches = true;
    }
}

void ParentalPageMenu::HideDarkLayerButton() {
    if (darkLayerButtonImage) {
        StartRoutine(Actions::FadeOverTime(darkLayerButtonImage, 0, fadeTime));
        darkLayerButtonImage->takesTouches = false;
    }
}

void ParentalPageMenu::OnBackButtonPressed() {
    PlayClick();
    SceneTransition& transition = SceneTransition::_instance();
    // The routine is started on the transition, not on this component, which belongs to the page
    // being left.
    transition.StartRoutine(transition.LoadSceneAsyncWithTransition(transition.previouSceneName, backFadeTime));
}

}  // namespace tavo
