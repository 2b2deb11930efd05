#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "platform/files/Installation.h"

namespace tavo {
namespace {

std::filesystem::path XdgFolder(const char* variable, const char* underHome) {
    if (const char* folder = std::getenv(variable); folder && folder[0] == '/') {
        return folder;
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / underHome;
}

}  // namespace

std::filesystem::path DesktopDevice::packagePath() const { return Installation::Package(); }

std::filesystem::path DesktopDevice::persistentDataFolder() const {
    return XdgFolder("XDG_DATA_HOME", ".local/share") / _identifier;
}

std::filesystem::path DesktopDevice::settingsFile() const {
    return XdgFolder("XDG_CONFIG_HOME", ".config") / _identifier / "settings.json";
}

void DesktopDevice::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("cannot open {}: {}", url, SDL_GetError());
    }
}

}  // namespace tavo
