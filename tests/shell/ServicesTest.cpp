/*
 * Starts the service framework through scenes whose GameRunner components name a bootstrapper
 * template, then checks what is registered, how often it is made and what outlives a scene change.
 * Most tests call LoadHookedScene first, because the services are registered by that step and
 * looked up by type in the one container afterwards. The fixture's package holds small files in
 * place of the app's data; the last test runs against the real package instead.
 */
#include "engine/core/Files.h"
#include "engine/scene/Scenes.h"
#include "shell/localization/Localization.h"
#include "shell/services/GameBootstrapper.h"
#include "shell/services/alerts/AlertsService.h"
#include "shell/services/analytics/AnalyticsService.h"
#include "shell/services/audio/AudioService.h"
#include "support/AppTest.h"
#include "support/EngineTest.h"

namespace tavo {
namespace {

/// A package with the bootstrapper's template and what its services load.
class ServiceFramework : public EngineTest {
protected:
    ServiceFramework() {
        AddFile("Bootstrapper.template", R"({"components": [{"type": "GameBootstrapper"}]})");
        AddFile("Prefabs/AudioPlayer.template", R"({"components": [{"type": "AudioSource"}]})");
        AddClip("click", 0.1f);
        AddFile("Data/SoundsData/data sounds.json", R"({"sounds": [{"id": "Click", "clip": "click"}]})");
        AddFile("android-runtime-config.json", R"({"appVersionCode": 21})");
        // Two runners in one scene, and a second scene with two more, give four start hooks in
        // all. A bootstrapper, a launch count or an audio pool made more than once would show.
        for (const char* scene : {"Hooked", "AlsoHooked"}) {
            AddFile(fmt::format("scenes/{}.scene", scene), R"({"objects": [
                {"name": "runner", "components": [{"type": "GameRunner", "fields": {"_bootstrapperPrefab": "Bootstrapper"}}]},
                {"name": "other", "components": [{"type": "GameRunner", "fields": {"_bootstrapperPrefab": "Bootstrapper"}}]}]})");
        }
    }

    /// Loads a scene with two start hooks.
    void LoadHookedScene(const char* name = "Hooked") {
        Scenes::Load(name);
        // Loading alone is not enough: the start hooks have had their turn after this step.
        sim.Step();
    }

    static AllServices& services() { return AllServices::Container(); }

    static std::vector<Ref<Object>> AudioPlayers() {
        Object* audio = Scenes::Find(GameFactory::audioObjectName);
        // Without the audio object the list is empty, so a size check fails cleanly instead of
        // following a null pointer.
        return audio ? audio->children() : std::vector<Ref<Object>>();
    }
};

TEST_F(ServiceFramework, TheFirstStartHookMakesTheBootstrapperAndLaterOnesFindIt) {
    EXPECT_FALSE(services().Single<IAnalyticService>()) << "nothing is registered before";
    LoadHookedScene();
    const auto bootstrappers = Scenes::FindAll<GameBootstrapper>();
    ASSERT_EQ(bootstrappers.size(), 1U);
    // The host of the routines is the bootstrapper component itself, not a separate object.
    EXPECT_EQ(services().Single<ICoroutineRunner>(), bootstrappers[0].get());
    IAnalyticService* analytics = services().Single<IAnalyticService>();
    for (IService* service : std::initializer_list<IService*>{
             services().Single<IAssetProvider>(), services().Single<IAlertsService>(),
             services().Single<IGameFactory>(), analytics, services().Single<IAudioService>()}) {
        EXPECT_TRUE(service);
    }

    LoadHookedScene("AlsoHooked");
    EXPECT_EQ(Scenes::FindAll<GameBootstrapper>().size(), 1U) << "kept across the load, and made once";
    EXPECT_EQ(services().Single<IAnalyticService>(), analytics) << "registered once";
    EXPECT_EQ(KeyValueStore::GetInt("LaunchCount"), 1) << "the analytics counted one launch";
    EXPECT_EQ(AudioPlayers().size(), 5U);
}

TEST_F(ServiceFramework, TheAudioPoolIsFiveIdlePlayersUnderOneKeptObject) {
    LoadHookedScene();
    // The pool is looked at after a change to a scene without hooks, so what is found must have
    // been kept from the first.
    Scenes::Load("B");
    sim.Step();
    const auto players = AudioPlayers();
    ASSERT_EQ(players.size(), 5U);
    for (const Ref<Object>& player : players) {
        EXPECT_FALSE(player->active());
        EXPECT_TRUE(player->Get<AudioSource>());
    }

    AudioSource& sixth = services().Single<IGameFactory>()->CreateAudioPlayer();
    EXPECT_EQ(AudioPlayers().size(), 6U);
    // A player made later joins the same parent as the pool and so is kept across scenes with it.
    EXPECT_EQ(sixth.object().parent(), players[0]->parent());
    EXPECT_EQ(services().Single<IGameFactory>()->LoadSoundsData().sounds[0].clip, LoadClip("click"));
}

TEST_F(ServiceFramework, EachPauseAndResumeIsRaisedOnceAndTheHostsRoutinesOutliveScenes) {
    LoadHookedScene();
    ICoroutineRunner& runner = *services().Single<ICoroutineRunner>();
    Object& listener = Object::Create("listener");
    int pauses = 0;
    int resumes = 0;
    runner.onApplicationPause().Subscribe(listener, [&] { ++pauses; });
    runner.onApplicationResume().Subscribe(listener, [&] { ++resumes; });
    listener.KeepAcrossScenes();

    sim.Pause();
    sim.Pause();
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 0);
    sim.Resume();
    sim.Resume();
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 1);

    // The counter comes as a parameter, because a coroutine's frame keeps its own copy of
    // parameters, while captures would live in the lambda object. The counter itself must outlive
    // the routine, which is stopped further down before `ticks` goes out of scope.
    const auto ticking = [](int* ticks) -> Routine {
        while (true) {
            ++*ticks;
            co_await NextFrame();
        }
    };
    int ticks = 0;
    const RunningRoutine routine = runner.StartCoroutine(ticking(&ticks));
    Scenes::Load("B");
    sim.Run(0.5f);
    EXPECT_TRUE(routine.running());
    GameBootstrapper::StopRoutine(routine);
    // Taken after the stop, so a single further tick in the next half second would fail the test.
    const int stoppedAt = ticks;
    sim.Run(0.5f);
    EXPECT_EQ(ticks, stoppedAt);
}

TEST_F(ServiceFramework, TheLocatorHasOneSlotForEachTypeAndTheStatesAreFoundByType) {
    // A type local to this test, which the bootstrapper cannot have registered, so its slot starts
    // empty.
    struct Other : IService {};
    EXPECT_FALSE(services().Single<Other>());
    auto first = std::make_unique<Other>();
    Other* firstAddress = first.get();
    services().RegisterSingle<Other>(std::move(first));
    EXPECT_EQ(AllServices::Container().Single<Other>(), firstAddress);
    // The new service is made before the call replaces the first, so both exist for a moment and
    // cannot share an address. The old address is just compared afterwards and must not be
    // followed.
    services().RegisterSingle<Other>(std::make_unique<Other>());
    EXPECT_NE(services().Single<Other>(), firstAddress) << "the later one replaces it";

    LoadHookedScene();
    Game game(*services().Single<ICoroutineRunner>());
    EXPECT_TRUE(game.stateMachine.GetState<BootstrapState>());
    // The lookup goes by the exact type: asking for the base of the states finds none of them.
    EXPECT_FALSE(game.stateMachine.GetState<IState>());
}

TEST_F(ServiceFramework, TheAlertsHaveOneButtonAndOnlyTheFirstIsTranslated) {
    LoadHookedScene();
    Localization::SetCurrentLanguage("German");
    IAlertsService& alerts = *services().Single<IAlertsService>();
    alerts.ShowNoInternetAlert();
    // The language is German here too, yet this alert is expected in English.
    alerts.ShowWaitForContentLoadedAlert();

    ASSERT_EQ(sim.device.alerts.size(), 2U);
    const Alert& internet = sim.device.alerts[0];
    EXPECT_EQ(internet.title, "Kein Internet");
    EXPECT_EQ(internet.message, "Bitte prüfe deine Internetverbindung.");
    EXPECT_EQ(internet.positive, "OK");
    const Alert& content = sim.device.alerts[1];
    EXPECT_EQ(content.title, "Content not loaded");
    EXPECT_EQ(content.message, "Content is loading. Wait, please.");
    EXPECT_EQ(content.positive, "OK");
    // An empty negative label means that there is no second button.
    EXPECT_TRUE(content.negative.empty());

    sim.device.AnswerAlert(true);
    EXPECT_EQ(sim.log.back(), "Ok handler");
}

using ServicesOfTheApp = AppTest;

TEST_F(ServicesOfTheApp, ThePackageHoldsWhatTheServicesLoad) {
    const TemporaryFolder package;
    std::filesystem::create_directories(package.path() / "scenes");
    ASSERT_TRUE(Files::WriteAtomically(package.path() / "scenes/Hooked.scene", R"({"objects": [
        {"name": "runner", "components": [{"type": "GameRunner", "fields": {"_bootstrapperPrefab": "GameBootstrapper"}}]}]})"));
    // The folder holds nothing but the scene, so the bootstrapper's template, the audio player and
    // the sound data have to come from the app's package. Mounting must come before the launch,
    // which looks the scene up. The folder is declared first so that it lasts as long as the test
    // uses it.
    ASSERT_TRUE(Resources::Mount(package.path()));
    sim.engine().Launch("Hooked");
    sim.Step();
    ASSERT_EQ(Scenes::FindAll<GameBootstrapper>().size(), 1U);
    Object* audio = Scenes::Find(GameFactory::audioObjectName);
    ASSERT_TRUE(audio);
    EXPECT_EQ(audio->childCount(), 5);
    EXPECT_EQ(AllServices::Container().Single<IGameFactory>()->LoadSoundsData().sounds.size(), 1U);
}

}  // namespace
}  // namespace tavo
