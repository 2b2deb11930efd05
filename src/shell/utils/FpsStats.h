/*
 * Smooths the frame time and shows its inverse, rounded up, in a text.
 */
#pragma once

#include "engine/core/Time.h"
#include "engine/ports/Platform.h"
#include "engine/ui/Text.h"

namespace tavo::inline AppUtils {

/// Shows the smoothed frame rate, across all scenes.
class FpsStats : public Component {
public:
    Ref<Text> fpsText;

    void Describe(Fields& fields) override { fields("fpsText", fpsText); }

protected:
    void OnFirstFrame() override {
        Platform::device().SetTargetFrameRate(60);
        object().KeepAcrossScenes();
        object().name = "FPSCanvasDD";
    }

    void OnFrame() override {
        // Moves the average a tenth of the way to the new time. From 0, a first frame of 1/60
        // second gives 1/600, so the reading starts near 600 and then settles.
        _deltaTime = Lerp(_deltaTime, Time::delta(), 0.1f);
        fpsText->text = fmt::format("FPS: {}", std::ceil(1 / _deltaTime));
    }

private:
    float _deltaTime = 0;
};

}  // namespace tavo::inline AppUtils
