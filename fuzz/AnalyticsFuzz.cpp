// The analytics queue that a run before kept in the key-value store, read by the service at its start, posted
// again after a minute to a host that takes every other post, and stored once more at a pause. Whatever the stored
// text, the queue that is stored again parses, and holds only items that end in an identifier, at most 13 of them.

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "engine/core/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "fuzz/Harness.h"
#include "shell/services/analytics/AnalyticsService.h"

namespace {

using namespace tavo;
using Analytics::AnalyticsService;

void Require(bool holds, const char* what) {
    if (!holds) {
        fmt::print(stderr, "broken: {}\n", what);
        std::abort();
    }
}

constexpr const char* eventsKey = "EventsKey";
constexpr float resendInterval = 60;

/// The services' host: it runs their routines and tells them of pauses and resumes.
class Runner : public Component, public Services::ICoroutineRunner {
public:
    RunningRoutine StartCoroutine(Routine routine) override { return StartRoutine(std::move(routine)); }
    Event<>& onApplicationPause() override { return pause; }
    Event<>& onApplicationResume() override { return resume; }

    Event<> pause;
    Event<> resume;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Simulation& sim = Fuzz::World();
    KeyValueStore::SetString(eventsKey, std::string(reinterpret_cast<const char*>(data), size));
    int posts = 0;
    Fuzz::answers().answer = [&](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.method != "POST" || !request.url.starts_with(Fuzz::analyticsHost)) {
            return std::nullopt;
        }
        return Fuzz::Body("", ++posts % 2 == 0 ? 500 : 200);
    };

    Object& host = Object::Create("runner");
    Runner& runner = host.Add<Runner>();
    {
        AnalyticsService service(runner);
        runner.pause.Raise();
        runner.resume.Raise();
        for (float waited = 0; waited <= resendInterval + 1; waited += Time::longestFrame) {
            sim.engine().Step(Time::longestFrame, {});
        }
        runner.pause.Raise();
    }
    host.Destroy();
    sim.Step();

    const auto stored = nlohmann::json::parse(KeyValueStore::GetString(eventsKey), nullptr, false);
    Require(stored.is_array() && stored.size() <= 13, "the stored queue is a short list");
    for (const auto& item : stored) {
        Require(item.is_string() && item.get_ref<const std::string&>().size() > 36, "of items with identifiers");
    }
    KeyValueStore::DeleteKey(eventsKey);
    return 0;
}
