/*
 * Plays taps, drags and throws on an endless strip of seven items and checks which one comes to
 * rest in the middle, which callbacks were raised and which sounds were heard. The fixture
 * registers the clips and the item template before it adds the strip, then steps once so that the
 * items exist before a test touches them. Callbacks collect in `calls`, which no test clears, so
 * the expected lists run on from one gesture to the next. An item 2 world units away needs the
 * content moved by 200 pixels.
 */
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/menu/MenuScrollview.h"
#include "support/EngineTest.h"

namespace tavo {
namespace {

/// A strip of seven items, 100 units wide with gaps of 100, that goes round endlessly. It notes every callback.
class TestScroll : public MenuScrollview {
public:
    Template menuItemprefab{"Item"};
    std::vector<std::string> calls;

protected:
    void OnFirstFrame() override {
        std::vector<Ref<Object>> items;
        for (int i = 0; i < 7; ++i) {
            items.emplace_back(menuItemprefab.Instantiate(&object()));
        }
        CreateScrollView(items, 100);
        SetTouchEnabled(true);
    }

    void OnItemClicked(Object* item) override {
        Log::Debug("menu item: {}", item ? item->name : "");
        Note("clicked", item);
    }
    void OnInnerItemClicked(Object* touched) override { Log::Debug("menu item: {}", touched->name); }
    void OnItemPressed(Object* item) override { Note("pressed", item); }
    void OnItemReleased(Object* item) override { Note("released", item); }
    void OnInnerItemPressed(Object* /*touched*/) override {}
    void OnInnerItemReleased(Object* /*touched*/) override {}

private:
    void Note(const std::string& what, const Object* item) { calls.push_back(what + " " + (item ? item->name : "")); }
};

/// The same items in a column.
class TestColumn : public TestScroll {
public:
    TestColumn() { orientation = Orientation::Vertical; }
};

// On a 1920 by 1080 screen a unit of the strip is a pixel, and items lie 2 world units apart.
class MenuScroll : public EngineTest {
protected:
    MenuScroll() {
        AddClip("sounds/main-menu/mm_scroll_short", 0.2f);
        AddClip("sounds/main-menu/mm_scroll_long", 0.2f);
        AddFile("Item.template", R"({"components": [{"type": "UiRect", "fields": {"size": [100, 100]}},
                                                    {"type": "Image"}]})");
        Object& canvas = Object::Create("strip");
        canvas.Add<Canvas>();
        strip = canvas.Add<TestScroll>();
        sim.Step();
    }

    const Object& Centre() const { return *strip->GetCurrentObjectInCenter(); }
    Vec2 ContentAt() const { return Scenes::Find("ScrollView_rect")->Require<UiRect>().anchoredPosition(); }
    std::vector<std::string> Heard() const {
        std::vector<std::string> ids;
        for (const auto& playing : sim.speaker.history) {
            // "sounds/main-menu/mm_scroll_short" becomes "short". An id without an underscore
            // would stay whole, since npos + 1 is 0.
            ids.push_back(playing->id.substr(playing->id.rfind('_') + 1));
        }
        return ids;
    }
    /// Lets a snap settle, and says which item stands in the middle.
    std::string Settled() {
        // A snap takes less than 1.1 seconds, so by then the item must stand in the middle, not
        // merely be the nearest to it.
        sim.Run(1.1f);
        EXPECT_NEAR(Centre().position().x, 0, 1e-3f);
        return Centre().name;
    }

    Ref<TestScroll> strip;
};

TEST_F(MenuScroll, ATapOnTheMiddleItemClicksItAndATapOnAnotherBringsThatToTheMiddle) {
    sim.Tap({0, 0});
    EXPECT_THAT(strip->calls, ElementsAre("pressed 1", "released 1", "clicked 1"));
    EXPECT_THAT(sim.log, Contains(HasSubstr("menu item: 1")));

    sim.Tap({2, 0.4f});
    EXPECT_EQ(Settled(), "2");
    EXPECT_THAT(Heard(), ElementsAre("short"));
    EXPECT_THAT(strip->calls, ElementsAre("pressed 1", "released 1", "clicked 1"));

    sim.Tap({0, 0});
    EXPECT_EQ(strip->calls.back(), "clicked 2");
    sim.Tap({0, 3});
    EXPECT_EQ(strip->calls.back(), "clicked 2") << "a tap between the items is nobody's";
}

TEST_F(MenuScroll, AnItemStillGlidingToTheMiddleIsRecentredInsteadOfClicked) {
    sim.Tap({4, 0});
    sim.Run(0.1f);
    sim.Tap({Centre().position().x, 0});
    EXPECT_EQ(Settled(), "3");
    EXPECT_THAT(strip->calls, IsEmpty());
}

TEST_F(MenuScroll, TheStripFollowsTheFingerAndAHeldFingerLetsTheNearestItemSettle) {
    sim.Press({0, 0});
    sim.SlideTo({-3.6f, 0.5f}, 0.5f);
    // The finger went 3.6 units, which is 360 pixels, and the first 24 went into starting the
    // drag: 360 - 24 = 336.
    EXPECT_NEAR(ContentAt().x, -336, 1) << "from where the drag began, 24 pixels on";
    EXPECT_THAT(strip->calls, ElementsAre("pressed 1", "released 1")) << "a drag is no click";
    // The finger stays down. At -336 the third item, due at -400, is 64 pixels off and the second,
    // due at -200, is 136 off, so the third wins.
    sim.Run(0.6f);
    sim.Release();
    EXPECT_EQ(Settled(), "3");
    EXPECT_THAT(strip->calls, ElementsAre("pressed 1", "released 1"));
}

TEST_F(MenuScroll, AThrowCarriesOnAtTheFingersSpeedAndToTheRightAtMostThreeItems) {
    // With 24 of its 120 pixels spent on starting the drag, the strip has gone 96, still nearer to
    // the first item than to the second at 200. The carry of the throw tips it over.
    sim.Drag({0, 0}, {-1.2f, 0}, 0.3f);
    EXPECT_EQ(Settled(), "2") << "a slow throw goes on for half an item";

    sim.Drag({0, 0}, {-1.2f, 0}, 0.05f);
    EXPECT_EQ(Settled(), "6") << "a fast one to the left as far as the items on the right reach";

    sim.Drag({0, 0}, {6, 0}, 0.05f);
    EXPECT_EQ(Settled(), "1") << "one to the right: the two that the drag went and three more";
    EXPECT_THAT(Heard(), ElementsAre("short", "short", "short"));
}

TEST_F(MenuScroll, ADragThatLeapsFarAtOnceIsATapWhereTheFingerComesUp) {
    sim.Press({0, 3});
    sim.SlideTo({4.2f, 0}, 0);
    EXPECT_EQ(ContentAt().x, 0);
    sim.Release();
    EXPECT_EQ(Settled(), "3");

    sim.Press({0, 0});
    sim.SlideTo({4.2f, 0}, 0);
    sim.Release();
    // The list holds the second gesture alone, so the first, which began off the items, raised no
    // callbacks.
    EXPECT_THAT(strip->calls, ElementsAre("pressed 3", "released ", "clicked ")) << "a click on no item";
}

TEST_F(MenuScroll, ScrollingToAnItemTakesItsPlaceInTheStripTimesTheSpeed) {
    Object& third = *strip->GetObjectRelativeToCenter(2);
    strip->ScrollToItem(&third, true, 1.5f);
    // Two places at 1.5 seconds each make 3: still short of the middle after 2.9, there after 3.0.
    sim.Run(2.9f);
    EXPECT_GT(std::abs(third.position().x), 1e-3f);
    sim.Run(0.1f);
    EXPECT_NEAR(third.position().x, 0, 1e-3f);

    strip->ScrollToItem(nullptr, false, 0);
    Scenes::Find("ScrollView_rect")->Require<UiRect>().SetAnchoredPosition({0, 40});
    strip->ScrollToItem(strip->GetPreviousObjectToCenter(), false, 0);
    // Without animation the strip lands at once, with no step in between. The third item was in
    // the middle, so the one before it lies at -200, and the 40 across the strip's direction is
    // left alone.
    EXPECT_THAT(ContentAt(), IsAt(-200, 40));
}

TEST_F(MenuScroll, AColumnScrollsToAnItemAtItsOwnPaceWhateverTheSpeedAskedFor) {
    Object& canvas = Object::Create("column");
    canvas.Add<Canvas>();
    TestColumn& column = canvas.Add<TestColumn>();
    sim.Step();
    Object& third = *column.GetObjectRelativeToCenter(2);
    column.ScrollToItem(&third, true, 5);
    // 2 x 0.6 = 1.2 seconds lies between the checks at 1.15 and 1.25. At the speed asked for it
    // would take 10.
    sim.Run(1.15f);
    EXPECT_GT(std::abs(third.position().y), 1e-3f);
    sim.Run(0.1f);
    EXPECT_NEAR(third.position().y, 0, 1e-3f) << "two items before it, 0.6 s each";
}

TEST_F(MenuScroll, TheItemsGoRoundSoThatTheMiddleOneAlwaysHasNeighboursOnBothSides) {
    for (int turn = 0; turn < 5; ++turn) {
        // The fast throw of the earlier test, good for four items: 5 x 4 = 20, and 20 mod 7 = 6
        // places on from item 1 is item 7.
        sim.Drag({0, 0}, {-1.2f, 0}, 0.05f);
        sim.Run(1.1f);
        std::vector<long> places;
        for (const Ref<Object>& item : Scenes::Find("ScrollView_rect")->children()) {
            places.push_back(std::lround(item->position().x));
        }
        // ElementsAre checks the order too, so the children must stay sorted from left to right as
        // items move round.
        EXPECT_THAT(places, ElementsAre(-6, -4, -2, 0, 2, 4, 6)) << "turn " << turn;
    }
    EXPECT_EQ(Centre().name, "7") << "twenty items on from the first of seven";
    EXPECT_EQ(strip->GetNextObjectToCenter()->name, "1");
    EXPECT_EQ(strip->GetObjectRelativeToCenter(-3)->name, "4");
    EXPECT_EQ(strip->GetObjectRelativeToCenter(4), nullptr);
    // The sorting order goes by the place and not by the item: 2010 for the leftmost, 2020 for the
    // next.
    EXPECT_EQ(strip->GetObjectRelativeToCenter(-3)->Require<Canvas>().sortingOrder, 2010);
    EXPECT_EQ(strip->GetObjectRelativeToCenter(-2)->Require<Canvas>().sortingOrder, 2020);
}

}  // namespace
}  // namespace tavo
