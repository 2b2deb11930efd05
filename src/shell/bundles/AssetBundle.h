#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace tavo::inline AppUtils {

/// A content bundle while its files are among the resources. It sits on an object of its own that is kept across
/// scenes, so that it is unmounted before the resources close at the latest.
class AssetBundle : public Component {
public:
    /// The bundle's name, without ".bundle".
    const std::string& name() const { return _name; }

    /// Mounts the file under that name; none when it does not open as a bundle.
    static AssetBundle* Load(const std::string& name, const std::filesystem::path& file);
    /// The names of the scenes that it holds, in order.
    std::vector<std::string> GetAllScenePaths() const;
    /// Takes its files away now, and frees whatever was made of them and is no longer held.
    void Unload();

    ~AssetBundle() override;

private:
    std::string _name;
    std::filesystem::path _file;
};

}  // namespace tavo::inline AppUtils
