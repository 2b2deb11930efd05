#pragma once

#include "games/core/lesson/DragLesson.h"

namespace tavo {

/// The lesson of 1: the elephant walks in, a red ball rolls in from the left, and the ball that the child drags to
/// the elephant lands on its trunk while the voice says "One!". It plays with the ball, throws it away and walks
/// off, and the host game goes on.
class Number1Acquaintance : public DragLesson {
public:
    void StartGame() override;
    void GameHintLogic() override;

protected:
    Object* SnapTarget(const Object& piece) override;
    Routine OnObjectOnTarget(Ref<Object> piece) override;
    void OnPickUp(Object& piece) override;
    void ReturnObjectToBack(Object& piece) override;

private:
    Routine Introduction();
    Routine WalkIn();
    Routine RollIn();

    Ref<Object> ball;
    /// Where the ball goes on the elephant: the first child of the character.
    Ref<Object> slot;
    Vec2 spineInitPos;
    Vec2 ballInitPos;
};

}  // namespace tavo
