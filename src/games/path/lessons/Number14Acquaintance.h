#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "games/core/lesson/Lesson.h"

namespace tavo {

/// The lesson of 14: a round bowl with the fish in it rises under a water tap, and each tap on the open screen lets
/// one drop fall in. The water rises a step, the next number floats up and the voice counts it; after the
/// fourteenth drop the fish leaps for joy and the bowl goes. A tap on the fish makes it turn a somersault.
class Number14Acquaintance : public Lesson, public PointerClickHandler {
public:
    /// The splash where each drop lands.
    Template particleGO;

    void Describe(Fields& fields) override;
    void StartGame() override;
    void GameHintLogic() override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnFrame() override;

private:
    Routine Introduction();
    Routine OnTapAction();
    Routine AnimateNumber(int number);
    void EnableAquarium(bool enable, bool withAnimation);
    void HideAllNumbers();
    void SetWaterTop(int roundId);
    void RotateValve();
    void FillWaterToSurface();
    void OnFishEvent(std::string_view name);

    Ref<Object> valve;
    Ref<Skeleton> drop;
    Ref<Skeleton> fish;
    Ref<Object> aquarium;
    Ref<Object> waterTap;
    Ref<Object> waterTapMask;
    /// The water below the surface, shown up to wherever the surface is.
    Ref<SpriteRenderer> water;
    std::vector<Ref<Object>> allNumbers;
    int currentRound = 0;
    static constexpr int allRounds = 14;
    bool enableTap = false;
};

}  // namespace tavo
