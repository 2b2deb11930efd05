/*
 * Leads the current number from above the screen to the centre, to the corner and into a scene of
 * up to seven figures, then judges the figures that are touched. StartGame must come before the
 * jumps, since it finds the number's skeleton and loads their sounds. JumpToGameScene fills the
 * list of figures and the table of their places, which the judging and the exit of the wrong
 * figures use. An object's name holds its value, and the installed mark tells a copy already found
 * from one still to be found.
 */
#include "games/path/pick/NumberSpineController.h"

#include "engine/input/Collider.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/core/numbers/BaseNumber.h"
#include "games/core/numbers/NumbersAnimationData.h"
#include "shell/sound/AudioManager.h"
#include "shell/sound/SoundsPlayerCustom.h"
#include "shell/utils/ScreenUtils.h"

namespace tavo {
namespace {

constexpr const char* jumpNumberAnimation = "jump";
constexpr const char* flipNumberAnimation = "flip";
constexpr const char* wrongNumberAnimation = "void";
constexpr const char* idleNumberAnimation = "idle";
constexpr const char* moveNumberAnimation = "move";
constexpr const char* appearCharacterAnimation = "appear";
constexpr const char* disappearCharacterAnimation = "disappear";
constexpr const char* upCharacterAnimation = "up";
constexpr const char* pathToCommonSounds = "sounds/common_sound_effect/";
constexpr std::array<const char*, 4> characterSkins{"tavo", "cat", "rabbit", "squirrel"};

constexpr float centreScale = 2;
constexpr float cornerScale = 0.35f;
constexpr float figureScale = 0.7f;
constexpr float jumpPower = 2;
constexpr float winningJumpPower = 1;
constexpr float fadeStep = 0.05f;
constexpr float wrongSpeed = 0.5f;
constexpr float muteAfter = 1.5f;

/// Where the seven figures stand, and where they come from and go to, as shares of the screen.
constexpr std::array<Vec2, 7> inScene{{{0.5f, 0.191f},
                                       {0.23f, 0.277f},
                                       {0.861f, 0.394f},
                                       {0.603f, 0.5f},
                                       {0.152f, 0.589f},
                                       {0.393f, 0.742f},
                                       {0.712f, 0.798f}}};
// Entry i is the way in and out for entry i of inScene, so the two lists must stay in step. Entry
// 1 comes from -0.23 to 0.23 at the same height, and entry 5 drops from 1.242 to 0.742.
constexpr std::array<Vec2, 7> outOfScene{{{0.5f, -0.191f},
                                          {-0.23f, 0.277f},
                                          {1.361f, 0.394f},
                                          {1.303f, 0.5f},
                                          {-0.152f, 0.589f},
                                          {0.393f, 1.242f},
                                          {0.712f, 1.298f}}};

Vec2 OnScreen(Vec2 share) { return ScreenUtils::GetScreenInWorldPoint(share.x, share.y); }

void Mute(Skeleton& figure, bool muted) {
    // A skeleton without a BaseNumber is passed over.
    if (auto* number = figure.object().Get<BaseNumber>()) {
        number->isMuted = muted;
    }
}

}  // namespace

void NumberSpineController::Describe(Fields& fields) {
    fields("characterSpine", characterSpine);
    fields("numberPrefab", numberPrefab);
}

void NumberSpineController::OnCreated() { currentNumber = LevelManager::currentGame.number; }

void NumberSpineController::StartGame() {
    numberSpine = &object().Child("nums/" + std::to_string(currentNumber)).Require<Skeleton>();
    numberSpine->object().SetScale(1);
    numberSpine->object().SetPosition(OnScreen({0.5f, 2.5f}));
    numberSpine->color = NumbersAnimationData::GetDefaultColor();
    // The friend is optional; a scene without one skips its part here and in JumpToGameScene.
    if (characterSpine) {
        characterSpine->object().SetPosition(OnScreen({0.25f, -0.1f}));
        characterSpine->SetSkin(characterSkins[static_cast<std::size_t>(currentNumber % 4)]);
        // Its arrival starts out of sight, under the screen's edge, and so it waits.
        GameHelper::SetAnimationToSetup(*characterSpine, appearCharacterAnimation);
    }
    player = &AudioManager::controller();
    numberAppear = LoadClip(std::string(pathToCommonSounds) + "number_appear");
    numberJumpToCorner = LoadClip(std::string(pathToCommonSounds) + "number_jump_to_corner");
}

void NumberSpineController::Play(const Clip& clip) const {
    // Stays silent until StartGame has set the player, and for a clip that did not load.
    if (player && clip) {
        SoundsPlayerCustom::PlaySoundAlternate(*player, clip, true, 1, false);
    }
}

// Mutes the number until JumpToLeftBottomCorner has landed it, so the two belong together in that
// order. The flight itself is not awaited: the routine ends as the number takes off.
Routine NumberSpineController::JumpToCenter() {
    Mute(*numberSpine, true);
    numberSpine->SetAnimation(Skeleton::mainTrack, jumpNumberAnimation, false);
    co_await Wait(NumbersAnimationData::startJumpTime());
    Play(numberAppear);
    numberSpine->object().MoveTo({0, 0}, NumbersAnimationData::jumpTime());
    numberSpine->object().ScaleTo(centreScale, NumbersAnimationData::jumpTime());
}

Routine NumberSpineController::JumpToLeftBottomCorner() {
    numberSpine->SetAnimation(Skeleton::mainTrack, jumpNumberAnimation, false);
    co_await Wait(NumbersAnimationData::startJumpTime());
    Play(numberJumpToCorner);
    const float time = NumbersAnimationData::jumpTime();
    numberSpine->object().JumpTo(OnScreen({0.07f, 0.12f}), jumpPower, time).With(Ease::InOutSine);
    numberSpine->object().ScaleTo(cornerScale, time);
    // The landing is awaited, so that the number gets its voice back only once it rests in the
    // corner.
    co_await Wait(time);
    Mute(*numberSpine, false);
}

Routine NumberSpineController::JumpToGameScene() {
    if (characterSpine) {
        characterSpine->object().SetPosition(OnScreen({0.25f, 0}));
        characterSpine->SetAnimation(Skeleton::mainTrack, appearCharacterAnimation, false);
        characterSpine->AddAnimation(Skeleton::mainTrack, upCharacterAnimation, false);
        characterSpine->AddAnimation(Skeleton::mainTrack, disappearCharacterAnimation, false);
        // Only the arrival is awaited; the other two clips play on while the figures come in, and
        // HideCharacter runs beside them.
        co_await Wait(characterSpine->Duration(appearCharacterAnimation));
        StartRoutine(HideCharacter());
    }
    GameHelper::PlayThenIdle(*numberSpine, jumpNumberAnimation, idleNumberAnimation);
    co_await Wait(NumbersAnimationData::startFlipTime());
    const float time = NumbersAnimationData::jumpTime();
    numberSpine->object().JumpTo(OnScreen(inScene[0]), jumpPower, time).With(Ease::InOutSine);
    numberSpine->object().ScaleTo(figureScale, time);
    // From here on the name stands for the value, and CheckForCorrectness compares against it.
    numberSpine->object().name = std::to_string(currentNumber);
    // The list starts afresh with the number itself, which takes place 0; the loop below adds the
    // rest from place 1.
    allNumberSpine = {numberSpine};
    co_await Wait(time);

    const auto numbers = NumbersAnimationData::GameNumbers(currentNumber);
    // The first entry is dropped because the number already on screen stands for it. The list must
    // hold at least that entry and at most seven in all, one for each place.
    std::vector<int> extra(numbers.begin() + 1, numbers.end());
    GameHelper::Shuffle(extra);
    // This reorders the shared palette itself, so other users of AllColors see the new order too.
    // Each added figure then takes its own entry, which needs at least as many colours as added
    // figures.
    GameHelper::Shuffle(NumbersAnimationData::AllColors);
    for (std::size_t i = 1; i <= extra.size(); ++i) {
        Object& figure = numberPrefab.Instantiate(&object());
        figure.SetScale(figureScale);
        figure.SetPosition(OnScreen(outOfScene[i]));
        BaseNumber& number = figure.Require<BaseNumber>();
        number.SetupSkeleton(extra[i - 1], -1, "-");
        figure.name = std::to_string(extra[i - 1]);
        Skeleton& skeleton = number.spine();
        skeleton.color = NumbersAnimationData::AllColors[i - 1];
        // Added switched off, so a figure cannot be hit while it is still jumping in; no method
        // here switches it on.
        figure.Add<BoxCollider>().SetEnabled(false);
        allNumberSpine.emplace_back(&skeleton);
        // The key is the object's address. MoveAllWrongNumbers looks up the way out under it.
        numberPositions[&figure] = {OnScreen(outOfScene[i]), OnScreen(inScene[i])};
        GameHelper::PlayThenIdle(skeleton, jumpNumberAnimation, idleNumberAnimation);
        // Only the wind-up is awaited, so each figure takes off while the one before is still in
        // the air.
        co_await Wait(NumbersAnimationData::startJumpTime());
        figure.JumpTo(OnScreen(inScene[i]), jumpPower, NumbersAnimationData::jumpTime());
    }
    co_await Wait(NumbersAnimationData::jumpTime() / 2);
}

Routine NumberSpineController::HideCharacter() {
    const float length = characterSpine->Duration(disappearCharacterAnimation);
    co_await Wait(length);
    characterSpine->object().MoveYTo(OnScreen({0.25f, -0.1f}).y, length);
}

// Looks for a figure that bears the current number and is not yet marked as installed; figures
// that no longer exist are passed over.
bool NumberSpineController::AnyCopyLeft() const {
    const std::string name = std::to_string(currentNumber);
    return std::ranges::any_of(allNumberSpine, [&](const Ref<Skeleton>& figure) {
        return figure && figure->object().name == name && !GameHelper::IsObjectInstalled(figure->object());
    });
}

void NumberSpineController::CheckForCorrectness(Object& touchedObject) {
    Skeleton* figure = touchedObject.Get<Skeleton>();
    if (!figure) {
        return;
    }
    // Only the name decides, so any copy of the number is right, including the one that came from
    // the corner.
    if (touchedObject.name != std::to_string(currentNumber)) {
        OnWrongAnimation(*figure);
        return;
    }
    // The mark must be set before AnyCopyLeft is asked, or this figure would count itself as still
    // to be found. With three copies of 7, the third mark leaves none, and that find is treated as
    // the last.
    GameHelper::InstallObject(touchedObject);
    StartRoutine(OnCorrectAnimation(figure, !AnyCopyLeft()));
}

void NumberSpineController::OnWrongAnimation(Skeleton& figure) {
    // Further taps during the shake are ignored, so that it plays through and does not start over.
    if (figure.CurrentAnimation() == wrongNumberAnimation) {
        return;
    }
    GameHelper::PlayThenIdle(figure, wrongNumberAnimation, idleNumberAnimation);
}

// An earlier copy flips and fades away. The last one flips while the wrong figures are already
// leaving, then leaps to the centre at double size.
Routine NumberSpineController::OnCorrectAnimation(Ref<Skeleton> figure, bool isLastNumber) {
    if (isLastNumber) {
        StartRoutine(MoveAllWrongNumbers());
    }
    co_await Wait(GameHelper::PlayThenIdle(*figure, flipNumberAnimation, idleNumberAnimation));
    if (!isLastNumber) {
        co_await StartRoutine(FadeOut(figure));
        co_return;
    }
    figure->SetAnimation(Skeleton::mainTrack, jumpNumberAnimation, false);
    co_await Wait(NumbersAnimationData::startFlipTime());
    const float time = NumbersAnimationData::jumpTime();
    figure->object().ScaleTo(centreScale, time);
    figure->object().JumpTo({0, 0}, winningJumpPower, time);
}

Routine NumberSpineController::FadeOut(Ref<Skeleton> figure) {
    // The step is taken once a frame, so the time follows the frame rate: from full opacity it is
    // about 20 frames, a third of a second at 60 frames a second.
    while (figure->color.a > fadeStep) {
        figure->color.a -= fadeStep;
        co_await NextFrame();
    }
    // Clears the remainder of at most one step. The figure is only made transparent; it stays in
    // allNumberSpine, where its installed mark keeps it from being counted again.
    figure->color.a = 0;
}

Routine NumberSpineController::MoveAllWrongNumbers() {
    const std::string name = std::to_string(currentNumber);
    std::vector<Ref<Skeleton>> wrong;
    for (const Ref<Skeleton>& figure : allNumberSpine) {
        if (figure && figure->object().name != name) {
            wrong.push_back(figure);
            // Each wrong figure was entered in the table by JumpToGameScene. The one figure
            // without an entry is the number itself, and the test of the name keeps it out.
            const Places& places = numberPositions[&figure->object()];
            figure->SetAnimation(Skeleton::mainTrack, moveNumberAnimation, true);
            figure->object().MoveTo(places.outOfScene,
                                    GetAnimationBetweenObjects(places.inScene, places.outOfScene, wrongSpeed));
        }
    }
    co_await Wait(muteAfter);
    for (const Ref<Skeleton>& figure : wrong) {
        // The figures are held by reference across the pause, and one of them may be gone by now.
        if (figure) {
            Mute(*figure, true);
        }
    }
}

// Seconds for a speed in half screen heights a second: on a screen 10 high, a way of 10 at speed
// 0.5 takes 10 / 5 / 0.5 = 4 seconds.
float NumberSpineController::GetAnimationBetweenObjects(Vec2 pos1, Vec2 pos2, float speed) const {
    return Distance(pos1, pos2) / (ScreenUtils::ScreenSize().y / 2) / speed;
}

}  // namespace tavo
