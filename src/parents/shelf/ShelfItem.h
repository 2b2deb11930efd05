#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "parents/shelf/ShelfData.h"

namespace tavo::inline AppUtils::inline Shelf {

/// One app on the shelf: its picture, name and line, and a button that opens it when it is installed and its store
/// page when it is not. The button takes no second tap for a second, so a double tap opens one page.
class ShelfItem : public Component {
public:
    enum class ItemType { BigBanner = 0, SmallBanner = 1 };

    static constexpr float tapLock = 1;
    static constexpr const char* storeLink = "market://details?id=";

    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> description;
    Ref<Text> featuredText;
    Ref<Object> getNowButton;
    Clip clickSound;
    std::string usedFontForThai = "NotoSansThai";
    std::string usedFontForAll = "Quicksand";

    std::string bundleId;
    std::string url;
    bool canOpenApp = false;
    ItemType itemType = ItemType::SmallBanner;

    const std::string& currentlyUsedFont() const;
    void SetItemInfo(const Sprite& sprite, const ShelfData::ShelfItemInfo& app);
    void OnGetNowButtonPressed();
    Routine DisableButton();

    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    Text* ButtonText() const;
    Ref<AudioSource> audioSource;
};

}  // namespace tavo::inline AppUtils::inline Shelf
