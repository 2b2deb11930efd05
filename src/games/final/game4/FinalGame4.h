#pragma once

#include "games/core/final/FinalGame.h"

namespace tavo {

/// The final game of 4: a house of four floors, where four things sleep, and a mouse that rides a lift carried by
/// balloons. Each time the lift comes down the mouse walks in and thinks of one of the things, in a cloud over its
/// head; the child taps that thing in the house, the lift takes the mouse up to it, and the thing wakes up.
class FinalGame4 : public FinalGame {
public:
    /// The thought cloud in three parts, from the big cloud to the smallest bubble by the mouse's head.
    std::vector<Ref<Object>> _clouds;

    void StartGame() override;
    void GameHintLogic() override;
    void Describe(Fields& fields) override;

protected:
    void OnAnswerTapped(Object& thing, Vec2 point) override;

private:
    Routine Introduction();
    Routine ShowHouse();
    Routine HideHouse(bool withAnimation);
    Routine EntryElevator();
    Routine OnObjectTap(Ref<Object> thing);
    Routine ElevatorToFloor(Vec2 pos);
    Routine HideElevator();
    /// The cloud's parts grow, or shrink, one after another.
    void ShowClouds(bool shown);
    /// Moves the lift up or down to a height, and gives how long that takes.
    float MoveElevator(float height, const char* balloons);

    Ref<Object> house;
    Ref<Object> elevator;
    Ref<Skeleton> mouseSpine;
    std::vector<Ref<Object>> things;
    int allRound = 0;
    int currentRoundID = 0;
    Ref<Object> activeObj;
    bool listensToMouse = false;
};

}  // namespace tavo
