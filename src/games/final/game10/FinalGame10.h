#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Template.h"
#include "games/core/lesson/Lesson.h"

namespace tavo {

/// A key of the piano of 10, which plays its own note.
class LomiraInfoNumber10 : public Component {
public:
    Clip tuneSound;

    void PlayTune() const;
    void Describe(Fields& fields) override { fields("tuneSound", tuneSound); }
};

/// The final game of 10: a piano of ten numbered keys rises, and the child plays them from 1 to 10, by taps or by
/// one slide across the keyboard. Every key sounds, right or wrong; each right one sends a note of its colour up to
/// burst, the voice counts it and the piano's display shows the next. At the end the piano plays all ten by itself.
class FinalGame10 : public Lesson, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    static constexpr int lastKey = 10;

    std::vector<Color> colors;
    Template particleGO;

    void StartGame() override;
    void GameHintLogic() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    Routine Introduction();
    void ShowNextNumberOnDisplay();
    void KeyPressed(Object& key);
    void KeyRelease();
    Routine OnRightKeyPressed(Ref<Object> key);
    static void RotateTune(Object& note);
    Routine FinalAction();
    Object* KeyNamed(std::string_view name) const;

    Ref<Object> piano;
    std::vector<Ref<Object>> keys;
    std::vector<Ref<Object>> lomira;
    Ref<Object> display;
    int currentRoundKey = 1;
    bool gameEnded = false;
    Ref<Object> activeKeyPressed;
};

}  // namespace tavo
