/*
 * Drives the rating prompt on a simulated device and checks what it does and what it stores. A
 * request reads the last shown time from KeyValueStore, and if it goes on it writes the new time,
 * sets the rated flag and puts the score back to 0. Google Play then gets a review request at
 * once, while Amazon gets an alert whose texts come from the localization rows. Time moves only
 * through the simulated clock, so tests advance it by three days between requests that are both
 * meant to succeed.
 */
#include "engine/storage/KeyValueStore.h"
#include "parents/rateus/RateUs.h"
#include "parents/rateus/RateUsLocalization.h"
#include "shell/localization/Localization.h"
#include "support/EngineTest.h"

namespace tavo {
namespace {

// Seconds in a day, held in 64 bits so that products with it stay 64-bit. In milliseconds, 25 days
// are already 2,160,000,000, more than a 32-bit int holds.
constexpr std::int64_t day = 24 * 60 * 60;
constexpr const char* lastShown = RateUs::RateUsDialoguePreferencesKey_LastShownTime;
constexpr const char* rated = RateUs::RateUsDialoguePreferencesKey_Rated;
constexpr const char* score = RateUs::RateUsDialoguePreferencesKey_Score;

class RateUsTest : public EngineTest {
protected:
    // The component is added in the initializer list, before the body runs, so the store and
    // hosts.json are in place only by the first Step. Anything the component reads must be read in
    // that step or later.
    explicit RateUsTest(StoreKind store = StoreKind::GooglePlay)
        : rateUs(Object::Create("[Rate Us Controller]").Add<RateUs>()) {
        sim.device.store = store;
        AddFile("hosts.json", R"({"identifier": "io.tavopell.numbers"})");
        sim.Step();
    }

    // Whole seconds, the unit in which the last shown time is stored; the simulated clock itself
    // counts milliseconds.
    std::int64_t now() const { return sim.clock.unixMilliseconds / 1000; }
    void PassDays(std::int64_t days) { sim.clock.unixMilliseconds += days * day * 1000; }
    // The log keeps growing, so one blocked request makes this true for the rest of the test
    // unless the log is cleared first.
    bool Blocked() const { return std::ranges::count(sim.log, "Short time Show Popup not shown") > 0; }

    RateUs& rateUs;
};

class AmazonRateUs : public RateUsTest {
protected:
    AmazonRateUs() : RateUsTest(StoreKind::Amazon) {}
};

TEST_F(RateUsTest, TheFirstRequestStartsTheReviewAndMarksTheStore) {
    KeyValueStore::SetInt(score, 4);
    EXPECT_EQ(RateUs::instance.get(), &rateUs);

    rateUs.ShowRateUsPopup(false);
    EXPECT_EQ(sim.device.reviewRequests, 1) << "at once";
    EXPECT_EQ(KeyValueStore::GetString(lastShown), std::to_string(now()));
    EXPECT_EQ(KeyValueStore::GetInt(rated), 1);
    EXPECT_EQ(KeyValueStore::GetInt(score), 0);
    EXPECT_THAT(sim.log, Contains("Show Popup"));

    // Exactly three days is enough. With any less the second request would be held back and the
    // count would stay at 1.
    PassDays(3);
    rateUs.ShowRateUsPopup(true);
    EXPECT_EQ(sim.device.reviewRequests, 2) << "the counter's request is no different";
    EXPECT_THAT(sim.device.alerts, IsEmpty());
}

// The distance from the stored time counts in both directions. A time two days ahead still blocks,
// but one four days ahead, as after the clock was set back, does not lock the prompt out.
TEST_F(RateUsTest, GoesOnOnlyThreeDaysFromTheLastRequestEitherWay) {
    struct Case {
        std::optional<std::string> stored;
        bool goesOn;
    };
    // The limit is exact: 259200 seconds ago goes on, 259199 does not. Text that is not wholly a
    // number counts as no time at all, even when it starts with a valid one. The last row is the
    // lowest 64-bit value, and subtracting it from the present time would overflow.
    const Case cases[] = {
        {std::nullopt, true},
        {std::to_string(now() - 3 * day), true},
        {std::to_string(now() - 3 * day + 1), false},
        {std::to_string(now() - 3600), false},
        {std::to_string(now()), false},
        {std::to_string(now() + 2 * day), false},
        {std::to_string(now() + 4 * day), true},
        {"yesterday", true},
        {std::to_string(now()) + "x", true},
        {"-9223372036854775808", true},
    };
    for (const auto& [stored, goesOn] : cases) {
        sim.log.clear();
        // A request that went on in the case before has stored a time, so the absent case needs
        // the key removed.
        KeyValueStore::DeleteKey(lastShown);
        if (stored) {
            KeyValueStore::SetString(lastShown, *stored);
        }
        // Both values differ from what a successful request leaves, 1 and 0, so a blocked request
        // that touched either would show.
        KeyValueStore::SetInt(rated, 0);
        KeyValueStore::SetInt(score, 3);
        const int reviews = sim.device.reviewRequests;

        rateUs.ShowRateUsPopup(false);
        EXPECT_EQ(sim.device.reviewRequests - reviews, goesOn ? 1 : 0) << stored.value_or("absent");
        EXPECT_EQ(Blocked(), !goesOn) << stored.value_or("absent");
        // The absent case has goesOn true, so the empty optional is never dereferenced here.
        EXPECT_EQ(KeyValueStore::GetString(lastShown), goesOn ? std::to_string(now()) : *stored);
        EXPECT_EQ(KeyValueStore::GetInt(rated), goesOn ? 1 : 0);
        EXPECT_EQ(KeyValueStore::GetInt(score), goesOn ? 0 : 3);
    }
}

TEST_F(RateUsTest, ABuildForAnotherStoreShowsNothingYetWaitsThreeDays) {
    // Set after the component has started, so this passes only if the store is looked up at the
    // time of the request.
    sim.device.store = StoreKind::None;
    const std::int64_t asked = now();
    rateUs.ShowRateUsPopup(false);
    // Two seconds is longer than the one-second delay of the Amazon alert, so a late alert would
    // be caught too.
    sim.Run(2);
    EXPECT_EQ(sim.device.reviewRequests, 0);
    EXPECT_THAT(sim.device.alerts, IsEmpty());
    EXPECT_EQ(KeyValueStore::GetString(lastShown), std::to_string(asked));

    // The time was stored although nothing was shown, so a request one day later is still blocked.
    PassDays(1);
    rateUs.ShowRateUsPopup(false);
    EXPECT_TRUE(Blocked());
}

// The step lets the second copy start while the first already holds the instance. After the scene
// load the first must still be there, and the second must not be found.
TEST_F(RateUsTest, OnlyTheFirstCopyIsTheInstanceAndOutlivesTheScene) {
    Object::Create("second").Add<RateUs>();
    sim.Step();
    EXPECT_EQ(RateUs::instance.get(), &rateUs);

    Scenes::Load("B");
    sim.Step();
    ASSERT_TRUE(RateUs::instance);
    EXPECT_EQ(RateUs::instance.get(), &rateUs);
    EXPECT_EQ(Scenes::Find("second"), nullptr);
}

TEST_F(AmazonRateUs, TheAlertComesASecondLaterEvenAcrossASceneLoad) {
    rateUs.ShowRateUsPopup(false);
    Scenes::Load("B");
    sim.Run(0.9f);
    EXPECT_THAT(sim.device.alerts, IsEmpty());
    // Together with the 0.9 seconds before, this reaches the full second. The wait must not belong
    // to the scene, or the load would have ended it.
    sim.Run(0.1f);
    ASSERT_EQ(sim.device.alerts.size(), 1U);
    EXPECT_EQ(sim.device.alerts[0].title, "Enjoying the Tavo Pell Numbers?");
    EXPECT_EQ(sim.device.alerts[0].message, "Please rate it on the Amazon.");
    EXPECT_EQ(sim.device.alerts[0].positive, "Rate Now");
    EXPECT_EQ(sim.device.alerts[0].negative, "No, thanks");
    EXPECT_EQ(sim.device.reviewRequests, 0);

    // The link's last part is the identifier that the fixture put in hosts.json.
    sim.device.AnswerAlert(true);
    EXPECT_THAT(sim.device.openedUrls, ElementsAre("amzn://apps/android?p=io.tavopell.numbers"));
}

TEST_F(AmazonRateUs, TheCountersRequestComesAtOnceWhenTheScoreIsReached) {
    struct Case {
        bool rated;
        int score;
        bool asks;
    };
    // ShowIfNeeded takes the bound for an unrated app first and for a rated one second, here 5 and
    // 10. A score of 7 therefore asks only when unrated, and 10 asks when rated because reaching
    // the bound is enough.
    const Case cases[] = {{true, 7, false}, {true, 10, true}, {false, 7, true}, {false, 4, false}};
    for (const auto& [wasRated, stored, asks] : cases) {
        // Keeps the three-day wait from blocking a case, so that the score and the rated flag
        // alone decide.
        PassDays(3);
        KeyValueStore::SetInt(rated, wasRated ? 1 : 0);
        KeyValueStore::SetInt(score, stored - 2);
        rateUs.IncreamentScore(2);
        rateUs.ShowIfNeeded(5, 10);
        // No time is run before this check: the counter's request skips the one-second delay of a
        // direct one.
        EXPECT_EQ(sim.device.alerts.size(), asks ? 1U : 0U) << wasRated << ' ' << stored;
        EXPECT_EQ(KeyValueStore::GetInt(score), asks ? 0 : stored);
        sim.device.alerts.clear();
    }
    // Adding 2 to the largest int would overflow, so the increment has to stop at 2147483647.
    KeyValueStore::SetInt(score, std::numeric_limits<int>::max());
    rateUs.IncreamentScore(2);
    EXPECT_EQ(KeyValueStore::GetInt(score), std::numeric_limits<int>::max()) << "a damaged score holds at its top";

    PassDays(3);
    KeyValueStore::DeleteKey(rated);
    rateUs.ShowIfNeeded(0, 100);
    EXPECT_EQ(sim.device.alerts.size(), 1U) << "no rated flag stored is not rated";

    sim.device.AnswerAlert(false);
    EXPECT_THAT(sim.device.openedUrls, IsEmpty());
}

TEST_F(AmazonRateUs, SpeaksTheLanguageOfItsFirstAlertForTheRun) {
    Localization::SetCurrentLanguage("German");
    rateUs.ShowRateUsPopup(true);
    Localization::SetCurrentLanguage("French");
    // Without the three days the second request would be blocked and there would be one alert.
    // Both being German shows that the texts are chosen at the first alert and then kept.
    PassDays(3);
    rateUs.ShowRateUsPopup(true);
    ASSERT_EQ(sim.device.alerts.size(), 2U);
    for (const Alert& alert : sim.device.alerts) {
        EXPECT_EQ(alert.title, "Den Tavo Pell Zahlen genießen?");
        EXPECT_EQ(alert.message, "Bitte bewerte es im Amazon.");
        EXPECT_EQ(alert.positive, "Jetzt bewerten");
        EXPECT_EQ(alert.negative, "Nein, danke");
    }
}

TEST_F(AmazonRateUs, ALanguageWithoutARowHasTheEnglishOne) {
    Localization::SetCurrentLanguage("Malayalam");
    rateUs.ShowRateUsPopup(true);
    ASSERT_EQ(sim.device.alerts.size(), 1U);
    // The short code stays ml; the fallback to English happens when the row is looked up, not in
    // the language itself.
    EXPECT_EQ(RateUsLocalization::currentLanguageShortCode(), "ml");
    EXPECT_EQ(sim.device.alerts[0].title, "Enjoying the Tavo Pell Numbers?");
    EXPECT_EQ(sim.device.alerts[0].negative, "No, thanks");
}

TEST_F(AmazonRateUs, ChineseBuildsItsTitleWithTheAppsChineseName) {
    Localization::SetCurrentLanguage("zh-TW");
    rateUs.ShowRateUsPopup(true);
    ASSERT_EQ(sim.device.alerts.size(), 1U);
    EXPECT_EQ(sim.device.alerts[0].title, "享受 Tavo Pell 數字?");
    EXPECT_EQ(sim.device.alerts[0].message, "請在Amazon上評分。");
}

TEST_F(RateUsTest, EveryRowIsItsLanguagesOwnAndTheFontsHaveItsLetters) {
    const auto rows = RateUsLocalization::Rows();
    // The search result is dereferenced without a check, so ask only for codes that are in the
    // table.
    const auto row = [&](std::string_view code) {
        return *std::ranges::find(rows, code, &RateUsLocalization::Row::code);
    };
    EXPECT_EQ(rows.size(), 42U);
    for (const Localization::Language& language : Localization::Languages()) {
        // Each language needs exactly one row, Malayalam excepted. A duplicate fails just as a
        // missing row does.
        EXPECT_TRUE(language.code == "ml" ||
                    std::ranges::count(rows, language.code, &RateUsLocalization::Row::code) == 1)
            << language.name;
        Localization::SetCurrentLanguage(language.code);
        // A missing translation becomes an empty string, which contains none of the three
        // spellings below and so fails.
        const std::string name = Localization::Translate("app-name").value_or("");
        EXPECT_TRUE(name.find("Tavo Pell") != std::string::npos || name.find("タボ・ペル") != std::string::npos ||
                    name.find("타보 펠") != std::string::npos)
            << language.name;
        EXPECT_TRUE(Platform::typesetter().HasGlyphsFor(name)) << language.name;
    }
    // Inside this loop now is the text of the positive button and hides the fixture's now().
    for (const auto& [code, title, message, now, later] : rows) {
        // The app's name goes in at # and the store's at $, so each mark has to appear once.
        EXPECT_EQ(std::ranges::count(title, '#'), 1) << code;
        EXPECT_EQ(std::ranges::count(message, '$'), 1) << code;
        for (const std::string_view text : {title, message, now, later}) {
            EXPECT_TRUE(Platform::typesetter().HasGlyphsFor(text)) << code << ": " << text;
        }
        // Arabic, Hebrew and Hindi ask in English; Arabic has its own capitals and stops.
        if (code != "en" && code != "ar" && code != "he" && code != "hi") {
            EXPECT_NE(title, row("en").rateMeTitle) << code;
            EXPECT_NE(later, row("en").rateMeLater) << code;
        }
    }
    for (const std::string_view code : {"he", "hi"}) {
        EXPECT_EQ(row(code).rateMeDescription, row("en").rateMeDescription) << code;
        EXPECT_EQ(row(code).rateMeNow, row("en").rateMeNow) << code;
    }
    EXPECT_EQ(row("ar").rateMeDescription, "Please rate it on the $");
    EXPECT_EQ(row("ar").rateMeLater, "No, Thanks");
    EXPECT_EQ(row("zh").rateMeTitle, row("zh-CN").rateMeTitle);
    EXPECT_EQ(row("zh").rateMeLater, row("zh-CN").rateMeLater);
}

}  // namespace
}  // namespace tavo
