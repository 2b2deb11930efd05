/*
 * Checks the parents' page at several screen shapes: opened directly, reached from the main menu
 * through the gate, and taken apart into its small widgets. The page has one layout for tablets
 * and wide screens and another for upright phones, each with its own tab bar, so the helpers look
 * up the active bar afresh at every call. Tests tap real positions and then let time run for the
 * slides and scene changes. The words are checked against the page's table for each language in
 * its list, and the widget tests use a bare canvas with small configuration files of their own.
 */
#include <nlohmann/json.hpp>

#include "engine/ports/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichMarkup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "parents/page/PageText.h"
#include "parents/page/PageWidgets.h"
#include "parents/page/ParentalPage.h"
#include "parents/page/Settings.h"
#include "platform/sdl/Pictures.h"
#include "shell/OverlayFixture.h"
#include "shell/bindings/BuildSettings.h"
#include "shell/localization/Localization.h"
#include "shell/sound/BackgroundMusic.h"
#include "support/AppTest.h"
#include "support/EngineTest.h"

namespace tavo {
namespace {

/// The parents' page, opened on its own.
class ParentalPage : public AppTest, public testing::WithParamInterface<Vec2> {
protected:
    // The page is launched as the scene itself, without menu or gate, at the screen size of the
    // test's parameter.
    ParentalPage() : AppTest({.size = GetParam()}) {
        sim.engine().Launch("ParentalPage");
        sim.Run(0.5f);
    }

    /// The tab bar of the layout that is on.
    static ParentalPageMenu& menu() {
        // The search can also return the tab bar of the layout that is off, so the first active
        // one is taken. Throwing stops a test at once instead of letting it go on with the wrong
        // layout.
        for (const Ref<ParentalPageMenu>& each : Scenes::FindAll<ParentalPageMenu>()) {
            if (each->object().activeInHierarchy()) {
                return *each;
            }
        }
        throw std::logic_error("no tab bar is on");
    }

    // Works out the centre at the time of the tap, so a moving object has to come to rest first.
    void TapOn(Object& object) { sim.Tap(object.localToWorld().Point(object.Require<UiRect>().rect().centre())); }

    /// On a phone the tabs are in the side menu, which the menu button slides in first.
    void ChooseTab(const Ref<Object>& tab) {
        // Only the phone's layout has a menu shelf. The half second lets it slide in; before that,
        // the tab would not yet be at its final place.
        if (menu().menuShelf) {
            TapOn(*menu().menuButton);
            sim.Run(0.5f);
        }
        TapOn(*tab);
        sim.Run(0.5f);
    }

    /// Opens every answer of the help center.
    static void OpenAnswers() {
        // Switches the answers on directly rather than by tapping the questions, so it works
        // whichever tab is showing.
        for (const char* question : {"levels", "voice", "music", "reminders"}) {
            menu().pageHelpCenter->Child(fmt::format("window/column/{}/answer", question)).SetActive(true);
        }
    }
};

/// Not a check but a look: with TAVO_FRAMES naming a folder, each tab of the page in "parents-<width>.png", the help
/// center once more with its answers open; in the interface language TAVO_LANGUAGE, if it names one, and then
/// in "parents-<language>-<width>.png".
TEST_P(ParentalPage, Sheet) {
    const char* folder = std::getenv("TAVO_FRAMES");
    if (!folder) {
        GTEST_SKIP() << "TAVO_FRAMES names no folder";
    }
    std::string prefix = "parents-";
    if (const char* asked = std::getenv("TAVO_LANGUAGE")) {
        const auto language = Localization::FindLanguage(asked);
        ASSERT_TRUE(language) << asked;
        Localization::SetCurrentLanguage(*language);
        // The language code goes into the file name, so sheets in several languages can lie side
        // by side in one folder.
        prefix += Localization::CurrentLanguageCode() + "-";
        // Opened again, as it opens in a language chosen before.
        sim.engine().Launch("ParentalPage");
        sim.Run(0.5f);
    }
    const Vec2 size = GetParam();
    // Each shot is drawn at half size: a 2400 by 1080 screen becomes 1200 by 540, and four of them
    // make a sheet 4800 wide.
    const int width = static_cast<int>(size.x) / 2;
    const int height = static_cast<int>(size.y) / 2;
    // Must match the number of captures below: the opening tab, settings, help center, and help
    // center with its answers open. A fifth would fall outside the sheet.
    constexpr int shots = 4;
    Bitmap sheet = Pictures::Blank(width * shots, height, 255, 255);
    int shot = 0;
    // Each call pastes the screen into the next column and moves the counter on, so the order of
    // calls is the order on the sheet.
    const auto capture = [&] { Pictures::Paste(sim.Capture(), sheet, shot++ * width, 0, width, height); };
    capture();
    for (const Ref<Object>& tab : {menu().buttonSettings, menu().buttonHelpCenter}) {
        ChooseTab(tab);
        capture();
    }
    OpenAnswers();
    sim.Run(0.1f);
    capture();
    // Doubling the halved width restores the screen's own, so the shapes get different names, such
    // as "parents-2400.png".
    Pictures::SavePng(sheet, std::filesystem::path(folder) / fmt::format("{}{}.png", prefix, width * 2));
}

// The sizes become test names such as "1440x1080". They have to be whole numbers, because a
// decimal point is not allowed in a GoogleTest name.
INSTANTIATE_TEST_SUITE_P(Shapes, ParentalPage, testing::Values(Vec2{1440, 1080}, Vec2{2400, 1080}, Vec2{1080, 2340}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

/// The page's words in each of the languages of its list, on the narrowest tablet and on an upright phone.
class PageWords : public ParentalPage {
protected:
    // Goes through the active tab bar, so it gives the settings of the layout on show.
    static SettingsController& settings() { return menu().pageSettings->Require<SettingsController>(); }

    /// Every text that the layout shows, with where it is.
    static void EachText(Object& object, const std::string& path,
                         const std::function<void(const std::string&, Text*, RichText*)>& check) {
        // Leaves out an inactive object together with everything below it, so a hidden page or
        // closed answer is not checked unless the test opens it first.
        if (!object.activeInHierarchy()) {
            return;
        }
        Text* plain = object.Get<Text>();
        RichText* rich = object.Get<RichText>();
        if (plain || rich) {
            // Passes both pointers, one of which may be null, since an object can carry a plain or
            // a rich text. The path serves only to name the place in a failure message.
            check(path, plain, rich);
        }
        for (const auto& child : object.ownedChildren()) {
            EachText(*child, path + "/" + child->name, check);
        }
    }
};

// Each round starts on the main settings view, which works because picking a language returns
// there. One round therefore prepares the next, and a pick that failed to return would upset the
// rounds after it.
TEST_P(PageWords, EveryRowOfTheLanguageListSwitchesThePageToItsLanguageAtOnce) {
    ChooseTab(menu().buttonSettings);
    Object& page = *menu().pageSettings;
    ScrollView& list = page.Child("languages/window").Require<ScrollView>();
    const std::vector<std::string> languages = settings().allLanguages;
    ASSERT_EQ(languages.size(), 39U);
    const auto shown = [&](const char* path) { return page.Child(path).Require<Text>().text; };
    for (std::size_t i = 0; i < languages.size(); ++i) {
        TapOn(page.Child("main/column/language"));
        sim.Run(0.3f);
        Object& row = *page.Child("languages/window/column").children()[i];
        // Rows lie below the top of the column at negative heights, so the negated position is the
        // distance to scroll. It is capped at the overflow, because the last rows cannot be
        // brought to the top.
        list.ScrollTo(std::min(-row.Require<UiRect>().anchoredPosition().y, list.Overflow()));
        sim.Step();
        TapOn(row.Child("bg"));
        sim.Step();

        // The expected language comes from the row's name and not from its index, so the order of
        // the rows is free to change.
        const auto language = Localization::FindLanguage(row.name);
        ASSERT_TRUE(language) << row.name;
        EXPECT_EQ(Localization::CurrentLanguage(), *language) << row.name;
        EXPECT_TRUE(page.Child("main").activeInHierarchy()) << row.name;
        EXPECT_EQ(menu().buttonSettings->Child("Text").Require<Text>().text,
                  PageText::Words("tab-settings", *language));
        EXPECT_EQ(shown("main/column/music/label"), PageText::Words("settings-music", *language));
        EXPECT_EQ(shown("languages/heading"), PageText::Words("settings-languages", *language));
        // The checks above compare the label with the table, and would also hold if the table
        // answered in English for a missing language. This one rules that out.
        if (*language != "English") {
            EXPECT_NE(shown("main/column/music/label"), PageText::Words("settings-music", "English"))
                << *language << " has a row of its own in the table";
        }
        // Arabic and Hebrew are written from right to left, so their labels align to the right.
        const bool rightToLeft = *language == "Arabic" || *language == "Hebrew";
        EXPECT_EQ(page.Child("main/column/music/label").Require<Text>().alignment,
                  rightToLeft ? Text::Alignment::Right : Text::Alignment::Left)
            << *language << " starts its lines on its own side";
    }
}

TEST_P(PageWords, EveryTextOfThePageFitsItsBoxAndHasItsGlyphsInEveryLanguage) {
    const auto table = Resources::ReadJson(PageText::tablePath);
    ASSERT_TRUE(table);
    const nlohmann::json& english = table->at("English");
    // The answers and the language list are closed at first and would be passed over as inactive,
    // so both are opened before the texts are visited.
    OpenAnswers();
    menu().pageSettings->Child("languages").SetActive(true);
    // The tab bar's parent holds the whole layout, so the walk covers the tabs as well as the
    // pages.
    Object& layout = *menu().object().parent();
    for (const std::string& row : settings().allLanguages) {
        // A row that names no known language keeps its own name, and then fails at the table check
        // just below.
        const std::string language = Localization::FindLanguage(row).value_or(row);
        Localization::SetCurrentLanguage(language);
        ASSERT_TRUE(table->contains(language)) << language;
        for (const auto& [key, words] : english.items()) {
            EXPECT_TRUE(table->at(language).contains(key)) << language << " lacks " << key;
        }
        std::vector<std::string> links;
        for (const RichSpan& span : ParseRichText(PageText::Words("links", language))) {
            // A link with no text between its tags could not be tapped, so it does not count.
            if (span.link && !span.text.empty()) {
                links.push_back(*span.link);
            }
        }
        // Each of the three links must appear exactly once, but in any order, since the order of
        // words differs between languages.
        EXPECT_THAT(links, testing::UnorderedElementsAre("privacy", "terms", "contact_us")) << language;
        EXPECT_NE(PageText::Words("app-name", language).find("Tavo Pell"), std::string::npos) << language;

        // The two lists run in parallel: the tab at an index belongs to the page at the same
        // index. Each page is made active in turn, because only active texts are visited.
        for (std::size_t i = 0; i < menu().menuObjects.size(); ++i) {
            menu().SetActiveMenu(*menu().menuObjects[i], *menu().pageObjects[i]);
            // Gives the layout a frame to settle before the texts are measured against their
            // boxes.
            sim.Step();
            EachText(layout, layout.name, [&](const std::string& path, Text* plain, RichText* rich) {
                const std::string& text = plain ? plain->text : rich->text;
                EXPECT_TRUE(Platform::typesetter().HasGlyphsFor(text)) << language << " " << path << ": " << text;
                EXPECT_TRUE(plain ? plain->Fits() : rich->Fits()) << language << " " << path << ": " << text;
            });
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PageWords, testing::Values(Vec2{1440, 1080}, Vec2{1080, 2340}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

/// The page reached as a parent reaches it: from the menu's parents' button, through the gate.
class ParentsArea : public Overlay, public testing::WithParamInterface<Vec2> {
protected:
    ParentsArea() : Overlay(GetParam(), PackageWithStandIns({"IntroScene", "MainMenu", "PickNumbersGame"})) {}

    // Starts from the main menu and passes the gate each time. A failed assertion here ends only
    // this helper, not the test that called it.
    void Open() {
        buttons().EnableMenuButtons(true, false);
        sim.Run(0.5f);
        PassGate(buttons().parentsPageButton);
        sim.Run(1.5f);
        ASSERT_EQ(Scenes::activeName(), "ParentalPage");
    }

    // Looks up the active layout's tab bar at each call, since the objects belong to the scene and
    // a second visit creates new ones.
    static ParentalPageMenu& menu() {
        for (const Ref<ParentalPageMenu>& each : Scenes::FindAll<ParentalPageMenu>()) {
            if (each->object().activeInHierarchy()) {
                return *each;
            }
        }
        throw std::logic_error("no tab bar is on");
    }

    /// On a phone the tabs are in the side menu, which the menu button slides in first.
    void ChooseTab(const Ref<Object>& tab) {
        if (menu().menuShelf) {
            TapOn(*menu().menuButton);
            sim.Run(0.5f);
        }
        TapOn(*tab);
        sim.Run(0.5f);
    }

    // The chosen tab is told from the others by its bold label.
    static bool IsBold(const Ref<Object>& tab) { return tab->Child("Text").Require<Text>().style.bold; }

    /// Taps the middle of a link of a text, where it stands now.
    void TapLink(RichText& text, std::string_view id) {
        // Finds the link by probing its text on a grid of about 40 rows and 80 columns, from the
        // top down, and keeps the points that answer with the wanted id. No layout data is needed,
        // and the result follows the text in any language or shape.
        const Rect area = text.bounds();
        std::vector<Vec2> on;
        for (float y = area.max.y; y > area.min.y; y -= area.size().y / 40) {
            for (float x = area.min.x; x < area.max.x; x += area.size().x / 80) {
                if (text.LinkAt({x, y}) == id) {
                    on.push_back({x, y});
                }
            }
        }
        // Without this, an absent link would leave the list empty, and the search for the nearest
        // point below would read past its end.
        ASSERT_FALSE(on.empty()) << "no link " << id;
        // The point of the link nearest to its middle, clear of its edges.
        Vec2 middle;
        // The average of the points found. If a link wraps over two lines, the average can lie on
        // other words, which is why a point of the link itself is tapped and not the average.
        for (const Vec2 point : on) {
            middle = middle + point / static_cast<float>(on.size());
        }
        sim.Tap(
            *std::ranges::min_element(on, [&](Vec2 a, Vec2 b) { return Distance(a, middle) < Distance(b, middle); }));
    }
};

// One long visit, in which each step relies on the state the one before left behind: the links,
// then the language, then the music, then both ways back to the menu.
TEST_P(ParentsArea, AParentGoesThroughTheGateToThePageChangesItsSettingsOpensItsLinksAndComesBack) {
    Open();
    // Of the two shapes, 1080 by 2340 is tall and must show the side menu, while 2048 by 1536 must
    // not.
    const bool tall = GetParam().y > GetParam().x;
    EXPECT_EQ(menu().menuShelf.get() != nullptr, tall) << "the phone's layout on an upright phone only";
    EXPECT_TRUE(menu().pageAboutUs->activeInHierarchy());
    EXPECT_FALSE(menu().pageSettings->activeInHierarchy());
    EXPECT_FALSE(menu().buttonDownloads->activeInHierarchy());
    EXPECT_FALSE(menu().buttonMoreApps->activeInHierarchy());
    EXPECT_TRUE(IsBold(menu().buttonAboutUs));

    // Every link of About us, each opening once however quickly it is tapped again.
    RichText& links = menu().pageAboutUs->Child("window/column/links").Require<RichText>();
    const std::string web = BuildSettings::webHost();
    TapLink(links, "privacy");
    // This second tap falls within the second's wait and must open nothing, so four taps give
    // three addresses. Each wait of 1.1 seconds outlasts that pause.
    TapLink(links, "privacy");
    sim.Run(1.1f);
    TapLink(links, "terms");
    sim.Run(1.1f);
    TapLink(links, "contact_us");
    sim.Run(1.1f);
    EXPECT_THAT(sim.device.openedUrls,
                ElementsAre(web + "/privacy-policy/", web + "/terms-of-use",
                            "mailto:feedback@example.com?subject=Numbers%20build%201%20Feedback"));

    // The settings: a language from the list, and the music off and on again.
    ChooseTab(menu().buttonSettings);
    Object& settings = *menu().pageSettings;
    EXPECT_TRUE(settings.activeInHierarchy());
    EXPECT_TRUE(IsBold(menu().buttonSettings));
    EXPECT_FALSE(IsBold(menu().buttonAboutUs));
    EXPECT_EQ(settings.siblingIndex(), settings.parent()->childCount() - 1);

    TapOn(settings.Child("main/column/language"));
    sim.Run(0.3f);
    ASSERT_TRUE(settings.Child("languages").activeInHierarchy());
    // Rows of the list are named by the lower-case language name, while the current language is
    // reported by its display name.
    TapOn(settings.Child("languages/window/column/german/bg"));
    sim.Run(0.3f);
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
    EXPECT_EQ(settings.Child("main/column/language/label").Require<RichText>().text,
              "Language: <color=#ACA9BA>German</color>");
    EXPECT_TRUE(settings.Child("main").activeInHierarchy());
    EXPECT_EQ(menu().buttonSettings->Child("Text").Require<Text>().text, PageText::Words("tab-settings", "German"));

    // The same switch is tapped twice, which checks both directions and leaves the music on again.
    Object& music = settings.Child("main/column/music/switch");
    TapOn(music);
    sim.Run(0.3f);
    EXPECT_TRUE(BackgroundMusic::IsBackgroundMusicMuted());
    TapOn(music);
    sim.Run(0.3f);
    EXPECT_FALSE(BackgroundMusic::IsBackgroundMusicMuted());

    TapOn(settings.Child("main/column/reminders"));
    EXPECT_EQ(sim.device.intents.size(), 1U) << "the system's screen of the app's notifications";

    // Back by the button, and again by the back key.
    TapOn(*menu().backButton);
    sim.Run(2.5f);
    EXPECT_EQ(Scenes::activeName(), "MainMenu");
    // The page is entered anew, through the gate again, so that the back key is tried on a fresh
    // visit.
    Open();
    PressBackKey();
    sim.Run(2);
    EXPECT_EQ(Scenes::activeName(), "MainMenu");
}

// One size for each layout: a 4 to 3 tablet and an upright phone.
INSTANTIATE_TEST_SUITE_P(Shapes, ParentsArea, testing::Values(Vec2{2048, 1536}, Vec2{1080, 2340}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace tavo

namespace tavo {
namespace {

// A bare engine with one canvas, on which single widgets are tried without the page around them.
// The screen size can be set by a derived fixture, since some widgets depend on its proportions.
class PageParts : public EngineTest {
protected:
    explicit PageParts(Vec2 screen = {2400, 1080}) : EngineTest(screen) {
        // These values shape the links expected below: the web address starts the privacy link,
        // and the identifier and version code end up in the subject of the mail, as "Tiny app
        // build 57".
        AddFile("hosts.json",
                R"({"identifier": "com.example.tiny.app", "web": "https://web.test", "contact": "me@mail"})");
        AddFile("android-runtime-config.json", R"({"appVersionCode": 57})");
        canvas.Add<Canvas>();
    }

    // Makes a rectangle of the given size directly under the canvas.
    UiRect& Rect(const std::string& name, Vec2 size) {
        UiRect& rect = Object::Create(name, &canvas).Add<UiRect>();
        rect.SetSizeDelta(size);
        return rect;
    }

    // Initialised after the base class has set up the engine and before the constructor's body
    // runs, so the body can already add the Canvas to it.
    Object& canvas = Object::Create("canvas");
};

// Four presses open two addresses. The unknown id opens nothing but starts the wait, so the first
// "privacy" is swallowed; after 1.05 seconds the second one opens, and after as long again the
// mail link does.
TEST_F(PageParts, ALinkOpensOnceASecondAndAnIdThatIsNoneOfTheThreeOpensNothingButWaitsAsLong) {
    LinkOpener& opener = Object::Create("links").Add<LinkOpener>();
    sim.Step();
    opener.OnLinkPressed("nowhere");
    opener.OnLinkPressed("privacy");
    sim.Run(1.05f);
    opener.OnLinkPressed("privacy");
    sim.Run(1.05f);
    // Set just before the contact link, whose expected address ends in ".net" although the
    // configured contact is only "me@mail".
    sim.device.store = StoreKind::Amazon;
    opener.OnLinkPressed("contact_us");
    EXPECT_THAT(sim.device.openedUrls, ElementsAre("https://web.test/privacy-policy/",
                                                   "mailto:me@mail.net?subject=Tiny%20app%20build%2057%20Feedback"));
    EXPECT_EQ(std::ranges::count(sim.log, "CAN OPEN URL"), 2);
    // Only the first letter changes, and an empty string stays empty rather than being indexed.
    for (const auto& [text, upper] :
         {std::pair{"a", "A"}, {"numbers", "Numbers"}, {"", ""}, {"tiny.app", "Tiny.app"}}) {
        EXPECT_EQ(LinkOpener::FirstLetterToUpper(text), upper);
    }
}

TEST_F(PageParts, SizesFollowTheirRectanglesAndAnOffsetIsTakenOffASideThatIsNotInheritedOnce) {
    // Made with its fields set, as a scene makes it: the offsets apply as soon as it is made.
    AddFile("pair.template", R"({"name": "pair", "components": [{"type": "UiRect"}], "children": [
        {"name": "reference", "components": [{"type": "UiRect", "fields": {"size": [300, 100]}}]},
        {"name": "inheriting", "components": [{"type": "UiRect", "fields": {"size": [80, 60]}},
            {"type": "InheritRectSize", "fields": {"inheritedRect": "../reference", "inheritWidth": true,
                                                   "offsetX": 20, "offsetY": 10}}]}]})");
    Object& pair = Template{"pair"}.Instantiate(&canvas);
    UiRect& reference = pair.Child("reference").Require<UiRect>();
    Object& inheriting = pair.Child("inheriting");
    sim.Run(0.1f);
    // The width is inherited: 300 - 20 = 280. The height is not, so the offset comes off the
    // object's own height: 60 - 10 = 50.
    EXPECT_EQ(inheriting.Require<UiRect>().size(), (Vec2{280, 50}));
    reference.SetSizeDelta({400, 100});
    sim.Run(0.1f);
    // The width follows the reference, 400 - 20 = 380. The height offset was taken off once; taken
    // off each frame, it would have shrunk the height further.
    EXPECT_EQ(inheriting.Require<UiRect>().size(), (Vec2{380, 50})) << "the height stays where it was made";

    Object& picture = Object::Create("picture", &canvas);
    picture.Add<UiRect>().SetSizeDelta({50, 50});
    picture.Add<Image>();
    StrechImage& stretch = picture.Add<StrechImage>();
    stretch.relativeRect = &reference;
    sim.Run(0.1f);
    // The reference is 400 by 100 by now, and 0.08 of its height of 100 is 8, so the width becomes
    // 392 while the height is taken over whole.
    EXPECT_EQ(picture.Require<UiRect>().size(), (Vec2{400 - 8, 100}))
        << "a screen of 2.22 to 1 leaves 0.08 of the height";

    UiRect& follower = Rect("follower", {10, 10});
    StrechRectRelativeTo& follow = follower.object().Add<StrechRectRelativeTo>();
    follow.relativeRect = &reference;
    follow.offsetY = 40;
    sim.Run(0.1f);
    // Both sides come from the reference, less the offset: the width is 400 and the height 100 -
    // 40 = 60. The follower's own 10 by 10 plays no part.
    EXPECT_EQ(follower.size(), (Vec2{400, 60}));
}

class TwoToOne : public PageParts {
protected:
    TwoToOne() : PageParts({2160, 1080}) {}
};

// The boundary case: 2160 / 1080 is exactly 2, so the picture takes the full 300 by 100, where the
// wider screen above lost part of its width.
TEST_F(TwoToOne, AScreenOfExactlyTwoToOneTakesNothingOff) {
    UiRect& reference = Rect("reference", {300, 100});
    Object& picture = Object::Create("picture", &canvas);
    picture.Add<UiRect>();
    picture.Add<Image>();
    picture.Add<StrechImage>().relativeRect = &reference;
    sim.Run(0.1f);
    EXPECT_EQ(picture.Require<UiRect>().size(), (Vec2{300, 100}));
}

}  // namespace
}  // namespace tavo
