/*
 * Runs the frame in two halves: Step moves time, input and the scenes on, and Draw collects the
 * picture that results. Between them passes a flag for a newly loaded scene, set by Launch or Step
 * and used up by the next Draw. Pause and resume arrive as input events and decide which parts of
 * a step run.
 */
#include "engine/loop/Engine.h"

#include <ctime>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/input/Collider.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Stage.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalLayout.h"

namespace tavo {
namespace {

ComponentTable WithEngineComponents(ComponentTable table) {
    table.Add<AudioSource>("AudioSource");
    table.Add<BoxCollider>("BoxCollider");
    table.Add<Button>("Button");
    table.Add<Camera>("Camera");
    table.Add<Canvas>("Canvas");
    table.Add<CanvasGroup>("CanvasGroup");
    table.Add<Dropdown>("Dropdown");
    table.Add<Image>("Image");
    table.Add<OutlineCollider>("OutlineCollider");
    table.Add<ParticleEffect>("ParticleEffect");
    table.Add<RichText>("RichText");
    table.Add<ScrollView>("ScrollView");
    table.Add<Skeleton>("Skeleton");
    table.Add<SpriteRenderer>("SpriteRenderer");
    table.Add<Text>("Text");
    table.Add<UiRect>("UiRect");
    table.Add<VerticalLayout>("VerticalLayout");
    table.Add<GridLayout>("GridLayout");
    return table;
}

// Processor time of the calling thread, so waiting does not count towards it.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

Engine::Engine(const Ports& ports, ComponentTable components)
    : _platform(ports),
      _random(ports.clock.RandomSeed()),
      _screen(ports.display.size()),
      _store(ports.device.settingsFile()),
      _resources(ports.device.packagePath()),
      _pages(ports.display, PageLoader::WorkersFor(std::thread::hardware_concurrency())),
      _scenes(WithEngineComponents(std::move(components))) {}

// EndFrame carries out the load at once, so the scene is there before the first step. The notice
// is sent directly because SetPaused(false) would see no change and stay silent.
void Engine::Launch(const std::string& scene) {
    Scenes::Load(scene);
    _sceneLoaded = _scenes.EndFrame();
    _scenes.NotifyPause(false);
}

void Engine::Step(float seconds, std::span<const InputEvent> events) {
    const double start = ThreadSeconds();
    if (!_paused) {
        _time.Advance(seconds);
    }
    Platform::network().Poll();
    _scenes.RunFirstFrames();
    _input.BeginFrame();
    for (const InputEvent& event : events) {
        // Tested for each event, so those between a pause and a resume in one batch are dropped.
        // The pause itself still reaches the input, which ends an open gesture.
        if (!_paused) {
            _input.Handle(event);
        }
        if (event.kind == InputEvent::Kind::Pause || event.kind == InputEvent::Kind::Resume) {
            SetPaused(event.kind == InputEvent::Kind::Pause);
        }
    }
    // Tested anew, as the events may have changed it: a pause among them already stops the rest of
    // this frame, and a resume lets it run.
    if (!_paused) {
        _tweens.Advance();
        _scenes.Animate();
        _scenes.Update();
        _routines.Advance();
        // EndFrame stands on the left so that it runs even when the flag is already set. The flag
        // is kept over several steps until a frame is drawn.
        _sceneLoaded = _scenes.EndFrame() || _sceneLoaded;
    }
    // Outside the test, so that the step in which a pause arrives still flushes the store.
    _store.Flush();
    _lastStepSeconds = ThreadSeconds() - start;
}

const DrawList& Engine::Draw() {
    // What comes into view without its picture waits for it, all such pictures decoded side by side. The frame that
    // shows a new scene waits for those of things about to come into view as well, since it is slow all the same;
    // but not the very first, which shows the window as soon as it can.
    AwaitedPages awaited;
    // Both flags are exchanged on the first draw too, so the launch scene's load is used up there
    // and does not slow the second frame.
    const bool first = !std::exchange(_drawn, true);
    Stage::Draw(_drawList, &awaited, std::exchange(_sceneLoaded, false) && !first);
    awaited.Fill(_drawList);
    _scenes.AfterDraw();
    return _drawList;
}

void Engine::LoadPictures(double seconds) { PageLoader::Upload(seconds); }

void Engine::SetPaused(bool paused) {
    // A repeated pause or resume changes nothing and notifies nobody.
    if (std::exchange(_paused, paused) != paused) {
        Platform::speaker().SetSuspended(paused);
        _scenes.NotifyPause(paused);
    }
}

}  // namespace tavo
