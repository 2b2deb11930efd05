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

void AssetBundle::Unload() {
    if (!_file.empty()) {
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
