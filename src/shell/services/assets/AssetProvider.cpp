/*
 * Turns resource paths into scene objects and parsed JSON; a template's path is used as given,
 * while a data asset's gets ".json" added.
 */
#include "shell/services/assets/AssetProvider.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"

namespace tavo::inline TavoPell::inline Structure::inline AssetManagement {

Object& AssetProvider::Instantiate(const std::string& path) { return Template{path}.Instantiate(); }

std::shared_ptr<const nlohmann::json> AssetProvider::LoadData(const std::string& path) {
    const std::string file = path + ".json";
    auto data = Resources::Cached<nlohmann::json>(file, [&] { return Resources::ReadJson(file); });
    if (!data) {
        // The null is still returned, and LoadScriptableObject answers it with a default-made T.
        Log::Fault("no data asset \"{}\"", path);
    }
    return data;
}

}  // namespace tavo::inline TavoPell::inline Structure::inline AssetManagement
