// The settings file as a run before left it, read by a fresh engine, and then by each reader of a persisted setting:
// the audio controller's switches and volumes, the languages, the rating request's score and time, the count of
// launches and the shelf's install states and scores.

#include <cstdlib>

#include "app/Components.h"
#include "engine/core/Files.h"
#include "fuzz/Harness.h"
#include "games/core/voice/LanguageButtonController.h"
#include "games/core/voice/SpeakerController.h"
#include "parents/languages/Locale.h"
#include "parents/rateus/RateUs.h"
#include "parents/shelf/ShelfData.h"
#include "shell/services/analytics/AnalyticsData.h"
#include "shell/sound/AudioController.h"

namespace {

using namespace tavo;

void Require(bool holds, const char* what) {
    if (!holds) {
        fmt::print(stderr, "broken: {}\n", what);
        std::abort();
    }
}

ShelfData::Item App(const std::string& bundleId) {
    auto app = std::make_shared<ShelfData::ShelfItemInfo>();
    app->bundleId = bundleId;
    return app;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TemporaryFolder folder;
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    if (!Files::WriteAtomically(folder.path() / "settings.json",
                                std::string_view(reinterpret_cast<const char*>(data), size))) {
        return 0;
    }
    Simulation sim({.package = Fuzz::PackageFolder(), .dataFolder = folder.path()}, AppComponents());
    sim.engine().Launch("A");

    {
        AudioController audio;
        audio.SetSoundVolume(0.5f);
        audio.SetMusicEnabled(!audio.IsMusicEnabled());
    }

    Require(!Locale::CurrentLanguage().empty(), "some language is current");
    SpeakerController::SetLanguage(KeyValueStore::GetString(LanguageButtonController::chosenVoiceKey));
    Require(!SpeakerController::GetShortCodeString().empty(), "some voice is chosen");

    auto& rateUs = Object::Create("rate us").Add<RateUs>();
    sim.Step();
    rateUs.IncreamentScore(1);
    rateUs.ShowIfNeeded(5, 10);
    rateUs.ShowRateUsPopup(false);

    const Analytics::AnalyticsData countsALaunch;

    // One app installed and two not, which the stored states and scores order.
    sim.device.installed.insert("com.maker.installed");
    ShelfData::clonesApps = {App("com.maker.installed"), App("com.maker.other"), App("com.maker.third")};
    ShelfData::apps = ShelfData::clonesApps;
    const std::vector<ShelfData::Item> shown = ShelfData::ShelfRotationLogic();
    Require(shown.size() == ShelfData::clonesApps.size(), "every app is shown");
    ShelfData::OnCloseForParents(shown.front()->bundleId);
    ShelfData::OnNotInstalledAppHasOpened("com.maker.other");
    ShelfData::OnCloseForParents("com.maker.third");
    ShelfData::apps.clear();
    ShelfData::clonesApps.clear();
    ShelfData::notInstalledApps.clear();

    sim.Step();
    return 0;
}
