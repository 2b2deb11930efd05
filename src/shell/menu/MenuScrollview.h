#pragma once

#include <deque>
#include <optional>

#include "engine/input/PointerEvent.h"
#include "engine/resources/Clip.h"
#include "engine/ui/UiRect.h"

namespace tavo::inline AppUtils::inline CustomScrollView {

/// A row (or column) of items on a canvas that the finger drags and throws, and that settles with one item in the
/// middle of the screen. A tap on that item is a click for the subclass; a tap on another brings it to the middle.
/// The subclass builds the strip once from its items and switches touch on. Unless the subclass has a frame of its
/// own, the strip is an endless carousel.
class MenuScrollview : public Component, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    enum class ScrollEase { BackOut, SineOut };
    enum class Orientation { Vertical, Horizontal };

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Takes the items into the strip, in order, and names them "1", "2" and so on. `gap` is the space
    /// between neighbours, in the canvas's units.
    void CreateScrollView(const std::vector<Ref<Object>>& listOfMenuItems, float gap);
    /// Brings the item to the middle; with animation, in `speedMove` seconds for each item between it and the
    /// first (a column takes 0.6 s for each). Without an item it does nothing.
    void ScrollToItem(Object* menuItemGO, bool withAnimation, float speedMove);

    Object* GetCurrentObjectInCenter() const { return nearestObjectInCenter.get(); }
    /// None beyond either end.
    Object* GetObjectRelativeToCenter(int relativeIndex) const;
    /// These two go round the ends.
    Object* GetNextObjectToCenter() const;
    Object* GetPreviousObjectToCenter() const;

    void SetTouchEnabled(bool enabled) { touchEnabled = enabled; }
    Ease GetEase() const { return scrollEase == ScrollEase::BackOut ? Ease::OutBack : Ease::OutSine; }
    /// The world point at a fraction of the screen from its bottom-left corner.
    static Vec2 GetScreenInWorldPoint(float x, float y);

    void Describe(Fields& fields) override;

protected:
    /// The item callbacks get the strip's item that was touched, or none; the inner ones what was touched itself.
    virtual void OnItemClicked(Object* item) = 0;
    virtual void OnItemPressed(Object* item) = 0;
    virtual void OnItemReleased(Object* item) = 0;
    virtual void OnInnerItemClicked(Object* touched) = 0;
    virtual void OnInnerItemPressed(Object* touched) = 0;
    virtual void OnInnerItemReleased(Object* touched) = 0;

    /// The endless carousel.
    void OnFrame() override;

    UiRect& content() const { return *scrollRect; }

    Orientation orientation = Orientation::Horizontal;
    ScrollEase scrollEase = ScrollEase::BackOut;
    Ref<UiRect> scrollRect;
    Ref<UiRect> scrollRectParent;
    /// From the middle of one item to the middle of the next, in the canvas's units.
    float distanceBtwContents = 0;
    Ref<Object> nearestObjectInCenter;
    std::vector<Ref<Object>> scrollItems;
    bool touchEnabled = false;

private:
    /// A piece of a drag: how far the finger went, in pixels, and in how many seconds.
    struct Sample {
        Vec2 displacement;
        float seconds;
    };

    /// The strip's item that holds `touched`, if that is the item in the middle and it has come to rest there.
    /// Otherwise none, and with `move` a touched item is brought to the middle.
    Object* FindItem(Object* touched, bool move);
    /// Plays a short whoosh for a near item and a long one for a far one, and glides the item to the middle.
    void SnapToCentre(Object& item);
    void ThrowAndSnap();
    void RecordSample(Vec2 displacement);
    /// The place among `children` of the item in the middle, found by its name.
    std::optional<std::size_t> CentreIndex(const std::vector<Ref<Object>>& children) const;

    /// The part of a point or size that runs along the strip.
    float Along(Vec2 value) const { return orientation == Orientation::Horizontal ? value.x : value.y; }
    Vec2 AlongOnly(float value) const {
        return orientation == Orientation::Horizontal ? Vec2{value, 0} : Vec2{0, value};
    }
    /// A pointer position in the canvas's units.
    Vec2 InCanvasUnits(Vec2 pixels) const;

    std::deque<Sample> _touchMoveSamples;
    float spaceBtwObjects = 0;
    Vec2 prevPosition;
    Vec2 startTouchPos;
    /// The engine's time, so that the same touches throw the same way.
    double _touchMovePreviousTimestamp = 0;
    float scrollingDelta = 0;
    bool isMoving = false;
    bool _bePressed = false;
    bool touchReleased = true;
    Clip scrollShortAC;
    Clip scrollLongAC;
};

void Decode(const FieldValue& value, MenuScrollview::ScrollEase& field);
void Decode(const FieldValue& value, MenuScrollview::Orientation& field);

}  // namespace tavo::inline AppUtils::inline CustomScrollView
