/*
 * Runs a tapping game from its intro to the loading of the final game. The routines chain: the
 * intro leads to the slots, the slots to the copies, and only then is touch turned on. From there
 * each tap runs a routine of its own, so several copies can fly at once, sharing one counter of
 * slots taken and one of copies landed. The landing that fills the row starts the ending.
 */
#include "games/path/find/FindNumbersGame.h"

#include "engine/loop/Prefetch.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/core/numbers/BaseNumber.h"
#include "games/core/numbers/NumbersAnimationData.h"
#include "games/core/voice/SpeakerController.h"
#include "shell/sound/SoundsPlayerCustom.h"

namespace tavo {
namespace {

constexpr const char* flipAnimation = "flip";
constexpr float slotFadeTime = 0.4f;
constexpr float slotStagger = 0.2f;
constexpr float growTime = 0.4f;
constexpr float growStagger = 0.2f;
/// Seconds for each screen height that a tapped copy flies.
constexpr float flightSpeed = 1;
constexpr float flightTurn = -720;
/// Above the picture, the slots and the copies that still wait.
constexpr int flyingOrder = 60;
constexpr float hintRaise = 0.075f;  // of the screen's height
constexpr float slotsLeaveTime = 0.5f;

/// A slot draws its own sprite; a copy draws it on its first child.
SpriteRenderer* SpriteOf(Object& object) {
    if (auto* sprite = object.Get<SpriteRenderer>()) {
        return sprite;
    }
    return object.childCount() > 0 ? object.Child(0).Get<SpriteRenderer>() : nullptr;
}

}  // namespace

void FindNumbersGame::StartGame() {
    SetTouchEnaled(false);
    const int number = currentNumber();
    numberSpine = &object().Child("spine").Require<Skeleton>();
    numberSpine->object().Require<BaseNumber>().SetupSkeleton(number, -1, "-");

    numberGO = &Template{LevelManager::GetFindNumberPicture(number)}.Instantiate(&object());
    numbersParent = &numberGO->Child("numbers");
    slotsParent = &numberGO->Child("slots");
    findNumberAnimation = &numberGO->Child("animation").Require<FindNumberAnimation>();
    numbers = GetChildrenOfTransform(*numbersParent);
    slots = GetChildrenOfTransform(*slotsParent);

    for (const Ref<Object>& copy : numbers) {
        copy->SetScale(0);
        if (SpriteRenderer* sprite = SpriteOf(*copy)) {
            NumbersAnimationData::SetSpriteWithDefaultColor(*sprite, number, 1);
        }
    }
    for (const Ref<Object>& slot : slots) {
        if (SpriteRenderer* sprite = SpriteOf(*slot)) {
            // The colour is set now with no opacity, so that the later fade has only the alpha to
            // change.
            sprite->color = slotColor.WithAlpha(0);
        }
    }
    // Setup comes before the introduction, since the appear routines need the places it records.
    // Any number other than 1 gets the second picture's setup.
    if (number == 1) {
        findNumberAnimation->SetupOne();
    } else {
        findNumberAnimation->SetupTwo();
    }
    StartRoutine(Introduction());
}

Routine FindNumbersGame::Introduction() {
    co_await Wait(0.5f);
    numberSpine->SetAnimation(Skeleton::mainTrack, flipAnimation, false);
    co_await Wait(NumbersAnimationData::startFlipTime());
    numberSpine->object().MoveYTo(GetScreenPosInWorldPoint(0, -0.5f).y, NumbersAnimationData::flipTime());
    if (currentNumber() == 1) {
        // Not awaited, so the slots fade in while the picture is still flying together.
        findNumberAnimation->StartRoutine(findNumberAnimation->AppearOneAnimation());
    } else {
        findNumberAnimation->StartRoutine(findNumberAnimation->AppearTwoAnimation());
    }
    co_await StartRoutine(ShowSlots());
}

Routine FindNumbersGame::ShowSlots() {
    for (const Ref<Object>& slot : slots) {
        if (SpriteRenderer* sprite = SpriteOf(*slot)) {
            sprite->FadeTo(1, slotFadeTime);
        }
        co_await Wait(slotStagger);
    }
    // The loop has already waited 0.2 of the last slot's 0.4 second fade; this waits out the rest,
    // so the task is spoken over a full row.
    co_await Wait(slotFadeTime - slotStagger);
    SetCurrentLevelId(LevelManager::mathLevel);
    SpeakerController::PlayTask(currentNumber(), LevelManager::mathLevel);
    StartRoutine(ShowNumbers());
}

Routine FindNumbersGame::ShowNumbers() {
    for (const Ref<Object>& copy : numbers) {
        SoundsPlayerCustom::PlaySoundAlternate(*audioController, objectAppearScaleSE, true, 1, false);
        copy->ScaleTo(1, growTime);
        co_await Wait(growStagger);
    }
    // Touch comes on only when the last copy is full-grown, because a tap divides by the copy's
    // scale, which starts at zero.
    co_await Wait(growTime - growStagger);
    SetTouchEnaled(true);
    StartHint();
}

void FindNumbersGame::OnPointerClick(const PointerEvent& event) {
    // Only direct children of the numbers' parent count, and a copy already tapped is passed over,
    // so no copy can take two slots.
    if (event.hit && event.hit->parent() == numbersParent.get() && !GameHelper::IsObjectInstalled(*event.hit)) {
        StartRoutine(OnNumberTapped(event.hit));
    }
}

/// Each tap takes the next slot at once, so that a copy tapped while another flies goes to a slot of its own.
Routine FindNumbersGame::OnNumberTapped(Ref<Object> tappedObj) {
    StopHint();
    // Marked before the first wait, so a second tap during the flight is refused.
    GameHelper::InstallObject(*tappedObj);
    if (currentSlotsID >= static_cast<int>(slots.size())) {
        Log::Fault("no slot is left for copy \"{}\"", tappedObj->name);
        co_return;
    }
    Object& slot = *slots[static_cast<std::size_t>(currentSlotsID++)];
    const float time = GetAnimationTimeBetweenObjects(tappedObj->position(), slot.position(), flightSpeed);
    if (SpriteRenderer* sprite = SpriteOf(*tappedObj)) {
        sprite->order = flyingOrder;
    }
    // Clears any tween left on the copy, which would otherwise pull against the flight.
    tappedObj->KillTweens();
    // A full-grown copy has scale 1, so for a slot of scale 0.5 this gives 0.5 / 1 = 0.5.
    tappedObj->ScaleTo(slot.scale().x / tappedObj->scale().x, time);
    tappedObj->MoveTo(slot.position(), time).With(Ease::InSine);
    // Two full turns, so the copy lands at the angle it would have without spinning.
    tappedObj->SpinTo(flightTurn, time).With(Ease::InSine);
    SoundsPlayerCustom::PlaySoundAlternate(*audioController, LoadClip(NumbersAnimationData::soundFlip()), true, 1,
                                           false);
    co_await Wait(time);

    // As the slot's child, the copy leaves with it in the ending and is found by the fade over the
    // slot's tree.
    tappedObj->SetParent(slot);
    if (SpriteRenderer* sprite = SpriteOf(slot)) {
        sprite->color.a = 0;
    }
    // With five slots, landings one to four bring the hint back and end here; the fifth goes on to
    // the ending.
    if (++landedCount < static_cast<int>(slots.size())) {
        StartHint();
        co_return;
    }
    // An earlier landing may have restarted the hint after this copy's tap stopped it.
    StopHint();
    co_await Wait(1);
    co_await StartRoutine(Ending());
}

Routine FindNumbersGame::Ending() {
    // Asks for the final game's scene early, so that loading can overlap the animations below.
    Prefetch({.scenes = {LevelManager::GetFinalGame(currentNumber())}});
    SetTouchEnaled(false);
    const float above = GetScreenPosInWorldPoint(0, 1.2f).y;
    for (const Ref<Object>& slot : slots) {
        slot->MoveYTo(above, slotsLeaveTime).With(Ease::InSine);
        for (const Ref<SpriteRenderer>& sprite : slot->GetAllInTree<SpriteRenderer>()) {
            sprite->FadeTo(0, slotsLeaveTime);
        }
        co_await Wait(0.1f);
    }
    // With the 0.1 seconds from the loop this makes 0.5, the time the last slot needs to leave
    // before the picture sinks.
    co_await Wait(0.4f);
    findNumberAnimation->HideAnimation();
    SpeakerController::PlayCompliment();
    // As long as the picture takes to fade and sink, so the next scene loads after it has gone.
    co_await Wait(0.5f);
    LoadLastGame();
}

void FindNumbersGame::GameHintLogic() {
    // Picks the first untapped copy in child order; once all are tapped there is no hint.
    const auto hidden = std::ranges::find_if(
        numbers, [](const Ref<Object>& copy) { return copy && !GameHelper::IsObjectInstalled(*copy); });
    if (hidden != numbers.end()) {
        HintTap((*hidden)->position() + GetScreenSizeInWorldPoint(0, hintRaise));
    }
}

}  // namespace tavo
