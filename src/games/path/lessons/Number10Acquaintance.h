#pragma once

#include "engine/input/PointerEvent.h"
#include "games/core/lesson/Lesson.h"

namespace tavo {

/// The lesson of 10: the owl flies in, ten sleeping grey stars pop up in an arch over her, and each star that the
/// child taps wakes up in colour with a sparkle while the voice counts it. After the tenth the owl hops for joy and
/// flies away as the stars shrink to nothing, and the host game goes on.
class Number10Acquaintance : public Lesson, public PointerClickHandler {
public:
    void StartGame() override;
    void GameHintLogic() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    Routine Introduction();
    Routine ShowStars();
    Routine HideStars(bool withAnimation);
    Routine TapSpine();
    Routine FinalAction();

    int currentRound = 0;
    int allRounds = 10;
    /// In the order in which they popped up, which is also the order in which the hand points at them.
    std::vector<Ref<Object>> items;
    Ref<Skeleton> spine;
};

}  // namespace tavo
