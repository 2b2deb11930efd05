#pragma once

#include "games/core/lesson/Lesson.h"

namespace tavo {

/// The lesson of 17: an island and seventeen numbered lily pads pop up on the pond, and each tap on the open screen
/// makes the frog hop to the next pad while the row slides along under it and the voice counts the hop. On the
/// last pad a crown bursts and the frog becomes a prince, who leaps away; the far pads sink.
class Number17Acquaintance : public Lesson {
public:
    void StartGame() override;
    void GameHintLogic() override;

protected:
    void OnFrame() override;

private:
    Routine Introduction();
    Routine JumpSpineToLeave(Ref<Object> leave);

    Ref<Skeleton> spine;
    std::vector<Ref<Object>> Nums;
    std::vector<Ref<Object>> Leaves;
    int currentRound = 0;
    static constexpr int allRounds = 17;
    /// How far the row of pads slides left at each hop, in world units.
    float moveScreenDeltaX = 0;
    bool canTouch = false;
};

}  // namespace tavo
