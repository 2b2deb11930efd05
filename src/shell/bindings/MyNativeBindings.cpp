/*
 * Answers the app's questions about the phone from the current platform device, and the build
 * number from a file in the package. The settings screen is opened by an intent whose form depends
 * on the device's API level, which is compared with a level looked up by its Android letter.
 */
#include "shell/bindings/MyNativeBindings.h"

#include <nlohmann/json.hpp>

#include <map>

#include "engine/ports/Platform.h"
#include "engine/resources/Resources.h"
#include "shell/bindings/BuildSettings.h"

namespace tavo {
namespace {

constexpr int newTaskFlag = 0x10000000;

}  // namespace

std::string MyNativeBindings::_getPreferenceLanguageString() { return Platform::device().localeTag(); }

std::string MyNativeBindings::GetBuildNumber() {
    const auto config = Resources::ReadJson("android-runtime-config.json");
    // A missing or malformed file throws instead of giving an empty text, since the number becomes
    // a part of the content address.
    if (!config || !config->is_object() || !config->contains("appVersionCode")) {
        throw std::runtime_error("the build wrote no version code");
    }
    const nlohmann::json& code = (*config)["appVersionCode"];
    // The code may be written as a number or as text: 120 and "120" both give 120, as dump() would
    // otherwise keep the quotes of a string.
    return code.is_string() ? code.get<std::string>() : code.dump();
}

bool MyNativeBindings::CanOpenApplication(const std::string& bundle) {
    return !bundle.empty() && Platform::device().IsInstalled(bundle);
}

void MyNativeBindings::OpenNotificationIntent() {
    const std::string packageName = BuildSettings::identifier();
    Intent intent;
    // The screen for one app's notifications takes the package as an extra; the older details
    // screen takes it as a "package:" address.
    if (getSDKInt() >= GetVersionCode("O")) {
        intent.action = "android.settings.APP_NOTIFICATION_SETTINGS";
        intent.extras.emplace_back("android.provider.extra.APP_PACKAGE", packageName);
    } else {
        intent.action = "android.settings.APPLICATION_DETAILS_SETTINGS";
        intent.data = "package:" + packageName;
        intent.categories.emplace_back("android.intent.category.DEFAULT");
        intent.flags = newTaskFlag;
    }
    Platform::device().StartIntent(intent);
}

int MyNativeBindings::getSDKInt() { return Platform::device().apiLevel(); }

int MyNativeBindings::GetVersionCode(const std::string& code) {
    static const std::map<std::string, int, std::less<>> codes{{"N", 24}, {"N_MR1", 25}, {"O", 26}, {"P", 28}};
    const auto found = codes.find(code);
    // Only the listed names are known: "O" gives 26, and any other throws.
    if (found == codes.end()) {
        throw std::invalid_argument("no Android version is called " + code);
    }
    return found->second;
}

}  // namespace tavo
