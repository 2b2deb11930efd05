/*
 * Pins down how the shelf orders its apps by score, with worked numbers traced through ShelfData.
 * The rotation cases shelve apps, change what is installed, then mix rotations with closes and
 * visits and read the scores back from the shared items or the key-value store. A rotation also
 * leaves its order in ShelfData::apps, so a close, which acts on the front app there, needs a
 * rotation before it to mean the app shown first. The last case leaves the scores and checks the
 * words of an entry by language.
 */
#include "engine/storage/KeyValueStore.h"
#include "parents/shelf/ShelfData.h"
#include "parents/shelf/ShelfLocals.h"
#include "shell/localization/Localization.h"
#include "support/EngineTest.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Item = ShelfData::Item;

/// A shelf of apps in content order, as a read of the content leaves it, on a device where some are installed.
class ShelfRotation : public EngineTest {
protected:
    ShelfRotation() { AddFile("hosts.json", R"({"identifier": "io.tavopell.numbers"})"); }

    // Puts the same shared item into both lists, so a change made through one is seen through the
    // other. The store is left alone, so a second call in one test still meets the keys of the
    // first.
    void Shelve(std::initializer_list<const char*> names) {
        ShelfData::apps.clear();
        ShelfData::clonesApps.clear();
        for (const char* name : names) {
            auto app = std::make_shared<ShelfData::ShelfItemInfo>();
            app->bundleId = Id(name);
            ShelfData::clonesApps.push_back(app);
            ShelfData::apps.push_back(app);
        }
    }
    // A name with a dot is taken as a whole bundle id: "A" becomes "com.maker.A", while
    // "io.tavopell.numbers" stays as it is.
    static std::string Id(const std::string& name) {
        return name.find('.') != std::string::npos ? name : "com.maker." + name;
    }
    void Install(const std::string& name) { sim.device.installed.insert(Id(name)); }
    // Looks in clonesApps, so that apps a rotation leaves out are still found. The name must have
    // been shelved, since the result is dereferenced as it is.
    Item Find(const std::string& name) const {
        return *std::ranges::find(ShelfData::clonesApps, Id(name), &ShelfData::ShelfItemInfo::bundleId);
    }

    /// The rotated list as names, each with its score.
    std::vector<std::string> Rotate() const {
        std::vector<std::string> shown;
        for (const Item& app : ShelfData::ShelfRotationLogic()) {
            shown.push_back(app->bundleId.substr(app->bundleId.rfind('.') + 1) + " " + std::to_string(app->score));
        }
        return shown;
    }
    void Close() const { ShelfData::OnCloseForParents(ShelfData::apps.front()->bundleId); }
};

TEST_F(ShelfRotation, TheWorkedExampleComesOutScoreForScore) {
    Shelve({"A", "B", "C"});
    EXPECT_THAT(Rotate(), ElementsAre("C 995", "B 990", "A 985"));
    // The fallback of -1 tells a stored 0, not installed, from a key that was never written.
    EXPECT_EQ(KeyValueStore::GetInt("app_com.maker.A", -1), 0);
    EXPECT_EQ(KeyValueStore::GetInt("score_com.maker.C"), 995);

    Close();
    // With three apps to get, a close takes 2 from the front app and gives 1 to each of the
    // others, so the sum stays the same: 995 - 2, 990 + 1, 985 + 1.
    EXPECT_EQ(Find("C")->score, 993);
    EXPECT_EQ(Find("B")->score, 991);
    EXPECT_EQ(Find("A")->score, 986);
    EXPECT_THAT(Rotate(), ElementsAre("C 993", "B 991", "A 986"));
    Close();
    EXPECT_THAT(Rotate(), ElementsAre("B 992", "C 991", "A 987"));

    ShelfData::OnNotInstalledAppHasOpened(Id("B"));
    // A visit weighs three times as much as a close: B drops by 3 * 2 from 992 to 986, while C and
    // A gain 3 each.
    EXPECT_THAT(Rotate(), ElementsAre("C 994", "A 990", "B 986"));

    Install("A");
    // An install changes the stored state, so the earned scores are dropped and the apps to get
    // are numbered afresh, now in shelved order.
    EXPECT_THAT(Rotate(), ElementsAre("B 995", "C 990", "A -10004"));
    EXPECT_EQ(KeyValueStore::GetInt("app_com.maker.A"), 1);
}

TEST_F(ShelfRotation, ChangesOfInstallStatesStartTheOrderAgainFromTheContent) {
    Shelve({"A", "B", "C", "D"});
    Install("A");
    Rotate();
    // Moves the scores off their starting values, so that the restart below can be told from an
    // order that merely stayed.
    for (int i = 0; i < 3; ++i) {
        Close();
        Rotate();
    }
    // Two changes at once: both are stored, and the order starts again in content order.
    sim.device.installed.erase(Id("A"));
    Install("C");
    EXPECT_THAT(Rotate(), ElementsAre("A 995", "B 990", "D 985", "C -10004"));
    EXPECT_THAT(Rotate(), ElementsAre("A 995", "B 990", "D 985", "C -10004")) << "and stays there";
}

TEST_F(ShelfRotation, TheRunningAppIsNeverShownAndTheCountriesFilter) {
    Shelve({"io.tavopell.numbers", "A", "B", "C", "D"});
    Find("A")->countries = {"gb", "ie"};
    Find("B")->countries = {"US"};
    Find("C")->countries = {"de", ""};
    // A is left out by its countries and takes no number, so the apps shown still count down in
    // steps of 5 without a gap.
    EXPECT_THAT(Rotate(), ElementsAre("D 995", "C 990", "B 985"));
    // The running app is stored as installed although the test never installs it, and it gets no
    // score.
    EXPECT_EQ(KeyValueStore::GetInt("app_io.tavopell.numbers"), 1);
    EXPECT_FALSE(KeyValueStore::HasKey("score_io.tavopell.numbers"));
}

TEST_F(ShelfRotation, VisitsAndClosesMoveTheScores) {
    // A single app that is not installed: neither a close nor its own visit moves it, but the visit raises the
    // installed apps, which a close does not.
    Shelve({"A", "B"});
    Install("B");
    Rotate();
    Close();
    // The front app pays 1 for each other app to get, and here there is none.
    EXPECT_EQ(Find("A")->score, 995);
    EXPECT_EQ(Find("B")->score, -10004);
    ShelfData::OnNotInstalledAppHasOpened(Id("A"));
    EXPECT_EQ(Find("A")->score, 995);
    EXPECT_EQ(Find("B")->score, -10001);
    EXPECT_EQ(KeyValueStore::GetInt("score_com.maker.B"), -10001);

    // A close after a visit moves nothing and clears the flag, so the next close moves again.
    Shelve({"A", "B", "C"});
    // B is still stored as installed from the first half, so the emptied device would otherwise
    // count as a change of its state.
    KeyValueStore::DeleteKey("app_com.maker.B");
    sim.device.installed.clear();
    ShelfData::ResetScores();
    Rotate();
    ShelfData::OnNotInstalledAppHasOpened(ShelfData::apps.front()->bundleId);
    const std::vector<std::string> afterVisit = Rotate();
    Close();
    EXPECT_EQ(Rotate(), afterVisit);
    EXPECT_FALSE(ShelfData::hasOpenedTheMarket);
    Close();
    EXPECT_NE(Rotate(), afterVisit);
}

TEST_F(ShelfRotation, ScoresAtTheBoundsOfAWholeNumberHoldThere) {
    // A damaged settings file may hold any whole number as a score. C's is read first, and B's counts on from it.
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    Shelve({"A", "B", "C"});
    KeyValueStore::SetInt("score_com.maker.A", highest);
    KeyValueStore::SetInt("score_com.maker.C", lowest);
    // B has no stored score and would get C's less 5, which lies below the lowest int, so it is
    // held at the bound.
    EXPECT_THAT(Rotate(), ElementsAre("A 2147483647", "C -2147483648", "B -2147483648"));

    // The visit would take A 3 above the highest and C 6 below the lowest; both hold, and only B
    // moves.
    ShelfData::OnNotInstalledAppHasOpened(Id("C"));
    EXPECT_EQ(Find("A")->score, highest);
    EXPECT_EQ(Find("B")->score, lowest + 3);
    EXPECT_EQ(Find("C")->score, lowest);
    Close();
    // The first close only clears the visit's flag, so this one alone moves scores: 2 off A at the
    // front and 1 onto C.
    Close();
    EXPECT_EQ(Find("A")->score, highest - 2);
    EXPECT_EQ(Find("C")->score, lowest + 1);
}

TEST_F(ShelfRotation, EqualScoresComeInReverse) {
    Shelve({"A", "B", "C"});
    Find("B")->score = 5;
    std::vector<std::string> order;
    for (const Item& app : ShelfData::SortAppsByScore(ShelfData::clonesApps)) {
        order.push_back(app->bundleId);
    }
    EXPECT_THAT(order, ElementsAre(Id("B"), Id("C"), Id("A")));
    // No rotation has run in this test, so the close meets an empty notInstalledApps and has to
    // cope with it.
    ShelfData::OnCloseForParents("");
    EXPECT_THAT(ShelfData::notInstalledApps, IsEmpty());
}

TEST_F(ShelfRotation, TheWordsOfAnEntryFollowTheInterfaceWithEnglishBesides) {
    struct Case {
        const char* language;
        const char* open;
        const char* getNow;
        const char* featured;
    };
    for (const Case& c :
         {Case{"English", "Open", "Get now", "Featured"}, Case{"German", "Öffnen", "Erhalten", "Angesagt"},
          Case{"Russian", "Открыть", "Скачать", "Рекомендуем"},
          Case{"Chinese (Traditional)", "打開", "立即獲取", "精選"},
          Case{"Filipino", "Buksan", "Kunin mo", "Inirekomenda"}, Case{"Georgian", "Open", "Get now", "Featured"}}) {
        // Starting from English each time keeps a language without words of its own from showing
        // those of the case before.
        Localization::SetCurrentLanguage("English");
        Localization::SetCurrentLanguage(c.language);
        EXPECT_EQ(ShelfLocals::GetDefaultLanguageOpen(), c.open) << c.language;
        EXPECT_EQ(ShelfLocals::GetDefaultLanguageGetNow(), c.getNow) << c.language;
        EXPECT_EQ(ShelfLocals::GetDefaultLanguageFeatured(), c.featured) << c.language;
    }
    EXPECT_EQ(ShelfLocals::openLocalization.size(), 42U);
    EXPECT_EQ(ShelfLocals::featuredLocalization.size(), 43U);
    EXPECT_EQ(ShelfLocals::featuredLocalization.at("zh"), "精选");
    EXPECT_EQ(ShelfLocals::featuredLocalization.at("fil"), "Inirekomenda");
}

}  // namespace
}  // namespace tavo
