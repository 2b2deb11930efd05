#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/particles/ParticleEffect.h"
#include "games/core/lesson/Lesson.h"

namespace tavo {

/// The lesson of 16: the panda sits down beside a bamboo that grows up stem by stem, and each leaf that the child
/// taps comes off the plant and flies to the panda, who chews it while the voice counts. After the sixteenth the
/// panda cheers and leaves, the bare bamboo swings away, and the host game goes on.
class Number16Acquaintance : public Lesson, public PointerClickHandler {
public:
    /// The dust where a skeleton's feet or stems meet the ground.
    Ref<ParticleEffect> particle;

    void Describe(Fields& fields) override;
    void StartGame() override;
    void GameHintLogic() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    Routine Introduction();
    Routine OnTapAction(Ref<Object> leaf);
    Routine Finale();
    void SpineEvent(const Skeleton& skeleton, const AnimationEvent& event);
    void PlayEventSound(std::string_view text);

    Ref<Skeleton> spine;
    Ref<Skeleton> bamboo;
    std::vector<Ref<Object>> leaves;
    /// Leaves tapped off the plant.
    int currentRound = 0;
    /// Leaves counted; the voice counts each as it reaches the panda, so that a far leaf tapped first and a near one
    /// tapped after it are still counted in order.
    int counted = 0;
    int allRounds = 0;
    bool gameEnded = false;
};

}  // namespace tavo
