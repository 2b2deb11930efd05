/*
 * The number activeCounter drives the game: it names the stripe to tap, picks the bee's paint from
 * listOfColors and selects the number the bee shows. A tap on the stripe of that name starts
 * ColorTheRainbow, which keeps touch off until the bee is home, so one stripe is painted at a
 * time. UpdateColor moves the counter on in the middle of that routine, and when no stripe is free
 * the same routine plays the ending.
 */
#include "games/final/game7/FinalGame7.h"

#include "engine/input/Collider.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

constexpr const char* numberSlot = "active_numbers";
constexpr const char* numberAttachment = "active_number_";
constexpr const char* paintSlots[] = {"active_paint", "active_paint_blop"};
/// Where the rainbow waits and goes back to: half a screen below the bottom edge.
constexpr float hiddenHeight = -0.5f;
/// Seconds for each screen height that the bee flies.
constexpr float flightSpeed = 1;

}  // namespace

void FinalGame7::Describe(Fields& fields) {
    DragLesson::Describe(fields);
    fields("splash", splash);
}

void FinalGame7::StartGame() {
    listOfColors = {Color::Bytes(236, 220, 75), Color::Bytes(92, 160, 199), Color::Bytes(214, 137, 126),
                    Color::Bytes(170, 205, 75), Color::Bytes(245, 174, 70), Color::Bytes(161, 117, 212),
                    Color::Bytes(98, 202, 201)};
    // The bee's place is read before ShowCharacter runs, and ColorTheRainbow sends it back there
    // after each drop.
    spine = FindCharacter();
    rainbow = &object().Child("items");
    items = GetChildrenOfTransform(*rainbow);
    initialPos = spine->object().position();
    rainbow->SetY(ScreenY(hiddenHeight));
    StartRoutine(Introduction());
    // Raises the counter from 0 to 1, so the bee has a number and a paint before touch is turned
    // on.
    UpdateColor();
}

Routine FinalGame7::Introduction() {
    SetTouchEnaled(false);
    co_await Wait(1);
    PlaySound("rise");
    rainbow->MoveYTo(0, 1);
    co_await StartRoutine(ShowCharacter(spine));
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    co_await Wait(0.3f);
    StartHint();
    SetTouchEnaled(true);
}

void FinalGame7::UpdateColor() {
    // With seven stripes the counter stops at 7 and the colour index at 6. The colour list needs
    // at least as many entries as there are stripes.
    if (activeCounter >= static_cast<int>(items.size())) {
        return;
    }
    ++activeCounter;
    spine->SetAttachment(numberSlot, numberAttachment + std::to_string(activeCounter));
    for (const char* slot : paintSlots) {
        spine->SetSlotColor(slot, listOfColors[static_cast<std::size_t>(activeCounter - 1)]);
    }
}

void FinalGame7::OnAnswerTapped(Object& stripe, Vec2 point) {
    if (stripe.name != std::to_string(activeCounter)) {
        WrongByCharacter(*spine);
        return;
    }
    StartRoutine(ColorTheRainbow(&stripe, point));
}

Routine FinalGame7::ColorTheRainbow(Ref<Object> stripe, Vec2 tapPoint) {
    SetTouchEnaled(false);
    StopHint();
    GameHelper::InstallObject(*stripe);
    Object& bee = spine->object();
    // The time grows with the distance: a tap half a screen height away takes 0.5 s. The way home
    // uses the same time.
    const float flight = GetAnimationTimeBetweenObjects(tapPoint, bee.position(), flightSpeed);
    bee.MoveTo(tapPoint, flight);
    co_await Wait(flight);

    GameHelper::PlayThenIdle(*spine, "drop");
    // These waits fit the sounds to the "drop" animation: the click comes 0.6 s in, the fill at
    // 1.4 s and the colour at 1.5 s.
    co_await Wait(0.6f);
    PlaySound("color_click");
    co_await Wait(0.8f);
    PlaySound("fill");
    co_await Wait(0.1f);

    // The paint is copied and the number said before UpdateColor, which already turns the bee to
    // the next stripe. Read afterwards, the burst would have the next stripe's colour.
    const Color paint = listOfColors[static_cast<std::size_t>(activeCounter - 1)];
    SpeakerController::PlayNumber(activeCounter, false, false);
    UpdateColor();
    stripe->Child(0).Require<SpriteRenderer>().FadeTo(1, 0.3f);
    Object& burst = splash.Instantiate();
    burst.SetPosition(tapPoint);
    auto& sparkles = burst.Require<ParticleEffect>();
    sparkles.startColor = paint;
    sparkles.Play();
    bee.MoveTo(initialPos, flight);
    co_await Wait(flight);

    if (AnyFree(items)) {
        SetTouchEnaled(true);
        StartHint();
        co_return;
    }
    BeginEnding();
    co_await StartRoutine(HideSpine());
    rainbow->MoveYTo(ScreenY(hiddenHeight), 1);
    co_await Wait(1);
    OnGameEnded();
}

Routine FinalGame7::HideSpine() { co_await StartRoutine(GameHelper::PlayInTurn(spine, {"fun", "disapear"})); }

void FinalGame7::GameHintLogic() {
    for (const Ref<Collider>& collider : rainbow->GetAllInTree<Collider>()) {
        Log::Debug("s: {}--counter: {}", collider->object().name, activeCounter);
    }
    // Finds nothing once the stripe with the counter's name is painted, and then no hint is shown.
    if (Object* stripe = FreeNamed(items, std::to_string(activeCounter))) {
        HintTap(stripe->Child(targetName).position());
    }
}

}  // namespace tavo
