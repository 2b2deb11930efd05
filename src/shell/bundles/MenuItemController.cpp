/*
 * Takes a bundle from a button press to an open scene. DownloadContent() gives the downloader its
 * callbacks: progress drives the bar made in OnFirstFrame(), and completion starts a routine that
 * finishes filling the bar before it opens the bundle's first scene. LoadScene() starts no
 * download and works on whichever bundle is active.
 */
#include "shell/bundles/MenuItemController.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "shell/bundles/AssetBundleManager.h"
#include "shell/transition/SceneTransition.h"

namespace tavo::inline AppUtils {
namespace {

constexpr const char* smallIconsParent = "IconsMiniGames";
constexpr float smallBarScale = 0.5f;
/// Seconds that a bar takes to fill from empty when the download was quicker.
constexpr float fillTime = 5;
constexpr float fadeSeconds = 1;

std::string Lower(std::string text) {
    // tolower needs a value that fits an unsigned char, so a negative char from a non-ASCII byte
    // is converted first.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

void Open(const std::string& scene) {
    SceneTransition::_instance().LoadSceneWithTransition(scene, false, fadeSeconds, Color::Black());
}

}  // namespace

void MenuItemController::Describe(Fields& fields) {
    fields("nameOfDownloadingScene", nameOfDownloadingScene);
    fields("progresBarPrefab", progresBarPrefab);
}

void MenuItemController::OnFirstFrame() {
    Object& bar = progresBarPrefab.Instantiate(&object());
    const Object* parent = object().parent();
    bar.SetScale(parent && parent->name == smallIconsParent ? smallBarScale : 1);
    // Transparent until the first progress report sets alpha to 1.
    bar.Add<CanvasGroup>().alpha = 0;
    progresBar = &bar;
}

void MenuItemController::DownloadContent() {
    nameOfDownloadingScene = Lower(nameOfDownloadingScene);
    StartRoutine(AssetBundleManager::DownloadBundle(
        nameOfDownloadingScene, [this](float progress) { ShowProgress(progress); },
        [this](AssetBundle& bundle, bool wasCached) { StartRoutine(OnDownloadCompleted(&bundle, wasCached)); }, [] {}));
}

void MenuItemController::ShowProgress(float progress) {
    if (progresBar) {
        progresBar->Require<CanvasGroup>().alpha = 1;
        progresBar->Child("progress").Require<Image>().fillAmount = progress;
    }
}

Routine MenuItemController::OnDownloadCompleted(Ref<AssetBundle> bundle, bool wasCached) {
    if (progresBar && !wasCached) {
        Image& fill = progresBar->Child("progress").Require<Image>();
        // Fills the rest at the pace of a full bar: from 0.4 it takes (1 - 0.4) * 5 = 3 seconds,
        // and the scene opens only after that wait.
        const float time = (1 - fill.fillAmount) * fillTime;
        fill.FillTo(1, time);
        co_await Wait(time);
    }
    if (bundle) {
        const auto scenes = bundle->GetAllScenePaths();
        if (!scenes.empty()) {
            Open(scenes.front());
        }
    }
}

void MenuItemController::LoadScene(const std::string& nameOfScene) {
    const Ref<AssetBundle>& bundle = AssetBundleManager::activeAssetBundle;
    if (!bundle) {
        return;
    }
    const std::string wanted = Lower(nameOfScene);
    for (const std::string& scene : bundle->GetAllScenePaths()) {
        // Both sides are lowered, so "Count" matches "scenes/count1".
        if (Lower(scene).find(wanted) != std::string::npos) {
            Open(scene);
        }
    }
}

}  // namespace tavo::inline AppUtils
