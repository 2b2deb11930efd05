#pragma once

#include "games/core/lesson/DragLesson.h"

namespace tavo {

/// The lesson of 3: the turtle comes out of its shell with a box on its back, three bricks rise to a row above it,
/// and each brick that the child drags into the box stacks on the one before while the voice counts it. Then the
/// turtle tosses the box up and away, hides in its shell and slides off, and the host game goes on.
class Number3Acquaintance : public DragLesson {
public:
    void StartGame() override;
    void GameHintLogic() override;

protected:
    void OnFrame() override;
    Object* SnapTarget(const Object& piece) override;
    Routine OnObjectOnTarget(Ref<Object> piece) override;
    void OnPickUp(Object& piece) override;

private:
    Routine Introduction();
    Routine ShowSpine();
    Routine ShowItems();
    Routine HideSpine();
    Routine HideItems();

    std::vector<Ref<Object>> items;
    /// The box on the turtle's shell; the bricks put in it become its children.
    Ref<Object> boxParent;
    Vec2 boxScale;
    Vec2 boxRest;
    /// Where the next brick lands: the middle of the box's rim, raised by each brick put in. It keeps still while the
    /// box rides on the turtle's breathing.
    Vec2 slotPosition;
    /// Where the bone under the box was in the last frame, once the box follows it.
    std::optional<Vec2> prevMoveSpine;
    bool upFlyBox = false;
};

}  // namespace tavo
