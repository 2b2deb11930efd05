#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/menu/MenuLevelOption.h"
#include "shell/menu/MenuScrollview.h"
#include "shell/menu/ScrollMenuItem.h"

namespace tavo {

/// The main menu: a locomotive and twenty wagons on a strip that scrolls. It brings the train in the first time,
/// brings it back to the current number after a game, and sends it off to the number of the wagon tapped, at the
/// level chosen with the level options. It lives on the canvas of the scene "MainMenu".
class MainMenu : public MenuScrollview {
public:
    /// Where a wagon's tap leads: the scene, and the level at which the number's path starts there.
    struct PathStart {
        std::string scene;
        int level;
    };

    /// Set when the menu hands over to a game, so that its next start brings the train back.
    static inline bool hasEnteredGame = false;
    /// The level at which a tapped wagon starts its number's path.
    static inline int gameLevelId = 1;

    /// Level 1 and any that is not offered start at the lesson.
    static PathStart PathStartFor(int levelId, int number);

    void OnLevelOptionButtonPressed(int id);

    void Describe(Fields& fields) override;

protected:
    void OnFirstFrame() override;
    /// In place of the carousel: the train has two ends, and only the wagons near the screen are drawn.
    void OnFrame() override;

    void OnItemClicked(Object* item) override;
    void OnItemPressed(Object* /*item*/) override {}
    void OnItemReleased(Object* /*item*/) override {}
    void OnInnerItemClicked(Object* /*touched*/) override {}
    void OnInnerItemPressed(Object* /*touched*/) override {}
    void OnInnerItemReleased(Object* /*touched*/) override {}

private:
    void CreateMenuItem();
    Routine IntroAnimation();
    Routine OnTapTrain();
    Routine ActionOnPackChosen(std::string sceneName);
    Routine OnReturnToSceneFromGame();
    void ShowLevelOptions() const;
    /// The one and two items before the middle one (`side` -1) or after it (1). The nearer goes round the ends of
    /// the train, and the farther does not.
    std::vector<ScrollMenuItem*> Neighbours(int side) const;

    ScrollMenuItem& locomotive() const { return *menuItems.front(); }
    static ScrollMenuItem* ItemOf(Object* object) { return object ? object->Get<ScrollMenuItem>() : nullptr; }

    Template _mainTrain;
    Template _nextTrain;
    Clip trainMoveStartSound;
    Clip trainMoveEndSound;
    std::vector<Ref<MenuLevelOption>> levelOptions;
    /// The locomotive first, then the wagons in order.
    std::vector<Ref<ScrollMenuItem>> menuItems;
    std::vector<Ref<CanvasGroup>> menuItemsCanvasGroup;
};

}  // namespace tavo
