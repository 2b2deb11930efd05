/*
 * Gathers the facts that the analytics events carry, from the platform, the build's settings and
 * the key-value store. The constructor collects them all, while a new session repeats only the
 * steps for the identifier, the start time and the launch count. The identifier maker and the
 * clock at the end also serve the analytics service, for its queue items and session ends.
 */
#include "shell/services/analytics/AnalyticsData.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/ports/Platform.h"
#include "engine/storage/KeyValueStore.h"
#include "shell/bindings/BuildSettings.h"
#include "shell/bindings/MyNativeBindings.h"
#include "shell/services/core/ProjectData.h"
#include "shell/utils/PlatformCheck.h"
#include "shell/utils/ScreenUtils.h"

namespace tavo::inline TavoPell::inline Services::inline Analytics {
namespace {

constexpr const char* launchCountKey = "LaunchCount";
constexpr const char* eventsPath = "/prod/v0322/apps/events";
/// A developer's machine that logs what it gets, for a build whose analytics are not the production ones.
constexpr const char* logHost = "analytics-log.tavopell.invalid";
constexpr int logPort = 8081;

}  // namespace

AnalyticsData::AnalyticsData()
    : platform(GetPlatform()),
      launchSource(GetLaunchSource()),
      appVersion(GetAppVersion()),
      buildVersion(GetBuildVersion()),
      sessionID(GetSessionID()),
      sessionStartTime(GetSessionStartTime()),
      launchCount(GetLaunchCount()),
      idiom(GetIdiom()),
      url(GetUrl()),
      productionBuild(Structure::ProjectData::productionAnalytics) {}

void AnalyticsData::NewSession() {
    sessionID = GetSessionID();
    sessionStartTime = GetSessionStartTime();
    // This also writes the store, so a resume that opens a new session raises the stored count
    // just as a start of the app does.
    launchCount = GetLaunchCount();
}

Platforms AnalyticsData::GetPlatform() {
    // Amazon's devices run Android too, so they are told apart before the Android check; in the
    // other order they could be reported as A.
    if (PlatformCheck::IsDeviceAmazon()) {
        return Platforms::AM;
    }
    if (PlatformCheck::IsDeviceIos()) {
        return Platforms::I;
    }
    return PlatformCheck::IsDeviceAndroid() ? Platforms::A : Platforms::E;
}

LaunchSource AnalyticsData::GetLaunchSource() {
    return Platform::device().lastNotificationIntent() ? LaunchSource::notification : LaunchSource::app_icon;
}

std::string AnalyticsData::GetAppVersion() { return BuildSettings::version(); }

int AnalyticsData::GetBuildVersion() {
    const std::string digits = MyNativeBindings::GetBuildNumber();
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The conversion alone is too lenient: it would take "-5", and would read "42b" as 42. The
    // first character must therefore be a digit and the parse must reach the end of the text. The
    // test for empty text comes first because front() needs a character. A number too large for an
    // int sets the error and is refused as well.
    if (digits.empty() || !std::isdigit(static_cast<unsigned char>(digits.front())) || error != std::errc() ||
        end != digits.data() + digits.size()) {
        throw std::runtime_error(fmt::format("the build's number \"{}\" is not a whole number", digits));
    }
    return number;
}

std::string AnalyticsData::GetSessionID() { return NewIdentifier(); }

std::int64_t AnalyticsData::GetSessionStartTime() { return UnixSeconds(); }

int AnalyticsData::GetLaunchCount() {
    // Each call counts: a stored 4 becomes 5, both in the store and in the result.
    const int count = AddClamped(KeyValueStore::GetInt(launchCountKey), 1);
    KeyValueStore::SetInt(launchCountKey, count);
    return count;
}

std::string AnalyticsData::GetIdiom() { return ScreenUtils::IsTablet() ? "T" : "P"; }

std::string AnalyticsData::GetUrl() {
    if (Structure::ProjectData::productionAnalytics) {
        return BuildSettings::analyticsHost() + eventsPath;
    }
    return fmt::format("http://{}:{}", logHost, logPort);
}

std::string NewIdentifier() {
    constexpr std::uint64_t version = 0x4000;
    constexpr std::uint64_t versionMask = 0xf000;
    constexpr std::uint64_t variant = std::uint64_t{2} << 62;
    constexpr std::uint64_t variantMask = std::uint64_t{3} << 62;
    // The lowest 16 bits become the third group, whose first digit is forced to 4: 0xabcd turns
    // into 0x4bcd.
    const std::uint64_t high = (Random::Seed() & ~versionMask) | version;
    // The top two bits are forced to binary 10, so the fourth group starts with 8, 9, a or b:
    // 0xf123 there turns into 0xb123.
    const std::uint64_t low = (Random::Seed() & ~variantMask) | variant;
    // The zero padding keeps the length fixed at 36, which the event queue relies on to cut an
    // identifier off the end of an item.
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xffff,
                       low >> 48, low & 0xffff'ffff'ffff);
}

std::int64_t UnixSeconds() { return Platform::clock().UnixMilliseconds() / 1000; }

}  // namespace tavo::inline TavoPell::inline Services::inline Analytics
