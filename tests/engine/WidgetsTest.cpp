/*
 * Checks the markup parser on its own, then builds small canvases of rich text, scroll views and
 * dropdowns and works them with simulated touches. Boxes are placed in canvas units from the
 * top-left corner, and `At` turns such a point into the world point that the touch and hit
 * functions take. Layout and input advance only with the simulation, so each fixture or test steps
 * before it looks or taps. The last test saves a picture to look at.
 */
#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichMarkup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "platform/sdl/Pictures.h"
#include "support/EngineTest.h"

namespace tavo {
namespace {

// On a 1920x1080 screen a unit of the canvas is a pixel, and a hundredth of the world's unit.
constexpr float unit = 0.01f;

TEST(RichMarkup, MarksNestAndWhatIsNoMarkStaysText) {
    struct Case {
        std::string_view text;
        std::vector<std::string> pieces;  // each as its text, then "b" if bold and "@id" if a link
    };
    const auto describe = [](const std::vector<RichSpan>& spans) {
        std::vector<std::string> pieces;
        for (const RichSpan& span : spans) {
            std::string piece = Utf8::Encode(span.text);
            piece += span.bold ? " b" : "";
            // A coloured piece also gets " c", between the bold mark and the link. Since a mark
            // brings its own space, a text that ends in one shows two, as in "Privacy  @privacy".
            piece += span.color ? " c" : "";
            piece += span.link ? " @" + *span.link : "";
            pieces.push_back(piece);
        }
        return pieces;
    };
    // A tag that is not understood stays in the text together with its closing tag, as `<i>` and a
    // colour given by name do. A closing tag with nothing open stays too, while a mark that is
    // never closed holds to the end.
    for (const Case& c : std::vector<Case>{
             {"plain", {"plain"}},
             {"a <b>bold</b> word", {"a ", "bold b", " word"}},
             {"Language: <color=#ACA9BA>Deutsch</color>", {"Language: ", "Deutsch c"}},
             {"<link=\"privacy\">Privacy <b>policy</b></link>.", {"Privacy  @privacy", "policy b @privacy", "."}},
             {"<link=terms>terms</link>", {"terms @terms"}},
             {"1 < 2 and <i>so</i>", {"1 < 2 and <i>so</i>"}},
             {"</b>stray", {"</b>stray"}},
             {"<color=red>x</color>", {"<color=red>x</color>"}},
             {"<b>never closed", {"never closed b"}},
         }) {
        EXPECT_EQ(describe(ParseRichText(c.text)), c.pieces) << c.text;
    }
    EXPECT_EQ(ParseRichText("<color=#ACA9BA>x</color>").front().color, Color::Bytes(0xAC, 0xA9, 0xBA));
    // Eight digits carry the alpha last, and a length such as four gives no colour at all.
    EXPECT_EQ(ParseHexColor("#11223380"), Color::Bytes(0x11, 0x22, 0x33, 0x80));
    EXPECT_EQ(ParseHexColor("#1122"), std::nullopt);
}

class Widgets : public EngineTest {
protected:
    Widgets() { canvas.Add<Canvas>(); }

    /// A rectangle of the canvas, hung from its parent's top-left corner.
    Object& Box(const std::string& name, Object& parent, Vec2 size, Vec2 at = {}) {
        Object& box = Object::Create(name, &parent);
        UiRect& rect = box.Add<UiRect>();
        // Both anchors lie in the same corner, so the size delta is the full size and the box does
        // not stretch with its parent. The y axis points up, so a box further down needs a
        // negative y in `at`.
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        return box;
    }

    Object& Tile(const std::string& name, Object& parent, Vec2 size, Vec2 at) {
        Object& tile = Box(name, parent, size, at);
        tile.Add<Image>();
        return tile;
    }

    // Gives the name of the object a touch at this world point would reach, or an empty string
    // when it reaches none.
    static std::string HitAt(Vec2 world) {
        const Object* hit = Input::HitAt(Screen::ToPixels(world));
        return hit ? hit->name : "";
    }

    /// The world point of a point of the canvas, from its top-left corner.
    static Vec2 At(Vec2 canvasPoint) { return Vec2{-9.6f, 5.4f} + Vec2{canvasPoint.x, -canvasPoint.y} * unit; }

    Object& canvas = Object::Create("canvas");
};

TEST_F(Widgets, RichTextWrapsItsWordsAndOnlyItsLinksTakeTouches) {
    Object& page = Box("page", canvas, {400, 600}, {100, -100});
    RichText& text = page.Add<RichText>();
    text.style.size = 30;
    text.text = "Read our <link=privacy>privacy policy</link> before you write to us, and thank you for reading.";
    sim.Step();
    EXPECT_TRUE(text.Fits());
    // The text is 30 high, so more than 90 means that it has wrapped past three lines' worth.
    EXPECT_GT(text.Height(), 3 * 30) << "several lines";
    EXPECT_LT(text.Height(), 600);

    int foundLinks = 0;
    // Probes the page in a grid, 5 units down and 10 across, starting at its corner (100, 100),
    // which is (-8.6, 4.4) in the world. Wherever there is a link the touch must land on the page
    // itself.
    for (float y = 100; y < 100 + text.Height(); y += 5) {
        for (float x = 100; x < 500; x += 10) {
            const auto link = text.LinkAt(At({x, y}));
            foundLinks += link.has_value();
            if (link) {
                EXPECT_EQ(*link, "privacy");
                EXPECT_EQ(HitAt(At({x, y})), "page");
            }
        }
    }
    // Without this the loop would also pass if no link were ever found, since its checks run only
    // on a hit.
    EXPECT_GT(foundLinks, 0);
    EXPECT_EQ(text.LinkAt(At({100 + 5, 100 + 5})), std::nullopt) << "\"Read\" is no link";
    EXPECT_EQ(HitAt(At({100 + 5, 100 + 5})), "") << "a tap beside the links falls through";
}

TEST_F(Widgets, RightToLeftLinesStartAtTheRight) {
    Object& page = Box("page", canvas, {800, 200});
    RichText& text = page.Add<RichText>();
    text.style.size = 30;
    text.text = "<link=first>אחת</link> שתיים";
    text.rightToLeft = true;
    sim.Step();
    // The page is 800 wide and starts at the canvas corner, so 795 is five units inside its right
    // edge and 5 the same inside its left.
    EXPECT_TRUE(text.LinkAt(At({795, 20})).has_value()) << "the first word stands at the right edge";
    EXPECT_FALSE(text.LinkAt(At({5, 20})).has_value());
}

class Scrolling : public Widgets {
protected:
    // The window covers 100 to 400 of the canvas both ways, and its column holds ten rows of 100.
    // Unscrolled, row k therefore spans y 100 + 100k to 200 + 100k: rows 0 to 2 show, and 700
    // units overflow.
    Scrolling() {
        Object& window = Box("window", canvas, {300, 300}, {100, -100});
        scroll = &window.Add<ScrollView>();
        Object& column = Box("column", window, {300, 1000});
        scroll->content = &column.Require<UiRect>();
        for (int k = 0; k < 10; ++k) {
            Object& row = Tile("row" + std::to_string(k), column, {300, 100}, {0, -100.0f * static_cast<float>(k)});
            // Each handler captures its own k by value, so `clicked` lists the rows in the order
            // they were clicked.
            row.Add<Button>().onClick.Subscribe(row, [this, k] { clicked.push_back(k); });
        }
        sim.Step();
        sim.Step();
    }

    Ref<ScrollView> scroll;
    std::vector<int> clicked;
};

TEST_F(Scrolling, OnlyWhatIsInTheWindowIsTouchedAndADragThatStartsOnARowScrollsWithoutClickingIt) {
    EXPECT_EQ(HitAt(At({150, 150})), "row0");
    EXPECT_EQ(HitAt(At({150, 450})), "") << "row 3 lies below the window";
    // 150 units below the window's top is the middle of row 1.
    sim.Tap(At({150, 250}));
    EXPECT_THAT(clicked, ElementsAre(1));

    // The press lands on row 2 and the slide moves it up 200 units, so the column should be
    // scrolled by about 200. The finger then rests on the same row, the case where a release could
    // be taken for a click.
    sim.Press(At({150, 350}));
    sim.SlideTo(At({150, 150}), 0.5f);
    sim.Run(0.3f);  // still, so that it throws nothing
    sim.Release();
    sim.Run(1);
    EXPECT_NEAR(scroll->scrolled(), 200, 6);
    EXPECT_THAT(clicked, ElementsAre(1)) << "the row under the finger was not clicked";
    // 50 units into the window plus 200 scrolled is 250 down the column, which is row 2.
    EXPECT_EQ(HitAt(At({150, 150})), "row2");
}

TEST_F(Scrolling, AFlickGlidesOnAndNeitherEndLeavesAGap) {
    // 280 units in a tenth of a second, and then a release while still moving, which is what makes
    // the column glide.
    sim.Drag(At({150, 390}), At({150, 110}), 0.1f);
    const float thrown = scroll->scrolled();
    sim.Run(0.5f);
    EXPECT_GT(scroll->scrolled(), thrown + 50) << "it glides on";
    sim.Run(5);
    // The flick must come to rest exactly at the end: a column of 1000 in a window of 300 leaves
    // 700.
    EXPECT_FLOAT_EQ(scroll->scrolled(), scroll->Overflow());
    EXPECT_FLOAT_EQ(scroll->Overflow(), 700);

    // Three drags of 280 make 840, more than the 700 there is to go back, so the column is pushed
    // against its top and must settle at exactly 0.
    sim.Drag(At({150, 110}), At({150, 390}), 0.1f);
    sim.Drag(At({150, 110}), At({150, 390}), 0.1f);
    sim.Drag(At({150, 110}), At({150, 390}), 0.1f);
    sim.Run(5);
    EXPECT_FLOAT_EQ(scroll->scrolled(), 0);
}

class Choosing : public Widgets {
protected:
    Choosing() {
        // The dropdown names this template as its row. It has a button to be tapped and a child
        // with the text, and each row is 60 high, which the hit points in the test rely on.
        AddFile("row.template", R"({"name": "row", "components": [{"type": "UiRect", "fields": {"size": [300, 60]}},
            {"type": "Image"}, {"type": "Button"}],
            "children": [{"name": "label", "components": [{"type": "UiRect", "fields": {"size": [300, 60]}},
                {"type": "Text"}]}]})");
        Object& field = Tile("field", canvas, {300, 60}, {100, -100});
        dropdown = &field.Add<Dropdown>();
        Object& label = Box("caption", field, {300, 60});
        dropdown->caption = &label.Add<Text>();
        // The list is a tile over the whole canvas, made after the field and with a button of its
        // own, so that a tap anywhere beside the window reaches it and not what lies beneath.
        Object& list = Tile("blocker", canvas, {1920, 1080}, {});
        // The window starts at y 160, right under the field, and is 120 high, so it shows two of
        // the three rows.
        Object& window = Box("window", list, {300, 120}, {100, -160});
        list.Add<Button>();
        dropdown->scroll = &window.Add<ScrollView>();
        dropdown->scroll->content = &Box("column", window, {300, 0}).Require<UiRect>();
        dropdown->list = &list;
        dropdown->row.path = "row";
        dropdown->options = {"Dansk", "Deutsch", "English"};
        dropdown->onValueChanged.Subscribe(field, [this](int value) { picked.push_back(value); });
        sim.Step();
        sim.Step();
    }

    Ref<Dropdown> dropdown;
    std::vector<int> picked;
};

TEST_F(Choosing, ATapOnAnOptionPicksItAndATapBesideTheListChangesNothing) {
    EXPECT_FALSE(dropdown->isOpen());
    // The caption shows the first option before anything has been picked.
    EXPECT_EQ(dropdown->caption->text, "Dansk");

    sim.Tap(At({250, 130}));
    ASSERT_TRUE(dropdown->isOpen());
    // The open rows lie at 160 to 220, 220 to 280 and 280 to 340. The window ends at 280, so a
    // touch at 310 must pass the third row by and reach the list behind it.
    EXPECT_EQ(HitAt(At({250, 190})), "Dansk");
    EXPECT_EQ(HitAt(At({250, 250})), "Deutsch");
    EXPECT_EQ(HitAt(At({250, 310})), "blocker") << "English lies below the window";

    sim.Tap(At({250, 250}));
    EXPECT_FALSE(dropdown->isOpen());
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(dropdown->caption->text, "Deutsch");
    // The handler hears the index of the option, here 1 for Deutsch, and hears it once.
    EXPECT_THAT(picked, ElementsAre(1));

    sim.Tap(At({250, 130}));
    EXPECT_TRUE(dropdown->isOpen());
    // This point is outside the window but on the full-screen list, so it closes the list; value
    // and handler are left alone.
    sim.Tap(At({900, 700}));
    EXPECT_FALSE(dropdown->isOpen());
    EXPECT_THAT(picked, ElementsAre(1));
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, rich text in several scripts, in "rich-text.png".
TEST_F(Widgets, RichTextSheet) {
    const char* folder = std::getenv("TAVO_FRAMES");
    if (!folder) {
        GTEST_SKIP() << "TAVO_FRAMES names no folder";
    }
    // A light sheet over the whole canvas, made first so that the dark text is drawn on top of it.
    Tile("paper", canvas, {1920, 1080}, {}).Require<Image>().color = Color::Bytes(250, 248, 255);
    const std::vector<std::pair<std::string, bool>> samples = {
        {"Tavo Pell Numbers teaches the numbers <b>1 to 20</b>. Read our <link=privacy>privacy policy</link>.", false},
        {"Sprache: <color=#ACA9BA>Deutsch</color>. Lesen Sie unsere <link=privacy>Datenschutzerklärung</link>.", false},
        {"Язык: <color=#ACA9BA>Русский</color>. <b>Числа</b> от 1 до 20 и <link=terms>условия</link>.", false},
        {"اللغة: <color=#ACA9BA>العربية</color>. اقرأ <link=privacy>سياسة الخصوصية</link> الخاصة بنا.", true},
        {"भाषा: <color=#ACA9BA>हिन्दी</color>. हमारी <link=privacy>गोपनीयता नीति</link> पढ़ें।", false},
        {"ภาษา: <color=#ACA9BA>ไทย</color> อ่าน<link=privacy>นโยบายความเป็นส่วนตัว</link>ของเรา", false},
        {"ഭാഷ: <color=#ACA9BA>മലയാളം</color>. ഞങ്ങളുടെ <link=privacy>സ്വകാര്യതാ നയം</link> വായിക്കുക.", false},
        {"言語：<color=#ACA9BA>日本語</color>。<b>1から20</b>までの数字。<link=privacy>プライバシーポリシー</"
         "link>をお読みください。",
         false},
    };
    float top = 40;
    for (const auto& [sample, rightToLeft] : samples) {
        // Each box is 120 high and the next starts 130 lower. The eighth begins at 950 and ends at
        // 1070, just inside the 1080 of the canvas; a ninth would start at the bottom edge and not
        // be seen.
        Object& box = Box("sample", canvas, {560, 120}, {60, -top});
        RichText& text = box.Add<RichText>();
        text.style.size = 32;
        text.color = Color::Bytes(60, 52, 98);
        text.text = sample;
        text.rightToLeft = rightToLeft;
        top += 130;
    }
    sim.Step();
    Pictures::SavePng(sim.Capture(), std::filesystem::path(folder) / "rich-text.png");
}

}  // namespace
}  // namespace tavo
