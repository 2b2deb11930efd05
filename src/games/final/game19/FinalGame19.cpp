/*
 * Runs a counting game in which tapped flakes fly into a snowball that grows with each one.
 * StartGame gathers the scene's objects and starts the introduction, which drops the first four
 * flakes before touch is let in. A tap runs its own OnTapAction routine, and several can be under
 * way at once; they share currentRound for the count, itemCounter for the flakes handed out and
 * lastMelt for the order of arrival. The tap also frees the flake's place and asks ShowNextItem to
 * refill it. The routine of the last flake goes on to the closing animation, which reports the end
 * of the game.
 */
#include "games/final/game19/FinalGame19.h"

#include "engine/core/Time.h"
#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

// The skeleton's own picture of the snowball: hidden from StartGame on, and shown in the closing
// animation at the moment the snowball's sprite goes transparent.
constexpr const char* heldSlot = "active_slot";
constexpr int firstFlakes = 4;
/// How far the snowball starts to the right, as a share of the screen's width, and how far above its place a
/// flake starts, as a share of its height.
constexpr float rollFrom = 0.5f;
constexpr float dropFrom = 0.4f;
constexpr float dropTime = 1;
/// Seconds for each screen height that a tapped flake flies.
constexpr float flightSpeed = 1;
constexpr float meltTime = 0.2f;
/// The least time between two flakes melting into the snowball.
constexpr float meltGap = 0.25f;

}  // namespace

void FinalGame19::StartGame() {
    spine = &object().Child(characterName).Require<Skeleton>();
    spine->SetSlotAlpha(heldSlot, 0);
    spineTarget = object().Child("spineTarget").position();
    ListenToCharacter();
    GameHelper::SetAnimationToSetup(*spine, "appear");
    snowFlakePrefab = &object().Child("snowflake");
    snowBall = &object().Child("snowball");
    // The introduction moves the ball back by the same share of the width, so it comes to rest
    // where the scene has placed it.
    snowBall->Translate(GetScreenSizeInWorldPoint(rollFrom, 0));
    poses = GetChildrenOfTransform(object().Child("poses"));
    nums = GetChildrenOfTransform(object().Child("nums"));
    StartRoutine(Introduction());
}

Routine FinalGame19::Introduction() {
    SetTouchEnaled(false);
    co_await Wait(1);
    PlaySound("appear");
    const float roll = GameHelper::PlayThenIdle(*spine, "appear");
    snowBall->MoveBy(GetScreenSizeInWorldPoint(-rollFrom, 0), roll);
    snowBall->SetRotation(0);
    // The turn takes as long as the move, so the ball stops rolling and travelling together,
    // upright again at 360 degrees.
    snowBall->SpinTo(360, roll);
    co_await Wait(roll);
    for (int k = 0; k < firstFlakes; ++k) {
        // The loop leaves itemCounter at 4. Taps 1 to 15 then ask for flakes 4 to 18, and from tap
        // 16 on the index is 19 or more and no flake is made.
        ShowNextItem(itemCounter++);
        co_await Wait(0.2f);
    }
    co_await Wait(0.3f);
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    StartHint();
    SetTouchEnaled(true);
}

void FinalGame19::ShowNextItem(int roundId) {
    Object* place = FirstFree(poses);
    if (roundId >= allRounds || !place) {
        return;
    }
    // Marks the place as taken, so that FirstFree passes over it until a tap on its flake resets
    // the tag.
    GameHelper::InstallObject(*place);
    Object& flake = snowFlakePrefab->Clone(place);
    flake.SetPosition(place->position() + GetScreenSizeInWorldPoint(0, dropFrom));
    flake.MoveTo(place->position(), dropTime).With(Ease::OutBack);
    flake.Add<BoxCollider>();
    PlaySound("drop");
}

void FinalGame19::OnAnswerTapped(Object& flake, Vec2 /*point*/) { StartRoutine(OnTapAction(&flake)); }

Routine FinalGame19::OnTapAction(Ref<Object> flake) {
    StopHint();
    PlaySound("right");
    // A flake can be tapped while it is still dropping, and the drop would otherwise pull against
    // the flight.
    flake->KillTweens();
    GameHelper::InstallObject(*flake);
    flake->Require<Collider>().SetEnabled(false);
    // Must come before SetParent, after which parent() is the snowball, and before ShowNextItem,
    // which needs a free place.
    flake->parent()->tag = Object::untagged;
    // Kept in a local, because other taps can raise currentRound while this routine waits.
    const int count = ++currentRound;
    // The last flake ends the game at once: from here on the bear takes no more taps.
    gameEnded = count >= allRounds;
    flake->SetParent(*snowBall);
    // A flake tapped soon after another, but nearer the snowball, takes its time, so that the snowball takes the
    // flakes and the count goes up in the order of the taps.
    const auto afterTheLast = static_cast<float>(lastMelt + meltGap - Time::now()) + meltTime;
    // Suppose the last flake melts at 10.0 s and this one is tapped at 9.5 s, only 0.4 s away. The
    // second value is 10.0 + 0.25 - 9.5 + 0.2 = 0.95 s, so it flies for 0.95 s and starts to melt
    // at 10.25 s, a meltGap after the other.
    const float flight =
        std::max(GetAnimationTimeBetweenObjects(snowBall->position(), flake->position(), flightSpeed), afterTheLast);
    lastMelt = Time::now() + flight - meltTime;
    flake->MoveTo(snowBall->position(), flight);
    ShowNextItem(itemCounter++);
    co_await Wait(flight - meltTime);

    flake->Require<SpriteRenderer>().FadeTo(0, meltTime);
    flake->ScaleTo(0.9f, 0.1f).OnComplete(*flake, [flake] { flake->ScaleTo(1, 0.1f); });
    SpeakerController::PlayNumber(count, false, false);
    PlaySound("get");
    co_await Wait(meltTime);

    // Nineteen steps of 0.5 / 19 take the scale from 0.5 to 1.
    snowballScale += 0.5f / static_cast<float>(allRounds);
    // The growth lasts 0.3 s but flakes may follow 0.25 s apart, so the previous growth can still
    // be running.
    snowBall->KillTweens();
    snowBall->ScaleTo(snowballScale, 0.3f).With(Ease::OutBack);
    ShowNextNumber();
    if (count < allRounds) {
        StartHint();
        co_return;
    }
    co_await Wait(1);
    co_await StartRoutine(FinalSpineAnimation());
}

// Counts flakes as they melt, not as they are tapped, so it has its own index. On the third melt
// curRoundId is 2: nums[2] fades in and nums[1] vanishes.
void FinalGame19::ShowNextNumber() {
    if (curRoundId >= static_cast<int>(nums.size())) {
        return;
    }
    auto& number = nums[static_cast<std::size_t>(curRoundId)]->Require<SpriteRenderer>();
    number.KillTweens();
    number.FadeTo(1, 0.1f);
    if (curRoundId > 0) {
        auto& before = nums[static_cast<std::size_t>(curRoundId - 1)]->Require<SpriteRenderer>();
        before.KillTweens();
        before.color = Color::White().WithAlpha(0);
    }
    ++curRoundId;
}

void FinalGame19::HideNumbers() {
    for (const Ref<Object>& number : nums) {
        number->Require<SpriteRenderer>().color.a = 0;
    }
}

Routine FinalGame19::FinalSpineAnimation() {
    co_await Wait(0.5f);
    SpeakerController::PlayCompliment();
    co_await Wait(0.5f);
    const float jump = GameHelper::PlayOnce(*spine, "jump");
    GameHelper::AddAnimation(*spine, Skeleton::mainTrack, "fun", false);
    GameHelper::AddAnimation(*spine, Skeleton::mainTrack, "disappear", false);
    const float fun = GameHelper::SpineAnimationDuration(*spine, "fun");
    Log::Debug("jumpTime: {}", jump);
    spine->object().MoveTo(spineTarget, jump - 0.5f).With(Ease::InSine);
    co_await Wait(jump - 0.5f);

    HideNumbers();
    spine->SetSlotAlpha(heldSlot, 1);
    snowBall->Require<SpriteRenderer>().color.a = 0;
    for (const Ref<Object>& flake : GameHelper::GetChildren(*snowBall)) {
        flake->Require<SpriteRenderer>().color.a = 0;
    }
    // Covers the last 0.5 s of the jump, the whole of "fun" and about a second of "disappear".
    co_await Wait(fun + 1.5f);
    Log::Debug("next level");
    OnGameEnded();
}

// Points at the first flake, in the order of the places, that can still be tapped; with none left
// there is no hint.
void FinalGame19::GameHintLogic() {
    for (const Ref<Object>& place : poses) {
        for (const Ref<Object>& flake : GameHelper::GetChildren(*place)) {
            if (flake->Get<Collider>() && !GameHelper::IsObjectInstalled(*flake)) {
                HintTap(flake->position());
                return;
            }
        }
    }
}

}  // namespace tavo
