#pragma once

#include <string>

namespace tavo {

/// The app's one gateway to the phone's own services: the preferred locale, the build's number, whether another
/// app is installed, and the system's screen of this app's notifications.
class MyNativeBindings {
public:
    /// A language tag such as "pt-BR" or "zh-Hans-CN".
    static std::string _getPreferenceLanguageString();
    /// The build's version code, in decimal digits.
    static std::string GetBuildNumber();
    static bool CanOpenApplication(const std::string& bundle);
    /// From Android 8 on, the screen of this app's notifications; before, that of the app itself.
    static void OpenNotificationIntent();

private:
    static int getSDKInt();
    static int GetVersionCode(const std::string& code);
};

}  // namespace tavo
