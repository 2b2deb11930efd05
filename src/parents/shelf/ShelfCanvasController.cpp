/*
 * Polls the shelf's shared state, slides the badge in once, and leads a tap through the parental
 * gate to the shelf scene. The first frame checks at once, then OnFrame repeats the check at
 * intervals until badgeShown is set. CheckForShelf reads and updates the static fields of
 * ShelfData and starts ShowShelf with the first app of the rotation. A tap goes through
 * OnShelfButtonPressed to the virtual ChangeSceneWithTransition, so a derived badge can act before
 * the scene changes.
 */
#include "parents/shelf/ShelfCanvasController.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "shell/buttons/InitializedPrefabs.h"
#include "shell/gate/ParentalGateMath.h"
#include "shell/sound/AudioManager.h"
#include "shell/sound/SoundsPlayerCustom.h"
#include "shell/transition/SceneTransition.h"
#include "shell/utils/Actions.h"
#include "shell/utils/DeviceInfo.h"

using namespace tavo;

void ShelfCanvasController::Describe(Fields& fields) {
    fields("shelfButtonRectTransform", shelfButtonRectTransform);
    fields("image", image);
    fields("badge", badge);
    fields("clickSound", clickSound);
    fields("badgeSound", badgeSound);
}

void ShelfCanvasController::OnFirstFrame() {
    instance = this;
    CheckForShelf();
    audioController = &AudioManager::controller();
    if (shelfButtonRectTransform) {
        if (Button* button = shelfButtonRectTransform->object().Get<Button>()) {
            button->onClick.Subscribe(*this, [this] { OnShelfButtonPressed(); });
        }
    }
    if (ShelfData::badgeSprite && badge) {
        badge->sprite = ShelfData::badgeSprite;
    }
}

void ShelfCanvasController::OnFrame() {
    if (badgeShown) {
        return;
    }
    // The timer starts at 3 seconds and falls by the length of the frame, so with frames of 0.5
    // seconds the sixth brings it to 0 and the seventh, at -0.5, resets it and runs the check.
    _timer -= Time::delta();
    if (_timer < 0) {
        _timer = checkInterval;
        CheckForShelf();
    }
}

void ShelfCanvasController::CheckForShelf() {
    if (!ShelfData::_instance) {
        return;
    }
    ShelfData::CheckToShowShelf();
    if (!ShelfData::canShowShelf) {
        return;
    }
    if (!ShelfData::badgeSprite) {
        // CheckToShowShelf has just set this flag. It goes back to false while the badge picture
        // is lacking, because ShelfData::OnFirstFrame starts no download once it is true.
        ShelfData::isAllShelfItemsDownloaded = false;
        return;
    }
    if (badge) {
        badge->sprite = ShelfData::badgeSprite;
    }
    badgeShown = true;
    if (shelfButtonRectTransform) {
        const float scale = DeviceInfo::IsIpad() ? tabletScale : phoneScale;
        shelfButtonRectTransform->object().SetScale(scale);
        // One own height below the resting place at {0, 0}: a height of 200 gives y = -200, from
        // where ShowShelf slides it up.
        shelfButtonRectTransform->SetAnchoredPosition({0, -shelfButtonRectTransform->size().y});
    }
    const std::vector<ShelfData::Item> shown = ShelfData::ShelfRotationLogic();
    if (!ShelfData::apps.empty() && !shown.empty()) {
        StartRoutine(ShowShelf(shown.front()));
    }
}

Routine ShelfCanvasController::ShowShelf(ShelfData::Item shelfItemInfo) {
    // The icon is named after the app, which the shelf host's pictures follow.
    const Sprite icon = Actions::LoadPNG(ShelfData::CacheFolder() / (shelfItemInfo->bundleId + "-icon.png"));
    if (!icon || !shelfButtonRectTransform) {
        co_return;
    }
    if (image) {
        image->sprite = icon;
    }
    co_await Wait(waitBeforeSlide);
    Object& button = shelfButtonRectTransform->object();
    AudioSource& source = button.GetOrAdd<AudioSource>();
    source.clip = badgeSound;
    source.Play();
    // A slide still running from HideShelf would pull against the new one.
    button.KillTweens();
    shelfButtonRectTransform->AnchoredMoveTo({0, 0}, slideTime).With(Ease::OutSine);
}

void ShelfCanvasController::HideShelf() {
    if (!shelfButtonRectTransform) {
        return;
    }
    shelfButtonRectTransform->object().KillTweens();
    const float height = badge ? badge->object().Require<UiRect>().size().y : shelfButtonRectTransform->size().y;
    shelfButtonRectTransform->AnchoredMoveTo({0, -height}, slideTime).With(Ease::OutSine);
}

void ShelfCanvasController::OnShelfButtonPressed() {
    if (audioController) {
        SoundsPlayerCustom::PlaySound(*audioController, clickSound, 1, false);
    }
    // Without a gate the tap only clicks and the scene stays.
    if (ParentalGateMath* gate = ParentalGateMath::instance()) {
        gate->ShowPopup([this] { ChangeSceneWithTransition(shelfSceneName); }, [this] { OnParentalGateFailed(); },
                        true);
    }
}

void ShelfCanvasController::ChangeSceneWithTransition(const std::string& sceneName) {
    StartRoutine(SceneTransition::_instance().LoadSceneAsyncWithTransition(sceneName, 1));
}

void CustomShelfBadgeController::ChangeSceneWithTransition(const std::string& sceneName) {
    if (InitializedPrefabs* prefabs = InitializedPrefabs::Instance(); prefabs && prefabs->uiButtonsControllers) {
        prefabs->uiButtonsControllers->EnableMenuButtons(false, true);
    }
    ShelfCanvasController::ChangeSceneWithTransition(sceneName);
}
