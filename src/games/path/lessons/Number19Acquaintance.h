#pragma once

#include "games/core/lesson/DragLesson.h"

namespace tavo {

/// The lesson of 19: the deer trots in and nine gifts fall onto the stack on its back, counted as they land. Then the
/// child brings it the other ten from three stumps, three at a time, each gift to its own place on the stack, while
/// the voice and the badge on its collar count on to nineteen. Then it trots off and the host game goes on.
class Number19Acquaintance : public DragLesson {
public:
    void StartGame() override;
    void GameHintLogic() override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    Routine OnObjectOnTarget(Ref<Object> piece) override;
    void OnPickUp(Object& piece) override;

private:
    Routine Introduction();
    /// A gift of the introduction falls onto its place of the stack by itself.
    Routine PutBox(int roundId);
    /// Brings the gifts from `roundId` on to the waiting places, once every place is free: three, or the last alone
    /// on the middle one.
    void ShowNextItem(int roundId);
    Routine ComeToPlace(Ref<Object> gift, Ref<Object> place, float delay);
    void ShowNextNumber(int roundId);
    /// A dragged gift jumps from where it was let go onto its place of the stack.
    Routine PutItemClause(Ref<Object> gift);
    /// The gift is on the stack: counted, shown on the badge and by the deer's own picture of it.
    void Land(Object& gift);
    /// All that was brought has landed and every place is free.
    bool WaveIsOver() const;
    Routine Finale();
    /// The gift's place on the stack, read from its name: "gift12" goes to place 12.
    static int PlaceOf(const Object& gift);

    std::vector<Ref<Object>> items;
    std::map<std::string, Vec2, std::less<>> itemsPos;
    std::vector<Ref<Object>> poses;
    Vec2 slotPos;
    /// Gifts on the stack; the voice counts each as it lands, so that two quick ones are never counted backwards.
    int landed = 0;
};

}  // namespace tavo
