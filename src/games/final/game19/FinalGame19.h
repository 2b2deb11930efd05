#pragma once

#include "games/core/final/FinalGame.h"

namespace tavo {

/// The final game of 19: a polar bear and a small snowball that rolls in. Snowflakes drop into four places; each
/// that the child taps flies into the snowball, which grows a little, and the count goes up, until 19 flakes have
/// been made and tapped. Then the bear jumps to the snowball, lifts it over its head and bounds away.
class FinalGame19 : public FinalGame {
public:
    void StartGame() override;
    void GameHintLogic() override;

protected:
    void OnAnswerTapped(Object& flake, Vec2 point) override;

private:
    Routine Introduction();
    /// A new flake drops into the first free place, unless all 19 have been made.
    void ShowNextItem(int roundId);
    Routine OnTapAction(Ref<Object> flake);
    void ShowNextNumber();
    void HideNumbers();
    Routine FinalSpineAnimation();

    Vec2 spineTarget;
    Ref<Object> snowFlakePrefab;
    Ref<Object> snowBall;
    std::vector<Ref<Object>> poses;
    std::vector<Ref<Object>> nums;
    float snowballScale = 0.5f;
    int allRounds = 19;
    int itemCounter = 0;
    int curRoundId = 0;
    /// When the flake tapped last melts into the snowball.
    double lastMelt = 0;
};

}  // namespace tavo
