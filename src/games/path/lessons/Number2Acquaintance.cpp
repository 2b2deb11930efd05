#include "games/path/lessons/Number2Acquaintance.h"

#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

constexpr int bowCount = 2;
constexpr float rowHeight = 0.8f;      // of the screen's height, from the bottom
constexpr float entranceShift = 0.3f;  // of the screen's width, from the left
constexpr float leapTime = 0.7f;       // as long as the leap of the cat's "appear"
constexpr float snapRadius = 0.15f;    // of the screen's height
constexpr float colliderGrowth = 1.5f;
constexpr float placeTime = 0.3f;
constexpr float dissolveTime = 0.15f;
constexpr int placedOrder = 30;
/// Under a bow that is held and over those that are worn.
constexpr int returnedOrder = 35;
constexpr float exitRise = 0.7f;  // of the screen's height
constexpr const char* wornBow = "ribbon";

std::string SlotOf(const Object& marker) { return "active_bow_" + marker.name; }

}  // namespace

void Number2Acquaintance::StartGame() {
    spine = &object().Child("spine").Require<Skeleton>();
    GameHelper::SetAnimationToSetup(*spine, "appear");
    spine->color.a = 0;
    items = GetChildrenOfTransform(object().Child("items"));
    slots = GetChildrenOfTransform(spine->object());
    const float row = GetScreenPosInWorldPoint(0, rowHeight).y;
    for (const Ref<Object>& item : items) {
        itemsPosByName[item->name] = {item->position().x, row};
    }
    for (const Ref<Object>& slot : slots) {
        GameHelper::SetAttachmentToSlot(*spine, SlotOf(*slot), "");
    }
    spine->object().Add<BoxCollider>();
    ListenToCharacter();
    for (const Ref<Object>& item : items) {
        item->Add<BoxCollider>().Enlarge(colliderGrowth);
    }
    numberOfRounds = bowCount;
    pieceScale = items.front()->scale().x;
    releasedOrder = returnedOrder;
    StartRoutine(Introduction());
}

Routine Number2Acquaintance::Introduction() {
    SetTouchEnaled(false);
    co_await Wait(0.5f);
    const float entrance = ShowSpine();
    co_await Wait(entrance - 1.5f);
    ShowItems();
    // The cat says hello as it settles, before the voice speaks.
    co_await Wait(1.5f);
    StartHint();
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    SetTouchEnaled(true);
}

/// The rig's own leap is a fixed width; the cat's object carries it on from off the screen, however wide. Gives the
/// length of the entrance.
float Number2Acquaintance::ShowSpine() {
    Object& character = spine->object();
    const Vec2 rest = character.position();
    character.SetPosition(rest - GetScreenSizeInWorldPoint(entranceShift, 0));
    character.MoveTo(rest, leapTime).With(Ease::OutSine);
    spine->color.a = 1;
    return GameHelper::PlayThenIdle(*spine, "appear");
}

void Number2Acquaintance::ShowItems() {
    PlayEffect(objectAppearAboveSE);
    for (const Ref<Object>& item : items) {
        item->MoveTo(itemsPosByName[item->name], 0.75f).With(Ease::OutBack);
    }
}

void Number2Acquaintance::OnPickUp(Object& /*piece*/) {
    PlayEffect(getSE);
    PlayEffect(getSE);
}

Object* Number2Acquaintance::SnapTarget(const Object& piece) {
    const auto near = std::ranges::find_if(slots, [&](const Ref<Object>& slot) {
        return slot && !GameHelper::IsObjectInstalled(*slot) &&
               Distance(slot->position(), piece.position()) < ScreenShare(snapRadius);
    });
    return near == slots.end() ? nullptr : near->get();
}

Routine Number2Acquaintance::OnObjectOnTarget(Ref<Object> piece) {
    Object* slot = SnapTarget(*piece);
    if (gameEnded || !slot) {
        co_return;
    }
    const bool last = CountRound();
    const int round = currentRound;
    GameHelper::SetSortingOrder(piece, placedOrder);
    GameHelper::InstallObject(*slot);
    GameHelper::InstallObject(*piece);
    // Worn, it is the cat's: a tap on that ear is a tap on the cat.
    piece->Require<BoxCollider>().SetEnabled(false);
    piece->SetParent(*slot);
    piece->MoveLocalTo({}, placeTime);
    piece->ScaleTo(1, placeTime);
    piece->RotateTo(slot->rotation(), placeTime);
    SpeakerController::PlayNumber(round, false, false);
    PlaySound("right");
    co_await Wait(placeTime);

    Wear(*piece, *slot);
    if (!last) {
        ResumeHints();
        co_return;
    }
    // The praise comes after the cat's own purr and meow, as it springs away.
    co_await Wait(GameHelper::PlayThenIdle(*spine, "second_ribbon"));
    SpeakerController::PlayCompliment();
    co_await StartRoutine(HideSpine());
    LoadNextGame();
}

/// The bow dissolves into the cat's own ribbon, which is tucked under its head and turns with the ear, so that the
/// one does not jump into the other.
void Number2Acquaintance::Wear(Object& bow, Object& slot) {
    const std::string name = SlotOf(slot);
    GameHelper::SetAttachmentToSlot(*spine, name, wornBow);
    spine->SetSlotAlpha(name, 0);
    Tweens::To(
        slot, Channel::alpha, 1.0f, dissolveTime, [this, name] { return spine->SlotColor(name).a; },
        [this, name](float alpha) { spine->SetSlotAlpha(name, alpha); });
    SpriteRenderer& picture = bow.Require<SpriteRenderer>();
    Tweens::To(
        picture, Channel::alpha, 0.0f, dissolveTime, [&picture] { return picture.color.a; },
        [&picture](float alpha) { CustomExtensions::SetOpacity(picture, alpha); });
}

Routine Number2Acquaintance::HideSpine() {
    const float length = GameHelper::PlayOnce(*spine, "disappear");
    co_await Wait(length / 2);
    spine->object().MoveLocalBy(GetScreenSizeInWorldPoint(0, exitRise), length / 2);
    co_await Wait(length / 2);
}

void Number2Acquaintance::GameHintLogic() {
    Object* item = FirstFree(items);
    Object* slot = FirstFree(slots);
    if (item && slot && !gameEnded) {
        HintDrag(item->position(), slot->position());
    }
}

}  // namespace tavo
