#pragma once

#include "engine/scene/Template.h"
#include "games/core/final/FinalGame.h"

namespace tavo {

/// The final game of 1: a basket drops onto the meadow and spins, and round after round a row of numbers falls in
/// from the sky in a shuffled order. The child drags the 1 into the basket, where it takes that round's place, and
/// the others fly back up. When the basket is full it is gone, and a mole pops up in its place.
class FinalGame1 : public FinalGame {
public:
    /// The puff in which the full basket goes, and the twinkle of a 1 that lands in it.
    Template dust;
    Template sparkles;

    void StartGame() override;
    void GameHintLogic() override;
    void Describe(Fields& fields) override;

protected:
    bool IsPiece(const Object& /*hit*/) const override { return true; }
    void OnPickUp(Object& item) override;
    /// The drawn figure of a number, which lands in the basket while its holder keeps the collider.
    Object& Picture(Object& item) override { return item.Child(0); }
    void OnWrongDrop(Object& item) override;
    Object* SnapTarget(const Object& item) override;
    bool IsWrongDrop(const Object& item) override;
    Routine OnObjectOnTarget(Ref<Object> item) override;

private:
    void StartNextRound();
    Routine Introduction();
    Routine IntroductionGameItems();
    Routine ShowItems();
    Routine HideItems();
    Routine StopGame();
    bool NearBasket(const Object& item) const;
    static void Burst(Template& spray, Vec2 at);

    Ref<Object> basket;
    Vec2 basketPositionOnScene;
    int currentRoundId = 0;
    std::vector<Ref<Object>> currentItems;
    std::vector<Vec2> itemsScenePositions;
    std::vector<Vec2> itemsHiddenPositions;
};

}  // namespace tavo
