/*
 * Checks that the birth-year gate lets in adults only, first as plain arithmetic on dates, then on
 * a simulated screen. The screen tests tap keypad digits, let simulated time run and count the
 * success and failure callbacks, so the length of each wait decides what has already happened at
 * the next check. A separate fixture at the end covers the locale helpers that choose a title
 * picture and fall back on English.
 */
#include <chrono>

#include "engine/scene/Template.h"
#include "engine/ui/UiRect.h"
#include "parents/gate/ParentalGate.h"
#include "parents/languages/Locale.h"
#include "platform/sdl/Pictures.h"
#include "shell/backkey/EscapeButtonClickHandler.h"
#include "shell/localization/Localization.h"
#include "support/AppTest.h"

namespace tavo {
namespace {

using namespace std::chrono;

sys_seconds On(int year, unsigned month, unsigned day) { return sys_days{std::chrono::year{year} / month / day}; }

// The age is the calendar year less the birth year, whatever the birthday. In 2026 a birth year of
// 2008 gives 18 and 1927 gives 99, which pass; 17 and 100 do not. At 23:00 on 31 December it is
// still 2026, so 2009 passes only from the next day.
TEST(BirthYearGate, AnAdultIsEighteenToNinetyNineByTheCalendarsYear) {
    struct Case {
        sys_seconds now;
        int born;
        bool passes;
    };
    for (const Case& c : std::vector<Case>{
             {On(2026, 6, 15), 2008, true},
             {On(2026, 6, 15), 1927, true},
             {On(2026, 6, 15), 2009, false},  // 17
             {On(2026, 6, 15), 1926, false},  // 100
             // Years of 365 days would be in 2027 by now, and let one of 17 through.
             {On(2026, 12, 18), 2009, false},
             {On(2026, 12, 31) + hours(23), 2009, false},
             {On(2027, 1, 1), 2009, true},
             {On(2026, 6, 15), 980, false},
         }) {
        EXPECT_EQ(ParentalGate::IsAnAdultsYear(c.born, c.now), c.passes)
            << c.born << " at " << c.now.time_since_epoch().count();
    }
    // This day is 20805 days after the start of 1970, exactly 57 times 365, so it is the first on
    // which years of 365 days add up to 57.
    EXPECT_EQ(ParentalGate::ConvertedYear(On(2026, 12, 18)), 57) << "the old rule, kept: 1970 + 57 is 2027";
    EXPECT_EQ(ParentalGate::CalendarYear(On(2026, 12, 18)), 2026);
}

/// The gate as a scene would carry it, on a screen, with the clock at a day of the caller's choosing.
class BirthYearGateOnScreen : public AppTest {
protected:
    BirthYearGateOnScreen() {
        Object::Create("back key").Add<EscapeButtonClickHandler>();
        gate = &Template{"parents/gate/BirthYearGate"}.Instantiate().Require<ParentalGate>();
        // The clock counts milliseconds and the date helper seconds. With the year held at 2026,
        // someone born in 1990 counts as 36 and someone born in 2015 as 11.
        sim.clock.unixMilliseconds = On(2026, 6, 15).time_since_epoch().count() * 1000;
        sim.Run(EscapeButtonClickHandler::FrameDelta + 0.1f);
    }

    void Open() {
        gate->ShowParentalGate([this] { ++succeeded; }, [this] { ++failed; });
        sim.Run(0.6f);
    }

    // Takes the centre of the object's own rectangle into world coordinates, so the tap lands
    // where the object stands at that moment.
    void TapOn(Object& object) { sim.Tap(object.localToWorld().Point(object.Require<UiRect>().rect().centre())); }

    void Type(std::string_view digits) {
        for (const char digit : digits) {
            TapOn(gate->object().Child("panel/keypad/" + std::string(1, digit)));
            sim.Run(0.1f);
        }
    }

    Ref<ParentalGate> gate;
    int succeeded = 0;
    int failed = 0;
};

// Nothing confirms the year: the fourth digit starts the check by itself. The callbacks come
// later, and the two waits after 2015 bracket the moment of failure.
TEST_F(BirthYearGateOnScreen, AYearTypedOnTheKeypadLetsAnAdultOnAndTurnsAChildAway) {
    Open();
    EXPECT_TRUE(gate->IsShown());
    Type("1990");
    sim.Run(2.5f);
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(failed, 0);
    sim.Run(1);
    EXPECT_FALSE(gate->IsShown());
    EXPECT_EQ(gate->currentCellToFill, 0) << "the cells are emptied as it closes";

    Open();
    Type("2015");
    sim.Run(1.4f);
    EXPECT_EQ(failed, 0) << "the failure comes once the gate has faded";
    sim.Run(1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(succeeded, 1);
}

TEST_F(BirthYearGateOnScreen, ClearTakesTheLastDigitUntilTheFourthAndTheBackKeyClosesOnlyAnOpenGate) {
    sim.PressBackKey();
    sim.Run(1);
    EXPECT_EQ(failed, 0) << "no gate was shown yet";
    EXPECT_THAT(Heard("click"), IsEmpty());

    Open();
    Type("198");
    TapOn(gate->object().Child("panel/clear"));
    sim.Run(0.2f);
    EXPECT_THAT(gate->listOfNumbers, ElementsAre(1, 9));
    // Cells count from zero, so cell 2 held the 8 that was just cleared; its digit is hidden by a
    // scale of zero.
    EXPECT_FLOAT_EQ(gate->object().Child("panel/cells/2/digit").scale().x, 0);
    Type("85");
    TapOn(gate->object().Child("panel/clear"));
    EXPECT_THAT(gate->listOfNumbers, ElementsAre(1, 9, 8, 5)) << "the check has begun";
    sim.Run(2.5f);
    EXPECT_EQ(succeeded, 1);

    sim.Run(1);
    Open();
    sim.PressBackKey();
    sim.Run(1);
    EXPECT_EQ(failed, 1);
    sim.PressBackKey();
    sim.Run(1);
    EXPECT_EQ(failed, 1) << "a closed gate is closed once";
}

TEST_F(BirthYearGateOnScreen, TheTitleIsInTheInterfacesLanguageAndFollowsIt) {
    for (const std::string& language : Localization::LanguageNames()) {
        Localization::SetCurrentLanguage(language);
        const Image& title = *gate->parentalGateTitle;
        EXPECT_EQ(title.sprite, FindSprite(language + "/parental_gate_title")) << language;
        // Two missing sprites would compare equal above, so the sprite must also exist.
        EXPECT_TRUE(title.sprite && title.enabled()) << language << " has a title of its own";
    }
}

/// Not a check but a look: with TAVO_FRAMES naming a folder, the gate half typed, in "birth-year-gate.png".
TEST_F(BirthYearGateOnScreen, Sheet) {
    const char* folder = std::getenv("TAVO_FRAMES");
    if (!folder) {
        GTEST_SKIP() << "TAVO_FRAMES names no folder";
    }
    Open();
    Type("19");
    sim.Run(0.3f);
    Pictures::SavePng(sim.Capture(), std::filesystem::path(folder) / "birth-year-gate.png");
}

}  // namespace
}  // namespace tavo

namespace tavo {
namespace {

class LocaleTitle : public AppTest {};

TEST_F(LocaleTitle, TheSampleKeepsTheCodeItIsGivenAndShowsThatLanguagesTitleOrElseTheEnglishOne) {
    Image& shown = Object::Create("title").Add<Image>();
    LocaleSample& sample = Object::Create("sample").Add<LocaleSample>();
    // The sample draws into whatever image it is given, so this has to be set before the button is
    // pressed.
    sample.tempImage = &shown;
    sample.OnButtonPressed("de");
    EXPECT_EQ(Locale::GetShortCode(), "de");
    EXPECT_EQ(Locale::LocalizedPathForResources("parental_gate_title"), "localization/English/parental_gate_title")
        << "the locale's folder of German has no title of its own";
    EXPECT_EQ(shown.sprite, FindSprite("localization/English/parental_gate_title"));
    EXPECT_TRUE(shown.sprite);
    EXPECT_THAT(sim.log, Contains("localization/English/parental_gate_title"));
}

}  // namespace
}  // namespace tavo
