#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/base/BaseGameClass.h"

namespace tavo {

/// Level 3 of a number's path: the child drags a coloured drop along the number's outline from waypoint to
/// waypoint, and each piece that is done is painted in the number's colour; between two strokes the drop flies to
/// the next stroke on its own. A reward crosses the screen meanwhile, and at the end the level-4 game follows.
class TracingNumberGame : public BaseGameClass, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    static constexpr const char* pathToNumbers = "prefabs/tracing-game/";
    static constexpr Color inactiveNumberColor = Color::Bytes(205, 199, 167);

    Ref<Object> drop;

    void StartGame() override;
    void GameHintLogic() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

    /// The waypoint that ends the piece being traced, once there is one.
    Object* target() const { return targetSlot.get(); }

private:
    Routine Introduction();
    void SetupNumber();
    Routine PrepareNumberForGame();
    Routine ShowDrop(bool withAnimation);
    void HideDrop(bool withAnimation);
    Routine SetupNextSlot();
    void PaintActivePart();
    Routine FinishNumber();
    void LiftPen(Object& strokeStart);
    Routine ShowSlot(Ref<Object> slot);
    static void HideSlot(Object& slot);
    Routine ShowArrows(bool onlyWhite);
    void HideArrows();
    void ReturnObjectToBack();
    /// The catch radius: a tenth of the screen's height.
    static float Reach();

    Ref<Object> activeNumberGO;
    Ref<SpriteRenderer> numberSprite;
    std::vector<Ref<Object>> slots;
    std::vector<Ref<Object>> partsOfNumber;
    std::vector<Ref<Object>> activeArrows;
    Vec2 deltaPos;
    Ref<Object> initSlot;
    Ref<Object> targetSlot;
    std::size_t currentSlotId = 0;
    std::size_t currentPartId = 0;
    Ref<Object> touchedObject;
    Ref<Object> activePart;
    Color numberColor;
};

}  // namespace tavo
