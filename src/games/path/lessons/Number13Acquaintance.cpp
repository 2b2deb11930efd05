/*
 * Seats thirteen birds on a crocodile, one bird at a time. ShowNextSpine clones a bird from the
 * parked prefab, a tap on it starts OnTapSpine, and that routine calls ShowNextSpine again once
 * the bird has landed on its slot. Since the next bird comes only then, the tap routines follow
 * one another, and currentRound gives both the slot and the number picture. The thirteenth tap
 * runs on into the swim, the flight home and the next game.
 */
#include "games/path/lessons/Number13Acquaintance.h"

#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

constexpr float sceneTime = 1;
constexpr float sunkScale = 0.8f;
constexpr float arrivalTime = 0.5f;
constexpr float hopHeight = 1;    // world units
constexpr float hopSpeed = 1.5f;  // seconds for each screen height
constexpr float riderScale = 0.8f;
constexpr float swimShift = 0.3f;  // of the screen's height, to the left
constexpr float homeDrop = 0.05f;  // of the screen's height, below the birdhouse's mark
constexpr float homeHopTime = 0.5f;
constexpr float homeStagger = 0.1f;
constexpr float numberRise = 0.2f;  // of the screen's height
constexpr float hintLift = 0.1f;    // of the screen's height, over a bird's feet

}  // namespace

void Number13Acquaintance::StartGame() {
    croco = &object().Child("croco");
    ListenTo(croco->Require<Skeleton>());
    // Tap n uses index n - 1 in both lists, so each needs at least allRounds children, in the
    // order in which they are to be used.
    slots = GetChildrenOfTransform(croco->Child("poses"));
    numbers = GetChildrenOfTransform(object().Child("numbers"));

    prefab = &object().Child("spine");
    // Read before the prefab is parked one and a half screen widths across, since each clone flies
    // to this point.
    spineInitPos = prefab->position();
    prefab->SetPosition(GetScreenPosInWorldPoint(1.5f, 0));

    EnableGame(false, false);
    StartRoutine(Introduction());
}

void Number13Acquaintance::EnableGame(bool enable, bool withAnimation) {
    // Enabling slides in whatever withAnimation says; the flag only chooses between sinking and
    // jumping out of sight.
    if (enable) {
        object().MoveTo(GetScreenPosInWorldPoint(0.5f, 0.5f), sceneTime);
        object().ScaleTo(1, sceneTime);
    } else if (withAnimation) {
        object().MoveTo(GetScreenPosInWorldPoint(0.5f, -0.5f), sceneTime);
        object().ScaleTo(sunkScale, sceneTime);
    } else {
        object().SetPosition(GetScreenPosInWorldPoint(0.5f, -0.5f));
        object().SetScale(sunkScale);
    }
}

Routine Number13Acquaintance::Introduction() {
    SetTouchEnaled(false);
    co_await Wait(0.5f);
    EnableGame(true, true);
    // As long as sceneTime, so that the scene is at rest before the first bird is placed in it.
    co_await Wait(1);
    ShowNextSpine();
    co_await Wait(0.5f);
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    SetTouchEnaled(true);
    StartHint();
}

/// The bird takes touches only once it has landed.
void Number13Acquaintance::ShowNextSpine() {
    Object& bird = prefab->Clone(&object());
    // Starts beyond the right edge at the height of its goal, which makes the flight level.
    bird.SetPosition({GetScreenPosInWorldPoint(1.2f, 0).x, spineInitPos.y});
    Collider& collider = bird.Require<Collider>();
    collider.SetEnabled(false);
    bird.MoveTo(spineInitPos, arrivalTime).OnComplete(collider, [&collider] { collider.SetEnabled(true); });
    PlaySound("appear");
    Skeleton& spine = bird.Require<Skeleton>();
    GameHelper::PlayThenIdle(spine, "born");
    ListenTo(spine);
    activeObject = &bird;
}

void Number13Acquaintance::OnPointerClick(const PointerEvent& event) {
    if (event.hit && !GameHelper::IsObjectInstalled(*event.hit)) {
        StartRoutine(OnTapSpine(event.hit));
    }
}

Routine Number13Acquaintance::OnTapSpine(Ref<Object> character) {
    StopHint();
    PlaySound("get");
    const int count = ++currentRound;
    // From here the bird is carried by the crocodile, which is what takes all riders along in the
    // swim.
    character->SetParent(*croco);
    allObjects.push_back(character);
    const Ref<Object> slot = slots[static_cast<std::size_t>(count - 1)];
    const float time = GetAnimationTimeBetweenObjects(slot->position(), character->position(), hopSpeed);
    character->JumpTo(slot->position(), hopHeight, time);
    character->ScaleTo(riderScale, time);
    Skeleton& spine = character->Require<Skeleton>();
    GameHelper::PlayThenIdle(spine, "jump", "idle_on_air");
    // Comes before the first wait, so a rider can't be tapped twice and the hint stops pointing at
    // it.
    GameHelper::InstallObject(*character);
    co_await Wait(time);

    PlaySound("put");
    GameHelper::SetAnimation(spine, Skeleton::mainTrack, "idle_on_croco", true);
    SpeakerController::PlayNumber(count, false, false);
    Log::Debug("roundId: {}", count - 1);
    StartRoutine(ShowNumber(slot, count - 1));
    if (count < allRounds) {
        // No wait separates this from ShowNextSpine, which puts a fresh bird into activeObject;
        // until then GameHintLogic would find an installed one and show nothing.
        StartHint();
        ShowNextSpine();
        co_return;
    }
    SetTouchEnaled(false);
    co_await Wait(1);

    SpeakerController::PlayCompliment();
    PlaySound("swim");
    croco->MoveBy({-GetScreenSizeInWorldPoint(0, swimShift).y, 0}, 1);  // a share of the height, not the width
    co_await Wait(1);

    PlaySound("finish");
    // The house hangs on the scene and not on the crocodile, so the swim brings the riders closer
    // to it.
    const Vec2 home = object().Child("house").position() - GetScreenSizeInWorldPoint(0, homeDrop);
    // The loop waits between birds while it walks allObjects, so the list must not grow meanwhile.
    // Touches are off and no further bird has been called in, which keeps it fixed.
    for (const Ref<Object>& rider : allObjects) {
        Skeleton& bird = rider->Require<Skeleton>();
        GameHelper::PlayOnce(bird, "leave");
        rider->JumpTo(home, hopHeight, homeHopTime);
        co_await Wait(homeStagger);
        // Each fade starts 0.1 seconds into the hop and lasts 0.5, so a bird vanishes just after
        // it reaches the house. The last fade is covered by the half second after the loop.
        StartRoutine(GameHelper::FadeSkeleton(&bird, 0, homeHopTime));
    }
    EnableGame(false, true);
    co_await Wait(0.5f);
    LoadNextGame();
}

Routine Number13Acquaintance::ShowNumber(Ref<Object> slot, int id) {
    Object& number = *numbers[static_cast<std::size_t>(id)];
    SpriteRenderer& sprite = number.Require<SpriteRenderer>();
    // Only the column comes from the slot; the number keeps its own height and rises from there.
    number.SetPosition({slot->position().x, number.position().y});
    number.MoveBy(GetScreenSizeInWorldPoint(0, numberRise), 0.5f);
    GameHelper::FadeSprite(sprite, 1, 0.2f);
    // 0.3 seconds here and 0.2 for the fade below end together with the rise of 0.5.
    co_await Wait(0.3f);
    GameHelper::FadeSprite(sprite, 0, 0.2f);
}

/// The last bird to come waits for its tap until it rides.
void Number13Acquaintance::GameHintLogic() {
    if (activeObject && !GameHelper::IsObjectInstalled(*activeObject)) {
        HintTap(activeObject->position() + GetScreenSizeInWorldPoint(0, hintLift));
    }
}

}  // namespace tavo
