#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/simulated/Simulation.h"

/// What the fuzz targets share: the real engine on a simulated phone, made once for a whole run, whose network
/// answers with the bytes that the target is given.
namespace tavo::Fuzz {

/// The hosts of the tiny package: every one of them is answered by `Answers`.
inline constexpr const char* contentHost = "https://content.fuzz.invalid/";
inline constexpr const char* shelfHost = "https://shelf.fuzz.invalid";
inline constexpr const char* analyticsHost = "https://analytics.fuzz.invalid";
/// Where the content host keeps this build's files.
inline constexpr const char* contentFolder = "https://content.fuzz.invalid/io.tavopell.numbers/android/7/";

/// Answers each request at once, in the frame that sends it: with the body that `answer` gives for it, or with a
/// failure when that gives none.
class Answers : public Network {
public:
    std::function<std::optional<HttpResponse>(const HttpRequest&)> answer;
    std::vector<HttpRequest> requests;

    std::shared_ptr<const HttpResponse> Send(HttpRequest request) override;
    void Poll() override {}
};

/// The tiny package that every engine of a fuzz target runs on.
const std::filesystem::path& PackageFolder();

/// The engine on a package with the empty scene "A", the build's settings and the hosts above; made on the first
/// call. Each call forgets the log and the answers of the input before, and runs one frame so that what that
/// input destroyed is gone.
Simulation& World();
Answers& answers();

/// A whole answer with that body and status.
HttpResponse Body(std::string body, int status = 200);

/// The input cut at each NUL byte into at most `count` parts, the last holding the rest; missing parts are empty.
/// No document that the app reads holds a NUL, so the parts are each what one reader is given.
std::vector<std::string> Parts(const std::uint8_t* data, std::size_t size, std::size_t count);

/// Removes a file or folder of the persistent data folder, if it is there.
void Forget(const Simulation& sim, const std::filesystem::path& inDataFolder);

}  // namespace tavo::Fuzz
