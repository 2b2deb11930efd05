#pragma once

#include <cstdint>
#include <string>

#include "shell/services/analytics/EventsData.h"

namespace tavo::inline TavoPell::inline Services::inline Analytics {

/// What the analytics tell of the app and of its current session. Most of it is gathered once, when the service
/// makes it; a new session renews only its identifier, its start and the count of launches.
class AnalyticsData {
public:
    /// Counts a launch.
    AnalyticsData();

    /// Counts a launch.
    void NewSession();

    Products product = Products::lomira;
    Platforms platform;
    LaunchSource launchSource;
    std::string appVersion;
    int buildVersion;
    std::string sessionID;
    std::int64_t sessionStartTime;  ///< Unix seconds
    int launchCount;
    std::string idiom;  ///< "T" on a tablet, "P" on a phone
    std::string abTestVariant = "A";
    std::string url;  ///< of the events endpoint
    bool productionBuild;

private:
    static Platforms GetPlatform();
    static LaunchSource GetLaunchSource();
    static std::string GetAppVersion();
    /// Throws when the build's number is not decimal digits.
    static int GetBuildVersion();
    static std::string GetSessionID();
    static std::int64_t GetSessionStartTime();
    static int GetLaunchCount();
    static std::string GetIdiom();
    static std::string GetUrl();
};

/// A random identifier (a version 4 UUID) in lower case: 36 characters, of which four are hyphens.
std::string NewIdentifier();

/// The time now, in whole seconds since the start of 1970 (UTC).
std::int64_t UnixSeconds();

}  // namespace tavo::inline TavoPell::inline Services::inline Analytics
