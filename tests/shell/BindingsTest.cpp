/*
 * Calls the native bindings against a simulated device and checks the intents it records and the
 * values it gives back. The fixture's two files supply the application's identifier and build
 * number, and each test changes the device or a file before it asks again.
 */
#include "shell/bindings/BuildSettings.h"
#include "shell/bindings/MyNativeBindings.h"
#include "support/EngineTest.h"

namespace tavo {
namespace {

class Bindings : public EngineTest {
protected:
    Bindings() {
        AddFile("hosts.json", R"({"identifier": "io.tavopell.numbers"})");
        AddFile("android-runtime-config.json", R"({"appVersionCode": 21, "other": "x"})");
    }
};

TEST_F(Bindings, TheNotificationScreenDependsOnTheAndroidVersion) {
    // API level 26 brought a settings screen for one app's notifications. Below it the app's
    // general details screen is opened instead.
    sim.device.api = 26;
    MyNativeBindings::OpenNotificationIntent();
    sim.device.api = 25;
    MyNativeBindings::OpenNotificationIntent();

    ASSERT_EQ(sim.device.intents.size(), 2U);
    const Intent& settings = sim.device.intents[0];
    EXPECT_EQ(settings.action, "android.settings.APP_NOTIFICATION_SETTINGS");
    EXPECT_THAT(settings.extras, ElementsAre(std::pair("android.provider.extra.APP_PACKAGE", "io.tavopell.numbers")));
    EXPECT_THAT(settings.categories, IsEmpty());
    EXPECT_EQ(settings.flags, 0);
    const Intent& details = sim.device.intents[1];
    EXPECT_EQ(details.action, "android.settings.APPLICATION_DETAILS_SETTINGS");
    EXPECT_EQ(details.data, "package:io.tavopell.numbers");
    EXPECT_THAT(details.categories, ElementsAre("android.intent.category.DEFAULT"));
    // This is Android's flag for starting the activity in a new task.
    EXPECT_EQ(details.flags, 0x10000000);

    // An intent that the device cannot start comes out as an exception.
    sim.device.intentsFail = true;
    EXPECT_THROW(MyNativeBindings::OpenNotificationIntent(), std::runtime_error);
}

TEST_F(Bindings, TheBuildNumberLocaleAndInstalledAppsComeFromTheDevice) {
    EXPECT_EQ(MyNativeBindings::GetBuildNumber(), "21");
    // A build number in quotes serves as well as a plain one.
    AddFile("android-runtime-config.json", R"({"appVersionCode": "34"})");
    // The file was read above, so what is loaded is released before the changed one is asked for.
    Resources::ReleaseUnused();
    EXPECT_EQ(MyNativeBindings::GetBuildNumber(), "34");

    sim.device.locale = "zh-Hans-CN";
    EXPECT_EQ(MyNativeBindings::_getPreferenceLanguageString(), "zh-Hans-CN");
    EXPECT_TRUE(MyNativeBindings::CanOpenApplication("io.tavopell.numbers"));
    EXPECT_FALSE(MyNativeBindings::CanOpenApplication("io.tavopell.letters"));
    EXPECT_FALSE(MyNativeBindings::CanOpenApplication(""));
    EXPECT_EQ(BuildSettings::identifier(), "io.tavopell.numbers");
    EXPECT_EQ(BuildSettings::analyticsHost(), "") << "what the build did not set";
}

}  // namespace
}  // namespace tavo
