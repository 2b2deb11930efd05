#pragma once

#include <filesystem>
#include <string>

namespace tavo {

enum class OperatingSystem { Desktop, Android, Ios };
enum class StoreKind { None, GooglePlay, Amazon };
enum class Reachability { None, CarrierNetwork, LocalNetwork };

/// The machine around the app: where it keeps things, what it is, and what it can be asked to do.
class Device {
public:
    virtual ~Device() = default;

    /// The installed package of resources: a zip file or a folder.
    virtual std::filesystem::path packagePath() const = 0;
    /// Where downloads are kept. The app may empty it.
    virtual std::filesystem::path persistentDataFolder() const = 0;
    /// The key-value store's file, outside the persistent data folder.
    virtual std::filesystem::path settingsFile() const = 0;

    virtual OperatingSystem operatingSystem() const = 0;
    virtual StoreKind storeKind() const = 0;
    virtual Reachability reachability() const = 0;

    virtual void OpenUrl(const std::string& url) = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void Quit() = 0;
};

}  // namespace tavo
