#pragma once

#include "games/core/final/FinalGame.h"

namespace tavo {

/// The final game of 8: a pizza swings down onto its peel and eight groups of food fly in from both sides. The
/// child drags each group onto the pizza, where its pieces spin to their places on the nearest free slice and the
/// groups are counted; then three hands carry slices away and the pizza goes back up.
class FinalGame8 : public FinalGame {
public:
    /// The hands of the finale, and the slices that they carry away, in turn.
    std::vector<Ref<Object>> _hands;
    std::vector<Ref<Object>> _pizza;

    void StartGame() override;
    void GameHintLogic() override;
    void Describe(Fields& fields) override;

protected:
    bool IsPiece(const Object& hit) const override;
    void OnPickUp(Object& group) override;
    Object* SnapTarget(const Object& group) override;
    /// A group let go anywhere over the pizza is taken; elsewhere it goes home.
    bool IsRightDrop(const Object& group, Vec2 point) override;
    void ReturnObjectToBack(Object& group) override;
    Routine OnObjectOnTarget(Ref<Object> group) override;

private:
    Routine Introduction();
    /// Parks the groups beyond the edges, or brings them in one by one.
    Routine EnableItems(bool enable);
    /// Parks the pizza and its peel above the screen, or brings them down, or takes them back up.
    void EnablePizza(bool enable, bool withAnimation);
    /// The group's pieces spin onto the slice's places, and the group stays on it.
    Routine PutVegetables(Ref<Object> group, Ref<Object> slot);
    Routine CarrySlicesAway();
    /// A held group's pieces are drawn above their neighbours', and go back when it is let go.
    static void RaisePieces(Object& group, int by);

    Ref<Object> slotsParent;
    std::vector<Ref<Object>> slots;
    Ref<Object> shovel;
    std::vector<Ref<Object>> items;
};

}  // namespace tavo
