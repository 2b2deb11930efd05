#pragma once

#include "engine/input/PointerEvent.h"
#include "games/core/lesson/Lesson.h"

namespace tavo {

/// The lesson of 6: the ladybug flies in with six white dots on her back, and each dot that the child taps turns
/// black with a sparkle while the voice counts it. After the sixth she flies away and the host game goes on.
class Number6Acquaintance : public Lesson, public PointerClickHandler {
public:
    void StartGame() override;
    void GameHintLogic() override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    /// The dots ride on the bones of their slots, wherever her animations carry them.
    void OnFrame() override;

private:
    Routine Introduction();
    Routine TapSpine();
    Routine FinalAction();

    Ref<Skeleton> spine;
    /// Each is named like the slot of her skeleton that draws it.
    std::vector<Ref<Object>> spineDots;
    int roundCounter = 0;
};

}  // namespace tavo
