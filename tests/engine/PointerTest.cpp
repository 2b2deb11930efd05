/*
 * Checks which object a touch hits and which handlers hear of it. Tests place sprites or interface
 * elements, then either ask for the hit at a point or let `sim` press, slide and release. Handlers
 * sit on the parent `game` while the hits fall on its pieces, so events have to travel up the
 * tree. Each handler writes what it hears into `story`, which is compared as a whole.
 */
#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "support/EngineTest.h"

namespace tavo {
namespace {

class Tapper : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    std::string story;

    void OnPointerDown(const PointerEvent& event) override { story += "down:" + event.hit->name; }
    void OnPointerUp(const PointerEvent&) override { story += " up"; }
    void OnPointerClick(const PointerEvent& event) override { story += " click:" + event.hit->name; }
};

class Dragger : public Tapper, public DragHandler {
public:
    // Writes a run of drag events as one entry, so the story does not depend on how many frames a
    // slide takes.
    void OnDrag(const PointerEvent&) override { story += story.ends_with("drag") ? "" : " drag"; }
};

class Pointer : public EngineTest {
protected:
    Raycaster& touch = Object::Create("camera").Add<Raycaster>();
    Object& game = Object::Create("game");

    Object& Piece(const std::string& name, SortingLayer layer = SortingLayer::Default, int order = 0) {
        Object& piece = Object::Create(name, &game);
        SpriteRenderer& picture = piece.Add<SpriteRenderer>();
        picture.sprite = LoadSprite("art/ring");
        picture.layer = layer;
        picture.order = order;
        piece.Add<BoxCollider>();
        return piece;
    }

    // Takes world units, which are turned into pixels for the input; an empty name means that
    // nothing was hit.
    static std::string HitAt(Vec2 point) {
        const Object* hit = Input::HitAt(Screen::ToPixels(point));
        return hit ? hit->name : "";
    }
};

TEST_F(Pointer, TheHitGoesByInterfaceThenLayerThenOrderThenTree) {
    Object& canvas = Object::Create("canvas");
    canvas.Add<Canvas>();
    CanvasGroup& group = canvas.Add<CanvasGroup>();
    Object& panel = Object::Create("panel", &canvas);
    panel.Add<Image>().color.a = 0;
    panel.Require<UiRect>().SetSizeDelta({100, 100});
    // A braced list is evaluated from left to right, so "later" surely follows "earlier" in the
    // tree.
    Object* pieces[] = {&Piece("layer", SortingLayer::Middle, -5), &Piece("order", SortingLayer::Default, 1),
                        &Piece("earlier"), &Piece("later")};

    EXPECT_EQ(HitAt({}), "panel");
    // The panel is 100 pixels wide, a hundred to the unit, so it ends at 0.5 and this point lies
    // just outside it.
    EXPECT_EQ(HitAt({0.6f, 0}), "layer");
    group.takesTouches = false;
    // Each round takes away the piece on top, to uncover the next: the layer beats the order even
    // at -5, and of two equals the later one wins.
    for (const int top : {0, 1, 3, 2}) {
        EXPECT_EQ(HitAt({}), pieces[top]->name);
        pieces[top]->SetActive(false);
    }
}

TEST_F(Pointer, AnOutlineLetsATouchThroughItsHoles) {
    Object& ring = Object::Create("ring");
    ring.Add<SpriteRenderer>().sprite = LoadSprite("art/ring");
    ring.Add<OutlineCollider>();
    ring.SetScale(3);
    EXPECT_EQ(HitAt({0, 0}), "");
    EXPECT_EQ(HitAt({2, 0}), "ring");
    // A scale of zero cannot be undone to bring the point into the outline's own space, so this
    // must come out as a miss.
    ring.SetScale(0);
    EXPECT_EQ(HitAt({0, 0}), "");
}

TEST_F(Pointer, ASmearedTapIsAClickWhereNothingDrags) {
    const Tapper& tapper = game.Add<Tapper>();
    Piece("a");
    sim.Drag({0.8f, 0}, {1.8f, 0});
    sim.Drag({0.8f, 0}, {6, 0});
    // A slide of one unit still counts as a click, one of 5.2 units does not. The second story
    // follows without a space because "down:" brings none.
    EXPECT_EQ(tapper.story, "down:a up click:adown:a up");
}

TEST_F(Pointer, DragAndReleaseStayWithThePressEvenWhenTouchGoesOff) {
    const Dragger& dragger = game.Add<Dragger>();
    Piece("a");
    sim.Press({});
    // Switched off in mid-press: the drag and the release still arrive, while the later tap finds
    // nothing.
    touch.SetEnabled(false);
    sim.SlideTo({0.5f, 0}, 0.1f);
    sim.Release();
    sim.Tap({});
    EXPECT_EQ(dragger.story, "down:a drag up");
}

TEST_F(Pointer, LosingFocusReleasesWithoutAClickAndADisabledHandlerHearsNothing) {
    Dragger& dragger = game.Add<Dragger>();
    Piece("a");
    sim.Press({});
    // The pause brings the "up" by itself, so the real release after resuming must add nothing.
    sim.Pause();
    sim.Resume();
    sim.Release();
    dragger.SetEnabled(false);
    sim.Tap({});
    EXPECT_EQ(dragger.story, "down:a up");
}

TEST_F(Pointer, AnAnchoredButtonStaysInItsCornerWhenCopiedOrWhenTheCanvasRescales) {
    Object& canvas = Object::Create("canvas");
    canvas.Add<Canvas>();
    Object& original = Object::Create("button", &canvas);
    original.Add<Image>().sprite = LoadSprite("art/ring");
    original.Require<Image>().SetNativeSize();
    original.Require<UiRect>().SetAnchors({1, 1}, {1, 1});
    original.Require<UiRect>().SetAnchoredPosition({-100, -100});
    Object& button = original.Clone();
    // The corner is at (9.6, 5.4), and 100 pixels inwards make one unit.
    EXPECT_THAT(button.position(), IsAt(8.6, 4.4));

    canvas.Require<Canvas>().SetScaler({0, 540}, 1);
    int clicks = 0;
    button.Add<Button>().onClick.Subscribe(button, [&] { ++clicks; });
    // A reference height of 540 on a screen of 1080 doubles the canvas, so the same offset now
    // makes two units.
    EXPECT_THAT(button.position(), IsAt(7.6, 3.4));
    // Lies 1.8 units from the button's centre on both axes, to test how far its area reaches and
    // not just where it is.
    sim.Tap({5.8f, 1.6f});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace tavo
