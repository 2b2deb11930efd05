#pragma once

#include "engine/resources/Sprite.h"
#include "games/core/final/FinalGame.h"

namespace tavo {

/// The final game of 13: a row of fourteen stumps rises, and the frog hops along it while the row scrolls by, each
/// stump's number said as it lands. It hops the first five by itself; from 6 on, three clouds offer the next number
/// and its neighbours, and the child taps the right one. At the last stump its friend is waiting.
class FinalGame13 : public FinalGame {
public:
    static constexpr int allRounds = 13;

    /// The cloud as it stands, and the two pictures of its puff when it is the right one.
    std::vector<Sprite> _cloudsSprites;
    Ref<Object> particle;

    void StartGame() override;
    void GameHintLogic() override;
    void Describe(Fields& fields) override;

protected:
    void OnAnswerTapped(Object& cloud, Vec2 point) override;

private:
    void EnableStump(Object& stump, bool enable, bool withAnimation);
    Routine ShowAllStumps();
    Routine HideClouds(bool withAnimation);
    Routine Introduction();
    Routine ShowClouds(int number);
    Routine JumpSpineToStump(Ref<Object> stump);
    Routine OnTapAction(Ref<Object> cloud);
    Routine Ending();

    std::vector<Ref<Object>> stumps;
    std::vector<Ref<Object>> clouds;
    std::vector<Ref<Object>> numbers;
    Ref<Object> row;
    float moveScreenDeltaX = 0;
    int currentRound = 0;
};

}  // namespace tavo
