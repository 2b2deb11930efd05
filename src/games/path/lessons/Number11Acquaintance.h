#pragma once

#include "engine/scene/Template.h"
#include "games/core/lesson/DragLesson.h"

namespace tavo {

/// The lesson of 11: the field pops up and eleven sheep, white or black, are born on the hill beside it one at a
/// time. Each sheep that the child takes down to the field runs to the next free place in it and bleats while the
/// voice counts it and its figure rises over the field. Then the whole flock jumps for joy, the scene flies up and
/// the host game goes on.
class Number11Acquaintance : public DragLesson {
public:
    /// One sheep; where it stands is where every sheep is born and comes back to.
    Template prefabItem;

    Number11Acquaintance();

    void Describe(Fields& fields) override;
    void StartGame() override;
    void GameHintLogic() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    Object* SnapTarget(const Object& piece) override;
    Routine OnObjectOnTarget(Ref<Object> piece) override;
    void OnPickUp(Object& piece) override;

private:
    Object& CreateItem();
    Routine IntroAnimation();
    Routine ShowSheep(Ref<Object> sheep);
    Routine TrotHome(Ref<Object> sheep, float time);
    Routine RiseNumber(Ref<Object> figure);
    Routine HideAll();
    /// The sheep that waits on the hill, or none once all are in the field.
    Object* OnShow() const;
    static Skeleton& SheepOf(Object& sheep) { return sheep.Require<Skeleton>(); }

    /// The places in the field, in the order in which they are taken.
    std::vector<Ref<Object>> slots;
    /// The figures 1 to 11 over the field.
    std::vector<Ref<Object>> numbers;
    /// The sheep, in the order in which they are born.
    std::vector<Ref<Object>> items;
    /// The middle of the field, where a sheep is taken.
    Ref<Object> slot;
    RunningRoutine trot;
};

}  // namespace tavo
