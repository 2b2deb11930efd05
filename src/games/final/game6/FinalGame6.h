#pragma once

#include "engine/input/PointerEvent.h"
#include "games/core/lesson/Lesson.h"

namespace tavo {

/// The final game of 6: colour by number. A picture slides in and a palette of numbered paint pots pops up; the
/// child presses a pot to take its colour and taps the part of the picture that carries its number. The part fills
/// with paint, the number is said, the pot goes away and the next pot not yet used is in hand by itself.
class FinalGame6 : public Lesson, public PointerDownHandler, public PointerClickHandler {
public:
    void StartGame() override;
    void GameHintLogic() override;
    /// Takes the colour of a pot.
    void OnPointerDown(const PointerEvent& event) override;
    /// Paints a part of the picture with the colour in hand, if it carries its number.
    void OnPointerClick(const PointerEvent& event) override;

private:
    Routine Introduction();
    Routine ShowAllColorPallete();
    void HideAllColorPalette();
    void SetActiveColor(Object& button);
    void SetDefaultColorButton();
    void HideColorPallete(Object& button);
    void HideAllOutlineColor();
    void ShowOutline();
    void HideOutline(bool withAnimation);
    Routine FinalAction();
    Object& picture() { return object().Child("layer_pic"); }

    std::vector<Ref<Object>> allColorTransforms;
    std::string activeColorId{"1"};
    Ref<Object> activeTouchedButton;
};

}  // namespace tavo
