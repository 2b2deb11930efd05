#pragma once

#include <array>
#include <map>

#include "games/core/final/FinalGame.h"

namespace tavo {

/// The final game of 2: two boys stand side by side and are dressed, one kind of clothes at a time. Each round
/// brings two of a kind; the child puts one on each boy, who then wears it in its own design and is pleased with
/// it. Dressed from trousers to hat, the boys cheer and hop away.
class FinalGame2 : public FinalGame {
public:
    void StartGame() override;
    void GameHintLogic() override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    bool IsPiece(const Object& hit) const override;
    void OnPickUp(Object& garment) override;
    Object* SnapTarget(const Object& garment) override;
    Routine OnObjectOnTarget(Ref<Object> garment) override;
    Routine Dress(Ref<Object> garment, Ref<Object> target);

private:
    void HideAllAttachements();
    void StartNextRound();
    Routine Introduction();
    Routine ShowSpine();
    void ShowItems();
    void ShowAttachement(const std::string& kind, Object& target);
    Routine StopGame();
    Routine HideSpine();
    /// The free target of this round on the boy that this collider belongs to, if any.
    Object* FreeTargetOf(const Object& hit);

    std::map<std::string, std::array<std::string, 2>, std::less<>> attachmentsBySlots;
    std::vector<Ref<Skeleton>> spines;
    std::vector<Ref<Object>> roundItems;
    std::vector<Ref<Object>> roundSlots;
    int currentRoundId = 0;
    int subRoundCounter = 0;
};

}  // namespace tavo
