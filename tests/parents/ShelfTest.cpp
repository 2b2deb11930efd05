/*
 * Drives the shelf from end to end in the simulated app: the badge on the menu, the parental gate,
 * the shelf scene and the page for parents. The Shelf cases fetch a sample over real HTTP from a
 * loopback host, whose address is written into a copy of the package before the app is built from
 * it. Waiting for the fetch and the badge therefore runs in real time, while taps and animations
 * run in simulated time. The order is fixed: host, package, app, fetch, menu, then taps. The
 * MoreApps cases fill ShelfData and its cache by hand instead.
 */
#include <zip.h>

#include <array>

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "parents/shelf/ShelfCanvasController.h"
#include "parents/shelf/ShelfScene.h"
#include "platform/curl/CurlNetwork.h"
#include "platform/files/Installation.h"
#include "shell/backkey/EscapeButtonClickHandler.h"
#include "shell/buttons/InitializedPrefabs.h"
#include "shell/gate/ParentalGateMath.h"
#include "shell/menu/MainMenu.h"
#include "shell/sound/AudioManager.h"
#include "shell/sound/BackgroundMusic.h"
#include "support/AppTest.h"
#include "support/ShelfHost.h"

namespace tavo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The shelf host, up before the app that is built to reach it.
struct WithShelfHost {
    // The host's answers have to be in place before the app is built, as the fetch already begins
    // in the constructor of Shelf.
    WithShelfHost() {
        shelf.metadata["en"] = shelf.Meta("sample");
        shelf.ServeSample();
    }

    /// The real package, whose build settings name this host for the shelf.
    std::filesystem::path PackageNamingTheHost() const {
        // Works on a copy, so that the real package stays as it was for the other tests.
        const std::filesystem::path package = folder.path() / "package.zip";
        std::filesystem::copy_file(Installation::Package(), package);
        zip_t* archive = zip_open(package.c_str(), 0, nullptr);
        zip_file_t* file = zip_fopen(archive, "hosts.json", 0);
        std::string settings(1 << 16, '\0');
        // Cuts the 64 KiB of room down to what zip_fread delivered, as the zero bytes left behind
        // the text would not parse as JSON.
        settings.resize(static_cast<std::size_t>(zip_fread(file, settings.data(), settings.size())));
        zip_fclose(file);
        nlohmann::json hosts = nlohmann::json::parse(settings);
        hosts["shelf"] = shelf.host.Url("");
        // With 0 as the last argument of zip_source_buffer, libzip neither copies nor frees these
        // bytes and reads them only in zip_close, so the string has to live until then.
        static std::string written;
        written = hosts.dump();
        zip_file_add(archive, "hosts.json", zip_source_buffer(archive, written.data(), written.size(), 0),
                     ZIP_FL_OVERWRITE);
        // The changed entry reaches the file on disk only in this call, so the path must not be
        // handed out before it.
        zip_close(archive);
        return package;
    }

    ShelfHost shelf;
    TemporaryFolder folder;
};

/// What the shelf host has to offer by the time the menu opens.
enum class Offer { sample, onlyInstalledApps, nothing };

/// The real menu with its overlay and gate, as start-up leaves them, and the shelf's controller fetching the
/// sample shelf from loopback. Empty scenes stand in for the games, which live in the downloaded bundle.

class Shelf : public WithShelfHost, public AppTest {
protected:
    // Bases are built in the order they are listed, so WithShelfHost has its host and folder ready
    // when the argument for AppTest calls PackageNamingTheHost. They are destroyed in reverse, so
    // the host also outlasts the app.
    explicit Shelf(Vec2 screen = {2400, 1080}, Offer offer = Offer::sample)
        : AppTest({.size = screen, .package = PackageNamingTheHost()}) {
        // With these four installed, the shelf arrives but leaves nothing to get; with the
        // metadata cleared, nothing arrives at all. Either has to be settled before the fetch
        // below starts.
        if (offer == Offer::onlyInstalledApps) {
            for (const char* app : {"letters", "shapes", "colours", "music"}) {
                sim.device.installed.insert(std::string("io.tavopell.") + app);
            }
        } else if (offer == Offer::nothing) {
            shelf.metadata.clear();
        }
        sim.network.relay = &network;
        std::filesystem::create_directories(games.path() / "scenes");
        EXPECT_TRUE(Files::WriteAtomically(games.path() / "scenes/PickNumbersGame.scene", R"({"objects": []})"));
        EXPECT_TRUE(Resources::Mount(games.path()));
        Object& audio = Object::Create(AudioController::objectName);
        audio.Add<AudioManager>();
        Object& music = Object::Create("[Background Music Controller]");
        music.Add<BackgroundMusic>();
        // The launch of the menu below changes the scene, which the music has to survive.
        music.KeepAcrossScenes();
        Template{"shell/gate/ParentalGate"}.Instantiate();
        Template{"shell/buttons/InitializedPrefabs"}.Instantiate();
        // The intro starts the shelf's chain, which is over by the time the menu opens.
        ShelfData& data = Object::Create(ShelfData::objectName).Add<ShelfData>();
        // One step lets the controller begin its chain. Asked before that, isFetching could still
        // be false and end the wait at once.
        sim.Step();
        EXPECT_TRUE(RunInRealTimeUntil(sim, [&] { return !data.isFetching(); }));
        sim.engine().Launch("MainMenu");
        sim.Step();
    }

    // To be called only while a menu is up, since the instance is dereferenced as it is.
    static ShelfCanvasController& badge() { return *ShelfCanvasController::instance; }
    static UiRect& badgeRect() { return *badge().shelfButtonRectTransform; }

    bool BadgeIsIn() {
        // The instance is looked up on every pass, because a new menu brings its own controller,
        // and it is tested first since badge() dereferences it. The badge counts as in once it
        // stands less than half a unit below y = 0.
        const bool in = RunInRealTimeUntil(
            sim,
            [] {
                return ShelfCanvasController::instance && badge().badgeShown &&
                       badgeRect().anchoredPosition().y > -0.5f;
            },
            20);
        return in;
    }

    /// Taps the middle of what an object shows, wherever it stands now.
    void TapOn(Object& object) { sim.Tap(object.localToWorld().Point(object.Require<UiRect>().rect().centre())); }

    // Reads the expected answer from the gate itself and types it digit by digit, so 12 taps the
    // key 1 and then the key 2. The pauses let the popup arrive, each key take its tap and the
    // gate give way to what lies behind it.
    void PassTheGate() {
        sim.Run(0.8f);
        for (const char digit : std::to_string(ParentalGateMath::instance()->mathController->_answer())) {
            TapOn(ParentalGateMath::instance()->object().Child("popup/keypad/" + std::string(1, digit)));
            sim.Run(0.1f);
        }
        sim.Run(1.6f);
    }

    // A failed ASSERT in here ends only this helper; the test that called it runs on.
    void OpenTheShelf() {
        ASSERT_TRUE(BadgeIsIn());
        TapOn(badgeRect().object());
        PassTheGate();
        ASSERT_EQ(Scenes::activeName(), "ShelfScene");
    }

    // Passes over scenes whose object is switched off and returns the first active one. With none
    // there it throws, which GoogleTest reports as a failure of the test.
    ShelfScene& shelfScene() {
        for (const Ref<ShelfScene>& scene : Scenes::FindAll<ShelfScene>()) {
            if (scene->object().activeInHierarchy()) {
                return *scene;
            }
        }
        throw std::logic_error("no shelf is shown");
    }

    // The big banner comes first, if it carries an item at all, and the cards follow in the order
    // of their objects. The result can so be compared with the order of ShelfData::apps.
    std::vector<std::string> Shown() {
        std::vector<std::string> ids;
        if (ShelfItem* big = shelfScene().bigBanner->Get<ShelfItem>()) {
            ids.push_back(big->bundleId);
        }
        for (const auto& entry : shelfScene().allGames->children()) {
            ids.push_back(entry->Require<ShelfItem>().bundleId);
        }
        return ids;
    }

    TemporaryFolder games;
    CurlNetwork network;
};

TEST_F(Shelf, TheBadgeLeadsPastTheGateToTheShelfWhoseButtonsOpenTheStore) {
    ASSERT_TRUE(BadgeIsIn()) << "the badge slides in once the shelf is ready";
    EXPECT_TRUE(badge().image->sprite) << "with the featured app's icon";
    // The default screen of 2400 by 1080 counts as a phone.
    EXPECT_EQ(badgeRect().object().scale().x, ShelfCanvasController::phoneScale);
    OpenTheShelf();
    // The featured app, then the apps that are not installed.
    sim.device.installed.insert("io.tavopell.colours");
    const std::vector<std::string> shown = Shown();
    ASSERT_EQ(shown.size(), 4U);
    EXPECT_EQ(shown.front(), ShelfData::apps.front()->bundleId);

    // The first app stands on the big banner, so the first card in the list holds the second one.
    ShelfItem& second = shelfScene().allGames->Child(0).Require<ShelfItem>();
    ASSERT_FALSE(second.url.empty());
    Object& button = *second.getNowButton;
    TapOn(button);
    // At 0.3 seconds apart, both taps fall within the second in which the button takes only one.
    sim.Run(0.3f);
    TapOn(button);
    sim.Run(0.3f);
    EXPECT_THAT(sim.device.openedUrls, ElementsAre("market://details?id=" + second.bundleId))
        << "a second tap within a second is not taken";
    EXPECT_TRUE(ShelfData::hasOpenedTheMarket);

    TapOn(*shelfScene().closeBtn);
    sim.Run(2.5f);
    EXPECT_EQ(Scenes::activeName(), "MainMenu");
    // A count of two would mean that the old menu had been kept beside the new one.
    EXPECT_EQ(Scenes::FindAll<MainMenu>().size(), 1U);
    EXPECT_FALSE(ShelfData::hasOpenedTheMarket) << "the close clears the visit";
    EXPECT_TRUE(BadgeIsIn()) << "the new menu's badge comes in again";
}

TEST_F(Shelf, TheBackKeyLeavesTheShelfForOneWorkingMenu) {
    OpenTheShelf();
    sim.PressBackKey();
    sim.Run(2.5f);
    EXPECT_EQ(Scenes::activeName(), "MainMenu");
    EXPECT_EQ(Scenes::FindAll<MainMenu>().size(), 1U);
    // The scene itself has to be gone, not merely covered by the menu.
    EXPECT_EQ(Scenes::FindAll<ShelfScene>().size(), 0U);
    EXPECT_TRUE(BadgeIsIn());
}

TEST_F(Shelf, AWagonThatStartsAGameSlidesTheBadgeAway) {
    ASSERT_TRUE(BadgeIsIn());
    // After this wait the wagons take taps, which the sound heard below confirms.
    sim.Run(6);
    sim.Tap({0, -1});
    ASSERT_THAT(Heard("main-menu/mm_"), ElementsAre("sounds/main-menu/mm_1")) << "the first wagon is tapped";
    sim.Run(0.6f);
    // Gone means lower by the badge's own height, less half a unit: a badge 200 high has to stand
    // at -199.5 or below.
    EXPECT_LE(badgeRect().anchoredPosition().y, -badge().badge->object().Require<UiRect>().size().y + 0.5f);
}

/// Whatever the badge holds, while it waits below the screen or once it has slid away, nothing of it shows on any
/// shape of screen: the frame is the one drawn without it.
class HiddenBadge : public Shelf, public testing::WithParamInterface<std::tuple<Vec2, Offer>> {
protected:
    // GetParam is static, so it may be called here although the WithParamInterface base is built
    // only after Shelf.
    HiddenBadge() : Shelf(std::get<0>(GetParam()), std::get<1>(GetParam())) {}

    // Draws the same moment twice, once with the badge and once with it switched off, and compares
    // the pixels. No step is run between the two captures, so that a difference comes from the
    // badge and not from an animation. The badge is switched on again for the rest of the test.
    bool BadgeShows() {
        const Bitmap with = sim.Capture();
        badgeRect().object().SetActive(false);
        const Bitmap without = sim.Capture();
        badgeRect().object().SetActive(true);
        return with.pixels != without.pixels;
    }
};

TEST_P(HiddenBadge, ShowsNothingOfItself) {
    ASSERT_TRUE(ShelfCanvasController::instance);
    if (std::get<1>(GetParam()) == Offer::sample) {
        // Half the wait leaves the badge filled but still below the screen.
        sim.Run(ShelfCanvasController::waitBeforeSlide / 2);
        EXPECT_FALSE(BadgeShows()) << "before it slides in";
        ASSERT_TRUE(BadgeIsIn());
        // This also proves that BadgeShows is able to see the badge, without which the checks for
        // false would mean little.
        EXPECT_TRUE(BadgeShows()) << "once it is in";
    } else {
        // One second more than the interval, so that at least one check has been made and has
        // decided against the badge.
        sim.Run(ShelfCanvasController::checkInterval + 1);
        EXPECT_FALSE(badge().badgeShown);
        EXPECT_FALSE(BadgeShows()) << "while the shelf is not to be shown";
    }
    sim.Run(6);
    sim.Tap({0, -1});
    ASSERT_THAT(Heard("main-menu/mm_"), ElementsAre("sounds/main-menu/mm_1")) << "the first wagon is tapped";
    // The slide has ended by now, with a tenth of a second to spare.
    sim.Run(ShelfCanvasController::slideTime + 0.1f);
    EXPECT_FALSE(BadgeShows()) << "once a wagon has sent it away";
}

std::string ScreenAndOffer(const testing::TestParamInfo<HiddenBadge::ParamType>& info) {
    // GoogleTest takes only letters, digits and underscores in these names, which gives
    // "1440x1080_sample" for the first case. The array is indexed by the value of Offer and has to
    // keep its order; at() throws for a value added there but not here.
    const auto [screen, offer] = info.param;
    constexpr std::array<const char*, 3> offers{"sample", "onlyInstalledApps", "nothing"};
    return fmt::format("{}x{}_{}", static_cast<int>(screen.x), static_cast<int>(screen.y),
                       offers.at(static_cast<std::size_t>(offer)));
}

// Three screens by three offers make nine cases.
INSTANTIATE_TEST_SUITE_P(Screens, HiddenBadge,
                         testing::Combine(testing::Values(Vec2{1440, 1080}, Vec2{1920, 1080}, Vec2{2400, 1080}),
                                          testing::Values(Offer::sample, Offer::onlyInstalledApps, Offer::nothing)),
                         ScreenAndOffer);

}  // namespace
}  // namespace tavo

namespace tavo {
namespace {

/// Not a check but a look: with TAVO_FRAMES naming a folder, the menu with its badge and the shelf, in
/// "shelf-WxH.png".
class ShelfLook : public Shelf, public testing::WithParamInterface<Vec2> {
protected:
    ShelfLook() : Shelf(GetParam()) {}
};

TEST_P(ShelfLook, Sheet) {
    const char* folder = std::getenv("TAVO_FRAMES");
    // Without the variable the test is skipped, so an ordinary run draws and writes nothing.
    if (!folder) {
        GTEST_SKIP() << "TAVO_FRAMES names no folder";
    }
    // Each picture is drawn at half size and the two stand side by side: for 2400 by 1080, each
    // takes 1200 by 540 on a sheet of 2400 by 540.
    const int width = static_cast<int>(GetParam().x) / 2;
    const int height = static_cast<int>(GetParam().y) / 2;
    Bitmap sheet = Pictures::Blank(width * 2, height, 255, 255);
    ASSERT_TRUE(BadgeIsIn());
    sim.Run(3);
    Pictures::Paste(sim.Capture(), sheet, 0, 0, width, height);
    OpenTheShelf();
    sim.Run(1);
    Pictures::Paste(sim.Capture(), sheet, width, 0, width, height);
    Pictures::SavePng(
        sheet, std::filesystem::path(folder) /
                   fmt::format("shelf-{}x{}.png", static_cast<int>(GetParam().x), static_cast<int>(GetParam().y)));
}

// The upright screen of 1080 by 2340 is looked at only here; the HiddenBadge cases do not cover
// it.
INSTANTIATE_TEST_SUITE_P(Screens, ShelfLook,
                         testing::Values(Vec2{2400, 1080}, Vec2{1920, 1080}, Vec2{1440, 1080}, Vec2{1080, 2340}),
                         [](const auto& info) {
                             return fmt::format("{}x{}", static_cast<int>(info.param.x),
                                                static_cast<int>(info.param.y));
                         });

}  // namespace
}  // namespace tavo

namespace tavo {
namespace {

/// The "More apps" page on its own, on a canvas, over a shelf already in the cache.
class MoreApps : public AppTest {
protected:
    MoreApps() { sim.engine().Launch("ShelfScene"); }

    // Leaves items in ShelfData and their pictures in the cache folder, as if a fetch had
    // finished, so that the page needs no network. It has to run before Open, which builds the
    // page from these lists.
    void Shelve(std::initializer_list<const char*> names) {
        std::filesystem::create_directories(ShelfData::CacheFolder());
        for (const char* name : names) {
            auto app = std::make_shared<ShelfData::ShelfItemInfo>();
            app->bundleId = std::string("io.tavopell.") + name;
            app->title = name;
            app->icon = app->bundleId + "-icon.png";
            app->banner = std::string(name) + "-banner.png";
            app->url = "https://store.test/" + app->bundleId;
            for (const std::string& file : {app->icon, app->banner}) {
                EXPECT_TRUE(Files::WriteAtomically(ShelfData::CacheFolder() / file,
                                                   SamplePicture(8, 8, {0.5f, 0.6f, 0.9f, 1})));
            }
            ShelfData::clonesApps.push_back(app);
        }
        // Both lists now share the same items in the same order, until a rotation sorts apps.
        ShelfData::apps = ShelfData::clonesApps;
    }

    ShelfForParents& Open() {
        Object& canvas = Object::Create("canvas");
        canvas.Add<Canvas>();
        Object& page = Template{"parents/page/MoreAppsPage"}.Instantiate(&canvas);
        // Gives the page time to start and build its cards before a test reads them.
        sim.Run(0.2f);
        return page.Require<ShelfForParents>();
    }
};

TEST_F(MoreApps, ShowsEveryAppOfTheRotationTheFirstOnTheBigCard) {
    Shelve({"letters", "shapes", "colours"});
    sim.device.installed.insert("io.tavopell.shapes");
    ShelfForParents& page = Open();
    ASSERT_EQ(page.shelfItems.size(), 3U);
    EXPECT_EQ(page.bigBannerPrefab->Require<ShelfItem>().bundleId, page.shelfItems[0]->bundleId);
    std::vector<std::string> small;
    for (const auto& entry : page.allGames->children()) {
        small.push_back(entry->Require<ShelfItem>().bundleId);
    }
    EXPECT_THAT(small, ElementsAre(page.shelfItems[1]->bundleId, page.shelfItems[2]->bundleId)) << "installed or not";
    EXPECT_FALSE(page.loadingLayer->active());
    // Two of the three apps are still to be had, so the front app pays 1 for the one other: a
    // score of 995 would become 994.
    const int before = page.shelfItems[0]->score;
    page.OnCloseButtonPresses();
    EXPECT_EQ(ShelfData::apps.front()->score, before - 1) << "a close without a visit, with two apps to get";
}

TEST_F(MoreApps, AnEmptyShelfAsksTheControllerNamedShelfDataToFetchIt) {
    Object::Create("ShelfData").Add<ShelfData>();
    ShelfData::isAllShelfItemsDownloaded = true;  // so that it starts nothing on its own
    sim.Step();
    // Drops what the start has logged, so that the line looked for below can come only from the
    // page's own request.
    sim.log.clear();
    ShelfForParents& page = Open();
    EXPECT_THAT(page.shelfItems, IsEmpty());
    EXPECT_THAT(page.allGames->children(), IsEmpty());
    // Whatever host the build names, the page has the controller begin a chain.
    EXPECT_THAT(sim.log, testing::Contains(testing::StartsWith("languageShortCode: ")));
}

}  // namespace
}  // namespace tavo
