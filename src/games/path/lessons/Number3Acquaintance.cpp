#include "games/path/lessons/Number3Acquaintance.h"

#include "engine/input/Collider.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

constexpr float rowHeight = 0.8f;    // of the screen's height, from the bottom
constexpr float snapRadius = 0.15f;  // of the screen's height
constexpr float colliderGrowth = 1.5f;
constexpr float boxGrowTime = 0.4f;
constexpr float riseTime = 0.5f;
constexpr float riseStagger = 0.2f;
constexpr float placeTime = 0.3f;
/// Of a brick's height: it sits this far above the rim, or the brick below, and the next one lands this much higher,
/// so that the studs of each go up into the one put on it.
constexpr float seatShare = 0.25f;
constexpr float stackShare = 0.75f;
constexpr int placedOrder = 30;
/// Under a brick that is held and over those in the row.
constexpr int returnedOrder = 35;
/// Into the "disappear" of the turtle, when its shell has sprung up under the box.
constexpr float tossDelay = 0.6f;
constexpr float flightHeight = 1.5f;  // of the screen's height, from the bottom
constexpr float flightTime = 0.75f;
constexpr const char* holdBone = "position_box";

}  // namespace

void Number3Acquaintance::StartGame() {
    spine = &object().Child("spine").Require<Skeleton>();
    GameHelper::SetAnimationToSetup(*spine, "appear");
    spine->color.a = 0;
    items = GetChildrenOfTransform(object().Child("items"));
    const float row = GetScreenPosInWorldPoint(0, rowHeight).y;
    for (const Ref<Object>& item : items) {
        itemsPosByName[item->name] = {item->position().x, row};
    }
    spine->object().Add<BoxCollider>();
    ListenToCharacter();
    for (const Ref<Object>& item : items) {
        item->Add<BoxCollider>().Enlarge(colliderGrowth);
    }
    boxParent = &spine->object().Child(0);
    boxScale = boxParent->scale();
    boxParent->SetScale(0);
    boxRest = boxParent->position();
    slotPosition = boxRest;
    numberOfRounds = static_cast<int>(items.size());
    releasedOrder = returnedOrder;
    StartRoutine(Introduction());
}

Routine Number3Acquaintance::Introduction() {
    SetTouchEnaled(false);
    co_await Wait(0.5f);
    co_await StartRoutine(ShowSpine());
    co_await StartRoutine(ShowItems());
    StartHint();
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    SetTouchEnaled(true);
}

/// The box grows on the shell as the turtle fades in under it.
Routine Number3Acquaintance::ShowSpine() {
    spine->color.a = 1;
    const float length = GameHelper::PlayThenIdle(*spine, "appear");
    PlayEffect(objectAppearScaleSE);
    boxParent->ScaleTo(boxScale, boxGrowTime).With(Ease::OutBack);
    co_await Wait(length);
}

Routine Number3Acquaintance::ShowItems() {
    for (const Ref<Object>& item : items) {
        PlayEffect(objectAppearAboveSE);
        item->MoveTo(itemsPosByName[item->name], riseTime).With(Ease::OutBack);
        co_await Wait(riseStagger);
    }
    co_await Wait(0.3f);
}

/// The box rides on the bone of the shell, as the turtle breathes, takes each brick and tosses it all up.
void Number3Acquaintance::OnFrame() {
    if (upFlyBox || !spine || !boxParent) {
        return;
    }
    const Vec2 bone = spine->BonePosition(holdBone);
    if (prevMoveSpine) {
        boxParent->SetPosition(boxParent->position() + bone - *prevMoveSpine);
    }
    prevMoveSpine = bone;
}

void Number3Acquaintance::OnPickUp(Object& /*piece*/) { PlayEffect(getSE); }

Object* Number3Acquaintance::SnapTarget(const Object& piece) {
    return Distance(piece.position(), slotPosition) < ScreenShare(snapRadius) ? boxParent.get() : nullptr;
}

Routine Number3Acquaintance::OnObjectOnTarget(Ref<Object> piece) {
    if (gameEnded) {
        co_return;
    }
    const bool last = CountRound();
    const int round = currentRound;
    GameHelper::SetSortingOrder(piece, round + placedOrder);
    GameHelper::InstallObject(*piece);
    // In the box it is the turtle's: it is not picked up again.
    piece->Require<BoxCollider>().SetEnabled(false);
    piece->SetParent(*boxParent);
    // Aimed at the box at rest, so that the stack stands the same in it whatever the turtle is doing.
    const float height = GameHelper::SizeOfSpriteRenderer(*piece).y;
    const Vec2 seat = slotPosition + Vec2{0, seatShare * height} - boxRest;
    piece->MoveLocalTo(seat / boxParent->worldScale().y, placeTime);
    piece->ScaleTo(1, placeTime);
    GameHelper::PlayThenIdle(*spine, "put_box");
    slotPosition.y += stackShare * height;
    SpeakerController::PlayNumber(round, true, false);
    co_await Wait(placeTime);

    if (!last) {
        ResumeHints();
        co_return;
    }
    co_await StartRoutine(HideSpine());
    LoadNextGame();
}

/// The turtle's shell springs up under the box, which flies off with the bricks, while the turtle hides and slides
/// away.
Routine Number3Acquaintance::HideSpine() {
    const float length = GameHelper::PlayOnce(*spine, "disappear");
    co_await Wait(tossDelay);
    upFlyBox = true;
    StartRoutine(HideItems());
    SpeakerController::PlayCompliment();
    co_await Wait(length - 0.5f);
}

Routine Number3Acquaintance::HideItems() {
    boxParent->SetParent(object());
    boxParent->MoveYTo(GetScreenPosInWorldPoint(0, flightHeight).y, flightTime).With(Ease::InSine);
    co_await Wait(0.5f);
}

void Number3Acquaintance::GameHintLogic() {
    if (Object* item = FirstFree(items); item && !gameEnded) {
        HintDrag(item->position(), slotPosition);
    }
}

}  // namespace tavo
