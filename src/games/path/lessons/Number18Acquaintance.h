#pragma once

#include "games/core/lesson/Lesson.h"

namespace tavo {

/// The lesson of 18: the monkey drops onto the foot of a ladder, and each tap on the open screen climbs one rung,
/// while the signs beside the ladder show the numbers of the rungs around it and the voice counts. Near the top
/// a banana comes down to meet it and bursts at 18; the monkey cheers and goes. A tap on the monkey makes it giggle.
class Number18Acquaintance : public Lesson {
public:
    void StartGame() override;
    void GameHintLogic() override;

protected:
    void OnFrame() override;

private:
    Routine Introduction();
    Routine OnTapAction();
    Routine TapActionOnSpine();
    Routine BananaAction(int count, float animTime);
    /// The five signs show the rungs from two above the one climbed last down to two below it.
    void SetNextNumber(int roundID);

    Ref<Skeleton> spine;
    Ref<Object> banana;
    bool touchEnabled = false;
    int currentRound = 0;
    static constexpr int allRounds = 18;
};

}  // namespace tavo
