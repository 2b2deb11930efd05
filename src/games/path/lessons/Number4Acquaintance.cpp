#include "games/path/lessons/Number4Acquaintance.h"

#include "engine/core/Log.h"
#include "engine/input/Collider.h"
#include "engine/particles/ParticleEffect.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

/// The resting size of the patches of earth and of the carrots in them.
constexpr float scaleOfContent = 0.7f;
constexpr float colliderGrowth = 1.5f;
constexpr float snapRadius = 0.15f;  // of the screen's height
constexpr float growTime = 0.5f;
constexpr float groundStagger = 0.25f;
constexpr float sprayWait = 0.3f;
constexpr float carrotStagger = 0.2f;
constexpr float placeTime = 0.4f;
/// Drawn behind the heaped front of its patch, so that its root is in the ground again.
constexpr int inGroundOrder = 20;
/// In front of the rabbit, once in its arms.
constexpr int heldByRabbitOrder = 30;
constexpr float exitShift = -0.7f;  // of the screen's width
constexpr float exitTurn = 40;
constexpr float exitTime = 1.5f;
constexpr float pauseBeforeExit = 1;
/// The "tap" plays over whatever the rabbit is doing on its main track.
constexpr int tapTrack = 2;
constexpr float tapRest = 0.1f;
/// The rabbit's bone that rests on its feet and carries all the rest of it.
constexpr const char* bodyBone = "body";

}  // namespace

void Number4Acquaintance::StartGame() {
    spine = &object().Child("spine").Require<Skeleton>();
    GameHelper::SetAnimationToSetup(*spine, "appear");
    spine->color.a = 0;

    items = GetChildrenOfTransform(object().Child("items"));
    slots = GetChildrenOfTransform(spine->object());
    for (const Ref<Object>& slot : slots) {
        slotRests.push_back(slot->localPosition());
    }
    particleObjects = GetChildrenOfTransform(object().Child("particles"));
    for (const Ref<Object>& item : items) {
        item->Add<BoxCollider>().Enlarge(colliderGrowth);
    }
    for (const char* name : {"ground-1", "ground-2"}) {
        grounds.emplace_back(&object().Child(name));
        grounds.back()->SetScale(0);
    }
    numberOfRounds = static_cast<int>(items.size());
    pieceScale = scaleOfContent;
    RememberRestPositions(items);
    for (const Ref<Object>& item : items) {
        item->Require<Skeleton>().SetAnimation(Skeleton::mainTrack, "idle", true);
        item->SetScale(0);
    }
    spine->object().Add<BoxCollider>();
    spine->onEvent.Subscribe(*this, [this](const AnimationEvent& event) { OnCharacterEvent(event); });
    StartRoutine(Introduction());
}

Routine Number4Acquaintance::Introduction() {
    SetTouchEnaled(false);
    co_await StartRoutine(ShowSpine());
    co_await StartRoutine(ShowItems());
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    StartHint();
    SetTouchEnaled(true);
}

Routine Number4Acquaintance::ShowSpine() {
    spine->color.a = 1;
    co_await Wait(GameHelper::PlayThenIdle(*spine, "appear"));
}

Routine Number4Acquaintance::ShowItems() {
    for (const Ref<Object>& ground : grounds) {
        PlaySound("ground");
        ground->ScaleTo(scaleOfContent, growTime);
        co_await Wait(groundStagger);
    }
    // The sprays may have started with the scene; each is quiet before its carrot comes up.
    for (const Ref<Object>& particle : particleObjects) {
        co_await Wait(sprayWait);
        particle->Require<ParticleEffect>().Stop();
    }
    for (std::size_t i = 0; i < items.size() && i < particleObjects.size(); ++i) {
        auto& spray = particleObjects[i]->Require<ParticleEffect>();
        spray.Play();
        items[i]->ScaleTo(scaleOfContent, growTime);
        co_await Wait(carrotStagger);
        spray.Stop();
    }
}

/// The carrots in its arms go up and down with its body as it hops and cheers.
void Number4Acquaintance::OnFrame() {
    if (!spine) {
        return;
    }
    const Vec2 body = spine->object().ToLocal(spine->BonePosition(bodyBone)).value_or(Vec2{});
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i]) {
            slots[i]->SetLocalPosition(slotRests[i] + body);
        }
    }
}

void Number4Acquaintance::OnPickUp(Object& piece) {
    PlayStonesParticle(piece);
    PlaySound("get");
}

/// Near the rabbit a carrot goes to its first free place; near a free place, to that one.
Object* Number4Acquaintance::SnapTarget(const Object& piece) {
    const float reach = ScreenShare(snapRadius);
    const bool nearRabbit = Distance(piece.position(), spine->object().position()) < reach;
    for (const Ref<Object>& slot : slots) {
        if (slot && !GameHelper::IsObjectInstalled(*slot) &&
            (nearRabbit || Distance(piece.position(), slot->position()) < reach)) {
            return slot.get();
        }
    }
    return nullptr;
}

Routine Number4Acquaintance::OnObjectOnTarget(Ref<Object> piece) {
    // The snap chose it in this same frame, from where the carrot still is.
    Object* slot = SnapTarget(*piece);
    if (gameEnded || !slot) {
        StopHint();
        co_return;
    }
    const bool last = CountRound();
    const int round = currentRound;
    GameHelper::SetSortingOrder(piece, heldByRabbitOrder);
    GameHelper::InstallObject(*slot);
    GameHelper::InstallObject(*piece);
    // Into its place as the rabbit's body carries the place along.
    piece->SetParent(*slot);
    piece->MoveLocalTo({}, placeTime);
    piece->ScaleTo(slot->scale(), placeTime);
    piece->RotateTo(slot->rotation(), placeTime);
    co_await Wait(placeTime);

    SpeakerController::PlayNumber(round, false, false);
    co_await StartRoutine(FunSpine());
    if (!last) {
        ResumeHints();
        co_return;
    }
    PlaySound("clear_screen");
    StartRoutine(HideGround());
    SpeakerController::PlayCompliment();
    co_await Wait(pauseBeforeExit);
    co_await StartRoutine(HideSpine());
    LoadNextGame();
}

void Number4Acquaintance::OnPointerUp(const PointerEvent& event) {
    const Ref<Object> held = touchedObject;
    DragLesson::OnPointerUp(event);
    if (held && !touchedObject && !GameHelper::IsObjectInstalled(*held)) {
        ReturnIntoGround(*held);
    }
}

/// The shared return overshoots, which would lift a carrot out of its patch; this one goes straight home, and
/// down into the earth once it stands upright again.
void Number4Acquaintance::ReturnIntoGround(Object& item) {
    const auto home = itemsPosByName.find(item.name);
    if (home == itemsPosByName.end()) {
        return;
    }
    item.KillTweens();
    const float time = GetAnimationTimeBetweenObjects(item.position(), home->second, returnSpeed);
    item.MoveTo(home->second, time).With(Ease::OutSine);
    item.ScaleTo(pieceScale, time);
    item.RotateTo(0, time).With(Ease::OutSine).OnComplete(item, [&item] {
        GameHelper::SetSortingOrder(&item, inGroundOrder);
        PlayStonesParticle(item);
    });
}

void Number4Acquaintance::PlayStonesParticle(Object& item) {
    if (auto* stones = item.Find("stones")) {
        stones->Require<ParticleEffect>().Play();
    }
}

Routine Number4Acquaintance::FunSpine() { co_await Wait(GameHelper::PlayThenIdle(*spine, "fun")); }

Routine Number4Acquaintance::HideGround() {
    for (const Ref<Object>& ground : grounds) {
        ground->ScaleTo(0, growTime);
        co_await Wait(groundStagger);
    }
}

/// It rolls away to the left, tipping over as it goes.
Routine Number4Acquaintance::HideSpine() {
    Object& rabbit = spine->object();
    rabbit.MoveLocalBy(GetScreenSizeInWorldPoint(exitShift, 0), exitTime);
    rabbit.RotateTo(exitTurn, exitTime);
    co_await Wait(exitTime);
}

void Number4Acquaintance::OnPointerClick(const PointerEvent& event) {
    if (event.hit && event.hit->name == characterName) {
        StartRoutine(TapSpine());
    }
}

Routine Number4Acquaintance::TapSpine() {
    const Ref<Collider> collider = spine->object().Require<Collider>();
    collider->SetEnabled(false);
    spine->SetAnimation(tapTrack, "tap", false);
    co_await Wait(spine->Duration("tap") + tapRest);
    // A finished track holds its last pose, which would keep the main track's motions off the bones it keys.
    spine->ClearTrack(tapTrack);
    spine->AddAnimation(Skeleton::mainTrack, "idle", true);
    if (collider) {
        collider->SetEnabled(true);
    }
}

/// Its "talk" events name the feeling whose sound it makes.
void Number4Acquaintance::OnCharacterEvent(const AnimationEvent& event) {
    if (event.name != "talk") {
        return;
    }
    Log::Debug("value: {}", event.text);
    if (event.text == "sad") {
        PlayEmotionSound(soundIdSad);
    } else if (event.text == "laught") {
        PlayEmotionSound(soundIdLaught);
    } else if (event.text == "fun") {
        PlayEmotionSound(soundIdFun);
    }
}

void Number4Acquaintance::GameHintLogic() {
    Object* item = FirstFree(items);
    Object* slot = FirstFree(slots);
    if (item && slot) {
        HintDrag(item->position(), slot->position());
    }
}

}  // namespace tavo
