/*
 * Runs a climb of eighteen rungs, driven by taps, with one skeleton and a banana sprite. StartGame
 * sets the opening picture, Introduction opens the input, and from then on OnFrame turns a release
 * into either a giggle or a climb. Both routines share touchEnabled: each clears it at its start,
 * so that one action runs at a time, and after the last rung it stays false. The final climb
 * carries on into the farewell and then the next game.
 */
#include "games/path/lessons/Number18Acquaintance.h"

#include "engine/input/Input.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

constexpr int signCount = 5;
/// Of the screen's height: how far the banana comes down at each of the last two rungs.
constexpr float bananaDrop = 0.42f;
/// The voice counts a rung this long into its climb, as the monkey pulls itself up.
constexpr float countDelay = 0.35f;
constexpr float bananaFadeTime = 0.1f;
/// The giggle lets the next tap through before it has quite ended.
constexpr float tapOverlap = 0.5f;

}  // namespace

void Number18Acquaintance::StartGame() {
    banana = &object().Child("banana");
    spine = &object().Child("spine").Require<Skeleton>();
    GameHelper::SetAnimationToSetup(*spine, "appear");
    ListenTo(*spine, [this](std::string_view name) {
        if (name == "tap") {
            PlaySoundTake(name, 2);
        } else if (name == "jump") {
            PlaySoundTake(name, 3);
        } else {
            PlaySound(name);
        }
    });
    // With no rung climbed yet, the first two signs read 2 and 1, and the other three are hidden.
    SetNextNumber(currentRound);
    StartRoutine(Introduction());
}

Routine Number18Acquaintance::Introduction() {
    co_await Wait(1);
    const float appear = GameHelper::PlayThenIdle(*spine, "appear");
    PlaySound("appear");
    co_await Wait(appear);
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    touchEnabled = true;
    SetTouchEnaled(true);
    StartHint();
}

void Number18Acquaintance::OnFrame() {
    if (!touchEnabled || !Input::pointerWentUp()) {
        return;
    }
    // The monkey is tested first, so a release on it is never taken for a climb.
    if (ReleasedOver(spine->object())) {
        StartRoutine(TapActionOnSpine());
    } else if (!IsPointerOverUIObject()) {
        StartRoutine(OnTapAction());
    }
}

Routine Number18Acquaintance::OnTapAction() {
    StopHint();
    touchEnabled = false;
    const float climb = spine->Duration("climb");
    PlaySound("jump");
    SetNextNumber(currentRound);
    const int round = ++currentRound;
    StartRoutine(BananaAction(round, climb));
    GameHelper::PlayThenIdle(*spine, "climb");
    co_await Wait(climb);

    // The signs move on only once the climb has ended; until then they show the rungs around the
    // one being left.
    SetNextNumber(round);
    if (round < allRounds) {
        touchEnabled = true;
        StartHint();
        co_return;
    }
    SetTouchEnaled(false);
    co_await Wait(1);
    SpeakerController::PlayCompliment();
    co_await Wait(0.5f);
    const float fun = GameHelper::PlayOnce(*spine, "fun");
    // Queued behind the cheer, so that the wait for "fun" ends as this clip begins and its sound
    // starts with it.
    GameHelper::AddAnimation(*spine, Skeleton::mainTrack, "disappear", false);
    co_await Wait(fun);
    PlaySound("disappear");
    co_await Wait(spine->Duration("disappear"));
    LoadNextGame();
}

Routine Number18Acquaintance::BananaAction(int count, float animTime) {
    // True at rungs 17 and 18: the banana comes down in two equal steps, 0.84 of the screen's
    // height in all, each within the first half of the climb.
    if (count >= allRounds - 1) {
        banana->MoveBy(-GetScreenSizeInWorldPoint(0, bananaDrop), 0.5f * animTime).With(Ease::InOutSine);
    }
    co_await Wait(countDelay);
    SpeakerController::PlayNumber(count, false, false);
    if (count >= allRounds) {
        PlaySound("banana");
        banana->Require<SpriteRenderer>().FadeTo(0, bananaFadeTime);
        banana->Child(0).Require<ParticleEffect>().Play();
    }
}

Routine Number18Acquaintance::TapActionOnSpine() {
    touchEnabled = false;
    StartRoutine(GameHelper::Tap(spine));
    // A "tap" clip of 1.5 seconds would let the next tap through after 1 second.
    co_await Wait(spine->Duration("tap") - tapOverlap);
    touchEnabled = true;
}

void Number18Acquaintance::SetNextNumber(int roundID) {
    for (int place = 1; place <= signCount; ++place) {
        // The numbers fall as the place rises: after rung 5 the signs read 7, 6, 5, 4 and 3. After
        // rung 18 the first two would be 20 and 19, which are out of range, so those signs are
        // hidden.
        const int number = roundID + 3 - place;
        const std::string slot = "active_numbers" + std::to_string(place);
        const bool shown = number >= 1 && number <= allRounds;
        spine->SetSlotAlpha(slot, shown ? 1 : 0);
        if (shown) {
            GameHelper::SetAttachmentToSlot(*spine, slot, std::to_string(number));
        }
    }
}

void Number18Acquaintance::GameHintLogic() { HintTap(GetScreenPosInWorldPoint(0.5f, 0.5f)); }

}  // namespace tavo
