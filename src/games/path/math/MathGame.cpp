/*
 * Chooses the addends, has a MathAnimation show each sum and turns drags into placed figures.
 * StartNextRound opens touch only when the view has come in, and the third placed figure closes it
 * again. Each figure that lands goes through OnObjectOnTarget, whose count decides between another
 * hint and the end of the round. FinalAnimationPlay then starts a second round or loads the last
 * game. roundId picks both the view and its addends, so it must change before the next round
 * starts.
 */
#include "games/path/math/MathGame.h"

#include "engine/input/Collider.h"
#include "engine/loop/Prefetch.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/core/numbers/BaseNumber.h"
#include "games/core/numbers/NumbersAnimationData.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

constexpr int smallestSum = 3;
constexpr int firstWithTwoSums = 6;
constexpr float snapRadius = 0.1f;      // of the screen's height
constexpr float smallestTouch = 0.15f;  // of the screen's height
constexpr float placeTime = 0.2f;
constexpr int placedOrder = 30;
constexpr float homeSpeed = 3;

bool IsSign(const Object& item) { return item.name == "+" || item.name == "="; }

/// Japanese and Korean say a number that is picked up in the form that it takes in the sum.
bool SpeaksInTheSumsForm() {
    using enum SpeakerController::SpeakerLanguages;
    return SpeakerController::CurrentVoiceLanguage == Japanese || SpeakerController::CurrentVoiceLanguage == Korean;
}

}  // namespace

void MathGame::Describe(Fields& fields) {
    DragLesson::Describe(fields);
    fields("sparkles", sparkles);
}

void MathGame::StartGame() {
    numberSpine = &object().Child("spine").Require<Skeleton>();
    SetCurrentLevelId(LevelManager::mathLevel);
    returnSpeed = homeSpeed;
    if (currentNumber() < smallestSum) {
        Log::Fault("no sum makes {}", currentNumber());
        return;
    }
    GenerationOfRandomNumbers();
    numberSpine->object().Require<BaseNumber>().SetupSkeleton(currentNumber());
    numberSpine->SetAnimation(Skeleton::mainTrack, "idle", true);
    StartRoutine(Introduction());
}

void MathGame::GenerationOfRandomNumbers() {
    const int sum = currentNumber();
    // The upper end is left out, so both addends are at least 1: a sum of 6 gives 1 to 5 and the
    // rest.
    const int first = Random::Range(1, sum);
    generatedNumbers.push_back({first, sum - first});
    if (sum >= firstWithTwoSums) {
        int other = first;
        // The same pair turned round counts as a repeat. For 6 with 2 + 4 first, both 2 and 4 are
        // drawn again, which leaves 1, 3 and 5. From 6 on there is always a value left, so the
        // loop can end.
        while (other == first || other == sum - first) {
            other = Random::Range(1, sum);
        }
        generatedNumbers.push_back({other, sum - other});
    }
}

Routine MathGame::Introduction() {
    SetTouchEnaled(false);
    co_await Wait(1);
    GameHelper::PlayOnce(*numberSpine, "flip");
    co_await Wait(NumbersAnimationData::startFlipTime());
    // The fall is not awaited, so the first round is set up while the number drops below the
    // screen.
    numberSpine->object().MoveTo(GetScreenPosInWorldPoint(0.5f, -0.5f), NumbersAnimationData::flipTime());
    co_await StartRoutine(StartNextRound());
}

Routine MathGame::StartNextRound() {
    counterOfObjectPut = 0;
    Object& view = object().Child(fmt::format("math-game-{}", roundId));
    view.SetActive(true);
    mathAnimation = &view.Require<MathAnimation>();
    // roundId counts from 1, like the names of the views, and the list from 0.
    const auto [first, second] = generatedNumbers[static_cast<std::size_t>(roundId - 1)];
    mathAnimation->StartGame(currentNumber(), first, second);
    co_await StartRoutine(mathAnimation->Introduction());

    SpeakerController::PlayTask(currentNumber(), LevelManager::mathLevel);
    itemsPosByName = mathAnimation->numberOriginPosition;
    for (const Ref<Object>& figure : mathAnimation->numbersSpine) {
        // One scale is kept for all the figures, so they must share it. It is read after the view
        // has laid out its row and so includes any shrinking.
        pieceScale = figure->scale().x;
        // Even a thin 1 is a finger's breadth across.
        BoxCollider& collider = figure->GetOrAdd<BoxCollider>();
        // The box is in the figure's own units, hence the division: 1.5 in the world at a scale of
        // 0.5 asks for 3. The union can only enlarge the box.
        const float least = ScreenShare(smallestTouch) / figure->worldScale().x;
        collider.box = Union(collider.box, Rect::Around(collider.box.centre(), {least, least}));
    }
    StartHint();
    SetTouchEnaled(true);
}

void MathGame::OnPointerDown(const PointerEvent& event) {
    // Signs are not pieces of the puzzle: a tap makes them wriggle and never reaches the drag
    // logic.
    if (event.hit && IsSign(*event.hit)) {
        StartRoutine(GameHelper::Tap(&event.hit->Require<Skeleton>(), "move", "idle"));
        return;
    }
    DragLesson::OnPointerDown(event);
}

void MathGame::OnPickUp(Object& piece) {
    SpeakerController::PlayNumber(NumbersAnimationData::GetNumber(piece.tag), false, SpeaksInTheSumsForm());
}

Object* MathGame::SnapTarget(const Object& piece) { return FreeSlot(piece, true, ScreenShare(snapRadius)); }

/// A figure let go over the shadow of another value shakes its head before it goes home.
void MathGame::OnPointerUp(const PointerEvent& event) {
    if (touchedObject && !GameHelper::IsObjectInstalled(*touchedObject)) {
        GameHelper::SetSortingOrder(touchedObject, placedOrder);
        if (FreeSlot(*touchedObject, false, ScreenShare(snapRadius))) {
            StartRoutine(mathAnimation->AnimateOnWrong(touchedObject));
        }
    }
    DragLesson::OnPointerUp(event);
}

Routine MathGame::OnObjectOnTarget(Ref<Object> piece) {
    // The shadow must be looked up before it is marked as installed, since FreeSlot passes over
    // installed ones.
    const Ref<Object> slot = SnapTarget(*piece);
    StopHint();
    GameHelper::SetSortingOrder(piece, placedOrder);
    GameHelper::InstallObject(*slot);
    GameHelper::InstallObject(*piece);
    slot->Require<SpriteRenderer>().FadeTo(0, placeTime);
    // Any motion still running would pull against the move onto the shadow.
    piece->KillTweens();
    piece->SetScale(pieceScale);
    // The view's closing routines look for the figure as the shadow's first child, and it then
    // travels with the shadow.
    piece->SetParent(*slot);
    piece->MoveTo(slot->position(), placeTime);

    // With three figures, the first two give 1 and 2 and bring the hint back; the third gives 3
    // and ends the round.
    if (++counterOfObjectPut < static_cast<int>(mathAnimation->numbersSpine.size())) {
        co_await Wait(placeTime);
        Sparkle(slot->position());
        StartRoutine(mathAnimation->AnimateOnTarget(piece));
        StartHint();
        co_return;
    }
    StopHint();
    SetTouchEnaled(false);
    co_await Wait(placeTime);
    Sparkle(slot->position());
    co_await StartRoutine(mathAnimation->AnimateOnTarget(piece));
    StartRoutine(FinalAnimationPlay());
}

void MathGame::Sparkle(Vec2 point) {
    Object& burst = sparkles.Instantiate(&object());
    burst.SetPosition(point);
    burst.Require<ParticleEffect>().Play();
}

Routine MathGame::FinalAnimationPlay() {
    co_await Wait(0.5f);
    if (currentNumber() >= firstWithTwoSums && roundId == 1) {
        // This selects the second view and addends, and also makes the test above fail next time,
        // so there are never more than two sums.
        roundId = 2;
        StartRoutine(mathAnimation->MoveAllNumbersAside());
        // A fixed pause that covers both the saying of the sum and its slide; it does not follow
        // the routine's real end, so longer timings there call for a longer pause here.
        co_await Wait(6);
        StartRoutine(StartNextRound());
        co_return;
    }
    // Requested before the closing animation, so that loading can use the time it takes.
    Prefetch({.scenes = {LevelManager::GetFinalGame(currentNumber())}});
    co_await StartRoutine(mathAnimation->FinalNumbersAnimation());
    LoadLastGame();
}

void MathGame::GameHintLogic() {
    // A hint may be asked for before the first round has set a view.
    if (!mathAnimation) {
        return;
    }
    if (Object* figure = FirstFree(mathAnimation->numbersSpine)) {
        if (Object* slot = FreeSlot(*figure, true)) {
            HintDrag(figure->position(), slot->position());
        }
    }
}

Object* MathGame::FreeSlot(const Object& figure, bool ofItsValue, float radius) const {
    for (const Ref<Object>& slot : mathAnimation->slots) {
        // Comparing the tag test with ofItsValue lets one search serve both cases: true finds
        // shadows of the figure's value, false those of any other. The first match in row order
        // wins, not the nearest.
        if (!GameHelper::IsObjectInstalled(*slot) && (slot->tag == figure.tag) == ofItsValue &&
            Distance(slot->position(), figure.position()) < radius) {
            return slot.get();
        }
    }
    return nullptr;
}

}  // namespace tavo
