#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ports/Platform.h"
#include "engine/resources/PageLoader.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/KeyValueStore.h"

namespace tavo {

/// Owns the engine's services and runs them a frame at a time. There is one at a time, on one thread.
class Engine {
public:
    /// `components` are the app's own; the engine adds its own to them. Throws when the package does not open.
    Engine(const Ports& ports, ComponentTable components);

    /// Loads the first scene, and tells it that the app has come to the foreground.
    void Launch(const std::string& scene);

    /// One frame, `seconds` after the last: input, tweens, skeletons and particles, the components' frames,
    /// routines, and then destruction and scene loads. While the app is paused, time stands still.
    void Step(float seconds, std::span<const InputEvent> events = {});

    /// The picture of this moment, good until the next step.
    const DrawList& Draw();

    /// Makes textures of the pictures decoded out of the way for about `seconds`: the frame loop's work once a frame
    /// is shown, while it would otherwise wait for the next.
    void LoadPictures(double seconds);
    /// Whether pictures are on their way to textures.
    bool loadingPictures() const { return PageLoader::busy(); }

    bool paused() const { return _paused; }

    /// The processor time that this thread spent in the last step, in seconds, so that a busy machine does not
    /// inflate it. A benchmark reads it; the app does not.
    double lastStepSeconds() const { return _lastStepSeconds; }

private:
    void SetPaused(bool paused);

    // Those further down are built on those above, and are destroyed first.
    Platform _platform;
    Time _time;
    Random _random;
    Screen _screen;
    KeyValueStore _store;
    Resources _resources;
    /// After the files, since its workers read them.
    PageLoader _pages;
    Routines _routines;
    Tweens _tweens;
    Input _input;
    Scenes _scenes;
    DrawList _drawList;
    bool _paused = false;
    /// Whether a scene has loaded since the last frame was drawn.
    bool _sceneLoaded = false;
    bool _drawn = false;
    double _lastStepSeconds = 0;
};

}  // namespace tavo
