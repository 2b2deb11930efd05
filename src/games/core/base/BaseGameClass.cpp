/*
 * Runs the part of a game's life that does not depend on its content. Creation secures an audio
 * manager; the first frame then fills in the cursor, the audio pointers and the clips, and only
 * after that hands control to `StartGame`. Timed hints are tween sequences on this component,
 * found again by fixed ids, and they share one cursor skeleton, so starting one and stopping them
 * both act on that cursor. A game is left through the registered host, by loading its number's
 * final scene, or by an ending that runs once per instance and brings up the end buttons.
 */
#include "games/core/base/BaseGameClass.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/loop/Prefetch.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/tween/Sequence.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/DellPrefs.h"
#include "games/core/level/LevelManager.h"
#include "parents/rateus/RateUs.h"
#include "shell/buttons/InitializedPrefabs.h"
#include "shell/buttons/UIGameButtons.h"
#include "shell/sound/AudioManager.h"
#include "shell/sound/BackgroundMusic.h"
#include "shell/sound/SoundsPlayerCustom.h"
#include "shell/utils/ScreenUtils.h"

namespace tavo {
namespace {

// Both folders end in a slash because file names are appended to them directly.
constexpr const char* effectsFolder = "sounds/common_sound_effect/";
constexpr const char* emotionsFolder = "sounds/emotions/";
constexpr const char* cursorTemplate = "prefabs/Cursor";
constexpr const char* celebrationTemplate = "particles/FinalParticles";
constexpr const char* tapAnimation = "tap";
constexpr const char* releaseAnimation = "release";

constexpr float firstHintDelay = 10;
constexpr float hintInterval = 10;
// Adds to the next round's first wait: 2 s here and 10 s there make the 12 s gap between rounds.
constexpr float pauseBeforeNextRound = 2;
constexpr float cursorFade = 0.1f;
/// Tenths of a world unit a second: a drag hint crosses the screen's height in about two seconds.
constexpr float dragHintSpeed = 50;
// Seconds for each leg of a path whatever its length, so widely spaced points make the hand move
// faster.
constexpr float pathStepTime = 0.1f;
constexpr int gamesBetweenRatings = 5;

// Kept at file scope, so the registration does not depend on any one game instance. There is a
// single slot: a second registration replaces the first.
struct Host {
    Ref<Component> component;
    GameCompletion* receiver = nullptr;
};
Host host;

std::vector<std::string> InFolder(const char* folder, std::initializer_list<const char*> names) {
    std::vector<std::string> paths;
    for (const char* name : names) {
        paths.push_back(std::string(folder) + name);
    }
    return paths;
}

}  // namespace

void BaseGameClass::SetGameCompletion(Component& component, GameCompletion& receiver) {
    host = {&component, &receiver};
}

// These four work on `LevelManager::currentGame`, not on a field of the game, so a change is seen
// by everything that reads that record.
int BaseGameClass::currentNumber() { return LevelManager::currentGame.number; }
void BaseGameClass::SetCurrentNumber(int number) { LevelManager::currentGame.number = number; }
int BaseGameClass::currentLevelId() { return LevelManager::currentGame.level; }
void BaseGameClass::SetCurrentLevelId(int level) { LevelManager::currentGame.level = level; }

void BaseGameClass::OnCreated() {
    // Done at creation because `OnFirstFrame` takes the controller from `AudioManager` and hands
    // it to the game.
    if (!AudioManager::audioController) {
        object().Add<AudioManager>();
    }
}

// The world is always 10.8 units high around the origin, so the camera needs no sizing before or after the game's
// own set-up.
void BaseGameClass::OnFirstFrame() {
    screenInWorldPoint = GetScreenPosInWorldPoint(1, 1);
    // Virtual, and called while the cursor, the audio pointers and the clips are still unset, so
    // an override can fill the lists but cannot rely on those.
    InitEmotionsSounds();

    Object& cursor = Template{cursorTemplate}.Instantiate();
    cursorSpine = &cursor.Require<Skeleton>();
    // Hidden twice over: alpha 0 here, and a place one screen width to the left of the left edge
    // below. `PlaceCursor` moves it in and fades it up at the first hint.
    cursorSpine->color.a = 0;
    cursor.SetPosition(GetScreenPosInWorldPoint(-1, 0));

    audioController = &AudioManager::controller();
    iAudioPlayer = audioController;
    iMusicPlayer = audioController;

    // Pairs each field with its file name, and the loop writes through the pointer. The two need
    // not match: `rightPutSE` comes from "draw_right".
    for (auto [clip, name] : {std::pair{&wrongSE, "wrong"},
                              {&objectJumpSE, "object_jump_in"},
                              {&objectAppearScaleSE, "object_appear_scale"},
                              {&objectAppearAboveSE, "object_appear_above"},
                              {&numbersDisappearSE, "numbers_disappear"},
                              {&numberJumpToCornerSE, "number_jump_to_corner"},
                              {&numberAppearSE, "number_appear"},
                              {&rightPutSE, "draw_right"},
                              {&getSE, "get"},
                              {&fanfarsSE, "fanfars"},
                              {&clickSE, "click"},
                              {&clearScreenSE, "clear_screen"}}) {
        *clip = LoadClip(effectsFolder + std::string(name));
    }

    // Comes after all the set-up above, since a game's `StartGame` may already use the clips, the
    // cursor and the players.
    StartGame();
    if (BackgroundMusic::_instance) {
        BackgroundMusic::PlayGameBackgroundMusic(BackgroundMusic::gameMelodyPath);
    }
}

void BaseGameClass::InitEmotionsSounds() {
    soundsSurprise = InFolder(emotionsFolder, {"surprise-a", "surprise-hah", "surprise-ta"});
    soundsSad = InFolder(emotionsFolder, {"sad-m", "sad-m2", "sad-mm"});
    soundsLaught = InFolder(emotionsFolder, {"laught-long1", "laught-long2", "laught-long3", "laught-short1"});
    // A copy, not an alias: a game that later changes `soundsLaught` leaves `soundsFun` as it was.
    soundsFun = soundsLaught;
    soundsAsk = InFolder(emotionsFolder, {"ask-ka", "ask-ka2", "ask-m", "ask-ma", "ask-pa", "ask-ta", "ask-pa2"});
}

void BaseGameClass::SetTouchEnaled(bool enabled) {
    Camera* camera = Camera::Main();
    if (!camera) {
        Log::Fault("the scene has no main camera, so nothing in it can be touched");
        return;
    }
    Raycaster& raycaster = camera->object().GetOrAdd<Raycaster>();
    // The raycaster and the event system are added when the scene lacks them, even if this call is
    // switching touch off, so a later call finds them in place.
    if (!Scenes::Find("EventSystem")) {
        Object::Create("EventSystem");
    }
    raycaster.SetEnabled(enabled);
}

void BaseGameClass::StartHint() {
    // Clears the old loop first, so that two never run together. Calling this again therefore
    // restarts the countdown: after a wrong answer the next hint is a full 10 s away.
    StopHint();
    StartHintLoop(firstHintDelay, hintInterval);
}

void BaseGameClass::StartHintLoop(float delay, float interval) {
    // Each round gives two hints and then calls this method again, so the loop lasts until its id
    // is killed. Hints fall at 10, 20, 32, 42 and 54 s. The arguments shape the first round only;
    // later ones take the constants.
    Sequence(*this)
        .Wait(delay)
        .Call([this] { GameHintLogic(); })
        .Wait(interval)
        .Call([this] { GameHintLogic(); })
        .Wait(pauseBeforeNextRound)
        .Call([this] { StartHintLoop(firstHintDelay, hintInterval); })
        .Play()
        .Id(hintLoopId);
}

void BaseGameClass::StopHint() {
    // Killing the sequences is not enough, because the legs of a path belong to the cursor object
    // and not to this component. They are killed separately below, and the fade then hides a hand
    // that was stopped halfway.
    for (const int id : {hintLoopId, tapHintId, dragHintId}) {
        Tweens::Kill(*this, id);
    }
    if (cursorSpine) {
        cursorSpine->object().KillTweens();
        FadeCursor(0);
    }
}

/// One fade at a time, so that a hint's fade-in that is still running cannot undo the fade-out of `StopHint`.
void BaseGameClass::FadeCursor(float alpha) {
    if (cursorSpine) {
        _cursorFade.Stop();
        _cursorFade = StartRoutine(GameHelper::FadeSkeleton(cursorSpine, alpha, cursorFade));
    }
}

void BaseGameClass::HintTap(Vec2 point) {
    if (!cursorSpine) {
        return;
    }
    lastHint = Hint{Hint::Kind::Tap, {point}};
    Sequence(*this)
        .Call([this, point] {
            PlaceCursor(point);
            // Queued behind the "tap" that `PlaceCursor` has just started, which is why the wait
            // below is the sum of both lengths.
            cursorSpine->AddAnimation(Skeleton::mainTrack, releaseAnimation, false);
        })
        .Wait(cursorSpine->Duration(tapAnimation) + cursorSpine->Duration(releaseAnimation))
        .Call([this] { FadeCursor(0); })
        .Play()
        .Id(tapHintId);
}

void BaseGameClass::HintDrag(Vec2 startPoint, Vec2 endPoint) {
    if (!cursorSpine) {
        return;
    }
    lastHint = Hint{Hint::Kind::Drag, {startPoint, endPoint}};
    // World distance at 5 units a second: points 10 units apart take 2 s.
    const float moveTime = GameHelper::GetAnimationTime(startPoint, endPoint, dragHintSpeed);
    Sequence(*this)
        .Call([this, startPoint] { PlaceCursor(startPoint); })
        .Wait(cursorSpine->Duration(tapAnimation))
        .Then([this, endPoint, moveTime] {
            // Built when the sequence gets here, not when the hint is set up. If the cursor is
            // gone by then, an empty tween takes its place.
            return cursorSpine ? cursorSpine->object().MoveTo(endPoint, moveTime).With(Ease::InOutSine) : Tween();
        })
        .Call([this] { Release(); })
        .Wait(cursorSpine->Duration(releaseAnimation))
        .Call([this] { FadeCursor(0); })
        .Play()
        .Id(dragHintId);
}

void BaseGameClass::HintByPoints(const std::vector<Vec2>& points) {
    // A path needs a start and at least one leg, so shorter lists show nothing and leave
    // `lastHint` untouched.
    if (points.size() < 2 || !cursorSpine) {
        return;
    }
    lastHint = Hint{Hint::Kind::Path, points};
    Sequence(*this)
        .Call([this, start = points.front()] { PlaceCursor(start); })
        .Wait(cursorSpine->Duration(tapAnimation))
        .Call([this, points] { MoveAlongPath(points, 1); })
        .Play()
        .Id(dragHintId);
}

/// The hand appears at the point and presses.
void BaseGameClass::PlaceCursor(Vec2 point) {
    if (cursorSpine) {
        cursorSpine->object().SetPosition(point);
        FadeCursor(1);
        cursorSpine->SetAnimation(Skeleton::mainTrack, tapAnimation, false);
    }
}

void BaseGameClass::Release() {
    if (cursorSpine) {
        cursorSpine->SetAnimation(Skeleton::mainTrack, releaseAnimation, false);
    }
}

/// Each leg is a tween of the cursor's own, so that `StopHint` ends the path wherever it is.
void BaseGameClass::MoveAlongPath(std::vector<Vec2> points, std::size_t index) {
    if (!cursorSpine) {
        return;
    }
    Object& cursor = cursorSpine->object();
    if (index < points.size()) {
        // Copied out before the callback below takes over the list by move.
        const Vec2 next = points[index];
        cursor.MoveTo(next, pathStepTime)
            .With(Ease::Linear)
            .OnComplete(*this, [this, points = std::move(points), index] { MoveAlongPath(points, index + 1); });
        return;
    }
    Release();
    // A move to where the cursor already is serves as a timer for the release animation. Being a
    // tween of the cursor, it too is ended by `StopHint`.
    cursor.MoveTo(cursor.position(), cursorSpine->Duration(releaseAnimation)).OnComplete(*this, [this] {
        FadeCursor(0);
    });
}

void BaseGameClass::LoadNextGame() {
    // Tests the component for both fields: they are set together, and `receiver` is a plain
    // pointer with no check of its own.
    if (!host.component) {
        Log::Debug("no game hosts this one, so nothing follows it");
        return;
    }
    host.receiver->OnGameCompleted();
}

namespace {

// Null when there is no overlay or it holds no buttons, so callers test the result and carry on
// without them.
UIGameButtons* GameButtons() {
    InitializedPrefabs* overlay = InitializedPrefabs::Instance();
    return overlay ? overlay->uiButtonsControllers.get() : nullptr;
}

}  // namespace

void BaseGameClass::LoadLastGame() {
    // Only the level changes; the number stays, and it picks which final scene is loaded below.
    SetCurrentLevelId(LevelManager::finalLevel);
    if (UIGameButtons* buttons = GameButtons()) {
        buttons->SetupNextButtonIcon();
    }
    Scenes::Load(LevelManager::GetFinalGame(currentNumber()));
}

void BaseGameClass::OnGameEnded() {
    // Sets the flag and reads its old value in one step, so a repeated call cannot play the
    // fanfare or count the game twice.
    if (std::exchange(_ended, true)) {
        return;
    }
    SoundsPlayerCustom::PlaySoundAlternate(*audioController, LoadClip(effectsFolder + std::string("fanfars")), true, 1,
                                           false);
    // Undoes the switch-off that `FinalGame::BeginEnding` makes when the last answer is in.
    SetTouchEnaled(true);
    Template{celebrationTemplate}.Instantiate();
    if (UIGameButtons* buttons = GameButtons()) {
        buttons->EnableEndGameButtons(true, true);
    }
    // The next number is the likelier of the two buttons.
    Prefetch({.scenes = LevelManager::ScenesOpening(LevelManager::GetPickNumberGame(), UIGameButtons::NextNumber())});
    SetEnabled(false);

    // The stored count goes 1, 2, 3, 4 over four games. The fifth makes it 5, asks for the rating
    // and deletes the key, so the sixth starts again at 1. The key is deleted even when there is
    // no `RateUs` to show.
    if (!KeyValueStore::HasKey(finishedGamesKey)) {
        KeyValueStore::SetInt(finishedGamesKey, 1);
    } else {
        const int finished = AddClamped(KeyValueStore::GetInt(finishedGamesKey), 1);
        KeyValueStore::SetInt(finishedGamesKey, finished);
        if (finished >= gamesBetweenRatings) {
            if (RateUs::instance) {
                RateUs::instance->ShowRateUsPopup(false);
            }
            Log::Debug("ShowRateUsPopup after finished 5 scene");
            KeyValueStore::DeleteKey(finishedGamesKey);
        }
    }
    Log::Debug("RateUs = {}", KeyValueStore::GetInt(finishedGamesKey, 0));
}

// Looks up and returns a clip but plays nothing. The name must match exactly, empty entries are
// passed over, the first of several matches wins, and no match gives null.
Clip BaseGameClass::PlayFromList(std::string_view fileName, const std::vector<Clip>& list) {
    const auto found = std::ranges::find_if(list, [&](const Clip& clip) { return clip && clip->name == fileName; });
    return found == list.end() ? nullptr : *found;
}

void BaseGameClass::PlayEmotionSound(int soundId) {
    // Gives unlisted ids an empty list to refer to, so they end in silence. `soundIdAppear` is one
    // of them.
    static const std::vector<std::string> none;
    const std::vector<std::string>& sounds = soundId == soundIdFun        ? soundsFun
                                             : soundId == soundIdSad      ? soundsSad
                                             : soundId == soundIdLaught   ? soundsLaught
                                             : soundId == soundIdSurprise ? soundsSurprise
                                             : soundId == soundIdAsk      ? soundsAsk
                                                                          : none;
    if (sounds.empty()) {
        return;
    }
    const Clip clip = LoadClip(Random::Pick(sounds));
    Log::Debug("soundss: {}", Random::Pick(sounds));
    if (clip) {
        Log::Debug("sounds: {}", clip->name);
        SoundsPlayerCustom::PlaySoundAlternate(*audioController, clip, true, 1, false);
    }
}

bool BaseGameClass::IsPointerOverUIObject() { return Input::HitAt(Input::pointerPosition()) != nullptr; }

Vec2 BaseGameClass::GetScreenSizeInWorldPoint(float x, float y) { return GameHelper::GetScreenWorldSize(x, y); }

// Here a larger `speed` means a slower move, unlike in `GameHelper::GetAnimationTime`. On a screen
// 10.8 units high, points 5.4 apart with `speed` 2 take 1 s.
float BaseGameClass::GetAnimationTimeBetweenObjects(Vec2 pos1, Vec2 pos2, float speed) {
    return Distance(pos1, pos2) / ScreenUtils::ScreenSize().y * speed;
}

Vec2 BaseGameClass::GetScreenPosInWorldPoint(float x, float y) { return GameHelper::GetScreenWorldPosition(x, y); }

std::vector<Ref<Object>> BaseGameClass::GetChildrenOfTransform(const Object& parent) { return parent.children(); }

}  // namespace tavo
