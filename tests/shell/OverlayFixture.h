#pragma once

#include <fmt/ranges.h>
#include <zip.h>

#include "engine/scene/Template.h"
#include "engine/ui/UiRect.h"
#include "platform/files/Installation.h"
#include "shell/backkey/EscapeButtonClickHandler.h"
#include "shell/buttons/InitializedPrefabs.h"
#include "shell/gate/ParentalGateMath.h"
#include "shell/localization/Localization.h"
#include "shell/sound/AudioManager.h"
#include "shell/sound/BackgroundMusic.h"
#include "support/AppTest.h"

namespace tavo {

/// The real package, with empty stand-ins for some of its scenes.
inline std::filesystem::path PackageWithStandIns(const std::vector<std::string>& scenes) {
    static const TemporaryFolder folder;
    const std::filesystem::path package = folder.path() / (fmt::format("{}", fmt::join(scenes, "-")) + ".zip");
    if (!std::filesystem::exists(package)) {
        std::filesystem::copy_file(Installation::Package(), package);
        zip_t* archive = zip_open(package.c_str(), 0, nullptr);
        for (const std::string& scene : scenes) {
            static constexpr std::string_view empty = R"({"objects": []})";
            zip_source_t* source = zip_source_buffer(archive, empty.data(), empty.size(), 0);
            zip_file_add(archive, fmt::format("scenes/{}.scene", scene).c_str(), source, ZIP_FL_OVERWRITE);
        }
        zip_close(archive);
    }
    return package;
}

/// The real package, with empty stand-ins for the scenes that the overlay goes to.
inline std::filesystem::path PackageWithScenes() {
    return PackageWithStandIns({"IntroScene", "MainMenu", "ParentalPage", "PickNumbersGame"});
}

/// The overlay and the gate as start-up makes them, over the menu, with the music playing.
class Overlay : public AppTest {
protected:
    explicit Overlay(Vec2 screen = {1920, 1080}, const std::filesystem::path& package = PackageWithScenes(),
                     const std::string& launched = "MainMenu")
        : AppTest({.size = screen, .package = package}) {
        sim.engine().Launch(launched);
    }

    /// A fixture that sets the scene for a start does so before this.
    void SetUp() override {
        Object& audio = Object::Create(AudioController::objectName);
        audio.Add<AudioManager>();
        audio.Add<BackgroundMusic>();
        Template{"shell/gate/ParentalGate"}.Instantiate();
        Template{"shell/buttons/InitializedPrefabs"}.Instantiate();
        // The back key counts its first interval from the start.
        sim.Run(EscapeButtonClickHandler::FrameDelta + 0.1f);
    }

    static InitializedPrefabs& overlay() { return *InitializedPrefabs::Instance(); }
    static ParentalGateMath& gate() { return *ParentalGateMath::instance(); }
    static UIGameButtons& buttons() { return *overlay().uiButtonsControllers; }
    static GameSettings& settings() { return *overlay().gameSettings; }

    /// Taps the middle of what an object shows, wherever it stands now.
    void TapOn(Object& object) { sim.Tap(object.localToWorld().Point(object.Require<UiRect>().rect().centre())); }

    /// Types a number on the gate's keypad, a digit at a time.
    void Type(int number) {
        for (const char digit : std::to_string(number)) {
            TapOn(gate().object().Child("popup/keypad/" + std::string(1, digit)));
            sim.Run(0.1f);
        }
    }

    /// Taps one of the round buttons in the corners, which turn about a pivot beside their face.
    void Press(const Ref<Object>& button) { TapOn(button->Child("face")); }

    /// Opens the gate from a button and, once it has swung in, answers it.
    void PassGate(const Ref<Object>& button) {
        Press(button);
        sim.Run(0.8f);
        Type(gate().mathController->_answer());
        sim.Run(1.1f);
    }

    void PressBackKey() {
        sim.PressBackKey();
        sim.Run(0.7f);
    }
};

}  // namespace tavo
