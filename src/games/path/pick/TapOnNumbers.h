#pragma once

#include "engine/input/PointerEvent.h"
#include "games/core/base/BaseGameClass.h"
#include "games/path/pick/NumberSpineController.h"

namespace tavo {

/// The first two levels of a number's path: the number leaps in and is said, its lesson plays on top of this scene,
/// and then the child taps every copy of the number among six more figures.
class TapOnNumbers : public BaseGameClass, public GameCompletion, public PointerClickHandler {
public:
    void StartGame() override;
    void GameHintLogic() override;
    void OnGameCompleted() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    Routine Introduction();
    Routine OnAcquaintanceGameEnded();
    Routine OnNumberClicked(Ref<Object> figure);

    Ref<NumberSpineController> numberSpineController;
    Ref<Object> mainCamera;
};

}  // namespace tavo
