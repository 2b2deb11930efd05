#pragma once

#include "games/core/lesson/DragLesson.h"

namespace tavo {

/// The lesson of 8: the octopus drops in, a gift box rises beside her and offers her eight gifts one at a time, in a
/// new order on every visit. Each gift that the child drags onto her goes to its own place on her, and she wears it
/// while the voice counts. With all eight on, she jumps for joy and shoots off, the box sinks away, and the host
/// game goes on.
class Number8Acquaintance : public DragLesson {
public:
    void StartGame() override;
    void GameHintLogic() override;

protected:
    bool IsPiece(const Object& hit) const override;
    Object* SnapTarget(const Object& piece) override;
    Routine OnObjectOnTarget(Ref<Object> piece) override;
    bool PlacesOnTheCharacter() const override { return true; }
    void OnPickUp(Object& piece) override;

private:
    Routine Introduction();
    Routine ShowSpine();
    Routine ShowItem();
    Routine HideSpine();
    void AddCollider(Object& gift);
    void ShowBox(bool enable, bool withAnimation);
    void EnableBox(bool enable);
    void HideSpineItems();
    void EnableSpineItem(const std::string& id, bool enable);
    /// The gift out of the box, or none once all are worn.
    Object* OnOffer() const;
    /// The last place on her that bears the gift's name.
    Object* PlaceOf(const Object& gift) const;

    /// The places on her, each named like the gift that goes there.
    std::vector<Ref<Object>> slots;
    /// The gifts in the order in which the box offers them.
    std::vector<Ref<Object>> items;
    Ref<Object> itemParent;
    Ref<Object> box;
};

}  // namespace tavo
