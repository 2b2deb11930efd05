#pragma once

#include "engine/resources/Sprite.h"
#include "engine/scene/Template.h"
#include "games/core/final/FinalGame.h"

namespace tavo {

class SpriteRenderer;

/// The final game of 11: a staircase of eleven numbered steps, each sliding in from above one step ahead of the
/// bunny with a carrot on it. The bunny hops up and eats each carrot while the staircase scrolls down its slope; it
/// climbs the first three by itself, and for each of the others the child picks the next step's number among three
/// buttons. At the top it cheers and leaps away, and the steps fall.
class FinalGame11 : public FinalGame {
public:
    static constexpr int allRounds = 11;

    /// Bursts where a carrot is eaten.
    Template particle;
    /// The figures of the buttons: entry n - 1 shows n.
    std::vector<Sprite> btnNumbers;
    Color numberIdleColor;
    Color numberPressedColor;
    /// A step that has just slid in, the step to be reached next, and the step that the bunny stands on.
    Color stepColorPost;
    Color stepColorPostOutline;
    Color stepColorPre;
    Color stepColorPreOutline;
    Color stepColorCurrent;
    Color stepColorCurrentOutline;

    void StartGame() override;
    void GameHintLogic() override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    /// The buttons stay where they are while the finger moves.
    void OnDrag(const PointerEvent& /*event*/) override {}
    void Describe(Fields& fields) override;

private:
    void SpineEvent(std::string_view text);
    void HideSpine();
    void ShowSpine();
    Routine EnableButtons(bool enable, bool withAnimation);
    /// The three numbers of the round, each on a button, which takes it as its name.
    void ShowOptions();
    void HideOptions();
    /// Every step waits one screen height above its place.
    void HideSteps();
    void SetupStep(Object& step);
    void MoveStep(Object& step);
    void PreStepColorToScene(Object& step);
    void CurrentStepColorToScene(Object& step);
    /// The step to be reached lights up and its carrot hops up; the one after it slides in.
    Routine ShowStep(Ref<Object> step1, Ref<Object> step2);
    /// The top step lights up with a carrot twice the size, and nothing comes after it.
    Routine FinalStep(Ref<Object> step1);
    Routine SpineJumpToStep(Ref<Object> step);
    Routine Introduction();
    Routine OnRightNumberPressed();
    /// The steps fall one after another at the end.
    Routine DropSteps();

    void PopCarrot(Object& step, float scale);
    static void RaiseStep(Object& step);
    static SpriteRenderer& SpriteOf(Object& owner, std::string_view name);

    Ref<Object> stepsParent;
    std::vector<Ref<Object>> steps;
    std::vector<Ref<Object>> buttons;
    std::vector<Vec2> buttonsPosition;
};

}  // namespace tavo
