#pragma once

#include "engine/input/PointerEvent.h"
#include "games/core/lesson/Lesson.h"

namespace tavo {

/// The lesson of 9: nine eggs pop up one after another, and each egg that the child taps hatches a chick while the
/// voice counts it; now and then an egg still shut rocks as if knocked from inside. After the ninth the chicks walk
/// off and the host game goes on.
class Number9Acquaintance : public Lesson, public PointerClickHandler {
public:
    void StartGame() override;
    void GameHintLogic() override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    /// The clock of the fidgets.
    void OnFrame() override;

private:
    Routine Introduction();
    Routine OnTapObject(Ref<Object> egg);
    Routine TapSpine(Ref<Object> egg);
    /// One shut egg, chosen at random, rocks; with none left shut, the clock stops for good.
    void SetAnimationLongWait();
    void RestartFidgets();

    std::vector<Ref<Skeleton>> spines;
    /// In the order in which they appear, which is also the order in which the hand points at them.
    std::vector<Ref<Object>> spinesTransform;
    int currentRound = 0;
    int allRounds = 0;
    float timer = 0;
    bool enableUpdateAnim = false;
};

}  // namespace tavo
