#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "parents/shelf/ShelfData.h"
#include "shell/sound/AudioController.h"

/// The main menu's shelf badge: once the shelf is ready, it slides in from below with the featured app's icon, and
/// a tap on it opens the shelf past the parental gate. It slides away when a wagon starts a game, and stays away
/// for the rest of that visit of the menu.
class ShelfCanvasController : public tavo::Component {
public:
    static constexpr float checkInterval = 3;
    static constexpr float slideTime = 0.5f;
    static constexpr float waitBeforeSlide = 0.5f;
    static constexpr float tabletScale = 0.7f;
    static constexpr float phoneScale = 0.82f;
    static constexpr const char* shelfSceneName = "ShelfScene";

    static inline tavo::Ref<ShelfCanvasController> instance;

    tavo::Ref<tavo::UiRect> shelfButtonRectTransform;
    tavo::Ref<tavo::Image> image;
    tavo::Ref<tavo::Image> badge;
    tavo::Clip clickSound;
    tavo::Clip badgeSound;
    tavo::AudioController* audioController = nullptr;
    bool badgeShown = false;

    virtual void CheckForShelf();
    virtual void ChangeSceneWithTransition(const std::string& sceneName);
    tavo::Routine ShowShelf(tavo::ShelfData::Item shelfItemInfo);
    void HideShelf();
    void OnShelfButtonPressed();
    void OnParentalGateFailed() {}

    void Describe(tavo::Fields& fields) override;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    float _timer = checkInterval;
};

/// The badge of a menu whose parents and settings buttons turn away before the shelf opens.
class CustomShelfBadgeController : public ShelfCanvasController {
public:
    void ChangeSceneWithTransition(const std::string& sceneName) override;
};
