/*
 * Drops a clock into view, scatters its numbers to rest poses and has them dragged back in slot
 * order. StartGame looks up the scene objects and starts Introduction, which awaits the drop
 * before it lights a slot and turns touch on. The drag callbacks then judge a number against
 * activeSlot, and OnObjectOnTarget fixes it in place and lights the next slot or starts the
 * closing scene. Numbers, poses and slots are matched by object name, so the three sets must share
 * their names.
 */
#include "games/final/game12/FinalGame12.h"

#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

constexpr float fallTime = 2.5f;
constexpr float parkedHeight = 1.2f;  // of the screen's height, from its bottom
constexpr float parkedTurn = -20;     // degrees
constexpr float scatterTime = 0.5f;
constexpr float uprightTime = 1;
constexpr float snapRadius = 0.1f;  // of the screen's height
constexpr float wrongRadius = 0.15f;
constexpr float placeTime = 0.3f;
constexpr float restScale = 0.4f;
constexpr float colliderGrowth = 1.5f;
constexpr int placedOrder = 30;
constexpr float handsTime = 1.5f;
constexpr int cuckoos = 3;

}  // namespace

void FinalGame12::StartGame() {
    clockBase = &object().Child("c");
    clock = &clockBase->Child("clock");
    items = GetChildrenOfTransform(clock->Child("items"));
    slots = GetChildrenOfTransform(clock->Child("slots"));
    posesTr = GetChildrenOfTransform(object().Child("poses"));
    for (const Ref<Object>& number : items) {
        number->Add<BoxCollider>().Enlarge(colliderGrowth);
    }
    spine = &clock->Child(characterName).Require<Skeleton>();
    GameHelper::SetAnimationToSetup(*spine, "born");
    ListenToCharacter();
    // Must be read before the clock is parked below, since parking overwrites the position that
    // the drop returns to.
    clockTargetPosition = clockBase->position();
    numberOfRounds = allRounds;
    pieceScale = restScale;
    releasedOrder = heldOrder;
    StartRoutine(EnableClock(false, false));
    StartRoutine(Introduction());
}

Object* FinalGame12::PoseOf(const Object& number) const {
    const auto pose = std::ranges::find_if(posesTr, [&](const Ref<Object>& each) { return each->name == number.name; });
    return pose == posesTr.end() ? nullptr : pose->get();
}

// Does three jobs: (false, false) parks the clock tilted above the screen at once, enable drops it
// in whatever withAnimation says, and (false, true) plays the closing scene and ends the game.
Routine FinalGame12::EnableClock(bool enable, bool withAnimation) {
    if (!enable && !withAnimation) {
        clockBase->SetPosition({clockBase->position().x, ScreenY(parkedHeight)});
        clockBase->SetRotation(parkedTurn);
        co_return;
    }
    if (enable) {
        clockBase->MoveTo(clockTargetPosition, fallTime).With(Ease::OutBounce);
        PlaySound("appear");
        co_await Wait(fallTime / 3);
        // The numbers leave the clock while it is still falling; as its children they would be
        // carried along and turned with it.
        clock->Child("items").SetParent(object());
        MoveAllNumbers();
        // The upright turn starts after 2.5 / 3 + 1.25, about 2.08 seconds, so it overlaps the
        // last 0.4 seconds of the fall.
        co_await Wait(fallTime - fallTime * 0.5f);
        clockBase->RotateTo(0, uprightTime).With(Ease::OutBounce);
        co_await Wait(uprightTime);
        co_return;
    }
    PlaySound("arrows");
    for (const char* hand : {"center/hour", "center/minutes"}) {
        clock->Child(hand).RotateTo(0, handsTime).With(Ease::Linear);
    }
    co_await Wait(2);
    PlaySound("finish");
    // The clips are queued on one track, so the wait is the sum of their lengths: born 1 s, voice
    // 0.5 s and leave 1 s would give 1 + 3 * 0.5 + 1 = 3.5 s.
    float song = GameHelper::PlayOnce(*spine, "born");
    for (int k = 0; k < cuckoos; ++k) {
        GameHelper::AddAnimation(*spine, Skeleton::mainTrack, "voice", false);
        song += GameHelper::SpineAnimationDuration(*spine, "voice");
    }
    GameHelper::AddAnimation(*spine, Skeleton::mainTrack, "leave", false);
    song += GameHelper::SpineAnimationDuration(*spine, "leave");
    co_await Wait(song);
    SpeakerController::PlayCompliment();
    co_await Wait(0.5f);
    // The placed numbers go down too, because OnObjectOnTarget made them children of the clock.
    clock->MoveBy(GetScreenSizeInWorldPoint(0, -1), 1).With(Ease::InSine);
    co_await Wait(0.5f);
    OnGameEnded();
}

void FinalGame12::MoveAllNumbers() {
    for (const Ref<Object>& number : items) {
        if (const Object* pose = PoseOf(*number)) {
            itemsPosByName[number->name] = pose->position();
            number->MoveTo(pose->position(), scatterTime);
            number->RotateTo(pose->rotation(), scatterTime);
            number->ScaleTo(restScale, scatterTime);
        }
    }
}

void FinalGame12::ShowNewtSlot() {
    // currentRound counts the numbers already placed, so it is also the index of the next slot:
    // after three rounds, index 3 is the fourth slot.
    activeSlot = slots.at(static_cast<std::size_t>(currentRound));
    activeSlot->Require<SpriteRenderer>().FadeTo(1, 0.3f);
}

Routine FinalGame12::Introduction() {
    co_await Wait(0.5f);
    co_await StartRoutine(EnableClock(true, true));
    ShowNewtSlot();
    co_await Wait(0.5f);
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    StartHint();
    SetTouchEnaled(true);
}

bool FinalGame12::IsPiece(const Object& hit) const {
    return std::ranges::any_of(items, [&](const Ref<Object>& number) { return number.get() == &hit; });
}

Object* FinalGame12::SnapTarget(const Object& number) {
    const bool near = activeSlot && Distance(number.position(), activeSlot->position()) < ScreenShare(snapRadius);
    return near && number.name == activeSlot->name ? activeSlot.get() : nullptr;
}

// At 0.12 of the screen's height from the slot the right number is neither snapped nor wrong,
// while another number there counts as wrong.
bool FinalGame12::IsWrongDrop(const Object& number) {
    return activeSlot && number.name != activeSlot->name &&
           Distance(number.position(), activeSlot->position()) < ScreenShare(wrongRadius);
}

Routine FinalGame12::OnObjectOnTarget(Ref<Object> number) {
    Ref<Object> slot = activeSlot;
    if (gameEnded || !slot) {
        co_return;
    }
    const bool last = CountRound();
    const int round = currentRound;
    GameHelper::SetSortingOrder(number, placedOrder);
    // Installed before the wait, so that GameHintLogic, for which this slot is still the active
    // one, gives no hint for a number already home.
    GameHelper::InstallObject(*number);
    GameHelper::InstallObject(*slot);
    number->SetParent(*clock);
    // A figure's picture is not centred on its pivot: its middle goes to the middle of the place.
    const Vec2 middle = number->Require<SpriteRenderer>().bounds().centre() - number->position();
    // The offset was measured at the number's present scale and is converted to the slot's. With a
    // number at 0.4, a slot at 1 and an offset of 0.2, the pivot stops 0.2 * 1 / 0.4 = 0.5 away
    // from the slot's position.
    number->MoveTo(slot->position() - middle * (slot->scale().x / number->scale().x), placeTime);
    number->ScaleTo(slot->scale(), placeTime);
    number->RotateTo(slot->rotation(), placeTime);
    co_await Wait(placeTime);
    PlaySound("right");
    slot->Require<SpriteRenderer>().FadeTo(0, 0.1f);
    SpeakerController::PlayNumber(round, false, false);
    if (!last) {
        ShowNewtSlot();
        ResumeHints();
        co_return;
    }
    co_await Wait(1);
    SpeakerController::PlayCompliment();
    co_await Wait(0.5f);
    StartRoutine(EnableClock(false, true));
}

void FinalGame12::GameHintLogic() {
    if (!activeSlot || gameEnded) {
        return;
    }
    for (const Ref<Object>& number : items) {
        if (number->name == activeSlot->name && !GameHelper::IsObjectInstalled(*number)) {
            HintDrag(number->position(), activeSlot->position());
            return;
        }
    }
}

}  // namespace tavo
