#pragma once

#include <map>

#include "engine/scene/Template.h"
#include "engine/skeleton/Skeleton.h"
#include "shell/sound/AudioController.h"

namespace tavo {

/// The figures of the tapping game and their choreography: the big number's leaps to the middle, to the corner and
/// into the game, the six more figures that jump in, and what each does when it is tapped.
class NumberSpineController : public Component {
public:
    int currentNumber = 0;
    Ref<Skeleton> numberSpine;
    Ref<Skeleton> characterSpine;
    Template numberPrefab;
    std::vector<Ref<Skeleton>> allNumberSpine;
    AudioController* player = nullptr;
    Clip numberAppear;
    Clip numberJumpToCorner;

    void StartGame();
    Routine JumpToCenter();
    Routine JumpToLeftBottomCorner();
    Routine JumpToGameScene();
    void CheckForCorrectness(Object& touchedObject);
    /// Whether a copy of the number is still to be tapped.
    bool AnyCopyLeft() const;

    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;

private:
    struct Places {
        Vec2 outOfScene;
        Vec2 inScene;
    };

    Routine HideCharacter();
    Routine OnCorrectAnimation(Ref<Skeleton> figure, bool isLastNumber);
    Routine MoveAllWrongNumbers();
    Routine FadeOut(Ref<Skeleton> figure);
    void OnWrongAnimation(Skeleton& figure);
    void Play(const Clip& clip) const;
    float GetAnimationBetweenObjects(Vec2 pos1, Vec2 pos2, float speed) const;

    std::map<const Object*, Places> numberPositions;
};

}  // namespace tavo
