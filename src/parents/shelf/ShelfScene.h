#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "parents/shelf/ShelfItem.h"

namespace tavo::inline AppUtils::inline Shelf {

/// Shows the design of the shelf scene that suits the screen: the wide one on a phone held sideways, the other on
/// tablets and on upright phones.
class ShelfSceneController : public Component {
public:
    Ref<Object> iphoneLandscapeDesign;
    Ref<Object> notIphoneLandscapeDesign;

    void Describe(Fields& fields) override;

protected:
    void OnFirstFrame() override;
};

/// The shelf scene: the featured app as a big banner and every further app that is not installed as a small item,
/// in the order of the badge's last rotation. The close button and the back key go back where it was opened from.
class ShelfScene : public Component {
public:
    static constexpr const char* phoneLandscapeCanvas = "Canvas_landscape_iphone";
    static constexpr const char* otherCanvas = "Canvas_landscape_portrail";

    Template smallAppPrefab;
    Template bigAppPrefab;
    Ref<Object> bigBannerIpad;
    Ref<Object> bigBannerIphone;
    Ref<Object> allGames;
    Ref<Object> closeBtn;
    Clip clickSound;

    Ref<Object> bigBanner;
    int counter = 0;
    std::vector<ShelfData::Item> shelfItems;

    void LoadAllShelfItems();
    void LoadImageAndSetupWithTexture(const ShelfData::Item& app, ShelfItem::ItemType type);
    void OnCloseButtonPresses();

    void Describe(Fields& fields) override;

protected:
    void OnFirstFrame() override;

private:
    Template* _shelfItem = nullptr;
    Ref<AudioSource> _audioSource;
};

/// The "More apps" page of the parents' area: every app of the rotated list, the first as its big banner.
class ShelfForParents : public Component {
public:
    Template smallBannerPrefab;
    Ref<Object> bigBannerPrefab;
    Ref<Object> allGames;
    Ref<Object> loadingLayer;

    int counter = 0;
    std::vector<ShelfData::Item> shelfItems;

    void LoadAllShelfItems();
    Routine LoadImageAndSetup(ShelfData::Item app, ShelfItem::ItemType type);
    void LoadImageAndSetupWithTexture(const ShelfData::Item& app, ShelfItem::ItemType type);
    void OnCloseButtonPresses();

    void Describe(Fields& fields) override;

protected:
    void OnFirstFrame() override;
};

/// The picture of an entry of that kind, from the shelf's cache; none when the file is missing.
Sprite ShelfPicture(const ShelfData::ShelfItemInfo& app, ShelfItem::ItemType type);

}  // namespace tavo::inline AppUtils::inline Shelf
