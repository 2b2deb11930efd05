/*
 * Stands in for the shelf's web host: it answers real HTTP requests on loopback from strings that
 * a test has put in place. `Serve` and the methods built on it fill the content and draw the
 * pictures, and `Meta` writes metadata whose links lead back to this same server. The handlers run
 * on the server's own threads and look their answers up anew at each request, so a test can change
 * them between two requests. The mutex is what `Serve`, the handlers and the request counts share.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <mutex>

#include "engine/core/Files.h"
#include "platform/sdl/Pictures.h"
#include "support/LoopbackHost.h"

namespace tavo {

/// A picture for the sample shelf: a tile of one colour, lighter towards the top, with a round sun in it.
inline std::string SamplePicture(int width, int height, Color colour) {
    Bitmap picture = Pictures::Blank(width, height, 255, 255);
    // Taken from the shorter side, so that the sun stays round and fits: a banner of 640 by 360
    // gets a radius of 100.8 pixels.
    const float radius = static_cast<float>(std::min(width, height)) * 0.28f;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Falls from 0.35 in the top row to almost nothing in the bottom one; half-way down it
            // is 0.175.
            const float lift = 0.35f * (1 - static_cast<float>(y) / static_cast<float>(height));
            const float dx = static_cast<float>(x) - static_cast<float>(width) * 0.5f;
            const float dy = static_cast<float>(y) - static_cast<float>(height) * 0.45f;
            const bool sun = dx * dx + dy * dy < radius * radius;
            const Color c = sun ? Color{1, 0.93f, 0.6f, 1} : colour;
            std::uint8_t* pixel = &picture.pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            // The cap at 1 matters: a blue of 0.94 with a lift of 0.35 comes to 1.29, which is 329
            // and does not fit a byte. The fourth byte stays as `Blank` left it.
            pixel[0] = static_cast<std::uint8_t>(255 * std::min(1.0f, c.r + (sun ? 0 : lift)));
            pixel[1] = static_cast<std::uint8_t>(255 * std::min(1.0f, c.g + (sun ? 0 : lift)));
            pixel[2] = static_cast<std::uint8_t>(255 * std::min(1.0f, c.b + (sun ? 0 : lift)));
        }
    }
    // `SavePng` writes to a path, so the bytes go through a file. They are read into the returned
    // string before `folder` goes out of scope.
    const TemporaryFolder folder;
    Pictures::SavePng(picture, folder.path() / "p.png");
    return *Files::Read(folder.path() / "p.png");
}

/// The shelf host on loopback: the metadata of each language, one content document and the pictures, each answer
/// replaceable, and a count of the requests for each path.
class ShelfHost {
public:
    std::map<std::string, std::string> metadata;  ///< by language code
    std::string content;
    // Sent together with `content`, so a failing status still carries a body.
    int contentStatus = 200;
    // Keyed by what follows "/pics/" in the request.
    std::map<std::string, std::string> pictures;

    ShelfHost() {
        host.server.Get(R"(/shelf/v3/android/metadata\.(.+)\.json)", [this](const auto& request, auto& response) {
            // `Count` takes the same mutex, which is not recursive, so it has to finish before the
            // handler locks; the other way round the request would hang.
            Count(request.path);
            const std::scoped_lock lock(_mutex);
            const auto found = metadata.find(request.matches[1]);
            // Only the body says that a language is missing: no status is set here, so the client
            // sees a success whose text is not JSON.
            response.set_content(found == metadata.end() ? "Not Found" : found->second, "application/json");
        });
        host.server.Get("/data/content.json", [this](const auto& request, auto& response) {
            Count(request.path);
            const std::scoped_lock lock(_mutex);
            response.status = contentStatus;
            response.set_content(content, "application/json");
        });
        host.server.Get("/pics/(.+)", [this](const auto& request, auto& response) {
            Count(request.path);
            const std::scoped_lock lock(_mutex);
            const auto found = pictures.find(request.matches[1]);
            if (found == pictures.end()) {
                response.status = 404;
            } else {
                response.set_content(found->second, "image/png");
            }
        });
        // Comes last, so that the routes are all in place before the first request can arrive.
        host.Start();
    }

    // The links hold the port, which is known only once the server has started; the constructor
    // has seen to that.
    std::string Meta(const std::string& md5) const {
        return nlohmann::json{{"md5", md5}, {"root", host.Url("/pics")}, {"data", host.Url("/data/content.json")}}
            .dump();
    }

    /// This content, and a picture for the badge and for each of its apps.
    void Serve(const nlohmann::json& shelf) {
        // Held until the last picture is drawn, so that no request finds the new content with its
        // pictures still lacking. Pictures from an earlier call stay unless their names come up
        // again.
        const std::scoped_lock lock(_mutex);
        content = shelf.dump();
        pictures["badge.png"] = SamplePicture(230, 230, {1, 0.55f, 0.35f, 1});
        const Color colours[] = {
            {0.36f, 0.72f, 0.94f, 1}, {0.55f, 0.78f, 0.35f, 1}, {0.95f, 0.45f, 0.6f, 1}, {0.6f, 0.45f, 0.85f, 1}};
        int k = 0;
        for (const nlohmann::json& app : shelf["apps"]) {
            // An app's icon and banner share a colour, and the fifth app starts over with the
            // first.
            const Color colour = colours[k++ % 4];
            pictures[app["icon"].get<std::string>()] = SamplePicture(256, 256, colour);
            pictures[app["banner"].get<std::string>()] = SamplePicture(640, 360, colour);
        }
    }

    /// A shelf of these apps, in this order.
    void ServeApps(const std::vector<nlohmann::json>& apps) {
        Serve(nlohmann::json{{"badge", "badge.png"}, {"apps", apps}});
    }

    /// The sample shelf that lives with the tests.
    void ServeSample() {
        Serve(nlohmann::json::parse(
            *Files::Read(std::filesystem::path(TAVO_SOURCE_DIR) / "tests/support/sample-shelf.json")));
    }

    // Takes the whole path, as in "/data/content.json". A path that nobody asked for gives 0, and
    // looking it up adds an entry, which is why the method is not const.
    int Requests(const std::string& path) {
        const std::scoped_lock lock(_mutex);
        return _requests[path];
    }
    void ForgetRequests() {
        const std::scoped_lock lock(_mutex);
        _requests.clear();
    }

    LoopbackHost host;

private:
    void Count(const std::string& path) {
        const std::scoped_lock lock(_mutex);
        ++_requests[path];
    }

    std::mutex _mutex;
    std::map<std::string, int> _requests;
};

}  // namespace tavo
