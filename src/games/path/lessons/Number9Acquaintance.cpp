/*
 * Runs a tapping lesson in which eggs hatch, with idle movements while the child waits. An egg's
 * installed mark means hatched: it sends a tap to TapSpine instead of OnTapObject and keeps the
 * egg out of hints and fidgets. OnFrame counts down to the next fidget only while enableUpdateAnim
 * is set, so taps clear it and RestartFidgets sets it again with a full interval. The routine that
 * counted the last egg also plays the ending.
 */
#include "games/path/lessons/Number9Acquaintance.h"

#include "engine/core/Time.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

constexpr float fidgetInterval = 3;
constexpr float growTime = 0.3f;
constexpr float appearStagger = 0.3f;
/// The egg whose appearance the clip "eggs_appear" goes with, counted from 1.
constexpr int eggsAppearAt = 4;
constexpr float countDelay = 0.3f;
constexpr float hintRise = 0.1f;  // of the screen's height, onto the egg from its foot

/// The egg named "1" stands on the left and turns that way; the others turn right.
std::string Facing(const Object& egg, std::string_view animation) {
    return std::string(animation) + (egg.name == "1" ? "_left" : "_right");
}

Skeleton& SkeletonOf(Object& egg) { return egg.Require<Skeleton>(); }
Collider& ColliderOf(Object& egg) { return egg.Require<Collider>(); }

}  // namespace

void Number9Acquaintance::StartGame() {
    for (const Ref<Object>& egg : GetChildrenOfTransform(object().Child("spines"))) {
        spines.emplace_back(&SkeletonOf(*egg));
        ListenTo(SkeletonOf(*egg));
    }
    spinesTransform = GetChildrenOfTransform(object().Child("spines"));
    // The shuffled list sets the order of appearance, the colours and the order of the hints. The
    // list of skeletons above keeps the scene's order and holds the same eggs.
    GameHelper::Shuffle(spinesTransform);
    for (const Ref<Skeleton>& egg : spines) {
        egg->object().SetScale(0);
        egg->color.a = 0;
    }
    allRounds = static_cast<int>(spinesTransform.size());
    StartRoutine(Introduction());
}

Routine Number9Acquaintance::Introduction() {
    SetTouchEnaled(false);
    int k = 0;
    for (const Ref<Object>& egg : spinesTransform) {
        ++k;
        const Ref<Skeleton> spine = &SkeletonOf(*egg);
        egg->ScaleTo(1, growTime).With(Ease::InSine);
        GameHelper::SetAnimation(*spine, Skeleton::mainTrack, Facing(*egg, "appear"), false);
        // Colours alternate by order of appearance, not by position: the first, third and fifth
        // eggs are blue, the second and fourth brown.
        spine->SetSkin(k % 2 == 1 ? "blue" : "brown");
        if (k == eggsAppearAt) {
            PlaySound("eggs_appear");
        }
        // Shown when it has been brought to full size, which is when the rig's own pop begins.
        co_await Wait(appearStagger);
        spine->color.a = 1;
    }
    co_await Wait(appearStagger);
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    StartHint();
    RestartFidgets();
    SetTouchEnaled(true);
}

void Number9Acquaintance::OnPointerClick(const PointerEvent& event) {
    if (!event.hit) {
        return;
    }
    if (GameHelper::IsObjectInstalled(*event.hit)) {
        StartRoutine(TapSpine(event.hit));
    } else {
        StartRoutine(OnTapObject(event.hit));
    }
}

Routine Number9Acquaintance::OnTapObject(Ref<Object> egg) {
    StopHint();
    // Stops the countdown, so that no fidget starts while the egg hatches.
    enableUpdateAnim = false;
    GameHelper::InstallObject(*egg);
    // The egg is already marked as hatched, so a second tap would start its tap reaction over the
    // hatching clip. The collider comes back once the clip is over.
    ColliderOf(*egg).SetEnabled(false);
    PlaySound("right");
    const Ref<Skeleton> spine = &SkeletonOf(*egg);
    GameHelper::PlayThenIdle(*spine, Facing(*egg, "egg_break"));
    // Other eggs can be tapped during the waits below, so each routine keeps its own number: two
    // quick taps give 1 and 2, and each is spoken as such.
    const int count = ++currentRound;
    co_await Wait(countDelay);

    SpeakerController::PlayNumber(count, false, false);
    // Both ways of hatching last as long.
    co_await Wait(spine->Duration("egg_break_left") - countDelay);

    ColliderOf(*egg).SetEnabled(true);
    // Only the routine that holds the final number goes past this block, so the ending runs once,
    // however the hatchings overlap.
    if (count < allRounds) {
        // A later tap may have hatched the last egg meanwhile, and then nothing is left to point at.
        if (currentRound < allRounds) {
            StartHint();
            RestartFidgets();
        }
        co_return;
    }
    SetTouchEnaled(false);
    co_await Wait(1);

    SpeakerController::PlayCompliment();
    co_await Wait(1);

    PlayEffect(clearScreenSE);
    for (const Ref<Object>& chick : spinesTransform) {
        GameHelper::PlayOnce(SkeletonOf(*chick), Facing(*chick, "leave"));
    }
    // The length of one clip serves for the whole group, so "leave_left" must not last longer than
    // "leave_right", or it is cut short when the chicks are switched off.
    co_await Wait(spine->Duration("leave_right"));

    for (const Ref<Object>& chick : spinesTransform) {
        chick->SetActive(false);
    }
    LoadNextGame();
}

Routine Number9Acquaintance::TapSpine(Ref<Object> egg) {
    PlaySound("tap");
    enableUpdateAnim = false;
    co_await StartRoutine(GameHelper::Tap(&SkeletonOf(*egg)));
    RestartFidgets();
}

void Number9Acquaintance::OnFrame() {
    // The order of the test matters: with fidgets off, the timer is not even reduced.
    if (enableUpdateAnim && (timer -= Time::delta()) <= 0) {
        timer = fidgetInterval;
        SetAnimationLongWait();
    }
}

void Number9Acquaintance::SetAnimationLongWait() {
    enableUpdateAnim = false;
    std::vector<Ref<Object>> shut;
    std::ranges::copy_if(spinesTransform, std::back_inserter(shut),
                         [](const Ref<Object>& egg) { return !GameHelper::IsObjectInstalled(*egg); });
    // With every egg hatched the flag stays cleared, so no further fidget is tried until
    // RestartFidgets is called.
    if (shut.empty()) {
        return;
    }
    GameHelper::Shuffle(shut);
    GameHelper::PlayOnce(SkeletonOf(*shut.front()), "long_waiting");
    // The next interval runs from the start of this clip, not from its end.
    RestartFidgets();
}

void Number9Acquaintance::RestartFidgets() {
    enableUpdateAnim = true;
    timer = fidgetInterval;
}

void Number9Acquaintance::GameHintLogic() {
    if (Object* egg = FirstFree(spinesTransform)) {
        HintTap(egg->position() + GetScreenSizeInWorldPoint(0, hintRise));
    }
}

}  // namespace tavo
