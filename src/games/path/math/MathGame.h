#pragma once

#include <array>
#include <limits>

#include "engine/scene/Template.h"
#include "games/core/lesson/DragLesson.h"
#include "games/path/math/MathAnimation.h"

namespace tavo {

/// Level 4 for the numbers from 3 on: the number flips and falls away, and the child makes a sum of it, a + b = N,
/// by dragging each of three figures onto the grey shadow of its value. From 6 on a second sum follows, with other
/// addends; then the number's final game. The view of each sum is a `MathAnimation`; this holds the rules.
class MathGame : public DragLesson {
public:
    void StartGame() override;
    void GameHintLogic() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

    Ref<Skeleton> numberSpine;
    /// The view of the sum in play.
    Ref<MathAnimation> mathAnimation;
    int counterOfObjectPut = 0;
    int roundId = 1;
    /// The addends of each sum.
    std::vector<std::array<int, 2>> generatedNumbers;
    /// The burst over a figure that lands on its shadow.
    Template sparkles;

protected:
    Object* SnapTarget(const Object& piece) override;
    Routine OnObjectOnTarget(Ref<Object> piece) override;
    void OnPickUp(Object& piece) override;

private:
    void GenerationOfRandomNumbers();
    Routine Introduction();
    Routine StartNextRound();
    Routine FinalAnimationPlay();
    void Sparkle(Vec2 point);
    /// The first shadow not yet taken within `radius` of the figure that shows its value, or another.
    Object* FreeSlot(const Object& figure, bool ofItsValue, float radius = std::numeric_limits<float>::max()) const;
};

}  // namespace tavo
