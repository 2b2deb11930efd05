#include "games/path/lessons/Number8Acquaintance.h"

#include "engine/input/Collider.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

constexpr float snapRadius = 0.1f;  // of the screen's height
/// Of the screen's height: the least that a gift is across where it can be taken, however thin it is drawn.
constexpr float leastTouch = 0.15f;
constexpr float boxMoveTime = 1;
constexpr float jumpHeight = 0.25f;  // of the screen's height
constexpr float jumpTime = 0.5f;
constexpr float placeTime = 0.3f;
constexpr float fadeTime = 0.1f;
constexpr int placedOrder = 30;
constexpr float belowTheScreen = -0.5f;  // of the screen's height, from the bottom
constexpr const char* wornSlot = "active_gift";

}  // namespace

void Number8Acquaintance::StartGame() {
    spine = &object().Child("spine").Require<Skeleton>();
    spine->color.a = 0;
    GameHelper::SetAnimationToSetup(*spine, "appear");
    ListenToCharacter();

    slots = GetChildrenOfTransform(spine->object());
    itemParent = &object().Child("items");
    items = GetChildrenOfTransform(*itemParent);
    GameHelper::Shuffle(items);
    for (const Ref<Object>& item : items) {
        AddCollider(*item);
    }
    spine->object().Add<BoxCollider>();
    numberOfRounds = static_cast<int>(items.size());

    box = &object().Child("box");
    ShowBox(false, false);
    itemParent->SetActive(false);
    HideSpineItems();
    EnableBox(false);
    StartRoutine(Introduction());
}

Routine Number8Acquaintance::Introduction() {
    SetTouchEnaled(false);
    co_await Wait(1);
    // The rush of air that she drops in with is the one that she shoots off with.
    PlaySound("disappear");
    co_await StartRoutine(ShowSpine());
    ShowBox(true, true);
    co_await Wait(1.2f);
    itemParent->SetActive(true);
    co_await StartRoutine(ShowItem());
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    StartHint();
    SetTouchEnaled(true);
}

Routine Number8Acquaintance::ShowSpine() {
    spine->color.a = 1;
    co_await Wait(GameHelper::PlayThenIdle(*spine, "appear"));
}

/// The lid opens and the next gift jumps out with a sparkle; it waits there, where it comes back to if let go.
Routine Number8Acquaintance::ShowItem() {
    Object* gift = OnOffer();
    if (!gift) {
        co_return;
    }
    EnableBox(true);
    gift->MoveLocalBy(GetScreenSizeInWorldPoint(0, jumpHeight), jumpTime).With(Ease::OutBack);
    if (auto* sparkle = gift->childCount() > 0 ? gift->Child(0).Get<ParticleEffect>() : nullptr) {
        sparkle->Play();
    }
    PlaySound("object_appear");
    co_await Wait(jumpTime);
    itemsPosByName[gift->name] = gift->position();
    EnableBox(false);
}

/// A finger takes the ice cream anywhere near its cone, and the balloon anywhere near its string.
void Number8Acquaintance::AddCollider(Object& gift) {
    BoxCollider& collider = gift.Add<BoxCollider>();
    const Vec2 size = collider.box.size() * gift.worldScale();
    const float least = ScreenShare(leastTouch);
    collider.Enlarge({std::max(1.0f, least / size.x), std::max(1.0f, least / size.y)});
}

/// The box rises into its place beside her from under the screen, and sinks back there.
void Number8Acquaintance::ShowBox(bool enable, bool withAnimation) {
    if (enable) {
        PlayEffect(objectAppearAboveSE);
        box->MoveYTo(0, boxMoveTime);
    } else if (withAnimation) {
        box->MoveYTo(GetScreenPosInWorldPoint(0, belowTheScreen).y, boxMoveTime);
    } else {
        box->SetY(GetScreenPosInWorldPoint(0, belowTheScreen).y);
    }
}

void Number8Acquaintance::EnableBox(bool enable) {
    box->Child("open").SetActive(enable);
    box->Child("closed").SetActive(!enable);
}

void Number8Acquaintance::HideSpineItems() {
    for (const Ref<Object>& slot : slots) {
        EnableSpineItem(slot->name, false);
    }
}

void Number8Acquaintance::EnableSpineItem(const std::string& id, bool enable) {
    spine->SetSlotAlpha(wornSlot + id, enable ? 1 : 0);
}

/// Only the gift out of the box is taken; those inside wait their turn.
bool Number8Acquaintance::IsPiece(const Object& hit) const {
    const Object* gift = OnOffer();
    return gift && hit.name == gift->name;
}

void Number8Acquaintance::OnPickUp(Object& /*piece*/) {
    PlayEffect(getSE);
    PlayEffect(getSE);
}

Object* Number8Acquaintance::SnapTarget(const Object& piece) {
    const auto near = std::ranges::find_if(slots, [&](const Ref<Object>& slot) {
        return slot && slot->name == piece.name && !GameHelper::IsObjectInstalled(*slot) &&
               Distance(slot->position(), piece.position()) < ScreenShare(snapRadius);
    });
    return near == slots.end() ? nullptr : near->get();
}

Routine Number8Acquaintance::OnObjectOnTarget(Ref<Object> piece) {
    if (gameEnded) {
        co_return;
    }
    // One gift at a time: nothing is taken until the next one is out of the box.
    SetTouchEnaled(false);
    const bool last = CountRound();
    const int round = currentRound;
    GameHelper::SetSortingOrder(piece, round + placedOrder);
    GameHelper::InstallObject(*piece);
    Object* slot = PlaceOf(*piece);
    const std::string place = slot ? slot->name : "";
    if (slot) {
        GameHelper::InstallObject(*slot);
        piece->MoveTo(slot->position(), placeTime);
        piece->ScaleTo(slot->scale(), placeTime);
        piece->RotateTo(slot->rotation(), placeTime);
    }
    PlaySound("wear");
    co_await Wait(placeTime);

    GameHelper::FadeSprite(piece->Require<SpriteRenderer>(), 0, fadeTime);
    EnableSpineItem(place, true);
    SpeakerController::PlayNumber(round, false, false);
    GameHelper::PlayThenIdle(*spine, "right");
    if (!last) {
        co_await StartRoutine(ShowItem());
        SetTouchEnaled(true);
        StartHint();
        co_return;
    }
    co_await Wait(0.5f);
    SpeakerController::PlayCompliment();
    co_await Wait(0.5f);
    ShowBox(false, true);
    co_await StartRoutine(HideSpine());
    LoadNextGame();
}

/// She jumps for joy and shoots up out of sight, and the bubbles around her stop.
Routine Number8Acquaintance::HideSpine() {
    const float joy = GameHelper::PlayOnce(*spine, "final");
    GameHelper::AddAnimation(*spine, Skeleton::mainTrack, "disappear", false);
    co_await Wait(joy);
    PlaySound("disappear");
    for (const char* name : {"particle-1", "particle-2"}) {
        object().Child(name).Require<ParticleEffect>().Stop();
    }
    co_await Wait(spine->Duration("disappear"));
    spine->color.a = 0;
}

Object* Number8Acquaintance::OnOffer() const {
    return currentRound < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(currentRound)].get()
                                                         : nullptr;
}

Object* Number8Acquaintance::PlaceOf(const Object& gift) const {
    const auto place = std::ranges::find_if(slots.rbegin(), slots.rend(),
                                            [&](const Ref<Object>& slot) { return slot->name == gift.name; });
    return place == slots.rend() ? nullptr : place->get();
}

void Number8Acquaintance::GameHintLogic() {
    const Object* gift = OnOffer();
    if (!gift || gameEnded) {
        return;
    }
    const auto place = std::ranges::find_if(slots, [&](const Ref<Object>& slot) { return slot->name == gift->name; });
    if (place != slots.end()) {
        HintDrag(gift->position(), (*place)->position());
    }
}

}  // namespace tavo
