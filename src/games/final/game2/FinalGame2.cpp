/*
 * Runs a dressing game for two boys, one kind of clothes to a round. StartGame undresses both
 * skeletons and gives each his hair and his sounds; StartNextRound then loads the garments and
 * targets of currentRoundId, and Introduction lets the garments drop in. A drag ends in Dress
 * either from OnPointerUp, when the garment is let go over a boy, or from OnObjectOnTarget, when
 * it is near a free target. Dress swaps the garment for attachments on the skeleton and, after the
 * second one, moves on to the next round. When the rounds run out, StopGame plays the ending.
 */
#include "games/final/game2/FinalGame2.h"

#include "engine/input/Collider.h"
#include "engine/storage/KeyValueStore.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/DellPrefs.h"
#include "games/core/voice/SpeakerController.h"
#include "parents/rateus/RateUs.h"
#include "shell/utils/GameObjectExtension.h"

namespace tavo {
namespace {

// The name is matched with the name of the garment's parent object. Each slot must also be a key
// of attachmentsBySlots, since ShowAttachement looks it up with at(), which throws on a missing
// key.
struct GarmentKind {
    const char* name;
    std::vector<const char*> slots;
    const char* reaction;
};

/// Each kind of clothes, the slots of a boy's skeleton that show it, and how he is pleased with it.
const std::vector<GarmentKind> slotsByItem = {
    {"hat", {"active_hat"}, "right_hat"},
    {"vest", {"active_vest"}, "right_top"},
    {"pants", {"active_pants"}, "right_bottom"},
    {"sweater", {"active_sweater", "active_sweater_left", "active_sweater_right"}, "right_top"},
    {"boots", {"active_boot_left", "active_boot_right"}, "right_bottom"},
};
constexpr const char* hairSlot = "hair";
const std::array<const char*, 2> hairs = {"hair1", "hair2"};
/// The two boys' own clips are their sound events' texts after these.
const std::array<const char*, 2> clipPrefixes = {"boy1_", "boy2_"};

/// Where the clothes of a round hang, as a share of the screen's height from its bottom.
constexpr float rowHeight = 0.8f;
constexpr float colliderGrowth = 1.5f;
constexpr float snapRadius = 0.15f;  // of the screen's height
constexpr float flyInTime = 0.75f;
constexpr float placeTime = 0.3f;
// Lower than returnedOrder, so a garment on its way onto a boy is drawn under one that has been
// let go.
constexpr int placedOrder = 30;
/// Under a garment that is held and over those that are worn.
constexpr int returnedOrder = 35;
constexpr float exitDrop = -0.5f;  // of the screen's height

// Goes by the name alone: a garment with "spine" in its name could not be dragged, and a boy
// without it could.
bool IsBoy(const Object& object) { return object.name.find("spine") != std::string::npos; }

}  // namespace

void FinalGame2::StartGame() {
    // The two names of a slot are designs 1 and 2 in that order, as ShowAttachement picks them by
    // design - 1.
    attachmentsBySlots = {
        {"active_hat", {"clothes1_hat", "clothes2_hat"}},
        {"active_vest", {"clothes1_vest", "clothes2_vest"}},
        {"active_pants", {"clothes1_pants", "clothes2_pants"}},
        {"active_sweater", {"clothes1_sweater", "clothes2_sweater"}},
        {"active_sweater_left", {"clothes1_sweater", "clothes2_sweater"}},
        {"active_sweater_right", {"clothes1_sweater", "clothes2_sweater"}},
        {"active_boot_left", {"clothes1_boot_left", "clothes2_boot_left"}},
        {"active_boot_right", {"clothes1_boot_right", "clothes2_boot_right"}},
    };
    for (const Ref<Object>& boy : GetChildrenOfTransform(object().Child("slots"))) {
        Skeleton& skeleton = boy->Require<Skeleton>();
        GameHelper::SetAnimationToSetup(skeleton, "appear");
        // Invisible until ShowSpine brings the boys in one after the other.
        skeleton.color.a = 0;
        spines.emplace_back(&skeleton);
    }
    // The hair and the clip prefixes are indexed by boy below, so another number of boys would run
    // past them or leave one out. No round is started in that case.
    if (spines.size() != hairs.size()) {
        Log::Fault("the game of 2 needs two boys, and has {}", spines.size());
        return;
    }
    HideAllAttachements();
    for (std::size_t k = 0; k < spines.size(); ++k) {
        GameHelper::SetAttachmentToSlot(*spines[k], hairSlot, hairs[k]);
        // The prefix is captured by value, since the listener outlives this loop. An event text t
        // of the first boy plays the sound boy1_t.
        ListenTo(*spines[k], [this, prefix = std::string(clipPrefixes[k])](std::string_view text) {
            PlaySound(prefix + std::string(text));
        });
        // Makes the boy answer taps and lets OnPointerUp find him under a garment.
        spines[k]->object().Add<BoxCollider>();
    }
    releasedOrder = returnedOrder;
    StartNextRound();
}

void FinalGame2::HideAllAttachements() {
    for (const Ref<Skeleton>& boy : spines) {
        for (const auto& [slot, variants] : attachmentsBySlots) {
            GameHelper::SetAttachmentToSlot(*boy, slot, "");
        }
    }
}

void FinalGame2::StartNextRound() {
    roundItems.clear();
    roundSlots.clear();
    itemsPosByName.clear();
    subRoundCounter = 0;
    // Dress holds this flag up from the second garment until here, to keep further garments out
    // between rounds.
    gameEnded = false;
    // A boy's children are his targets, one for each round: with five of them, rounds 0 to 4 are
    // played and index 5 ends the game. Garments are put under a target, not directly under the
    // boy, so dressing him does not change the number.
    if (currentRoundId == spines.front()->object().childCount()) {
        StartRoutine(StopGame());
        return;
    }
    roundItems = RoundItems(currentRoundId);
    for (const Ref<Skeleton>& boy : spines) {
        roundSlots.emplace_back(&boy->object().Child(currentRoundId));
    }
    for (const Ref<Object>& garment : roundItems) {
        // The key is the name, so the garments of one round need different names; otherwise the
        // later one overwrites the place of the earlier.
        itemsPosByName[garment->name] = {garment->position().x, ScreenY(rowHeight)};
        garment->Add<BoxCollider>().Enlarge(colliderGrowth);
    }
    StartRoutine(Introduction());
}

Routine FinalGame2::Introduction() {
    SetTouchEnaled(false);
    // The boys' entrance and the spoken task belong to the first round only. Later rounds wait a
    // second instead, while the boy dressed last is still showing his reaction.
    if (currentRoundId == 0) {
        co_await StartRoutine(ShowSpine());
        co_await Wait(spines.front()->Duration("appear") / 2);
        SpeakerController::PlayTask(currentNumber(), currentLevelId());
    } else {
        co_await Wait(1);
    }
    ShowItems();
    co_await Wait(0.5f);
    StartHint();
    SetTouchEnaled(true);
}

Routine FinalGame2::ShowSpine() {
    for (const Ref<Skeleton>& boy : spines) {
        boy->color.a = 1;
        GameHelper::PlayThenIdle(*boy, "appear");
        co_await Wait(0.3f);
    }
}

/// The clothes drop in from above, each straight down to its row.
void FinalGame2::ShowItems() {
    for (const Ref<Object>& garment : roundItems) {
        PlayEffect(objectAppearAboveSE);
        garment->MoveYTo(itemsPosByName[garment->name].y, flyInTime).With(Ease::OutBack);
    }
}

bool FinalGame2::IsPiece(const Object& hit) const { return !IsBoy(hit); }

void FinalGame2::OnPickUp(Object& /*garment*/) { PlayEffect(getSE); }

/// Either boy's place of the round will do, the first boy's first.
Object* FinalGame2::SnapTarget(const Object& garment) {
    // A filled target is skipped, so a garment let go within reach of both goes to the one still
    // free.
    const auto near = std::ranges::find_if(roundSlots, [&](const Ref<Object>& target) {
        return !GameHelper::IsObjectInstalled(*target) &&
               Distance(target->position(), garment.position()) < ScreenShare(snapRadius);
    });
    return near == roundSlots.end() ? nullptr : near->get();
}

// Relies on roundSlots having the same order as spines, which StartNextRound sees to by filling it
// boy by boy.
Object* FinalGame2::FreeTargetOf(const Object& hit) {
    for (std::size_t k = 0; k < spines.size(); ++k) {
        if (&spines[k]->object() == &hit && !GameHelper::IsObjectInstalled(*roundSlots[k])) {
            return roundSlots[k].get();
        }
    }
    return nullptr;
}

/// A garment let go anywhere over a boy dresses him, if he has nothing of this round on yet.
void FinalGame2::OnPointerUp(const PointerEvent& event) {
    // FreeTargetOf indexes roundSlots by boy, so it must not be called while the list is empty, as
    // it is before the first round and after the last.
    if (touchedObject && !GameHelper::IsObjectInstalled(*touchedObject) && !roundSlots.empty()) {
        for (const Ref<Collider>& hit : Collider::At(touchedObject->position())) {
            if (Object* target = FreeTargetOf(hit->object())) {
                // Emptying touchedObject ends the drag here; the base handler is not called on
                // this path and handles the other releases.
                const Ref<Object> garment = std::exchange(touchedObject, {});
                StartRoutine(Dress(garment, target));
                return;
            }
        }
    }
    DragLesson::OnPointerUp(event);
}

Routine FinalGame2::OnObjectOnTarget(Ref<Object> garment) {
    // Looks the target up again from the garment's position, as only the garment is passed in.
    // With no free target near, nothing happens.
    if (Object* target = SnapTarget(*garment)) {
        co_await StartRoutine(Dress(garment, target));
    }
}

/// The garment goes to its place on the boy and becomes his own clothes, as the voice counts it in the round.
Routine FinalGame2::Dress(Ref<Object> garment, Ref<Object> target) {
    if (gameEnded) {
        co_return;
    }
    StopHint();
    // Kept in a local because the shared counter can change during the wait below. The second
    // garment closes the round before that wait, so a third cannot slip in.
    const int placed = ++subRoundCounter;
    if (placed == static_cast<int>(roundSlots.size())) {
        gameEnded = true;
        SetTouchEnaled(false);
    }
    // Read before SetParent, after which the parent is the target and the kind can no longer be
    // found from it.
    const std::string kind = garment->parent()->name;
    GameHelper::SetSortingOrder(garment, placedOrder);
    // The mark on the target keeps snapping and hints away from it; the one on the garment keeps
    // it from being dressed a second time.
    GameHelper::InstallObject(*target);
    GameHelper::InstallObject(*garment);
    garment->Require<Collider>().SetEnabled(false);
    garment->SetParent(*target);
    garment->MoveTo(target->position(), placeTime);
    garment->ScaleTo(target->scale(), placeTime);
    garment->RotateTo(target->rotation(), placeTime);
    SpeakerController::PlayNumber(placed, true, false);
    co_await Wait(placeTime);

    // The flying picture disappears just as the skeleton's attachment takes its place, which from
    // then on moves with the boy.
    GameObjectExtension::SetOpacity(*garment, 0, false);
    PlaySound("right");
    ShowAttachement(kind, *target);
    if (placed < static_cast<int>(roundSlots.size())) {
        StartHint();
        co_return;
    }
    ++currentRoundId;
    StartNextRound();
}

// Takes the design from the number of the target's first child. For "boots" in design 2 the
// variant is 1, so the left and right boot slots get clothes2_boot_left and clothes2_boot_right,
// and the boy plays "right_bottom". With an unknown kind or design he keeps his looks and the
// round still goes on.
void FinalGame2::ShowAttachement(const std::string& kind, Object& target) {
    const std::optional<int> design = GameHelper::NumberOf(target.Child(0));
    const auto garment = std::ranges::find(slotsByItem, kind, &GarmentKind::name);
    if (!design || *design < 1 || *design > 2 || garment == slotsByItem.end()) {
        Log::Fault("no clothes of the kind \"{}\" in the design \"{}\"", kind, target.Child(0).name);
        return;
    }
    const auto variant = static_cast<std::size_t>(*design - 1);
    Skeleton& boy = target.parent()->Require<Skeleton>();
    for (const char* slot : garment->slots) {
        GameHelper::SetAttachmentToSlot(boy, slot, attachmentsBySlots.at(slot)[variant]);
    }
    GameHelper::PlayThenIdle(boy, garment->reaction);
    // The hat takes the place of the hair, which is hidden so that the two are not drawn together.
    if (kind == "hat") {
        boy.SetSlotAlpha(hairSlot, 0);
    }
}

// Once one boy is dressed, this leads from the remaining garment to the other boy's target.
void FinalGame2::GameHintLogic() {
    Object* garment = FirstFree(roundItems);
    Object* target = FirstFree(roundSlots);
    if (garment && target) {
        HintDrag(garment->position(), target->position());
    }
}

void FinalGame2::OnPointerClick(const PointerEvent& event) {
    if (event.hit && IsBoy(*event.hit)) {
        StartRoutine(GameHelper::Tap(&event.hit->Require<Skeleton>()));
    }
}

/// Both dressed: they cheer one after the other and hop away, and the rating may be asked for once the game of 1
/// has been finished.
Routine FinalGame2::StopGame() {
    SpeakerController::PlayCompliment();
    for (const Ref<Skeleton>& boy : spines) {
        GameHelper::PlayThenIdle(*boy, "fun");
        co_await Wait(0.2f);
    }
    // Counted from 0.2 s after the second boy began, so both cheers have time to finish.
    co_await Wait(spines.front()->Duration("fun"));
    co_await StartRoutine(HideSpine());
    if (KeyValueStore::HasKey(firstGameFinishedKey) && KeyValueStore::GetInt(firstGameFinishedKey) == 1) {
        Log::Debug("ShowRateUsPopup after finished 2 scene");
        if (RateUs::instance) {
            RateUs::instance->ShowRateUsPopup(false);
        }
        // Cleared even if there is no RateUs instance, so the request is not repeated until the
        // key is set to 1 again.
        KeyValueStore::SetInt(firstGameFinishedKey, 0);
    }
    OnGameEnded();
}

/// Each boy hops off and down, the second 0.5 s before the first is out of sight.
Routine FinalGame2::HideSpine() {
    for (const Ref<Skeleton>& boy : spines) {
        const float length = GameHelper::PlayOnce(*boy, "disappear");
        co_await Wait(0.5f);
        // With a clip of 2 s, the boy moves from 0.5 s to 2.5 s, and the loop goes on to the next
        // at 2 s.
        boy->object().MoveLocalBy(GetScreenSizeInWorldPoint(0, exitDrop), length);
        co_await Wait(length - 0.5f);
    }
}

}  // namespace tavo
