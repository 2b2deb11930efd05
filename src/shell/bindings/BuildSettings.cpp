/*
 * Each getter looks up one key of "hosts.json", which is fetched through the resource cache, so
 * none of them keeps a copy of its own.
 */
#include "shell/bindings/BuildSettings.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace tavo {
namespace {

std::string Setting(const char* name) {
    const auto settings =
        Resources::Cached<nlohmann::json>("hosts.json", [] { return Resources::ReadJson("hosts.json"); });
    // A file that did not load, a missing key and a value that is not a string all end in the
    // empty text. contains() is also false when the root is not an object, so such a file does not
    // throw.
    return settings && settings->contains(name) && (*settings)[name].is_string() ? (*settings)[name].get<std::string>()
                                                                                 : std::string();
}

}  // namespace

std::string BuildSettings::identifier() { return Setting("identifier"); }
std::string BuildSettings::productName() { return Setting("productName"); }
std::string BuildSettings::version() { return Setting("version"); }
std::string BuildSettings::contentHost() { return Setting("content"); }
std::string BuildSettings::analyticsHost() { return Setting("analytics"); }
std::string BuildSettings::shelfHost() { return Setting("shelf"); }
std::string BuildSettings::webHost() { return Setting("web"); }
std::string BuildSettings::contactMailbox() { return Setting("contact"); }

}  // namespace tavo
