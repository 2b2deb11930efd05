#pragma once

#include "games/core/lesson/Lesson.h"

namespace tavo {

/// The lesson of 20: the snail pops out beside a strip of earth on which twenty strawberries sit, and each tap on the
/// open screen makes it crawl, rocking, to the next one and eat it, while the ground slides along under it and the
/// voice counts. After the twentieth it cheers, hides in its shell and hops away, and the ground sinks. A tap on
/// the snail makes it laugh.
class Number20Acquaintance : public Lesson {
public:
    /// The crumbs where a strawberry is eaten; the lesson moves and replays this one.
    Ref<Object> particlePrefab;

    void Describe(Fields& fields) override;
    void StartGame() override;
    void GameHintLogic() override;

protected:
    void OnFrame() override;

private:
    Routine Introduction();
    Routine MoveToItem(Ref<Object> item);
    Routine ShowNumber(int roundId);
    Routine FinalAnimation();

    Ref<Skeleton> spine;
    Ref<Object> earth;
    std::vector<Ref<Object>> items;
    std::vector<Ref<Object>> allNumbers;
    int currentRound = 0;
    static constexpr int allRounds = 20;
    /// How far the ground slides along at each step, in world units.
    float deltaMoveEarth = 0;
    bool canMove = false;
};

}  // namespace tavo
