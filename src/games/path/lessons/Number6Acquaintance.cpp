/*
 * Runs a tapping lesson on a skeleton whose slots carry the dots. Each child object of the
 * character follows the bone of the slot that shares its name, so it can be tapped wherever the
 * animation takes it. A tap counts the dot, recolours its slot and marks the object as installed.
 * That mark is what the hint and the test for the end both read, and FinalAction runs once no dot
 * is free.
 */
#include "games/path/lessons/Number6Acquaintance.h"

#include "engine/particles/ParticleEffect.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

constexpr const char* dotMark = "active";
constexpr const char* whiteDot = "white_s";
constexpr const char* blackDot = "black_s";
constexpr float fadeOutTime = 0.5f;

}  // namespace

void Number6Acquaintance::StartGame() {
    spine = &object().Child(characterName).Require<Skeleton>();
    GameHelper::SetAnimationToSetup(*spine, "appear");
    // She stays invisible through the first second of the introduction, until the entrance clip is
    // about to start.
    spine->color.a = 0;
    spineDots = GetChildrenOfTransform(spine->object());
    for (const Ref<Object>& dot : spineDots) {
        GameHelper::SetAttachmentToSlot(*spine, dot->name, whiteDot);
    }
    StartRoutine(Introduction());
}

Routine Number6Acquaintance::Introduction() {
    SetTouchEnaled(false);
    co_await Wait(1);
    PlaySound("appear");
    spine->color.a = 1;
    const float entrance = GameHelper::PlayThenIdle(*spine, "appear");
    ListenTo(*spine);
    co_await Wait(entrance);
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    StartHint();
    SetTouchEnaled(true);
}

void Number6Acquaintance::OnFrame() {
    for (const Ref<Object>& dot : spineDots) {
        dot->SetPosition(spine->SlotBonePosition(dot->name));
    }
}

void Number6Acquaintance::OnPointerClick(const PointerEvent& event) {
    // Every collider under the finger is looked at, not just event.hit, because the character's
    // own collider can cover the same point. A dot goes before her.
    const auto hits = GameHelper::GetColliders(event);
    const auto tapped = std::ranges::find_if(
        hits, [](const Ref<Collider>& hit) { return hit->object().name.find(dotMark) != std::string::npos; });
    if (tapped == hits.end()) {
        if (event.hit && event.hit->name == characterName) {
            StartRoutine(TapSpine());
        }
        return;
    }
    Object& dot = (*tapped)->object();
    // A dot already counted still takes the tap: neither the count nor her tap reaction follows.
    if (GameHelper::IsObjectInstalled(dot)) {
        return;
    }
    SpeakerController::PlayNumber(++roundCounter, false, false);
    PlaySound("right");
    dot.Child(0).Require<ParticleEffect>().Play();
    GameHelper::SetAttachmentToSlot(*spine, dot.name, blackDot);
    // Must come before the FirstFree test below, or the last dot would still count as free and the
    // lesson would not end.
    GameHelper::InstallObject(dot);

    if (!FirstFree(spineDots)) {
        StartRoutine(FinalAction());
    } else {
        StartHint();
    }
}

Routine Number6Acquaintance::TapSpine() {
    PlaySound("tap");
    co_await StartRoutine(GameHelper::Tap(spine));
}

Routine Number6Acquaintance::FinalAction() {
    StopHint();
    SetTouchEnaled(false);
    co_await Wait(1);

    SpeakerController::PlayCompliment();
    PlaySound("disappear");
    const float exit = GameHelper::PlayOnce(*spine, "disappear");
    // Leaves the last half second of the clip for the fade: a clip of 3 seconds waits 2.5 here,
    // and both end together.
    co_await Wait(exit - fadeOutTime);

    co_await StartRoutine(GameHelper::FadeSkeleton(spine, 0, fadeOutTime));
    spine->color.a = 0;
    LoadNextGame();
}

void Number6Acquaintance::GameHintLogic() {
    if (Object* dot = FirstFree(spineDots)) {
        HintTap(dot->position());
    }
}

}  // namespace tavo
