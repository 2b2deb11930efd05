#pragma once

#include "engine/input/PointerEvent.h"
#include "games/core/base/BaseGameClass.h"
#include "games/path/find/FindNumberAnimation.h"

namespace tavo {

/// Level 4 of the path of 1 and 2: a picture flies in with copies of the number hidden in it, and each copy that the
/// child taps spins into the next of a row of grey slots. When the row is full, the final game of the number follows.
class FindNumbersGame : public BaseGameClass, public PointerClickHandler {
public:
    void StartGame() override;
    void GameHintLogic() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    Routine Introduction();
    Routine ShowSlots();
    Routine ShowNumbers();
    Routine OnNumberTapped(Ref<Object> tappedObj);
    Routine Ending();

    Ref<Object> numberGO;
    Ref<Object> numbersParent;
    std::vector<Ref<Object>> numbers;
    Ref<Object> slotsParent;
    std::vector<Ref<Object>> slots;
    Ref<FindNumberAnimation> findNumberAnimation;
    Ref<Skeleton> numberSpine;
    /// Counts taps, so that copies tapped in quick succession fly to slots of their own.
    int currentSlotsID = 0;
    /// Counts arrivals: the ending waits for the last, however many are in flight together.
    int landedCount = 0;
    Color slotColor = Color::Bytes(205, 202, 167);
};

}  // namespace tavo
