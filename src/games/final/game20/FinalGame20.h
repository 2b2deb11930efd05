#pragma once

#include "engine/scene/Template.h"
#include "games/core/final/FinalGame.h"

namespace tavo {

/// The final game of 20: two hands and two feet slide in with five nails each, and a palette of paint spins in. The
/// child picks a colour and paints the nails from 1 to 20 by tapping the hand or foot whose nail is next.
class FinalGame20 : public FinalGame {
public:
    static constexpr int allRounds = 20;
    static constexpr int nailsEach = 5;

    Template particle;

    void StartGame() override;
    void GameHintLogic() override;
    void Describe(Fields& fields) override;

protected:
    void OnAnswerTapped(Object& hit, Vec2 point) override;

private:
    Routine Introduction();
    Routine EnableColors(bool enable, bool withAnimation);
    Routine EnableBodyPart(bool enable, bool withAnimation);
    Routine ShowNumber(int roundId);
    void SelectColor(Object& blob);
    Color GetActiveColor() const;
    void ColorNail();
    void WrongAction(Object& bodyPart);
    Routine FinalAnimation();

    std::vector<Ref<Object>> colorsTransform;
    std::vector<Ref<Object>> items;
    std::vector<Ref<Object>> nails;
    std::vector<Ref<Object>> allNumbers;
    Ref<Object> activeColorTr;
};

}  // namespace tavo
