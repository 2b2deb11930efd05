#pragma once

#include "engine/scene/Template.h"
#include "games/core/final/FinalGame.h"

namespace tavo {

/// The final game of 7: a grey rainbow rises and a bee brings paint. The bee shows the number of the stripe to
/// paint next and carries its colour; the child taps the stripes from 1 to 7, and the bee flies to each tap, drops
/// its paint, and the stripe fills with colour while its number is said.
class FinalGame7 : public FinalGame {
public:
    /// Bursts where a drop of paint lands, in the paint's colour.
    Template splash;

    void StartGame() override;
    void GameHintLogic() override;
    void Describe(Fields& fields) override;

protected:
    void OnAnswerTapped(Object& stripe, Vec2 point) override;

private:
    Routine Introduction();
    /// The bee shows the next stripe's number and carries its paint; after the last it keeps the last.
    void UpdateColor();
    Routine ColorTheRainbow(Ref<Object> stripe, Vec2 tapPoint);
    Routine HideSpine();

    Vec2 initialPos;
    Ref<Object> rainbow;
    std::vector<Ref<Object>> items;
    int activeCounter = 0;
    std::vector<Color> listOfColors;
};

}  // namespace tavo
