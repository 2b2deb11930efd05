/*
 * Leads the drop through a list of waypoints, one piece of the outline at a time. Introduction
 * builds the lists and shows the drop, and SetupNextSlot then opens the first piece. The pointer
 * handlers move the drop, and when OnDrag finds it near the target it calls SetupNextSlot again,
 * which paints the finished piece and opens the next, or ends in FinishNumber. currentSlotId and
 * currentPartId advance together there, apart from the extra step over the start of a new stroke.
 */
#include "games/path/tracing/TracingNumberGame.h"

#include "engine/input/Collider.h"
#include "engine/loop/Prefetch.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/level/LevelManager.h"
#include "games/core/numbers/BaseNumber.h"
#include "games/core/voice/SpeakerController.h"
#include "games/path/tracing/CommonTracingParticle.h"
#include "games/path/tracing/TracingData.h"
#include "shell/sound/SoundsPlayerCustom.h"
#include "shell/transition/SceneTransition.h"

namespace tavo {
namespace {

// Marks a waypoint that starts a new stroke. No piece leads to it, so the lists hold one part
// fewer for each such waypoint.
constexpr const char* mainTag = "main";
constexpr const char* busyTag = "busy";
/// By the number modulo 5.
constexpr std::array<const char*, 5> effects{"RainParticle", "StarsParticle", "BubbleParticle", "FlowersParticle",
                                             "BalloonParticle"};

// Above paintedOrder, so that waypoints stay visible over painted pieces.
constexpr int slotOrder = 100;
constexpr int paintedOrder = 50;
constexpr float arrowTime = 0.1f;
constexpr float arrowStagger = 0.05f;
constexpr float arrowColorTime = 0.4f;
constexpr float slotTime = 0.5f;
constexpr float slotBirthScale = 0.5f;
constexpr float slotGoneScale = 1.1f;
constexpr float dropFlightSpeed = 1.5f;
constexpr float penLiftSpeed = 1;
constexpr float returnSpeed = 1;
constexpr float dropStart = 1.2f;  // of the screen's height: above its top edge

std::vector<Ref<SpriteRenderer>> SpritesOf(Object& object) { return object.GetAllInTree<SpriteRenderer>(); }

void Fade(Object& object, float alpha, float time) {
    for (const Ref<SpriteRenderer>& sprite : SpritesOf(object)) {
        // An earlier fade still running would pull the alpha its own way.
        sprite->KillTweens();
        sprite->FadeTo(alpha, time);
    }
}

// Either mark takes the drop out of play for the pointer handlers and the hint.
bool IsBusy(const Object& object) {
    return GameHelper::IsObjectInstalled(object) || GameHelper::IsObjectInstalled(object, busyTag);
}

/// Each arrow of a piece looks along the way from the one before it to the one after it.
void TurnArrows(const std::vector<Ref<Object>>& arrows, Vec2 start, Vec2 end) {
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        const Vec2 before = i == 0 ? start : arrows[i - 1]->position();
        const Vec2 after = i + 1 == arrows.size() ? end : arrows[i + 1]->position();
        arrows[i]->SetRotation(AngleOf(after - before));
    }
}

}  // namespace

void TracingNumberGame::Describe(Fields& fields) { fields("drop", drop); }

void TracingNumberGame::StartGame() {
    // Touch stays off until Introduction has the number and the drop in place.
    SetTouchEnaled(false);
    const int number = currentNumber();
    drop->Child("outline").Require<SpriteRenderer>().color = TracingData::Of(TracingData::dropsOutlineColors, number);
    drop->Child("image").Require<SpriteRenderer>().color = TracingData::Of(TracingData::dropsColors, number);
    numberColor = TracingData::Of(TracingData::numbersColors, number);
    HideDrop(false);
    StartRoutine(Introduction());
}

Routine TracingNumberGame::Introduction() {
    // Must come first: the next steps use numberSprite and the waypoints that it fills in.
    SetupNumber();
    co_await StartRoutine(PrepareNumberForGame());
    co_await StartRoutine(ShowDrop(true));
    SetCurrentLevelId(LevelManager::tracingLevel);
    SpeakerController::PlayTask(currentNumber(), LevelManager::tracingLevel);
    SetTouchEnaled(true);
    StartRoutine(SetupNextSlot());
}

/// The outline of the number comes out of the scene's store of them, and everything but its grey track hides.
void TracingNumberGame::SetupNumber() {
    Object& outline = object().Child("outlines/number_" + std::to_string(currentNumber()));
    outline.SetParent(object());
    outline.SetPosition({0, 0});
    activeNumberGO = &outline;
    numberSprite = &outline.Child("main").Require<SpriteRenderer>();
    numberSprite->color = numberColor;

    // The order of the children is the order of tracing, for the waypoints here and the parts
    // below.
    for (const Ref<Object>& slot : GameHelper::GetChildren(outline.Child("mounts"))) {
        auto& sprite = slot->Require<SpriteRenderer>();
        sprite.order = slotOrder;
        sprite.color.a = 0;
        slots.push_back(slot);
    }
    for (const Ref<Object>& part : GameHelper::GetChildren(outline.Child("part"))) {
        for (const Ref<SpriteRenderer>& sprite : SpritesOf(*part)) {
            // A part's own picture takes the number's colour and the arrows inside it are white.
            // Everything starts at alpha 0, so later a fade alone reveals it.
            sprite->color = (&sprite->object() == part.get() ? numberColor : Color::White()).WithAlpha(0);
        }
        partsOfNumber.push_back(part);
    }
    // With waypoints 0, 1, 2 and 3, where 2 is tagged "main", part 0 runs from 0 to 1, the step to
    // 2 uses up no part, and part 1 runs from 2 to 3.
    for (std::size_t slot = 1, part = 0; slot < slots.size() && part < partsOfNumber.size(); ++slot) {
        if (slots[slot]->tag != mainTag) {
            TurnArrows(GameHelper::GetChildren(*partsOfNumber[part++]), slots[slot - 1]->position(),
                       slots[slot]->position());
        }
    }
    // Straight above the first waypoint, so that ShowDrop brings it down in a vertical line.
    drop->SetPosition({slots.front()->position().x, GetScreenPosInWorldPoint(0, dropStart).y});
}

/// The reward starts, and the number shows in the colour of the copy tapped last before it turns grey.
Routine TracingNumberGame::PrepareNumberForGame() {
    // 7 % 5 = 2 picks the bubbles, while 5, 10, 15 and 20 give 0 and so the rain.
    Object& effect =
        Template{std::string(pathToNumbers) + effects[static_cast<std::size_t>(currentNumber() % 5)]}.Instantiate();
    // Not awaited: the effect goes on while the number greys and the tracing begins.
    StartRoutine(effect.Require<CommonTracingParticle>().StartGame(numberSprite));
    numberSprite->color = LevelManager::LastTapColor;
    co_await Wait(1.5f);
    numberSprite->ColorTo(inactiveNumberColor, 0.5f);
}

Routine TracingNumberGame::ShowDrop(bool withAnimation) {
    Fade(*drop, 1, withAnimation ? 0.3f : 0);
    // The drop sets off before its fade of 0.3 seconds is over and finishes appearing on the way.
    co_await Wait(0.2f);
    const Vec2 start = slots.front()->position();
    drop->MoveTo(start, GetAnimationTimeBetweenObjects(drop->position(), start, dropFlightSpeed));
    co_await Wait(0.5f);
}

void TracingNumberGame::HideDrop(bool withAnimation) { Fade(*drop, 0, withAnimation ? 0.5f : 0); }

/// Runs once after the introduction and then each time the drop reaches the waypoint that it was led to.
Routine TracingNumberGame::SetupNextSlot() {
    StopHint();
    // On the first run nothing has been traced yet. Later this must come before activePart and
    // activeArrows move on, since PaintActivePart works on the finished piece.
    if (currentSlotId > 0) {
        PaintActivePart();
    }
    // currentSlotId is the index of the waypoint just reached; with four waypoints, 3 is the last.
    // targetSlot is left as it is, because FinishNumber still needs it.
    if (currentSlotId + 1 >= slots.size()) {
        co_await StartRoutine(FinishNumber());
        co_return;
    }
    if (targetSlot) {
        HideSlot(*targetSlot);
    }
    // Say waypoint 2 of 0 to 3 starts a stroke. The first run goes to 1, with part 0 from 0 to 1.
    // The second goes to 2, takes part 1, lifts the pen and goes on to 3, so the piece runs from 2
    // to 3. The third run finishes.
    ++currentSlotId;
    activePart = partsOfNumber[currentPartId++];
    if (slots[currentSlotId]->tag == mainTag) {
        LiftPen(*slots[currentSlotId]);
        ++currentSlotId;
    }
    // Letting go of the drop sends it back here, to the start of the current piece and not of the
    // whole number.
    initSlot = slots[currentSlotId - 1];
    targetSlot = slots[currentSlotId];
    activeArrows = GameHelper::GetChildren(*activePart);
    StartRoutine(ShowSlot(targetSlot));
    StartHint();
}

void TracingNumberGame::PaintActivePart() {
    auto& painted = activePart->Require<SpriteRenderer>();
    painted.order = paintedOrder;
    painted.FadeTo(1, 0.3f);
    HideArrows();
}

/// The drop settles on the last waypoint and both fade; praise, and then the game of level 4.
Routine TracingNumberGame::FinishNumber() {
    Coming next{.scenes = {LevelManager::GetMathLevelGame(currentNumber())}};
    if (next.scenes.front() == LevelManager::GetFindNumberGame()) {
        next.templates = {LevelManager::GetFindNumberPicture(currentNumber())};
    } else {
        // The sum ends in this number's figure, which it makes as it starts.
        next.rigs = {BaseNumber::RigPath(currentNumber())};
    }
    // Loading starts ahead of the closing animation, which gives it a head start on the scene
    // change.
    Prefetch(next);
    // Marks the drop as busy, so that drags, releases and hints leave it alone from here on.
    GameHelper::InstallObject(*drop);
    drop->MoveTo(targetSlot->position(), 0.2f);
    co_await Wait(0.2f);
    HideSlot(*targetSlot);
    HideDrop(true);
    SpeakerController::PlayCompliment();
    // As long as the fades of the drop and the last waypoint, which end before the scene changes.
    co_await Wait(0.5f);
    SceneTransition::_instance().LoadScene(LevelManager::GetMathLevelGame(currentNumber()));
}

/// Between two strokes the drop leaves the finger and flies to the next stroke's start, untouchable until it lands.
void TracingNumberGame::LiftPen(Object& strokeStart) {
    // With this empty, OnDrag and OnPointerUp return at once. A finger still down can't pull the
    // drop, and lifting it doesn't start ReturnObjectToBack, which would kill this flight.
    touchedObject = {};
    auto& collider = drop->Require<BoxCollider>();
    collider.SetEnabled(false);
    drop->MoveTo(strokeStart.position(),
                 GetAnimationTimeBetweenObjects(drop->position(), strokeStart.position(), penLiftSpeed))
        .OnComplete(collider, [&collider] { collider.SetEnabled(true); });
}

Routine TracingNumberGame::ShowSlot(Ref<Object> slot) {
    // The waypoint appears after the arrows that lead to it: six arrows at 0.05 seconds apart hold
    // it back by about 0.3 seconds.
    co_await StartRoutine(ShowArrows(false));
    auto& sprite = slot->Require<SpriteRenderer>();
    // A waypoint may still have tweens running, which would work against the new scale and alpha.
    slot->KillTweens();
    sprite.KillTweens();
    slot->SetScale(slotBirthScale);
    sprite.FadeTo(1, slotTime);
    slot->ScaleTo(1, slotTime).With(Ease::OutBack);
}

void TracingNumberGame::HideSlot(Object& slot) {
    auto& sprite = slot.Require<SpriteRenderer>();
    slot.KillTweens();
    sprite.KillTweens();
    sprite.FadeTo(0, slotTime);
    slot.ScaleTo(slotGoneScale, slotTime).With(Ease::OutBack);
}

Routine TracingNumberGame::ShowArrows(bool onlyWhite) {
    // A copy, because the routine pauses between arrows and SetupNextSlot may replace activeArrows
    // meanwhile.
    const std::vector<Ref<Object>> arrows = activeArrows;
    for (const Ref<Object>& arrow : arrows) {
        if (!arrow) {
            continue;
        }
        auto& sprite = arrow->Require<SpriteRenderer>();
        // After a release the arrows go back to white together, undoing the colour from OnDrag.
        // For a new piece they fade in one by one, which shows the direction.
        if (onlyWhite) {
            sprite.ColorTo(Color::White(), arrowTime);
        } else {
            sprite.FadeTo(1, arrowTime);
            co_await Wait(arrowStagger);
        }
    }
}

void TracingNumberGame::HideArrows() {
    for (const Ref<Object>& arrow : activeArrows) {
        auto& sprite = arrow->Require<SpriteRenderer>();
        // Stops a fade-in or recolouring under way, which could bring the arrow back.
        sprite.KillTweens();
        sprite.FadeTo(0, arrowTime);
    }
}

void TracingNumberGame::OnPointerDown(const PointerEvent& event) {
    if (!event.hit || event.hit->name != drop->name || IsBusy(*event.hit)) {
        return;
    }
    touchedObject = event.hit;
    // The distance between finger and drop at the touch is kept for the whole drag, so the drop
    // doesn't jump under the finger.
    deltaPos = GameHelper::GetTouchDeltaPosition(*touchedObject, event.position);
    GameHelper::OnObjectTap(*touchedObject, 1, 0);
    SoundsPlayerCustom::PlaySoundAlternate(*audioController, getSE, true, 1, false);
    StopHint();
}

void TracingNumberGame::OnDrag(const PointerEvent& event) {
    if (!touchedObject || IsBusy(*touchedObject)) {
        return;
    }
    GameHelper::MoveToPosition(*touchedObject, event.position, deltaPos);
    const Vec2 at = touchedObject->position();
    for (std::size_t i = 0; i < activeArrows.size(); ++i) {
        if (Distance(at, activeArrows[i]->position()) < Reach()) {
            // Arrows behind the one reached are coloured too, so a fast drag that skips some
            // leaves no gaps.
            for (std::size_t behind = 0; behind <= i; ++behind) {
                auto& sprite = activeArrows[behind]->Require<SpriteRenderer>();
                // The more visible the arrow, the quicker it turns: at alpha 0.25 it takes 0.3
                // seconds, at full alpha no time.
                sprite.ColorTo(numberColor, (1 - sprite.color.a) * arrowColorTime);
            }
        }
    }
    // Coming near the target is what completes a piece; the arrows need not have been passed.
    if (targetSlot && Distance(at, targetSlot->position()) < Reach()) {
        SoundsPlayerCustom::PlaySoundAlternate(*audioController, rightPutSE, true, 1, false);
        StartRoutine(SetupNextSlot());
    }
}

void TracingNumberGame::OnPointerUp(const PointerEvent& /*event*/) {
    if (!touchedObject || IsBusy(*touchedObject)) {
        return;
    }
    StartRoutine(ShowArrows(true));
    ReturnObjectToBack();
    StartHint();
    touchedObject = {};
}

void TracingNumberGame::ReturnObjectToBack() {
    // The time follows from where the drop is now, so a longer way back takes longer.
    const float time = GetAnimationTimeBetweenObjects(drop->position(), initSlot->position(), returnSpeed);
    // A killed tween can leave the drop part way in size as well as in place, hence the return to
    // scale 1 below.
    drop->KillTweens();
    drop->MoveTo(initSlot->position(), time).With(Ease::OutBack);
    drop->ScaleTo(1, time);
}

/// From the drop at rest, along the arrows of the piece, to its end: following the hand traces the piece.
void TracingNumberGame::GameHintLogic() {
    const auto* collider = drop->Get<BoxCollider>();
    // A path drawn from a drop that is moving or can't be touched would start in the wrong place
    // or invite a useless touch.
    if (!targetSlot || IsBusy(*drop) || Tweens::IsTweening(*drop) || !collider || !collider->enabled()) {
        return;
    }
    std::vector<Vec2> points{drop->position()};
    for (const Ref<Object>& arrow : activeArrows) {
        points.push_back(arrow->position());
    }
    points.push_back(targetSlot->position());
    HintByPoints(points);
}

// The world height of a point at 0.6 of the screen. With the view centred on 0 that is 0.6 - 0.5 =
// 0.1 of its height: 1 unit if the screen is 10 units high.
float TracingNumberGame::Reach() { return GetScreenPosInWorldPoint(0, 0.6f).y; }

}  // namespace tavo
