#pragma once

#include "engine/scene/Template.h"
#include "shell/bundles/AssetBundle.h"

namespace tavo::inline AppUtils {

/// A button that downloads one bundle, with a progress bar of its own, and opens its first scene.
class MenuItemController : public Component {
public:
    /// The bundle; written in lower case when it is used.
    std::string nameOfDownloadingScene;
    Template progresBarPrefab;
    Ref<Object> progresBar;

    void DownloadContent();
    /// Opens each scene of the loaded bundle whose name contains this one, whatever its case.
    void LoadScene(const std::string& nameOfScene);

    void Describe(Fields& fields) override;

protected:
    void OnFirstFrame() override;

private:
    void ShowProgress(float progress);
    Routine OnDownloadCompleted(Ref<AssetBundle> bundle, bool wasCached);
};

}  // namespace tavo::inline AppUtils
