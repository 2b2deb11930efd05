#pragma once

#include "engine/scene/Template.h"
#include "games/core/final/FinalGame.h"

namespace tavo {

/// The final game of 17: a robot on a floating platform. Rows of three numbered platforms drop in above it, and it
/// hops onto the one with the next number while the platforms slide down under it and the other two fall away. It
/// hops by itself from 1 to 7; from 8 on the child taps the platform. The last one carries a rocket, and at 17 the
/// robot flies away on it.
class FinalGame17 : public FinalGame {
public:
    /// Where the rocket on the last platform goes over to the robot's back.
    Template sparkles;

    void StartGame() override;
    void GameHintLogic() override;
    void Describe(Fields& fields) override;

protected:
    void OnAnswerTapped(Object& platform, Vec2 point) override;

private:
    Routine Introduction();
    /// The row of three platforms for the next number, one of them the right one, shuffled.
    Routine ShowNextOptions(int number, bool isLast);
    /// The robot hops onto the platform, and the next row drops in, or at 17 the robot flies away.
    Routine OnTapAction(Ref<Object> platform, bool enableTouch);
    /// A platform of the row that is not due hops on the spot.
    Routine OnTapWrong(Ref<Object> platform);
    Routine FlyAway(float slide);
    /// Three numbers around the next one, the next one last.
    std::vector<int> OptionsFor(int number) const;

    Ref<Object> platformPrefab;
    Ref<Object> activeObject;
    std::vector<Ref<Object>> activeOptions;
    std::vector<Ref<Object>> nums;
    int allRounds = 17;
};

}  // namespace tavo
