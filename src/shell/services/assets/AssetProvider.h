#pragma once

#include <nlohmann/json.hpp>

#include "engine/scene/Object.h"
#include "shell/services/core/IService.h"

namespace tavo::inline TavoPell::inline Structure::inline AssetManagement {

/// Makes objects from templates and reads data assets, both by resource path.
class IAssetProvider : public IService {
public:
    /// At the top of the active scene.
    virtual Object& Instantiate(const std::string& path) = 0;

    /// The data asset at `path`, read by the `from_json` of T. A missing one is a fault, and gives a T as made.
    template <class T>
    T LoadScriptableObject(const std::string& path) {
        T asset{};
        if (const auto data = LoadData(path)) {
            data->get_to(asset);
        }
        return asset;
    }

protected:
    virtual std::shared_ptr<const nlohmann::json> LoadData(const std::string& path) = 0;
};

class AssetProvider : public IAssetProvider {
public:
    Object& Instantiate(const std::string& path) override;

protected:
    std::shared_ptr<const nlohmann::json> LoadData(const std::string& path) override;
};

}  // namespace tavo::inline TavoPell::inline Structure::inline AssetManagement
