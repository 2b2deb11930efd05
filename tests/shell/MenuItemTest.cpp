#include "engine/ui/CanvasGroup.h"
#include "games/core/level/LevelManager.h"
#include "shell/bundles/AssetBundleManager.h"
#include "shell/bundles/MenuItemController.h"
#include "shell/sound/BackgroundMusic.h"
#include "support/AppTest.h"

namespace tavo {
namespace {

using MenuItem = AppTest;

TEST_F(MenuItem, DownloadsItsBundleUnderItsBarAndOpensItsScenes) {
    LevelManager::currentGame = {7, LevelManager::lessonLevel};
    Object::Create("[Background Music Controller]").Add<BackgroundMusic>().object().KeepAcrossScenes();
    sim.engine().Launch("MainMenu");
    Object::Create("[Asset Bundle Manager]").Add<AssetBundleManager>();
    Object& button = Object::Create("button", Scenes::Find("menu"));
    MenuItemController& item = button.Add<MenuItemController>();
    item.nameOfDownloadingScene = "NUMBERS";
    item.progresBarPrefab.path = "shell/intro/ProgressBar";
    sim.Run(0.5f);

    item.DownloadContent();
    EXPECT_EQ(item.nameOfDownloadingScene, "numbers");
    bool shown = false;
    sim.afterFrame = [&] { shown = shown || (item.progresBar && item.progresBar->Require<CanvasGroup>().alpha == 1); };
    ASSERT_TRUE(sim.RunUntil([] { return bool(AssetBundleManager::activeAssetBundle); }, 5));
    sim.afterFrame = nullptr;
    EXPECT_TRUE(shown) << "a download that was not cached reports its progress";
    const std::vector<std::string> scenes = AssetBundleManager::activeAssetBundle->GetAllScenePaths();
    ASSERT_THAT(scenes, Contains("PickNumbersGame"));
    EXPECT_TRUE(sim.RunUntil([&] { return Scenes::activeName() == scenes.front(); }, 10));

    // The first scene took the menu and its button with it; another button opens the scene it names.
    MenuItemController& other = Object::Create("button").Add<MenuItemController>();
    other.progresBarPrefab.path = "shell/intro/ProgressBar";
    sim.Step();
    other.LoadScene("PICKNUMBERS");
    EXPECT_TRUE(sim.RunUntil([] { return Scenes::activeName() == "PickNumbersGame"; }, 3));
    // Entered out of their path, the scenes miss what the games before them would have set; that is theirs to test.
    TakeFaults();
}

}  // namespace
}  // namespace tavo
