#pragma once

#include <vector>

#include "engine/ports/Device.h"

namespace tavo {

/// An Android phone made of plain values, which records what it is asked to do.
class SimulatedDevice : public Device {
public:
    std::filesystem::path package;
    std::filesystem::path folder;  ///< holds the settings and the persistent data folder
    OperatingSystem system = OperatingSystem::Android;
    StoreKind store = StoreKind::GooglePlay;
    Reachability network = Reachability::LocalNetwork;

    std::vector<std::string> openedUrls;
    int frameRate = 0;
    bool quitRequested = false;

    std::filesystem::path packagePath() const override { return package; }
    std::filesystem::path persistentDataFolder() const override { return folder / "data"; }
    std::filesystem::path settingsFile() const override { return folder / "settings.json"; }

    OperatingSystem operatingSystem() const override { return system; }
    StoreKind storeKind() const override { return store; }
    Reachability reachability() const override { return network; }

    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void SetTargetFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
    void Quit() override { quitRequested = true; }
};

}  // namespace tavo
