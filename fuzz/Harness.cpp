/*
 * Keeps one simulated engine for the whole run and brings it back to a quiet state before each
 * input. World() launches it on the package folder and routes its network to the shared Answers,
 * whose `answer` function the target then sets. Since World() clears that function, a target has
 * to call it first and install its own afterwards.
 */
#include "fuzz/Harness.h"

#include <nlohmann/json.hpp>

#include "app/Components.h"
#include "engine/core/Files.h"

namespace tavo::Fuzz {
namespace {

void Write(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    if (!Files::WriteAtomically(file, bytes)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

/// The empty scene "A", the build's version code and its settings, with every host one that `Answers` serves.
struct Package {
    TemporaryFolder folder;

    Package() {
        Write(folder.path() / "scenes/A.scene", R"({"objects": []})");
        // The 7 here and the identifier below are both spelled out in contentFolder's path, so
        // they have to change together with it.
        Write(folder.path() / "android-runtime-config.json", R"({"appVersionCode": 7})");
        Write(folder.path() / "hosts.json", nlohmann::json{{"identifier", "io.tavopell.numbers"},
                                                           {"productName", "numbers"},
                                                           {"version", "1.0.0"},
                                                           {"content", contentHost},
                                                           {"shelf", shelfHost},
                                                           {"analytics", analyticsHost}}
                                                .dump());
    }
};

}  // namespace

const std::filesystem::path& PackageFolder() {
    // World() passes this path to its engine's constructor, so the package is complete before that
    // engine is and, as a static, is destroyed after it.
    static const Package package;
    return package.folder.path();
}

std::shared_ptr<const HttpResponse> Answers::Send(HttpRequest request) {
    requests.push_back(request);
    std::optional<HttpResponse> response = answer ? answer(request) : std::nullopt;
    return std::make_shared<HttpResponse>(response ? std::move(*response)
                                                   : HttpResponse{.done = true, .error = "No host can be reached"});
}

Answers& answers() {
    static Answers network;
    return network;
}

Simulation& World() {
    static Simulation& sim = []() -> Simulation& {
        static Simulation made({.package = PackageFolder()}, AppComponents());
        made.network.relay = &answers();
        made.engine().Launch("A");
        return made;
    }();
    // The last input's function may refer to locals of a call that has returned, so it must go
    // before the step below can send a request.
    answers().answer = nullptr;
    answers().requests.clear();
    sim.network.requests.clear();
    sim.Step();
    // Cleared after the step, so that what the last input's leftovers log in that frame is not
    // counted against the next one.
    sim.log.clear();
    sim.faults.clear();
    return sim;
}

HttpResponse Body(std::string body, int status) {
    return {.done = true, .progress = 1, .status = status, .body = std::move(body)};
}

// With a count of 2, "a", NUL, "b", NUL, "c" gives "a" and "b", NUL, "c"; an input without a NUL
// gives itself and an empty part.
std::vector<std::string> Parts(const std::uint8_t* data, std::size_t size, std::size_t count) {
    const std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (parts.size() + 1 < count) {
        const std::size_t end = rest.find('\0', start);
        if (end == std::string_view::npos) {
            break;
        }
        parts.emplace_back(rest.substr(start, end - start));
        start = end + 1;
    }
    parts.emplace_back(rest.substr(std::min(start, rest.size())));
    parts.resize(count);
    return parts;
}

void Forget(const Simulation& sim, const std::filesystem::path& inDataFolder) {
    // A missing path is no error to remove_all, and with the error code other failures do not
    // throw either.
    std::error_code error;
    std::filesystem::remove_all(sim.device.persistentDataFolder() / inDataFolder, error);
}

}  // namespace tavo::Fuzz
