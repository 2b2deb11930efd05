#pragma once

#include "engine/input/PointerEvent.h"
#include "games/core/lesson/Lesson.h"

namespace tavo {

/// The lesson of 15: the penguin drops in as the igloo rises, and ice bricks grow on the snow four at a time. Each
/// brick that the child taps flies into the next place of the igloo's wall, where the voice counts it and its
/// number floats up, and a new brick grows until fifteen have come. Then the penguin rejoices and flies off.
class Number15Acquaintance : public Lesson, public PointerClickHandler {
public:
    void StartGame() override;
    void GameHintLogic() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void EnableGame(bool enable, bool withAnimation);
    void InstanciateBrick();
    Routine Introduction();
    Routine ActionOnTap(Ref<Object> brick);
    Routine PutObject(Ref<Object> brick, Ref<Object> slot);
    Routine ShowNumber(Vec2 position, int currentNum);

    Ref<Object> brickPrefab;
    Ref<Object> igloo;
    Ref<Skeleton> spine;
    std::vector<Ref<Object>> nums;
    /// The places on the snow; one that holds a brick is tagged as installed.
    std::vector<Ref<Object>> bricksPoses;
    /// The places of the igloo's wall, bottom row first.
    std::vector<Ref<Object>> brickSlots;
    int currentRound = 0;
    int allRounds = 15;
};

}  // namespace tavo
