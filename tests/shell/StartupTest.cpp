/*
 * Runs the real app from its intro to the menu, with a download, with a cached bundle and without
 * a network, and checks the language, the objects that the intro makes and the parsing of reminder
 * intervals. Each startup test prepares the simulated device first, then launches or adds the
 * intro, and judges it by the scene's named objects, the clips heard and the log. The interval
 * test needs no app and only listens to the log.
 */
#include "engine/core/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "platform/files/Installation.h"
#include "shell/bundles/BundleCache.h"
#include "shell/localization/Localization.h"
#include "shell/startup/IntroScene.h"
#include "support/AppTest.h"

namespace tavo {
namespace {

// The tests bracket this time: 0.1 s before it the bar is still hidden, and with a cached bundle
// the menu has to be there by 4.8 + 0.7 = 5.5 s.
constexpr float introSeconds = 4.8f;

class Startup : public AppTest {
protected:
    // Only for use while the scene has a ProgressBar, since the found object is dereferenced at
    // once.
    CanvasGroup& bar() { return Scenes::Find("ProgressBar")->Require<CanvasGroup>(); }

    // Walks the active objects under every root, because a lookup by name would give one object
    // and hide a duplicate.
    int Count(std::string_view name) {
        int count = 0;
        for (Object* root : Scenes::roots()) {
            root->ForEachActive([&](const Object& object) { count += object.name == name ? 1 : 0; });
        }
        return count;
    }
};

TEST_F(Startup, TavoSaysHelloThenTheBundleArrivesUnderTheBarAndTheScreenFades) {
    sim.engine().Launch("IntroScene");
    sim.Step();
    EXPECT_EQ(sim.device.frameRate, 60);
    for (const char* name : {"AUDIO", "[Scene Transition Controller]", "[Notification Controller]",
                             "[Background Music Controller]", "[Rate Us Controller]"}) {
        EXPECT_EQ(Count(name), 1) << name;
    }
    EXPECT_THAT(Heard(), ElementsAre("bg"));
    EXPECT_EQ(bar().alpha, 0);

    sim.Run(introSeconds - 0.1f);
    EXPECT_THAT(Heard(), ElementsAre("bg", "land", "hi", "cheer"));
    EXPECT_EQ(bar().alpha, 0) << "hidden until a download reports progress";

    ASSERT_TRUE(sim.RunUntil([&] { return bar().alpha == 1; }, 1));
    Object& fill = *Scenes::Find("progress");
    ASSERT_TRUE(sim.RunUntil([&] { return fill.Require<Image>().fillAmount == 1; }, 1));
    const Rect filled = fill.Require<UiRect>().rect();
    // The star's centre lies half the fill's height inside its right end: a fill 40 high that ends
    // at x = 300 would put it at 280.
    EXPECT_NEAR(fill.Child("star").localPosition().x, filled.max.x - filled.size().y / 2, 0.5f) << "on the fill's end";
    EXPECT_TRUE(BundleCache::IsCached("numbers-scene"));
    EXPECT_TRUE(sim.RunUntil([&] { return Scenes::activeName() == "MainMenu"; }, 3))
        << "the screen fades into the menu";
}

TEST_F(Startup, ACachedBundleShowsNoBarAndFadesAtOnce) {
    const std::filesystem::path cache = sim.device.persistentDataFolder() / "bundles";
    std::filesystem::create_directories(cache);
    // The cache is filled before the launch, under the same name that BundleCache is asked for in
    // the test above.
    ASSERT_TRUE(Files::WriteAtomically(cache / "numbers-scene", *Files::Read(Installation::LocalBundle())));
    sim.engine().Launch("IntroScene");
    bool shown = false;
    // Looks after each frame, so even a brief flash of the bar counts; the bar may be absent once
    // the menu has replaced the intro.
    sim.afterFrame = [&] {
        if (Object* progress = Scenes::Find("ProgressBar")) {
            shown = shown || progress->Require<CanvasGroup>().alpha > 0;
        }
    };
    ASSERT_TRUE(sim.RunUntil([&] { return Scenes::activeName() == "MainMenu"; }, introSeconds + 0.7f));
    // The callback refers to the local `shown`, while `sim` belongs to the fixture and outlives
    // it, so it is taken off before the test returns.
    sim.afterFrame = nullptr;
    EXPECT_FALSE(shown);
}

TEST_F(Startup, WithNoNetworkAndNoCacheTheIntroStaysAndSaysWhy) {
    sim.device.network = Reachability::None;
    sim.engine().Launch("IntroScene");
    sim.Run(introSeconds + 3);
    EXPECT_EQ(Scenes::activeName(), "IntroScene");
    EXPECT_THAT(sim.log, Contains("Internet not working"));
    // An exact count, so a failure logged again within the 3 s after the intro would fail the
    // test.
    EXPECT_EQ(std::ranges::count(sim.log, "Download failed"), 1);
    EXPECT_EQ(bar().alpha, 0);
}

TEST_F(Startup, TheDeviceLanguageRulesAtEveryStartUnlessUnknown) {
    const std::pair<const char*, const char*> cases[] = {
        {"sh-BA", "Croatian"}, {"de-DE", "German"}, {"xx-YY", "English"}};
    for (const auto& [locale, language] : cases) {
        // Reset for each case, so that German from the case before cannot carry over into the
        // unknown locale's result.
        Localization::SetCurrentLanguage("English");
        sim.device.locale = locale;
        Object::Create("intro").Add<IntroScene>();
        EXPECT_EQ(Localization::CurrentLanguage(), language) << locale;
    }
}

TEST_F(Startup, MakesTheNamedObjectsOnceButAlwaysANewRateUsController) {
    sim.engine().Launch("IntroScene");
    sim.Step();
    Scenes::Find("intro")->Add<IntroScene>().spineDataAsset = LoadRig("shell/intro/intro");
    sim.Step();
    for (const char* name : {"AUDIO", "[Scene Transition Controller]", "[Notification Controller]",
                             "[Background Music Controller]", "[Shelf Data Controller]"}) {
        EXPECT_EQ(Count(name), 1) << name;
    }
    // Each of the two intros made its own, 1 + 1 = 2, whereas the second intro left the objects
    // above at one each.
    EXPECT_EQ(Count("[Rate Us Controller]"), 2);
}

TEST(ReminderIntervals, FourWholeNumbersOrTheDefaultStays) {
    std::vector<std::string> log;
    Log::SetSink([&](Log::Level, std::string_view line) { log.emplace_back(line); });
    using Interval = InitialSettings::ReminderInterval;
    // The last number is how many complaints are logged: a wrong count of parts is refused
    // silently, while four parts with one that is no number, even an empty one, log a single line.
    const std::tuple<const char*, std::optional<Interval>, std::size_t> cases[] = {
        {"3.0.0.0", Interval{3, 0, 0, 0}, 0}, {"1.2.30.45", Interval{1, 2, 30, 45}, 0},
        {"3.0.0", std::nullopt, 0},           {"3.0.0.0.0", std::nullopt, 0},
        {"3.a.0.0", std::nullopt, 1},         {"3..0.0", std::nullopt, 1},
    };
    for (const auto& [text, interval, complaints] : cases) {
        log.clear();
        EXPECT_EQ(InitialSettings::ParseInterval(text, "firstNotificationInterval"), interval) << text;
        EXPECT_EQ(std::ranges::count(log, "not correct entry firstNotificationInterval"), complaints) << text;
    }
    // The sink refers to the local `log`, so it must not stay set after the test.
    Log::SetSink(nullptr);
}

}  // namespace
}  // namespace tavo
