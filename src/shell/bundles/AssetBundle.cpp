/*
 * Load mounts a bundle's file and creates the object that stands for the mount; Unload or the
 * destructor takes the mount away again. A file path that is not empty means that this component
 * still has an unmount to do.
 */
#include "shell/bundles/AssetBundle.h"

#include "engine/resources/Resources.h"

namespace tavo::inline AppUtils {

AssetBundle* AssetBundle::Load(const std::string& name, const std::filesystem::path& file) {
    if (!Resources::Mount(file)) {
        return nullptr;
    }
    Object& holder = Object::Create("[Asset Bundle " + name + "]");
    holder.KeepAcrossScenes();
    auto& bundle = holder.Add<AssetBundle>();
    bundle._name = name;
    bundle._file = file;
    return &bundle;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    constexpr std::string_view folder = "scenes/";
    constexpr std::string_view ending = ".scene";
    std::vector<std::string> scenes;
    for (const std::string& file : Resources::FilesIn(std::string(folder.substr(0, folder.size() - 1)), _file)) {
        if (file.ends_with(ending)) {
            // Cuts off folder and ending: "scenes/Level1.scene" has 19 characters, and 19 - 7 - 6
            // leaves the 6 of "Level1".
            scenes.push_back(file.substr(folder.size(), file.size() - folder.size() - ending.size()));
        }
    }
    return scenes;
}

void AssetBundle::Unload() {
    if (!_file.empty()) {
        // Emptying the path here keeps the destructor from unmounting the same file a second time.
        Resources::Unmount(std::exchange(_file, {}));
    }
    object().Destroy();
}

AssetBundle::~AssetBundle() {
    if (!_file.empty()) {
        Resources::Unmount(_file);
    }
}

}  // namespace tavo::inline AppUtils
