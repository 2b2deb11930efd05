#pragma once

#include <functional>
#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "shell/gate/MathController.h"
#include "shell/utils/CommonAudioClips.h"

namespace tavo::inline ParentalGateMathUtils {

/// The one gate before what is for adults: it asks for a sum, typed on a keypad. A right sum closes it and calls
/// the caller's success; the close button, a tap beside the popup and the back key close it and call its failure; a
/// wrong sum shakes it and asks another. The first gate made is kept for the run.
class ParentalGateMath : public Component {
public:
    static ParentalGateMath* instance() { return _instance.get(); }

    Ref<UiRect> popupTransform;
    Ref<MathController> mathController;
    /// Each named by its digit.
    std::vector<Ref<Button>> numberButtons;
    Ref<Button> closeButton;
    /// Covers the dimmed screen around the popup.
    Ref<Button> layerCloseButton;
    Ref<CommonAudioClips> commonAudioClips;
    /// Of the whole gate: it shows it, and lets it catch touches.
    Ref<CanvasGroup> canvasGroup;
    Ref<Canvas> canvasScaler;

    /// From `ShowPopup` until its close has ended.
    bool isPopupShown = false;
    bool touchEnabled = false;

    /// Opens the gate with a new sum. Exactly one of the callbacks runs, once, when this opening closes; a later
    /// `ShowPopup` takes the place of both.
    void ShowPopup(std::function<void()> callbackOnSuccess, std::function<void()> callbackOnFailure,
                   bool withAnimation);
    /// Animated, it runs `ActionOnClose`, or else the failure, at the end of the close. At once, it only puts the
    /// popup where a closed one stands.
    void ClosePopup(std::function<void()> ActionOnClose, bool withAnimation);

    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;

private:
    struct Callbacks {
        std::function<void()> success;
        std::function<void()> failure;
    };

    void EnableTouch(bool enable);
    void SetUpCanvasScale();
    Vec2 closedPosition() const;
    void OnNumberPressed(int number);
    void OnMathCompleted(bool right);
    Routine Shake();

    static inline Ref<ParentalGateMath> _instance;
    /// Those of the opening that has not closed yet; none once its close has begun.
    std::optional<Callbacks> _pending;
    /// The shake or the celebration after an answer.
    RunningRoutine _script;
};

}  // namespace tavo::inline ParentalGateMathUtils
