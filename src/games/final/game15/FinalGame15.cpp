/*
 * Raises a building brick by brick: BuildCubics drops the first seven, then the child drags the
 * right one of three to the lit place. ShowNextSlot opens a round by setting activeSlot, laying
 * out the bricks chosen by OptionsFor and turning touch on last. The drag callbacks measure
 * against activeSlot, ReturnObjectToBack sends a brick home, and OnObjectOnTarget fixes the right
 * one and goes on to the next round or to FinalAnim. An offered brick, its pose and its place are
 * linked by having the same number as their name.
 */
#include "games/final/game15/FinalGame15.h"

#include "engine/core/Time.h"
#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"
#include "shell/utils/GameObjectExtension.h"

namespace tavo {
namespace {

constexpr int builtByThemselves = 7;
constexpr const char* numberName = "num";
constexpr const char* bricksLayer = "middle";
/// The tag of the one brick of a round that fits the lit place.
constexpr const char* rightTag = "1";
constexpr int balloons = 6;
constexpr float dropHeight = 1.1f;  // of the screen's height, from its bottom: just above the top edge
constexpr float fallSpeed = 1;      // seconds for each screen height that a brick falls
constexpr int fallenOrder = 10;
constexpr int offeredOrder = 10;  // above the bricks placed before, plus the round
constexpr int placedOrder = 5;    // plus the brick's count
constexpr int homeOrder = 30;     // a brick let go and on its way home
constexpr float tallest = 0.15f;  // of the screen's height: a taller brick rests smaller
constexpr float snapRadius = 0.1f;
constexpr float wrongRadius = 0.15f;
constexpr float pulseInterval = 6;
constexpr float pulseGrowth = 0.15f;
constexpr float pulseTime = 0.2f;
constexpr float placeTime = 0.3f;

/// A brick in front of all that is drawn on the default layer, with its number just above it.
void PutInFront(Object& brick, int order) {
    GameObjectExtension::SetSortingLayer(brick, bricksLayer, true);
    // The brick's own order is set first and its number's one higher: the brick placed as the
    // eighth is drawn at 8 + 5 = 13 and its figure at 14.
    GameObjectExtension::SetOrderInLayer(brick, order, false);
    GameObjectExtension::SetOrderInLayer(brick.Child(numberName), order + 1, true);
}

}  // namespace

void FinalGame15::StartGame() {
    itemPrefabs = GetChildrenOfTransform(object().Child("colored"));
    slots = GetChildrenOfTransform(object().Child("colorless"));
    itemPoses = GetChildrenOfTransform(object().Child("poses"));
    for (const Ref<Object>& slot : slots) {
        GameObjectExtension::SetOpacity(slot->Child(numberName), 0, false);
    }
    numberOfRounds = allRounds;
    releasedOrder = homeOrder;
    HideBgItem();
    SetTouchEnaled(false);
    StartRoutine(Introduction());
}

void FinalGame15::HideBgItem() {
    // Both stay invisible until FinalAnim fades them in.
    for (const char* character : {"bg/dragon", "bg/princess"}) {
        GameObjectExtension::SetOpacity(object().Child(character), 0, false);
    }
}

Routine FinalGame15::Introduction() {
    co_await Wait(1);
    for (int index = 0; index < builtByThemselves; ++index) {
        ++currentRound;
        co_await StartRoutine(BuildCubics(index));
    }
    co_await StartRoutine(ShowNextSlot(currentRound + 1));
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    StartHint();
}

Routine FinalGame15::BuildCubics(int index) {
    const Ref<Object> slot = slots.at(static_cast<std::size_t>(index));
    // Cloned, since a number can be needed more than once: 7 is dropped here and offered again as
    // a wrong answer for 8.
    Object& brick = itemPrefabs.at(static_cast<std::size_t>(index))->Clone(&object().Child("building"));
    brick.SetPosition({slot->position().x, ScreenY(dropHeight)});
    PutInFront(brick, fallenOrder);
    // The time grows with the distance: a place at 0.3 of the screen's height is 0.8 below the
    // start, so its brick falls for 0.8 seconds.
    const float fall = GetAnimationTimeBetweenObjects(slot->position(), brick.position(), fallSpeed);
    brick.MoveTo(slot->position(), fall).OnComplete(brick, [this, slot] {
        // The outline goes once the brick covers it.
        GameObjectExtension::SetOpacity(*slot, 0, false);
        PlaySound("land");
    });
    SpeakerController::PlayNumber(index + 1, false, false);
    co_await Wait(fall);
}

// The right number comes first, then two near it. For 8 the search starts at 7 and gives 7 and 9;
// for 15 it starts at 12 and gives 12 and 13. For places 1 to 15 no value leaves that range, so
// the lookup in itemPrefabs needs no further check.
std::vector<int> FinalGame15::OptionsFor(int place) {
    std::vector<int> options{place};
    for (int k = 0; k < 2; ++k) {
        // The last place has no neighbour above it, so its two are found below.
        int candidate = place < allRounds ? place - 1 : place - 3;
        while (candidate < 1 || std::ranges::find(options, candidate) != options.end()) {
            ++candidate;
        }
        Log::Debug("num1: {}", candidate);
        options.push_back(candidate);
    }
    return options;
}

Routine FinalGame15::ShowNextSlot(int place) {
    activeSlot = slots.at(static_cast<std::size_t>(place - 1));
    activeSlot->Child(numberName).Require<SpriteRenderer>().FadeTo(1, 0.2f);
    canAnimate = true;
    timerToAnimate = pulseInterval;
    const std::vector<int> options = OptionsFor(place);
    currentItems.clear();
    // The right number is first in options, so shuffling the poses is what varies where it
    // appears.
    GameHelper::Shuffle(itemPoses);
    for (std::size_t i = 0; i < options.size(); ++i) {
        const int number = options[i];
        Object& pose = *itemPoses.at(i);
        Object& brick = itemPrefabs.at(static_cast<std::size_t>(number - 1))->Clone(&pose);
        brick.SetPosition(pose.position());
        PutInFront(brick, currentRound + offeredOrder);
        // The pose takes the brick's number as well, because ReturnObjectToBack finds the way home
        // by that name.
        brick.name = pose.name = std::to_string(number);
        brick.Add<BoxCollider>();
        currentItems.emplace_back(&brick);
        // Measured before the scale goes to 0. A brick 0.3 of the screen's height tall rests at
        // 0.15 / 0.3 = 0.5; one no taller than 0.15 keeps scale 1.
        const float height = GameHelper::SizeOfSpriteRenderer(brick).y;
        const float rest = height > ScreenShare(tallest) ? ScreenShare(tallest) / height : 1;
        scaleItems[brick.name] = rest;
        brick.SetScale(0);
        PlaySound("brick_appear" + std::to_string(i + 1));
        brick.ScaleTo(rest, 0.5f).With(Ease::OutBack);
        if (number == place) {
            brick.tag = rightTag;
        }
        co_await Wait(0.2f);
    }
    // Comes after the loop, so no brick can be picked up while others are still being laid out.
    SetTouchEnaled(true);
}

void FinalGame15::OnFrame() {
    if (!canAnimate) {
        return;
    }
    // Counts down six seconds of frame time. ShowNextSlot refills the timer, so a newly lit number
    // does not pulse at once.
    timerToAnimate -= Time::delta();
    if (timerToAnimate >= 0) {
        return;
    }
    timerToAnimate = pulseInterval;
    if (!activeSlot) {
        return;
    }
    Object& number = activeSlot->Child(numberName);
    const Vec2 rest = activeSlot->scale();
    const Vec2 growth{pulseGrowth, pulseGrowth};
    number.ScaleTo(rest + growth, pulseTime).OnComplete(number, [&number, rest, growth] {
        number.ScaleTo(rest - growth, pulseTime);
    });
}

bool FinalGame15::IsPiece(const Object& hit) const {
    return std::ranges::any_of(currentItems, [&hit](const Ref<Object>& brick) { return brick.get() == &hit; });
}

void FinalGame15::OnPickUp(Object& brick) {
    // The figure has to lie one order above heldOrder, or the held brick could cover it.
    GameHelper::SetSortingOrder(&brick.Child(numberName), heldOrder + 1);
    PlayEffect(getSE);
}

Object* FinalGame15::SnapTarget(const Object& brick) {
    const bool near = activeSlot && Distance(brick.position(), activeSlot->position()) < ScreenShare(snapRadius);
    return near && brick.name == activeSlot->name ? activeSlot.get() : nullptr;
}

// Goes by the tag, while SnapTarget goes by the name. The right brick let go at 0.12 of the
// screen's height from its place is neither snapped nor wrong; another brick there is wrong.
bool FinalGame15::IsWrongDrop(const Object& brick) {
    return activeSlot && brick.tag != rightTag &&
           Distance(brick.position(), activeSlot->position()) < ScreenShare(wrongRadius);
}

Object* FinalGame15::PoseNamed(std::string_view name) const {
    const auto pose = std::ranges::find_if(itemPoses, [name](const Ref<Object>& each) { return each->name == name; });
    return pose == itemPoses.end() ? nullptr : pose->get();
}

void FinalGame15::ReturnObjectToBack(Object& brick) {
    const Object* pose = PoseNamed(brick.name);
    // Without a pose the brick is left where it was dropped.
    if (!pose) {
        Log::Fault("no rest place for brick \"{}\"", brick.name);
        return;
    }
    const float time = GetAnimationTimeBetweenObjects(brick.position(), pose->position(), returnSpeed);
    PutInFront(brick, homeOrder);
    // A tween still running on the brick would compete with the flight home.
    brick.KillTweens();
    brick.MoveTo(pose->position(), time).With(Ease::OutBack);
    brick.RotateTo(pose->rotation(), time).With(Ease::OutSine);
    brick.ScaleTo(scaleItems[brick.name], time);
}

Routine FinalGame15::OnObjectOnTarget(Ref<Object> brick) {
    const Ref<Object> place = activeSlot;
    if (gameEnded || !place) {
        co_return;
    }
    // Pulse and touch stop before the first wait, so no other brick can be dropped while this one
    // settles. ShowNextSlot turns both on again.
    canAnimate = false;
    SetTouchEnaled(false);
    const bool last = CountRound();
    const int count = currentRound;
    // As part of the building the brick sinks with it in FinalAnim.
    brick->SetParent(object().Child("building"));
    PutInFront(*brick, count + placedOrder);
    // Must be done before HideItems runs, which shrinks the bricks that are not installed.
    GameHelper::InstallObject(*brick);
    GameHelper::InstallObject(*place);
    brick->MoveTo(place->position(), placeTime);
    brick->ScaleTo(1, placeTime);
    PlaySound("right");
    co_await Wait(placeTime);
    // The number goes along with the outline here, since ShowNextSlot had lit it.
    GameObjectExtension::SetOpacity(*place, 0, true);
    SpeakerController::PlayNumber(count, false, false);
    HideItems();
    co_await Wait(0.5f);
    if (!last) {
        StartHint();
        co_await StartRoutine(ShowNextSlot(count + 1));
        co_return;
    }
    co_await Wait(1);
    co_await StartRoutine(FinalAnim());
}

void FinalGame15::HideItems() {
    for (const Ref<Object>& brick : currentItems) {
        if (brick && !GameHelper::IsObjectInstalled(*brick)) {
            brick->KillTweens();
            brick->ScaleTo(0, 0.3f).With(Ease::InSine);
        }
    }
}

Routine FinalGame15::FinalAnim() {
    BeginEnding();
    Object& bg = object().Child("bg");
    const Ref<Object> dragon = &bg.Child("dragon");
    const Ref<Object> princess = &bg.Child("princess");
    // Gathered once because the balloons move twice: up one screen height over 3 seconds, then
    // half a height more while the building sinks.
    std::vector<Ref<Object>> risers;
    for (int k = 1; k <= balloons; ++k) {
        risers.emplace_back(&bg.Child("balloon-" + std::to_string(k)));
    }

    StartRoutine(GameHelper::FadeSkeleton(&dragon->Require<Skeleton>(), 1, 0.5f));
    dragon->MoveBy(GetScreenSizeInWorldPoint(-0.2f, 0), 0.75f);
    StartRoutine(GameHelper::FadeSkeleton(&princess->Require<Skeleton>(), 1, 0.5f));
    princess->MoveBy(GetScreenSizeInWorldPoint(0.1f, 0), 0.75f);
    princess->RotateTo(-15, 0.5f);
    PlaySound("princess");
    for (const Ref<Object>& balloon : risers) {
        balloon->MoveBy(GetScreenSizeInWorldPoint(0, 1), 3).With(Ease::OutBack);
    }
    co_await Wait(3);

    PlaySound("dragon");
    for (const Ref<Object>& character : {dragon, princess}) {
        character->MoveBy(GetScreenSizeInWorldPoint(0, -0.5f), 0.4f).With(Ease::InSine);
    }
    object().Child("building").MoveBy(GetScreenSizeInWorldPoint(0, -1), 1).With(Ease::InSine);
    for (const Ref<Object>& balloon : risers) {
        balloon->MoveBy(GetScreenSizeInWorldPoint(0, 0.5f), 1).With(Ease::InSine);
    }
    // As long as the longest move above, so the building has gone down a full screen height when
    // the game ends.
    co_await Wait(1);
    OnGameEnded();
}

void FinalGame15::GameHintLogic() {
    if (!activeSlot) {
        return;
    }
    if (const Object* brick = FreeNamed(currentItems, activeSlot->name)) {
        HintDrag(brick->position(), activeSlot->position());
    }
}

}  // namespace tavo
