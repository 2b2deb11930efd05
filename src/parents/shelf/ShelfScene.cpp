/*
 * Fills the two places that show the shelf, the shelf scene and the parents' page, with banners
 * and icons read from the cache. ShelfSceneController picks the design by device, and ShelfScene
 * then picks its banner, item template and grid by the name of the canvas above it. ShelfScene
 * shows the list that ShelfData holds already, while ShelfForParents runs the rotation itself.
 * Both keep their own copy of the list and, on closing, report its first app to ShelfData, which
 * moves the scores that the next rotation sorts by.
 */
#include "parents/shelf/ShelfScene.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/UiRect.h"
#include "shell/backkey/EscapeButtonClickHandler.h"
#include "shell/bindings/MyNativeBindings.h"
#include "shell/transition/SceneTransition.h"
#include "shell/utils/Actions.h"
#include "shell/utils/DeviceInfo.h"

namespace tavo::inline AppUtils::inline Shelf {
namespace {

constexpr float closeTime = 1;
constexpr float landscapeTabletHeight = 1200;

struct GridSettings {
    int columns;
    Vec2 cellSize;
    Vec2 spacing;
    float paddingLeft;
};
// Widths add up from the left padding: 25 + 507 + 24 + 507 = 1063 for the two tablet columns, and
// 80 + 920 = 1000 for the single phone column. A change to a cell or a gap shifts these sums.
constexpr GridSettings tabletGrid{2, {507, 210}, {24, 13}, 25};
constexpr GridSettings uprightPhoneGrid{1, {920, 338}, {24, 40}, 80};

void Apply(Object& container, const GridSettings& settings) {
    GridLayout& grid = container.GetOrAdd<GridLayout>();
    grid.columns = settings.columns;
    grid.cellSize = settings.cellSize;
    grid.spacing = settings.spacing;
    grid.paddingLeft = settings.paddingLeft;
    grid.paddingTop = 0;
}

// An unset reference is skipped, so callers can pass objects that a scene does not have.
void SetActive(const Ref<Object>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace

// Only the big banner uses the banner picture; other kinds use the icon. A name with a slash or
// backslash, such as "a/b.png", gives no picture, as does an empty one, so callers must test the
// result.
Sprite ShelfPicture(const ShelfData::ShelfItemInfo& app, ShelfItem::ItemType type) {
    const std::string& name = type == ShelfItem::ItemType::BigBanner ? app.banner : app.icon;
    // The names come from the shelf host, and were checked to stay inside the cache when they were fetched.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name == "..") {
        return nullptr;
    }
    return Actions::LoadPNG(ShelfData::CacheFolder() / name);
}

void ShelfSceneController::Describe(Fields& fields) {
    fields("iphoneLandscapeDesign", iphoneLandscapeDesign);
    fields("notIphoneLandscapeDesign", notIphoneLandscapeDesign);
}

void ShelfSceneController::OnFirstFrame() {
    // An iPad counts as the other design however it is held; of the remaining devices, only one
    // held sideways gets the wide design.
    const bool other = DeviceInfo::IsIpad() || !DeviceInfo::IsDeviceLandscape();
    SetActive(iphoneLandscapeDesign, !other);
    SetActive(notIphoneLandscapeDesign, other);
    // The tall design is as wide as its column on an upright screen; on a tablet held sideways it keeps its height,
    // so that the grid below the featured app shows more than one row.
    Canvas* canvas = notIphoneLandscapeDesign ? notIphoneLandscapeDesign->Get<Canvas>() : nullptr;
    // Both conditions together are met only by an iPad held sideways, since any other device in
    // landscape has the wide design.
    if (other && canvas && DeviceInfo::IsDeviceLandscape()) {
        canvas->SetScaler({canvas->referenceResolution().x, landscapeTabletHeight}, 1);
    }
}

void ShelfScene::Describe(Fields& fields) {
    fields("smallAppPrefab", smallAppPrefab);
    fields("bigAppPrefab", bigAppPrefab);
    fields("bigBannerIpad", bigBannerIpad);
    fields("bigBannerIphone", bigBannerIphone);
    fields("allGames", allGames);
    fields("closeBtn", closeBtn);
    fields("clickSound", clickSound);
}

void ShelfScene::OnFirstFrame() {
    counter = 0;
    // A copy of the list, so the app reported on closing is the one shown as the banner, even if a
    // rotation replaces ShelfData::apps meanwhile.
    shelfItems = ShelfData::apps;
    _audioSource = &object().GetOrAdd<AudioSource>();
    // Without a parent the name is empty and no branch below matches: bigBanner and _shelfItem
    // stay unset, and the loading code then shows no entries.
    const std::string& canvas = object().parent() ? object().parent()->name : std::string();
    if (canvas == phoneLandscapeCanvas) {
        bigBanner = bigBannerIphone;
        SetActive(bigBanner, true);
        _shelfItem = &smallAppPrefab;
    } else if (canvas == otherCanvas && (DeviceInfo::IsIpad() || DeviceInfo::IsDeviceLandscape())) {
        bigBanner = bigBannerIpad;
        SetActive(bigBanner, true);
        SetActive(bigBannerIphone, false);
        _shelfItem = &smallAppPrefab;
        if (allGames) {
            Apply(*allGames, tabletGrid);
        }
    } else if (canvas == otherCanvas) {
        if (UiRect* close = closeBtn ? closeBtn->Get<UiRect>() : nullptr) {
            // Adds the button's current size to its size delta, so it grows by its own size: a
            // delta of 60 with a size of 60 becomes 120.
            close->SetSizeDelta(close->sizeDelta() + close->size());
        }
        bigBanner = bigBannerIphone;
        SetActive(bigBanner, true);
        SetActive(bigBannerIpad, false);
        // The upright phone has one wide column, so it takes the big item template that goes with
        // uprightPhoneGrid.
        _shelfItem = &bigAppPrefab;
        if (allGames) {
            Apply(*allGames, uprightPhoneGrid);
        }
    }
    if (closeBtn) {
        if (Button* button = closeBtn->Get<Button>()) {
            button->onClick.Subscribe(*this, [this] { OnCloseButtonPresses(); });
        }
    }
    // Must come after the branches above, because it reads bigBanner and _shelfItem and puts items
    // into the grid they set up.
    LoadAllShelfItems();
    EscapeButtonClickHandler::Subscribe(*this, [this] { OnCloseButtonPresses(); });
}

void ShelfScene::LoadAllShelfItems() {
    Log::Debug("shelfItems.count: {}", shelfItems.size());
    for (std::size_t i = 0; i < shelfItems.size(); ++i) {
        // The first app becomes the banner even when it is installed. The rotated list also holds
        // installed apps, so each later one is asked about again here, which also leaves out an
        // app installed since the rotation.
        if (i == 0) {
            LoadImageAndSetupWithTexture(shelfItems[i], ShelfItem::ItemType::BigBanner);
        } else if (!MyNativeBindings::CanOpenApplication(shelfItems[i]->bundleId)) {
            LoadImageAndSetupWithTexture(shelfItems[i], ShelfItem::ItemType::SmallBanner);
        }
    }
}

void ShelfScene::LoadImageAndSetupWithTexture(const ShelfData::Item& app, ShelfItem::ItemType type) {
    // Counts the entries tried, including those whose picture cannot be read.
    ++counter;
    const Sprite picture = ShelfPicture(*app, type);
    if (!picture) {
        return;
    }
    if (type == ShelfItem::ItemType::SmallBanner) {
        if (!_shelfItem || !allGames) {
            return;
        }
        // Small items are created from the template, one for each app, whereas the banner further
        // down is an object of the scene that is filled in place.
        ShelfItem& item = _shelfItem->Instantiate(allGames.get()).Require<ShelfItem>();
        item.SetItemInfo(picture, *app);
        item.itemType = type;
    } else if (ShelfItem* item = bigBanner ? bigBanner->Get<ShelfItem>() : nullptr) {
        item->SetItemInfo(picture, *app);
        item->itemType = type;
    }
}

void ShelfScene::OnCloseButtonPresses() {
    // The check is needed because front() on an empty list is undefined. The scores are moved
    // before the scene changes.
    if (!shelfItems.empty()) {
        ShelfData::OnCloseForParents(shelfItems.front()->bundleId);
    }
    if (_audioSource) {
        _audioSource->clip = clickSound;
        _audioSource->Play();
    }
    // With a transition object in the scene the way back is animated over closeTime; otherwise the
    // scene is loaded directly. Either way its name comes from SceneTransition.
    if (Scenes::Find(SceneTransition::objectName)) {
        SceneTransition& transition = SceneTransition::_instance();
        transition.LoadSceneWithTransition(transition.previouSceneName, false, closeTime);
    } else {
        Scenes::Load(SceneTransition::_instance().previouSceneName);
    }
}

void ShelfForParents::Describe(Fields& fields) {
    fields("smallBannerPrefab", smallBannerPrefab);
    fields("bigBannerPrefab", bigBannerPrefab);
    fields("allGames", allGames);
    fields("loadingLayer", loadingLayer);
}

void ShelfForParents::OnFirstFrame() {
    SetActive(loadingLayer, false);
    // The rotation also refreshes the stored install states and scores. It drops this app itself
    // and those not offered in the store country, so the list can be empty although ShelfData has
    // entries.
    shelfItems = ShelfData::ShelfRotationLogic();
    if (!shelfItems.empty()) {
        LoadAllShelfItems();
    } else if (Object* data = Scenes::Find("ShelfData")) {
        if (ShelfData* shelf = data->Get<ShelfData>()) {
            StartRoutine(shelf->DownloadMetaJson(ShelfData::GetShelfUrl("")));
        }
    }
}

void ShelfForParents::LoadAllShelfItems() {
    for (std::size_t i = 0; i < shelfItems.size(); ++i) {
        if (i == 0) {
            StartRoutine(LoadImageAndSetup(shelfItems[i], ShelfItem::ItemType::BigBanner));
        } else {
            LoadImageAndSetupWithTexture(shelfItems[i], ShelfItem::ItemType::SmallBanner);
        }
    }
}

void ShelfForParents::LoadImageAndSetupWithTexture(const ShelfData::Item& app, ShelfItem::ItemType type) {
    ++counter;
    const Sprite picture = ShelfPicture(*app, type);
    Log::Debug("{}", picture ? "TEXTURE LOADED" : "TEXTURE NOT FOUND");
    if (!picture) {
        return;
    }
    ShelfItem* item = nullptr;
    if (type == ShelfItem::ItemType::SmallBanner && allGames) {
        item = &smallBannerPrefab.Instantiate(allGames.get()).Require<ShelfItem>();
    } else if (type == ShelfItem::ItemType::BigBanner && bigBannerPrefab) {
        // Not instantiated, despite its name: the ShelfItem on this object is filled in place.
        item = bigBannerPrefab->Get<ShelfItem>();
    }
    if (item) {
        item->SetItemInfo(picture, *app);
        item->itemType = type;
    }
}

// app is taken by value because the routine goes on after a frame; a reference into shelfItems
// could dangle if the list changed by then.
Routine ShelfForParents::LoadImageAndSetup(ShelfData::Item app, ShelfItem::ItemType type) {
    // Taken before the wait, so entries that raise the counter meanwhile do not alter this one's
    // place.
    const int position = counter++;
    const Sprite picture = ShelfPicture(*app, type);
    co_await NextFrame();
    if (!picture) {
        Log::Debug("{}: the picture cannot be read", app->bundleId);
        co_return;
    }
    ShelfItem* item = nullptr;
    if (type == ShelfItem::ItemType::SmallBanner && allGames) {
        Object& entry = smallBannerPrefab.Instantiate(allGames.get());
        // Puts the entry where its turn was, not where its late creation would: the one that took
        // 2 goes to index 2.
        entry.SetSiblingIndex(position);
        item = &entry.Require<ShelfItem>();
    } else if (type == ShelfItem::ItemType::BigBanner && bigBannerPrefab) {
        item = bigBannerPrefab->Get<ShelfItem>();
    }
    if (item) {
        item->SetItemInfo(picture, *app);
    }
}

void ShelfForParents::OnCloseButtonPresses() {
    if (!shelfItems.empty()) {
        ShelfData::OnCloseForParents(shelfItems.front()->bundleId);
    }
    // This page returns to a fixed scene, without the transition or the remembered scene name that
    // ShelfScene uses.
    Scenes::Load("MainMenu");
}

}  // namespace tavo::inline AppUtils::inline Shelf
