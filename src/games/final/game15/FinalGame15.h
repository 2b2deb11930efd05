#pragma once

#include "games/core/final/FinalGame.h"

namespace tavo {

/// The final game of 15: a tower of fifteen numbered bricks. The first seven fall into their places by themselves;
/// then each place from 8 to 15 shows its number, three bricks grow beside the tower, and the child drags the one
/// with that number onto it. Once it stands whole, a dragon and a princess come to see, balloons rise, and the tower
/// sinks away.
class FinalGame15 : public FinalGame {
public:
    static constexpr int allRounds = 15;

    void StartGame() override;
    void GameHintLogic() override;

    /// The numbers of the three bricks offered for a place: its own first, then the two found beside it.
    static std::vector<int> OptionsFor(int place);

protected:
    /// The lit place's number pulses while the child has not placed its brick.
    void OnFrame() override;
    bool IsPiece(const Object& hit) const override;
    void OnPickUp(Object& brick) override;
    Object* SnapTarget(const Object& brick) override;
    bool IsWrongDrop(const Object& brick) override;
    void ReturnObjectToBack(Object& brick) override;
    Routine OnObjectOnTarget(Ref<Object> brick) override;

private:
    void HideBgItem();
    void HideItems();
    Routine Introduction();
    Routine BuildCubics(int index);
    Routine ShowNextSlot(int place);
    Routine FinalAnim();
    Object* PoseNamed(std::string_view name) const;

    std::vector<Ref<Object>> itemPrefabs;
    std::vector<Ref<Object>> slots;
    std::vector<Ref<Object>> itemPoses;
    std::vector<Ref<Object>> currentItems;
    std::map<std::string, float, std::less<>> scaleItems;
    Ref<Object> activeSlot;
    bool canAnimate = false;
    float timerToAnimate = 0;
};

}  // namespace tavo
