/*
 * Builds an igloo wall from fifteen bricks that grow on a few places on the snow. InstanciateBrick
 * claims a free place by installing it, and ActionOnTap frees that place again when its brick
 * leaves, so both must agree on the tag. The flight and the count run in PutObject beside
 * ActionOnTap, and several bricks may be in the air at once. currentRound therefore goes up at the
 * tap, and PutObject takes its copy before its first wait.
 */
#include "games/path/lessons/Number15Acquaintance.h"

#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

/// Bricks grow at the start; the taps grow the rest.
constexpr int firstBricks = 4;
constexpr float moveTime = 0.5f;
constexpr float dropHeight = 0.7f;   // of the screen's height, from above
constexpr float iglooHeight = 0.4f;  // of the screen's height, from the bottom
constexpr float growTime = 0.5f;
/// A brick is at least this share of the screen's height across to the finger, whatever its picture.
constexpr float touchSize = 0.16f;
constexpr float flySpeed = 1;  // seconds for each screen height
constexpr int flyingOrder = 100;
constexpr float wallScale = 1.1f;
constexpr float numberScale = 0.7f;
constexpr float numberRise = 0.1f;  // of the screen's height

}  // namespace

void Number15Acquaintance::StartGame() {
    bricksPoses = GetChildrenOfTransform(object().Child("items_pos"));
    brickPrefab = &object().Child("brick");
    igloo = &object().Child("igloo");
    // Listed before any brick is parented to the igloo, so the list holds nothing but the wall's
    // places.
    brickSlots = GetChildrenOfTransform(*igloo);
    spine = &object().Child("spine").Require<Skeleton>();
    ListenTo(*spine, [this](std::string_view clip) {
        if (clip == "fun" || clip == "tap" || clip == "right") {
            PlaySoundTake(clip, 2);
        } else {
            PlaySound(clip);
        }
    });
    nums = GetChildrenOfTransform(object().Child("num"));

    EnableGame(false, false);
    StartRoutine(Introduction());
}

void Number15Acquaintance::EnableGame(bool enable, bool withAnimation) {
    Object& penguin = spine->object();
    const float iglooY = GetScreenPosInWorldPoint(0, enable ? iglooHeight : -iglooHeight).y;
    // The penguin moves by relative steps while the igloo goes to fixed heights. Hiding and
    // showing must therefore alternate: showing twice would leave the penguin 0.7 screen heights
    // too low.
    const Vec2 drop = GetScreenSizeInWorldPoint(0, dropHeight);
    // withAnimation has no say when enabling; the entrance is animated in either case.
    if (enable) {
        GameHelper::SetAnimation(*spine, Skeleton::mainTrack, "appear", false);
        GameHelper::AddAnimation(*spine, Skeleton::mainTrack, "idle", true);
        PlaySound("penguin_appear");
        igloo->MoveYTo(iglooY, moveTime).With(Ease::OutBack);
        penguin.MoveLocalBy(-drop, moveTime).With(Ease::InSine);
        PlaySound("house_appear");
    } else if (withAnimation) {
        GameHelper::PlayOnce(*spine, "disappear");
        igloo->MoveYTo(iglooY, moveTime).With(Ease::InBack);
        penguin.MoveLocalBy(drop, moveTime).With(Ease::InSine);
    } else {
        penguin.Translate(drop);
        GameHelper::SetAnimationToSetup(*spine, "appear");
        igloo->SetY(iglooY);
    }
}

Routine Number15Acquaintance::Introduction() {
    SetTouchEnaled(false);
    co_await Wait(1);
    EnableGame(true, false);
    co_await Wait(1);
    // The last brick starts 0.1 seconds before the loop ends and needs 0.5 to grow, so it is ready
    // when touches open half a second after the task.
    for (int k = 0; k < firstBricks; ++k) {
        InstanciateBrick();
        co_await Wait(0.1f);
    }
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    co_await Wait(0.5f);
    SetTouchEnaled(true);
    StartHint();
}

/// A brick takes touches only once it has grown.
void Number15Acquaintance::InstanciateBrick() {
    const auto free = std::ranges::find_if(
        bricksPoses, [](const Ref<Object>& place) { return !GameHelper::IsObjectInstalled(*place); });
    // With each place taken nothing grows, and the call has no effect.
    if (free == bricksPoses.end()) {
        return;
    }
    Object& place = **free;
    GameHelper::InstallObject(place);
    Object& brick = brickPrefab->Clone(&place);
    brick.SetPosition(place.position());
    brick.SetScale(0);
    PlaySoundTake("brick_appear", 4);
    // The collider waits for full scale because its bounds are divided by below, and a brick at
    // scale zero would give no size to divide by.
    brick.ScaleTo(1, growTime).With(Ease::OutBack).OnComplete(brick, [&brick] {
        BoxCollider& collider = brick.Add<BoxCollider>();
        const Vec2 size = collider.bounds().size();
        const float least = GetScreenSizeInWorldPoint(0, touchSize).y;
        // The factors widen but never shrink. On a screen 10 units high the least side is 1.6, so
        // a brick of 0.8 by 2 gets the factors 2 and 1.
        collider.Enlarge({std::max(1.0f, least / size.x), std::max(1.0f, least / size.y)});
    });
}

void Number15Acquaintance::OnPointerClick(const PointerEvent& event) {
    if (!event.hit) {
        return;
    }
    if (event.hit->name == "spine") {
        StartRoutine(GameHelper::Tap(spine));
    } else if (!GameHelper::IsObjectInstalled(*event.hit)) {
        StartRoutine(ActionOnTap(event.hit));
    }
}

Routine Number15Acquaintance::ActionOnTap(Ref<Object> brick) {
    StopHint();
    // Read before the count goes up: brick 1 takes slot 0 and brick 15 slot 14, so the igloo needs
    // at least fifteen places.
    const Ref<Object> slot = brickSlots[static_cast<std::size_t>(currentRound)];
    GameHelper::InstallObject(*brick);
    // Out of the way of the finger, since a brick of the wall takes no more taps.
    brick->Require<Collider>().SetEnabled(false);
    // Must come before SetParent, while the parent is still the place on the snow; otherwise that
    // place would stay taken and no brick could grow there again.
    brick->parent()->tag = Object::untagged;
    brick->SetParent(*igloo);
    const int count = ++currentRound;
    StartRoutine(PutObject(brick, slot));
    if (count < allRounds) {
        co_await Wait(0.2f);
        GameHelper::PlayThenIdle(*spine, "right");
        // Four bricks stand at the start and the taps 1 to 11 add one each, which makes 15. The
        // taps 12 to 14 only clear what is left.
        if (count <= allRounds - firstBricks) {
            InstanciateBrick();
        }
        // The last brick may have been tapped meanwhile.
        if (currentRound < allRounds) {
            StartHint();
        }
        co_return;
    }
    co_await Wait(1.5f);
    SpeakerController::PlayCompliment();
    co_await Wait(0.5f);
    co_await Wait(GameHelper::PlayThenIdle(*spine, "fun"));
    EnableGame(false, true);
    co_await Wait(0.5f);
    LoadNextGame();
}

Routine Number15Acquaintance::PutObject(Ref<Object> brick, Ref<Object> slot) {
    // Copied before the wait, as later taps raise currentRound while this brick is still flying.
    const int count = currentRound;
    // Orders run from 101 to 115, so a later brick passes in front of the earlier ones.
    GameHelper::SetSortingOrder(brick, count + flyingOrder);
    const float time = GetAnimationTimeBetweenObjects(slot->position(), brick->position(), flySpeed);
    brick->MoveTo(slot->position(), time);
    PlayEffect(getSE);
    co_await Wait(time);

    PlaySound("right");
    SpeakerController::PlayNumber(count, false, false);
    StartRoutine(ShowNumber(brick->position(), count));
    brick->ScaleTo(wallScale, 0.2f).With(Ease::OutBack);
}

Routine Number15Acquaintance::ShowNumber(Vec2 position, int currentNum) {
    Object& number = *nums[static_cast<std::size_t>(currentNum - 1)];
    SpriteRenderer& sprite = number.Require<SpriteRenderer>();
    number.SetPosition(position);
    CustomExtensions::SetOpacity(sprite, 0);
    number.SetScale(numberScale);
    GameHelper::FadeSprite(sprite, 1, 0.2f);
    number.MoveBy(GetScreenSizeInWorldPoint(0, numberRise), 0.8f);
    number.ScaleTo(1, 0.8f);
    // 0.5 seconds here and the fade of 0.3 end together with the rise and the growth of 0.8.
    co_await Wait(0.5f);
    GameHelper::FadeSprite(sprite, 0, 0.3f);
}

void Number15Acquaintance::GameHintLogic() {
    // A collider is added only to a full-grown brick, and a tapped brick has moved to the igloo,
    // so what is found under the places is ready to be tapped.
    const auto grown = object().Child("items_pos").GetAllInTree<Collider>();
    if (!grown.empty()) {
        HintTap(grown.front()->object().position());
    }
}

}  // namespace tavo
