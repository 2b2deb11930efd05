#pragma once

#include "engine/scene/Template.h"
#include "shell/bundles/AssetBundle.h"
#include "shell/startup/InitialSettings.h"

namespace tavo {

/// The app's intro: once the animation has played, it fetches the content bundle under a progress bar, which shows
/// only while a download reports progress, and then fades into the next scene. A failed download leaves the intro on
/// its last frame.
class CustomIntroScene : public InitialSettings {
public:
    Ref<Skeleton> spineIntro;
    /// The canvas that the bar goes on.
    Ref<Object> CanvasGO;
    /// A bar with a child "progress" that carries the filled image.
    Template progresBarPrefab;
    Ref<Object> progresBar;

    void Describe(Fields& fields) override;

protected:
    void StartGame() override;
    Routine SetAnimation() override;

private:
    void OnEndSpineTrigger();
    void ShowProgress(float progress) const;
    void OnDownloadCompleted(AssetBundle& bundle, bool wasCached);
    Routine FadeToNextScene(bool wasCached) const;
};

}  // namespace tavo
