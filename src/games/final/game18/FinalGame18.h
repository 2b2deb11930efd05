#pragma once

#include "engine/scene/Template.h"
#include "games/core/final/FinalGame.h"

namespace tavo {

/// The final game of 18: a path of eighteen numbered steps, every second one missing, rises between the
/// hedgehog's mound and her house. She hops along it step by step, counting, while the path moves under her; two
/// steps before each gap three steps drop in, and the child drags the missing one into the gap. After the
/// eighteenth she goes home and the door shuts behind her.
class FinalGame18 : public FinalGame {
public:
    static constexpr int allRounds = 18;

    /// Bursts where a step is set in place.
    Template sparkles;

    void StartGame() override;
    void GameHintLogic() override;
    void Describe(Fields& fields) override;
    /// The hedgehog takes no tap in mid-hop.
    void OnPointerClick(const PointerEvent& event) override;

protected:
    bool IsPiece(const Object& hit) const override;
    void OnPickUp(Object& option) override;
    Object* SnapTarget(const Object& option) override;
    bool IsWrongDrop(const Object& option) override;
    void OnWrongDrop(Object& option) override;
    void ReturnObjectToBack(Object& option) override;
    Routine OnObjectOnTarget(Ref<Object> option) override;

private:
    Routine Introduction();
    Routine ShowStairs();
    /// One hop onto the next step if the one after it is there, and then the next such call; otherwise the
    /// three steps to choose from for the gap.
    Routine ShowNextSlot();
    Routine ShowOptions(int landed);
    /// The step at this index of the path; the step named n is at n - 1.
    Object* Stair(int index) const;
    /// Whether the step at this index of the path is there to land on; past the last one the way is open.
    bool CanJump(int roundId) const;
    Routine JumpToStair(Ref<Object> stair);
    void HideItems();
    Routine FinishAnimation();

    Ref<Object> path;
    Ref<Object> finish;
    std::vector<Ref<Object>> allStairs;
    std::vector<Ref<Object>> allNumStairs;
    float stepX = 0;
    Ref<Object> activeSlot;
    std::vector<Ref<Object>> activeOptions;
};

}  // namespace tavo
