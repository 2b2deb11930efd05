#pragma once

#include "engine/input/PointerEvent.h"
#include "games/core/lesson/Lesson.h"

namespace tavo {

/// The lesson of 12: a branch slides in, the squirrel is born beside it and her basket rises; nuts grow on the
/// branch three at a time, and each nut that the child taps jumps into the basket while the voice counts it. After
/// each third nut the squirrel rejoices and three more grow; after the twelfth she leaves with branch and basket.
class Number12Acquaintance : public Lesson, public PointerClickHandler {
public:
    void StartGame() override;
    void GameHintLogic() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void EnableTree(bool enable, bool withAnimation);
    void EnableSpine(bool enable, bool withAnimation);
    void EnableBasket(bool enable, bool withAnimation);
    Routine Introduction();
    Routine ShowNewItems();
    Routine OnTapItem(Ref<Object> nut);
    Routine TapSpine(Ref<Object> character);
    void ResumeHints();

    std::vector<Vec2> itemsAppearPoses;
    std::vector<Vec2> itemsFinalPoses;
    Ref<Skeleton> spine;
    Ref<Object> tree;
    Ref<Object> basket;
    Ref<Object> itemPrefab;
    Vec2 treeScenePos;
    Vec2 basketScenePos;
    /// Every nut grown so far, in the order in which they grew; the tapped ones stay.
    std::vector<Ref<Object>> currentActiveItems;
    int currentRound = 0;
    int numberOfRounds = 12;
};

}  // namespace tavo
