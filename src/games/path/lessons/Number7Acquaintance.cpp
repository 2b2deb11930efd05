/*
 * Runs a drag lesson in which any item may go to any free place on the character. StartGame
 * shrinks the items to nothing and hides what the skeleton can wear, and Introduction then brings
 * in first her and then the items. A drop claims the nearest free place, moves the item there and
 * swaps its sprite for the skeleton's own picture in the slot of that place. Items and places are
 * both marked as installed, which keeps them out of later drops and hints.
 */
#include "games/path/lessons/Number7Acquaintance.h"

#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

constexpr float snapRadius = 0.1f;  // of the screen's height
constexpr float itemGrowTime = 0.4f;
// Half the growth time, so two items are growing at once for most of the row.
constexpr float itemStagger = 0.2f;
constexpr float placeTime = 0.3f;
constexpr int placedOrder = 30;
constexpr float entranceShift = 0.2f;  // of the screen's width, from the right
constexpr float exitShift = -0.4f;
/// What the apples become on her spines: each place can show an apple, a pear or a mushroom.
constexpr const char* wornItem = "apple";

}  // namespace

void Number7Acquaintance::StartGame() {
    spine = &object().Child("spine").Require<Skeleton>();
    GameHelper::SetAnimationToSetup(*spine, "appear");
    spine->color.a = 0;
    ListenToCharacter();

    slots = GetChildrenOfTransform(spine->object());
    items = GetChildrenOfTransform(object().Child("items"));
    for (const Ref<Object>& item : items) {
        item->Add<BoxCollider>();
    }
    spine->object().Add<BoxCollider>();
    numberOfRounds = static_cast<int>(items.size());

    // This hides the items and notes their rest positions. The introduction shows them only after
    // its own second of waiting and her entrance, well after the 0.2 seconds that this call waits.
    StartRoutine(EnabledItems(false));
    HideSpineItems();
    StartRoutine(Introduction());
}

Routine Number7Acquaintance::Introduction() {
    SetTouchEnaled(false);
    co_await Wait(1);
    co_await StartRoutine(ShowSpine());
    co_await StartRoutine(EnabledItems(true));
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    StartHint();
    SetTouchEnaled(true);
}

Routine Number7Acquaintance::ShowSpine() {
    PlaySound("appear");
    Object& character = spine->object();
    const Vec2 rest = character.position();
    character.SetPosition(rest + GetScreenSizeInWorldPoint(entranceShift, 0));
    spine->color.a = 1;
    const float length = GameHelper::PlayThenIdle(*spine, "appear");
    // The slide lasts exactly as long as the clip, so she reaches her resting place as the
    // entrance ends.
    character.MoveTo(rest, length);
    co_await Wait(length);
}

Routine Number7Acquaintance::EnabledItems(bool enable) {
    if (!enable) {
        for (const Ref<Object>& item : items) {
            item->SetScale(0);
        }
        RememberRestPositions(items);
        co_await Wait(itemStagger);
        co_return;
    }
    for (const Ref<Object>& item : items) {
        PlayEffect(objectAppearScaleSE);
        item->ScaleTo(1, itemGrowTime).With(Ease::OutBack);
        co_await Wait(itemStagger);
    }
    // The last item has had only 0.2 of its 0.4 seconds when the loop ends. With seven items the
    // last starts at 1.2 seconds and is full size at 1.6, when this wait is over.
    co_await Wait(itemStagger);
}

void Number7Acquaintance::OnPickUp(Object& /*piece*/) {
    PlayEffect(getSE);
    PlayEffect(getSE);
}

Object* Number7Acquaintance::SnapTarget(const Object& piece) {
    return NearestFree(slots, piece.position(), ScreenShare(snapRadius));
}

Routine Number7Acquaintance::OnObjectOnTarget(Ref<Object> piece) {
    if (gameEnded) {
        co_return;
    }
    const bool last = CountRound();
    const int round = currentRound;
    // No radius this time: SnapTarget has already accepted the drop, so the nearest free place is
    // taken at whatever distance.
    Object* slot = NearestFree(slots, piece->position());
    GameHelper::SetSortingOrder(piece, round + placedOrder);
    GameHelper::InstallObject(*piece);
    if (!slot) {
        co_return;
    }
    // Claimed before the first wait, so that another item dropped during the flight cannot choose
    // the same place.
    GameHelper::InstallObject(*slot);
    const std::string slotName = slot->name;
    piece->MoveTo(slot->position(), placeTime);
    piece->RotateTo(slot->rotation(), placeTime);
    co_await Wait(placeTime);

    PlaySound("wear");
    // The loose sprite fades within a tenth of a second while the slot's own picture is switched
    // on, so the item then moves with her skeleton.
    if (auto* sprite = piece->Get<SpriteRenderer>()) {
        Tweens::To(
            *sprite, Channel::alpha, 0.0f, 0.1f, [sprite] { return sprite->color.a; },
            [sprite](float alpha) { sprite->color.a = alpha; });
    }
    EnableSpineItem(slotName, true);
    SpeakerController::PlayNumber(round, false, false);
    GameHelper::PlayThenIdle(*spine, "fun");
    co_await Wait(1);

    if (!last) {
        ResumeHints();
        co_return;
    }
    SpeakerController::PlayCompliment();
    co_await StartRoutine(HideSpine());
    LoadNextGame();
}

Routine Number7Acquaintance::HideSpine() {
    PlaySound("disappear");
    const float length = GameHelper::PlayOnce(*spine, "disapper");
    spine->object().MoveLocalBy(GetScreenSizeInWorldPoint(exitShift, 0), length);
    co_await Wait(length);
    spine->color.a = 0;
}

// Slots are addressed here by number, from "active_slot1" up, but after a drop by the name of the
// place. The children of the character must therefore be named "1", "2" and so on for the two to
// meet.
void Number7Acquaintance::HideSpineItems() {
    for (std::size_t k = 1; k <= slots.size(); ++k) {
        spine->SetAttachment("active_slot" + std::to_string(k), wornItem);
        EnableSpineItem(std::to_string(k), false);
    }
}

void Number7Acquaintance::EnableSpineItem(const std::string& id, bool enable) {
    // Only the alpha changes; the attachment chosen in HideSpineItems stays in the slot, ready to
    // be shown.
    spine->SetSlotAlpha("active_slot" + id, enable ? 1 : 0);
}

void Number7Acquaintance::GameHintLogic() {
    Object* item = FirstFree(items);
    // Any free place will do for the hint, since items are not tied to places.
    Object* slot = FirstFree(slots);
    if (item && slot) {
        HintDrag(item->position(), slot->position());
    }
}

}  // namespace tavo
