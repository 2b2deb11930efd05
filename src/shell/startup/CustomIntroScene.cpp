/*
 * Plays the intro, then downloads a bundle and hands over to the next scene. Its SetAnimation
 * replaces the base one, so the end of the animation leads to the download instead of straight to
 * the fade. The download reports through callbacks: progress moves the bar made in StartGame, and
 * completion starts the closing routine, which first lets an unfinished bar fill up.
 */
#include "shell/startup/CustomIntroScene.h"

#include "engine/loop/Prefetch.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "shell/bundles/AssetBundleManager.h"
#include "shell/transition/SceneTransition.h"

namespace tavo {
namespace {

constexpr float fadeSeconds = 1;
/// How long the bar would take to fill from empty once the bundle is in; a child sees it full before the fade.
constexpr float fillSeconds = 0.5f;

}  // namespace

void CustomIntroScene::Describe(Fields& fields) {
    InitialSettings::Describe(fields);
    fields("CanvasGO", CanvasGO);
    fields("progresBarPrefab", progresBarPrefab);
}

void CustomIntroScene::StartGame() {
    progresBar = &progresBarPrefab.Instantiate(CanvasGO.get());
    progresBar->SetScale(1);
    // Hidden until ShowProgress sets the alpha to 1, so that the bar does not show during the
    // animation.
    progresBar->Add<CanvasGroup>().alpha = 0;
}

Routine CustomIntroScene::SetAnimation() {
    spineIntro = StartIntro([this] { OnEndSpineTrigger(); });
    co_await NextFrame();
    PrefetchNextScene();
}

void CustomIntroScene::OnEndSpineTrigger() {
    StartRoutine(AssetBundleManager::DownloadBundle(
        BundlesController::productName(), [this](float progress) { ShowProgress(progress); },
        [this](AssetBundle& bundle, bool wasCached) { OnDownloadCompleted(bundle, wasCached); },
        [] { Log::Debug("Download failed"); }));
}

void CustomIntroScene::ShowProgress(float progress) const {
    progresBar->Require<CanvasGroup>().alpha = 1;
    progresBar->Child("progress").Require<Image>().fillAmount = progress;
}

void CustomIntroScene::OnDownloadCompleted(AssetBundle& /*bundle*/, bool wasCached) {
    StartRoutine(FadeToNextScene(wasCached));
}

Routine CustomIntroScene::FadeToNextScene(bool wasCached) const {
    // Again, for whatever of it the bundle brought.
    PrefetchNextScene();
    if (!wasCached) {
        Image& fill = progresBar->Child("progress").Require<Image>();
        // The time shrinks with what is left to fill: a bar at 0.6 takes (1 - 0.6) * 0.5 = 0.2
        // seconds, and a full one takes none.
        const float rest = (1 - fill.fillAmount) * fillSeconds;
        fill.FillTo(1, rest);
        co_await Wait(rest);
    }
    co_await SceneTransition::_instance().LoadSceneAsyncWithTransition(sceneToLoad, fadeSeconds);
}

}  // namespace tavo
