#pragma once

#include "games/core/lesson/DragLesson.h"

namespace tavo {

/// The lesson of 5: the giraffe walks in, five beads come into a row of holders one by one, and each bead that the
/// child drags onto the giraffe joins her necklace while the voice counts it. Then she runs off and the host game
/// goes on.
class Number5Acquaintance : public DragLesson {
public:
    void StartGame() override;
    void GameHintLogic() override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    Object* SnapTarget(const Object& piece) override;
    Routine OnObjectOnTarget(Ref<Object> piece) override;
    bool PlacesOnTheCharacter() const override { return true; }
    void OnPickUp(Object& piece) override;

private:
    Routine Introduction();
    Routine ShowSpine();
    Routine HideSpine();
    /// Puts the bead into the first free holder; a bead beyond the last, or with no holder free, stays away.
    void ShowItems(int beadID);
    /// Where the bead goes on the necklace: the character's child of the bead's name.
    Object& Landing(const Object& bead) const;

    std::vector<Ref<Object>> items;
    std::vector<Ref<Object>> beads;
    int beadShowId = 0;
};

}  // namespace tavo
