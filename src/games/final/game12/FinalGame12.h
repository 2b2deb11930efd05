#pragma once

#include "games/core/final/FinalGame.h"

namespace tavo {

/// The final game of 12: a cuckoo clock drops in and bounces, and its twelve numbers fly off. The clock's places
/// light up from 1 to 12, and the child brings each number home; then the hands turn to twelve and the cuckoo sings.
class FinalGame12 : public FinalGame {
public:
    static constexpr int allRounds = 12;

    void StartGame() override;
    void GameHintLogic() override;

protected:
    bool IsPiece(const Object& hit) const override;
    Object* SnapTarget(const Object& number) override;
    bool IsWrongDrop(const Object& number) override;
    Routine OnObjectOnTarget(Ref<Object> number) override;

private:
    Routine EnableClock(bool enable, bool withAnimation);
    void MoveAllNumbers();
    void ShowNewtSlot();
    Object* PoseOf(const Object& number) const;
    Routine Introduction();

    Ref<Object> clockBase;
    Ref<Object> clock;
    std::vector<Ref<Object>> items;
    std::vector<Ref<Object>> slots;
    std::vector<Ref<Object>> posesTr;
    Vec2 clockTargetPosition;
    Ref<Object> activeSlot;
};

}  // namespace tavo
