/*
 * Builds a stack of gifts on a skeleton's back, the first nine by script and the rest by dragging.
 * PutBox drops the opening gifts; then ShowNextItem hands out waves through ComeToPlace, and
 * OnPointerUp passes a gift let go near the stack to OnObjectOnTarget, which sends it to its own
 * place. Both ways end in Land, where landed goes up. A new wave needs landed to match
 * currentRound and the waiting places to be free. The number in a gift's name gives its bone, its
 * slot and its drawing order, so the names must keep their pattern.
 */
#include "games/path/lessons/Number19Acquaintance.h"

#include <charconv>

#include "engine/input/Collider.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"
#include "shell/utils/GameObjectExtension.h"

namespace tavo {
namespace {

constexpr int fallingGifts = 9;
constexpr float fallTime = 1;
constexpr float fallInterval = 0.5f;
// The ninth gift starts 4 seconds into the falls and lands at 5; the loop ends at 4.5, and this
// pause carries it to 5, so the first wave comes as the last gift lands.
constexpr float pauseAfterFalls = 0.5f;
// Long enough for a full wave: the third gift starts after 0.3 seconds and takes 0.5, so it is in
// place at 0.8, before the task is spoken and touch is switched on.
constexpr float firstWaveTime = 0.9f;
/// The gifts of a wave come one after another, each from this share of the screen's height above its stump.
constexpr float arrivalHeight = 0.4f;
constexpr float arrivalStagger = 0.15f;
constexpr float arriveTime = 0.5f;
constexpr float growTime = 0.3f;
constexpr float colliderGrowth = 1.15f;
constexpr float dropRadius = 0.24f;  // of the screen's height, around the middle of the stack
// Above the gifts on the stack, whose orders are their place numbers, 1 to 19. A gift in flight
// goes higher still, so that it passes in front of those waiting.
constexpr int restOrder = 30;
constexpr int flyingOrder = 70;
/// On its way a gift jumps to this share of the screen's height above its place and drops into it. The jump takes a
/// second for each screen height from where it was let go to a point a little higher still.
constexpr float jumpAbove = 0.2f;
constexpr float jumpMeasure = 0.3f;
constexpr float settleTime = 0.3f;
constexpr float pauseBeforeFinale = 1.5f;
constexpr int stumpCount = 3;
constexpr float stumpSinkTime = 0.35f;
constexpr float stumpStagger = 0.1f;
constexpr const char* giftName = "gift";
/// The stack gives under each gift that lands on it, over whatever the deer is doing on its main track.
constexpr int catchTrack = 2;

}  // namespace

void Number19Acquaintance::StartGame() {
    spine = &object().Child("spine").Require<Skeleton>();
    GameHelper::SetAnimationToSetup(*spine, "appear");
    ListenTo(*spine, [this](std::string_view clip) {
        if (clip == "fun") {
            PlaySoundTake("right", 2);
        } else {
            PlaySound(clip);
        }
    });

    items = GetChildrenOfTransform(object().Child("items"));
    poses = GetChildrenOfTransform(object().Child("poses"));
    numberOfRounds = static_cast<int>(items.size());
    for (int k = 1; k <= numberOfRounds; ++k) {
        const std::string place = std::to_string(k);
        GameHelper::SetAttachmentToSlot(*spine, "active_slot" + place, "");
        // Bones and slots are numbered from 1, and the key is the gift's name, such as "gift7".
        // Later lookups use operator[], which quietly adds a default position for a name that
        // isn't here, so the items have to be named to match.
        itemsPos[giftName + place] = spine->BonePosition("active_bone" + place);
    }
    slotPos = spine->BonePosition("position_gifts");
    StartRoutine(Introduction());
}

Routine Number19Acquaintance::Introduction() {
    SetTouchEnaled(false);
    co_await Wait(1);
    PlaySound("appear");
    co_await Wait(GameHelper::PlayThenIdle(*spine, "appear"));
    for (int k = 0; k < fallingGifts; ++k) {
        // The index is the count before the increment, 0 to 8, so currentRound stands at 9 when
        // the first wave is brought.
        StartRoutine(PutBox(currentRound++));
        co_await Wait(fallInterval);
    }
    co_await Wait(pauseAfterFalls);
    ShowNextItem(fallingGifts);
    co_await Wait(firstWaveTime);
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    SetTouchEnaled(true);
    StartHint();
}

Routine Number19Acquaintance::PutBox(int roundId) {
    const Ref<Object> gift = items.at(static_cast<std::size_t>(roundId));
    PlaySound("gift_jump");
    const Vec2 stack = itemsPos[gift->name];
    gift->SetPosition(stack + GetScreenSizeInWorldPoint(0, 1));
    if (auto* collider = gift->Get<Collider>()) {
        collider->SetEnabled(false);
    }
    GameHelper::SetSortingOrder(gift, PlaceOf(*gift));
    gift->MoveTo(stack, fallTime);
    co_await Wait(fallTime);
    Land(*gift);
}

void Number19Acquaintance::ShowNextItem(int roundId) {
    if (std::ranges::any_of(poses, [](const Ref<Object>& place) { return GameHelper::IsObjectInstalled(*place); })) {
        return;
    }
    // With nineteen gifts the waves start at indexes 9, 12, 15 and 18; at the last, 18 + 1 equals
    // 19, and the gift goes to the middle place alone.
    const bool lastAlone = roundId + 1 == numberOfRounds;
    const std::vector<Ref<Object>> places = lastAlone ? std::vector{poses.at(1)} : poses;
    for (std::size_t k = 0; k < places.size() && roundId < numberOfRounds; ++k, ++roundId) {
        StartRoutine(ComeToPlace(items.at(static_cast<std::size_t>(roundId)), places[k],
                                 static_cast<float>(k) * arrivalStagger));
    }
}

/// Only a gift that has arrived can be picked up.
Routine Number19Acquaintance::ComeToPlace(Ref<Object> gift, Ref<Object> place, float delay) {
    // The place is marked before the delay, so that the wave counts as present from the start and
    // ShowNextItem can't bring another on top of it.
    GameHelper::InstallObject(*place);
    gift->SetParent(*place, Object::Keep::Local);
    gift->SetScale(0);
    gift->SetPosition(place->position() + GetScreenSizeInWorldPoint(0, arrivalHeight));
    // What is recorded is the place itself, not the point above it where the gift has just been
    // put.
    itemsPosByName[gift->name] = place->position();
    BoxCollider& box = gift->Add<BoxCollider>();
    box.Enlarge(colliderGrowth);
    box.SetEnabled(false);
    const Ref<Collider> collider = &box;
    co_await Wait(delay);

    PlaySound("gift_appear");
    gift->ScaleTo(1, growTime).With(Ease::OutBack);
    gift->MoveTo(place->position(), arriveTime).With(Ease::OutBack);
    co_await Wait(arriveTime);
    if (collider) {
        collider->SetEnabled(true);
    }
}

void Number19Acquaintance::OnPickUp(Object& /*piece*/) { PlayEffect(getSE); }

void Number19Acquaintance::OnPointerUp(const PointerEvent& event) {
    if (!touchedObject || GameHelper::IsObjectInstalled(*touchedObject)) {
        return;
    }
    GameHelper::SetSortingOrder(touchedObject, restOrder);
    // Being near the middle of the stack is enough; the child needn't find the gift's own place,
    // since PutItemClause takes it there. touchedObject is emptied in the same step, so a later
    // release can't send the same gift twice.
    if (Distance(touchedObject->position(), slotPos) < ScreenShare(dropRadius)) {
        StartRoutine(OnObjectOnTarget(std::exchange(touchedObject, {})));
        return;
    }
    DragLesson::OnPointerUp(event);
}

Routine Number19Acquaintance::OnObjectOnTarget(Ref<Object> gift) {
    if (gameEnded) {
        StopHint();
        co_return;
    }
    CountRound();
    // Frees the waiting place by taking back the mark set in ComeToPlace. It has to come before
    // SetParent, after which parent() would no longer be the place.
    gift->parent()->tag = std::string(Object::untagged);
    gift->SetParent(object());
    GameHelper::SetSortingOrder(gift, flyingOrder);
    GameHelper::InstallObject(*gift);
    co_await StartRoutine(PutItemClause(gift));

    // Tested before WaveIsOver, which can hold for the last gift too and would ask for a wave that
    // doesn't exist.
    if (landed == numberOfRounds) {
        co_await StartRoutine(Finale());
    } else if (WaveIsOver()) {
        GameHelper::PlayThenIdle(*spine, "fun");
        ShowNextItem(landed);
        StartHint();
    } else {
        // The gifts still waiting in this wave want the hand as much as the first one did.
        ResumeHints();
    }
}

Routine Number19Acquaintance::PutItemClause(Ref<Object> gift) {
    const Vec2 place = itemsPos[gift->name];
    PlaySound("gift_jump");
    const float jump =
        GetAnimationTimeBetweenObjects(place + GetScreenSizeInWorldPoint(0, jumpMeasure), gift->position(), 1);
    gift->MoveTo(place + GetScreenSizeInWorldPoint(0, jumpAbove), jump);
    co_await Wait(jump);

    gift->MoveBy(GetScreenSizeInWorldPoint(0, -jumpAbove), settleTime);
    gift->ScaleTo(1, settleTime);
    // The order changes only now, above the stack, so that the gift drops in behind those with
    // higher numbers: "gift12" gets order 12.
    GameHelper::SetSortingOrder(gift, PlaceOf(*gift));
    co_await Wait(settleTime);
    Land(*gift);
}

void Number19Acquaintance::Land(Object& gift) {
    // The count follows the order of landing, while the picture follows the gift's name: if
    // "gift12" lands tenth, the voice says ten and the badge shows "num10", but slot 12 is filled.
    const int count = ++landed;
    SpeakerController::PlayNumber(count, false, false);
    ShowNextNumber(count - 1);
    PlaySound("gift_land");
    const std::string place = std::to_string(PlaceOf(gift));
    GameHelper::SetAttachmentToSlot(*spine, "active_slot" + place, place);
    GameHelper::SetAnimation(*spine, catchTrack, "catch", false);
    GameObjectExtension::SetOpacity(gift, 0, false);
    // What the stack shows is the deer's own picture; a tap there is a tap on the deer.
    if (auto* collider = gift.Get<Collider>()) {
        collider->SetEnabled(false);
    }
}

void Number19Acquaintance::ShowNextNumber(int roundId) {
    GameHelper::SetAttachmentToSlot(*spine, "active_numbers", "num" + std::to_string(roundId + 1));
}

bool Number19Acquaintance::WaveIsOver() const {
    // While a second gift is still in the air, landed is behind currentRound, so the first to land
    // leaves the next wave to the later one.
    return landed == currentRound &&
           std::ranges::none_of(poses, [](const Ref<Object>& place) { return GameHelper::IsObjectInstalled(*place); });
}

Routine Number19Acquaintance::Finale() {
    co_await Wait(pauseBeforeFinale);
    SpeakerController::PlayCompliment();
    PlaySound("disappear");
    const float exit = GameHelper::PlayOnce(*spine, "disapear");
    // The stumps go with the deer, so that nothing of the lesson is left on the meadow.
    for (int stump = 1; stump <= stumpCount; ++stump) {
        // The stumps start to shrink halfway through the exit, 0.1 seconds apart. The third is
        // gone 0.55 seconds after the halfway point, so an exit of at least 1.1 seconds covers
        // them all.
        object()
            .Child("stump" + std::to_string(stump))
            .ScaleTo(0, stumpSinkTime)
            .With(Ease::InBack)
            .After(exit / 2 + stumpStagger * static_cast<float>(stump - 1));
    }
    co_await Wait(exit);
    LoadNextGame();
}

void Number19Acquaintance::GameHintLogic() {
    for (const Ref<Object>& place : poses) {
        for (const Ref<Object>& gift : place->children()) {
            // A gift on its way to its place has its collider off, so the hand passes over it; if
            // none is ready, no hint is shown.
            const Collider* collider = gift->Get<Collider>();
            if (collider && collider->enabled() && !GameHelper::IsObjectInstalled(*gift)) {
                HintDrag(gift->position(), slotPos);
                return;
            }
        }
    }
}

int Number19Acquaintance::PlaceOf(const Object& gift) {
    int place = 0;
    // The first four characters are dropped without being compared. A name shorter than that makes
    // substr throw, and one with no digits after them gives place 0.
    const std::string_view digits = std::string_view(gift.name).substr(std::string_view(giftName).size());
    std::from_chars(digits.data(), digits.data() + digits.size(), place);
    return place;
}

}  // namespace tavo
