#pragma once

#include "engine/ports/Device.h"

namespace tavo {

/// A Linux desktop, with the app's files in the user's XDG folders.
class DesktopDevice : public Device {
public:
    explicit DesktopDevice(std::string identifier) : _identifier(std::move(identifier)) {}

    std::filesystem::path packagePath() const override;
    std::filesystem::path persistentDataFolder() const override;
    std::filesystem::path settingsFile() const override;

    OperatingSystem operatingSystem() const override { return OperatingSystem::Desktop; }
    StoreKind storeKind() const override { return StoreKind::None; }
    /// A desktop cannot tell, and the content host may well be a local folder; a request finds out soon enough.
    Reachability reachability() const override { return Reachability::LocalNetwork; }

    void OpenUrl(const std::string& url) override;
    void SetTargetFrameRate(int framesPerSecond) override { _frameRate = framesPerSecond; }
    void Quit() override { _quitRequested = true; }

    int frameRate() const { return _frameRate; }
    bool quitRequested() const { return _quitRequested; }

private:
    std::string _identifier;
    int _frameRate = 60;
    bool _quitRequested = false;
};

}  // namespace tavo
