/*
 * Leads the hedgehog along a path of numbered steps in which every second one is missing.
 * `ShowNextSlot` is the loop: it either hops her one step on and starts itself again, or stops
 * before a gap and lets `ShowOptions` offer three steps to drag. A right drop goes from
 * `SnapTarget` to `OnObjectOnTarget`, which fills the gap and calls `ShowNextSlot` again; after
 * the last step `FinishAnimation` takes her into the house. `currentRound` counts the steps landed
 * on, and step n sits at index n - 1.
 */
#include "games/final/game18/FinalGame18.h"

#include "engine/input/Collider.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"
#include "shell/utils/GameObjectExtension.h"

namespace tavo {
namespace {

/// A step that is still missing from the path.
constexpr const char* missingTag = "1";
/// The path and the options come in from, and the options leave by, this share of the screen's height.
constexpr float riseHeight = 0.5f;
constexpr float flyAway = 1;
/// The ghost of the missing step.
constexpr float ghostAlpha = 0.4f;
/// Where the three options rest: across, in screen heights from the middle, and up, as a share of the screen.
constexpr Vec2 optionPoses[] = {{-0.3f, 0.75f}, {0, 0.83f}, {0.3f, 0.75f}};
constexpr float optionScale = 0.75f;
/// An option's touch reaches a little past its edges, so that a small finger that lands beside it still picks it.
constexpr float optionReach = 1.2f;
// An option carried back shrinks to this, slightly smaller than the 0.75 at which it first came
// in.
constexpr float returnScale = 0.7f;
constexpr int optionOrder = 30;
/// A step set in place is drawn at this order plus the number of steps landed on.
constexpr int placedOrder = 5;
/// Within these shares of the screen's height of the gap a right option snaps in, and a wrong one let go is wrong.
constexpr float snapRadius = 0.1f;
// Wider than the snap radius: on a screen 10 units high a right option snaps within 1 unit of the
// gap, and a wrong one counts as an answer within 1.5. Farther off neither applies.
constexpr float wrongRadius = 0.15f;

Object& PrintedNumber(Object& step) { return step.Child("num"); }

// The number is a separate object and has to be drawn one order above its step, or the step could
// cover it.
void SetOrders(Object& step, int order) {
    GameHelper::SetSortingOrder(&step, order);
    GameHelper::SetSortingOrder(&PrintedNumber(step), order + 1);
}

void FadeStep(Object& step, float alpha, float duration) {
    step.Require<SpriteRenderer>().FadeTo(alpha, duration);
    PrintedNumber(step).Require<SpriteRenderer>().FadeTo(alpha, duration);
}

}  // namespace

void FinalGame18::Describe(Fields& fields) {
    FinalGame::Describe(fields);
    fields("sparkles", sparkles);
}

void FinalGame18::StartGame() {
    SetTouchEnaled(false);
    spine = FindCharacter();
    path = &object().Child("path");
    allStairs = GetChildrenOfTransform(*path);
    // Taken now: once she walks the path, she is its last child.
    finish = allStairs.back();
    // Leaves out both ends of the path, so that an index in `allNumStairs` is one less than the
    // step's number. The steps must be named by their numbers, since drops are judged by name.
    for (const Ref<Object>& piece : allStairs) {
        if (piece->name.find("start") == std::string::npos && piece->name.find("finish") == std::string::npos) {
            allNumStairs.push_back(piece);
        }
    }
    // Odd indexes are the even numbers: 2, 4, 6 and so on are hidden and tagged, while 1 stays, so
    // she has a first step to land on.
    for (std::size_t k = 1; k < allNumStairs.size(); k += 2) {
        GameObjectExtension::SetOpacity(*allNumStairs[k], 0, true);
        allNumStairs[k]->tag = missingTag;
    }
    // From the start piece to the last numbered step; the finish is left out, as its distance may
    // differ. With 20 pieces there are 18 gaps, and a path reaching 36 units to the right gives a
    // `stepX` of -2. The path needs at least one numbered step between its ends, or this divides
    // by zero.
    const std::size_t gaps = allStairs.size() - 2;
    stepX = (allStairs.front()->localPosition().x - allStairs[gaps]->localPosition().x) / static_cast<float>(gaps);
    for (const Ref<Object>& piece : allStairs) {
        piece->Translate(GetScreenSizeInWorldPoint(0, -riseHeight));
    }
    pieceScale = 1;
    StartRoutine(Introduction());
}

Routine FinalGame18::Introduction() {
    co_await Wait(1);
    // Not awaited, so she appears while the later pieces are still rising.
    StartRoutine(ShowStairs());
    co_await Wait(0.5f);
    PlaySound("appear");
    // As a child of the path she is carried along when it scrolls, and `JumpToStair` can aim at a
    // step in local coordinates.
    spine->object().SetParent(*path);
    co_await StartRoutine(ShowCharacter(spine));
    co_await StartRoutine(ShowNextSlot());
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    StartHint();
}

Routine FinalGame18::ShowStairs() {
    PlaySound("rise");
    for (const Ref<Object>& piece : allStairs) {
        piece->MoveBy(GetScreenSizeInWorldPoint(0, riseHeight), 0.5f).With(Ease::OutBack);
        co_await Wait(0.2f);
    }
}

Routine FinalGame18::ShowNextSlot() {
    const int landed = currentRound;
    SetTouchEnaled(false);
    // Looks one step past the one she would land on, so she waits with a whole step between her
    // and the gap. At 0 landed, step 2 is missing and is asked for; once it is filled she hops to
    // 1 and 2, and stops because 4 is missing.
    if (!CanJump(landed + 1)) {
        co_await StartRoutine(ShowOptions(landed));
        co_return;
    }
    PlaySound("jump");
    StopHint();
    co_await StartRoutine(JumpToStair(Stair(landed)));
    currentRound = landed + 1;
    SpeakerController::PlayNumber(currentRound, false, false);
    if (currentRound < allRounds) {
        // Not awaited, so a caller that awaits this routine goes on after the first hop and not
        // after the whole run of hops.
        StartRoutine(ShowNextSlot());
        co_return;
    }
    StopHint();
    StartRoutine(FinishAnimation());
}

// Shows the gap as a ghost and drops in three copies of steps, of which only the one numbered
// `landed + 2` fits.
Routine FinalGame18::ShowOptions(int landed) {
    activeSlot = Stair(landed + 1);
    FadeStep(*activeSlot, ghostAlpha, 0.4f);
    // With `allRounds` at 18, 0 landed gives 4, 5, 2; 4 landed gives 4, 9, 6; 16 landed gives 16,
    // 15, 18. The first and last cases swap in a neighbour to stay within the path.
    std::vector<int> numbers{landed > 0 ? landed : landed + 4, landed + 5 > allRounds ? landed - 1 : landed + 5,
                             landed + 2};
    GameHelper::Shuffle(numbers);
    activeOptions.clear();
    const Ref<Object> poses = &object().Child("poses");
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const Vec2 pose = optionPoses[i];
        Object& option = Stair(numbers[i] - 1)->Clone(poses.get());
        option.Add<BoxCollider>().Enlarge(optionReach);
        // The sideways part is measured in screen heights, so the spacing is the same on wide and
        // narrow screens. On a screen 10 units high the first option starts 3 units left of the
        // middle at 12.5 and comes down to 7.5.
        option.SetPosition(GetScreenPosInWorldPoint(0.5f, pose.y) + GetScreenSizeInWorldPoint(0, riseHeight) +
                           Vec2{GetScreenSizeInWorldPoint(0, pose.x).y, 0});
        // A copy of a step that is still missing would otherwise be invisible.
        GameObjectExtension::SetOpacity(option, 1, true);
        option.SetScale(optionScale);
        option.name = std::to_string(numbers[i]);
        SetOrders(option, optionOrder);
        option.tag = Object::untagged;
        PlayEffect(objectAppearAboveSE);
        const Vec2 rest = option.position() + GetScreenSizeInWorldPoint(0, -riseHeight);
        option.MoveTo(rest, 0.5f).With(Ease::OutBack);
        // The resting place, and not the present one above it, so that a return is timed correctly
        // even for an option caught while coming in.
        itemsPosByName[option.name] = rest;
        activeOptions.emplace_back(&option);
        co_await Wait(0.2f);
    }
    co_await Wait(0.3f);
    SetTouchEnaled(true);
    StartHint();
}

Object* FinalGame18::Stair(int index) const { return allNumStairs.at(static_cast<std::size_t>(index)).get(); }

// Past the last step there is nothing to wait for. That test has to come first, because `Stair`
// throws on an index beyond the end.
bool FinalGame18::CanJump(int roundId) const { return roundId >= allRounds || Stair(roundId)->tag != missingTag; }

// Scrolls the path one step back under her while she moves one step forward on it, so she stays
// near the same spot on the screen. For a hop of 1 s the scroll runs from 0.12 to 0.72 s and the
// routine returns at 0.84 s, when the path is still again.
Routine FinalGame18::JumpToStair(Ref<Object> stair) {
    const float hop = GameHelper::PlayThenIdle(*spine, "jump");
    const float scroll = 0.6f * hop;
    co_await Wait(scroll / 5);
    path->MoveBy({stepX, 0}, scroll).With(Ease::InOutSine);
    Object& hedgehog = spine->object();
    hedgehog.MoveLocalTo({stair->localPosition().x, hedgehog.localPosition().y}, hop);
    co_await Wait(scroll + scroll / 5);
}

// Compares the object itself and not its name, since the steps on the path bear the same names as
// the options.
bool FinalGame18::IsPiece(const Object& hit) const {
    return std::ranges::any_of(activeOptions, [&](const Ref<Object>& option) { return option.get() == &hit; });
}

void FinalGame18::OnPickUp(Object& option) {
    GameHelper::SetSortingOrder(&PrintedNumber(option), heldOrder + 1);
    PlayEffect(getSE);
}

Object* FinalGame18::SnapTarget(const Object& option) {
    const bool near = activeSlot && Distance(option.position(), activeSlot->position()) < ScreenShare(snapRadius);
    return near && option.name == activeSlot->name ? activeSlot.get() : nullptr;
}

bool FinalGame18::IsWrongDrop(const Object& option) {
    return activeSlot && option.name != activeSlot->name &&
           Distance(option.position(), activeSlot->position()) < ScreenShare(wrongRadius);
}

void FinalGame18::OnWrongDrop(Object& /*option*/) { GameHelper::PlayThenIdle(*spine, "wrong"); }

void FinalGame18::ReturnObjectToBack(Object& option) {
    SetOrders(option, optionOrder);
    DragLesson::ReturnObjectToBack(option);
    const float time = GetAnimationTimeBetweenObjects(option.position(), itemsPosByName[option.name], returnSpeed);
    // Lasts as long as the way back takes at `returnSpeed`.
    option.ScaleTo(returnScale, time);
}

Routine FinalGame18::OnObjectOnTarget(Ref<Object> option) {
    // `ShowNextSlot` may set `activeSlot` to the next gap while this routine is still running, so
    // the slot is held here.
    Ref<Object> slot = activeSlot;
    if (!slot) {
        co_return;
    }
    StopHint();
    SetTouchEnaled(false);
    option->SetParent(*slot);
    // Filled steps are two counts apart: step 2 is drawn at 5 with its number at 6, step 4 at 7
    // and 8. A later step therefore lies over an earlier one and its number.
    SetOrders(*option, currentRound + placedOrder);
    GameHelper::InstallObject(*option);
    GameHelper::InstallObject(*slot);
    // A step copied from this one later carries this option inside it; only the copy itself is to be picked.
    option->Require<Collider>().SetEnabled(false);
    option->MoveTo(slot->position(), 0.3f);
    option->ScaleTo(1, 0.3f);
    PlaySound("right");
    co_await Wait(0.3f);

    FadeStep(*slot, 1, 0.2f);
    Object& burst = sparkles.Instantiate();
    burst.SetPosition(slot->position());
    burst.Require<ParticleEffect>().Play();
    co_await Wait(0.2f);

    // The placed option was marked as installed above, which is what keeps it from flying off with
    // the other two.
    HideItems();
    co_await Wait(0.5f);
    co_await StartRoutine(ShowNextSlot());
    StartHint();
}

void FinalGame18::HideItems() {
    PlayEffect(numbersDisappearSE);
    for (const Ref<Object>& option : activeOptions) {
        if (!GameHelper::IsObjectInstalled(*option)) {
            // An option may still be on its way back, and that move would pull against the flight.
            option->KillTweens();
            option->MoveBy(GetScreenSizeInWorldPoint(0, flyAway), 0.5f).With(Ease::InBack);
        }
    }
}

Routine FinalGame18::FinishAnimation() {
    gameEnded = true;
    const float hop = GameHelper::SpineAnimationDuration(*spine, "jump");
    const float goingIn = GameHelper::SpineAnimationDuration(*spine, "disappear");
    // She crouches for 0.3 of the jump and travels for the rest. With a jump of 1 s and a
    // disappearance of 2 s she lands at 1 s, the door opens at 2.2 s and shuts at 3 s, as the
    // queued animation ends.
    const float flight = 0.7f * hop;
    StopHint();
    GameHelper::SetAnimation(*spine, Skeleton::mainTrack, "jump", false);
    GameHelper::AddAnimation(*spine, Skeleton::mainTrack, "disappear", false);
    co_await Wait(hop - flight);

    PlaySound("jump");
    const Ref<Object> hedgehog = &spine->object();
    // Read once, which works because the last scroll of the path is over by now.
    hedgehog->MoveTo(finish->Child("pos").position(), flight).With(Ease::InOutSine);
    co_await Wait(flight);

    GameHelper::SetSortingLayer(hedgehog, "middle");
    co_await Wait(goingIn * 3 / 5);

    const Ref<Object> house = &finish->Child("house");
    PlaySound("door_open");
    GameObjectExtension::SetOpacity(house->Child("open"), 1, false);
    GameObjectExtension::SetOpacity(house->Child("close"), 0, false);
    co_await Wait(goingIn * 2 / 5);

    PlaySound("door_close");
    GameObjectExtension::SetOpacity(house->Child("open"), 0, false);
    GameObjectExtension::SetOpacity(house->Child("close"), 1, false);
    hedgehog->SetActive(false);
    SpeakerController::PlayCompliment();
    co_await Wait(1);

    PlayEffect(clearScreenSE);
    path->MoveBy(GetScreenSizeInWorldPoint(0, -1), 1).With(Ease::InSine);
    co_await Wait(1);
    OnGameEnded();
}

void FinalGame18::OnPointerClick(const PointerEvent& event) {
    // Dropped before the base class sees it, so that its answer to a tap on her cannot cut a hop
    // short.
    if (event.hit && event.hit->name == characterName && spine->CurrentAnimation() == "jump") {
        return;
    }
    FinalGame::OnPointerClick(event);
}

void FinalGame18::GameHintLogic() {
    if (!activeSlot) {
        return;
    }
    if (const Object* option = FreeNamed(activeOptions, activeSlot->name)) {
        HintDrag(option->position(), activeSlot->position());
    }
}

}  // namespace tavo
