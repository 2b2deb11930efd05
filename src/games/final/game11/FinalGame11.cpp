#include "games/final/game11/FinalGame11.h"

#include "engine/core/Random.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

/// The steps that the bunny climbs by itself before the buttons come.
constexpr int autoSteps = 3;
/// Each hop scrolls the staircase down its slope by this share of the screen's height, as far across as down.
constexpr float scrollStep = 0.085f;
/// Where the bunny stands on a step, from the step's origin, in shares of the screen's width and height.
constexpr float standX = -0.025f;
constexpr float standY = 0.015f;
/// Lifts the step to be reached, and those climbed, above the steps still to come.
constexpr int raisedOrder = 200;
/// How high a carrot hops, in world units, and for how long in seconds.
constexpr float carrotJumpPower = 2;
constexpr float carrotHopTime = 0.5f;
constexpr float carrotScale = 0.4f;
constexpr float topCarrotScale = 0.8f;
/// A third option for the top step, where the number after it would be past the staircase.
constexpr int topDecoy = 8;
/// Where the buttons wait, off screen to the right.
constexpr float buttonsAway = 1.2f;

}  // namespace

void FinalGame11::Describe(Fields& fields) {
    DragLesson::Describe(fields);
    fields("particle", particle);
    fields("btnNumbers", btnNumbers);
    fields("numberIdleColor", numberIdleColor);
    fields("numberPressedColor", numberPressedColor);
    fields("stepColorPost", stepColorPost);
    fields("stepColorPostOutline", stepColorPostOutline);
    fields("stepColorPre", stepColorPre);
    fields("stepColorPreOutline", stepColorPreOutline);
    fields("stepColorCurrent", stepColorCurrent);
    fields("stepColorCurrentOutline", stepColorCurrentOutline);
}

void FinalGame11::StartGame() {
    stepsParent = &object().Child("steps");
    steps = GetChildrenOfTransform(*stepsParent);
    spine = &object().Child(characterName).Require<Skeleton>();
    ListenTo(*spine, [this](std::string_view text) { SpineEvent(text); });
    buttons = GetChildrenOfTransform(object().Child("options"));
    for (const Ref<Object>& button : buttons) {
        buttonsPosition.push_back(button->position());
        SpriteRenderer& figure = SpriteOf(*button, "num");
        figure.color = numberIdleColor.WithAlpha(figure.color.a);
    }
    StartRoutine(EnableButtons(false, false));
    HideSteps();
    HideSpine();
    StartRoutine(Introduction());
}

/// The bunny's taps and leaps are each one of a few takes.
void FinalGame11::SpineEvent(std::string_view text) {
    std::string name(text);
    if (text == "tap") {
        name += std::to_string(Random::Range(1, 3));
    } else if (text == "jump") {
        name += std::to_string(Random::Range(1, 4));
    }
    Log::Debug("value: {}", name);
    PlaySound(name);
}

void FinalGame11::HideSpine() {
    spine->object().SetParent(*stepsParent);
    GameHelper::SetAnimationToSetup(*spine, "born");
}

void FinalGame11::ShowSpine() { GameHelper::PlayThenIdle(*spine, "born"); }

Routine FinalGame11::EnableButtons(bool enable, bool withAnimation) {
    const float away = GetScreenPosInWorldPoint(buttonsAway, 0).x;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Object& button = *buttons[i];
        const Vec2 target = enable ? buttonsPosition[i] : Vec2{away, button.position().y};
        if (!withAnimation) {
            button.SetPosition(target);
            continue;
        }
        PlaySound(enable ? "appear" + std::to_string(i + 1) : "away");
        button.MoveTo(target, 0.5f).With(enable ? Ease::OutBack : Ease::InBack);
        co_await Wait(enable ? 0.2f : 0.3f);
    }
}

/// The number to be reached, the one after it, and the one below the step that the bunny stands on; past the top
/// step, 8 stands in for the number after it.
void FinalGame11::ShowOptions() {
    const int next = currentRound + 1;
    std::vector<int> options{next - 2, next, next + 1 > allRounds ? topDecoy : next + 1};
    GameHelper::Shuffle(options);
    for (std::size_t k = 0; k < buttons.size() && k < options.size(); ++k) {
        Object& button = *buttons[k];
        SpriteRenderer& figure = SpriteOf(button, "num");
        figure.sprite = btnNumbers.at(static_cast<std::size_t>(options[k] - 1));
        button.name = std::to_string(options[k]);
        figure.FadeTo(1, 0.2f);
    }
}

void FinalGame11::HideOptions() {
    for (const Ref<Object>& button : buttons) {
        SpriteOf(*button, "num").FadeTo(0, 0.2f);
    }
}

void FinalGame11::HideSteps() {
    const Vec2 above = GetScreenSizeInWorldPoint(0, 1);
    for (const Ref<Object>& step : steps) {
        step->SetLocalPosition(step->localPosition() + above);
    }
}

void FinalGame11::SetupStep(Object& step) {
    step.Child("carrot").SetScale(0);
    CustomExtensions::SetOpacity(SpriteOf(step, "num"), 0);
    SpriteOf(step, "step").color = stepColorPost;
    SpriteOf(step, "outline").color = stepColorPostOutline;
}

void FinalGame11::MoveStep(Object& step) {
    PlaySound("step");
    step.MoveBy(GetScreenSizeInWorldPoint(0, -1), 1).With(Ease::OutBack);
}

void FinalGame11::PreStepColorToScene(Object& step) {
    SpriteOf(step, "step").ColorTo(stepColorPre, 0.3f);
    SpriteOf(step, "outline").ColorTo(stepColorPreOutline, 0.3f);
    SpriteOf(step, "num").FadeTo(1, 0.3f);
}

void FinalGame11::CurrentStepColorToScene(Object& step) {
    SpriteOf(step, "step").ColorTo(stepColorCurrent, 0.3f);
    SpriteOf(step, "outline").ColorTo(stepColorCurrentOutline, 0.3f);
    SpriteOf(step, "num").FadeTo(1, 0.3f);
}

Routine FinalGame11::ShowStep(Ref<Object> step1, Ref<Object> step2) {
    RaiseStep(*step1);
    if (currentRound == 0) {
        SetupStep(*step1);
        MoveStep(*step1);
        co_await Wait(0.25f);
    }
    SetupStep(*step2);
    MoveStep(*step2);
    PreStepColorToScene(*step1);
    co_await Wait(1.05f);
    PopCarrot(*step1, carrotScale);
}

Routine FinalGame11::FinalStep(Ref<Object> step1) {
    RaiseStep(*step1);
    PreStepColorToScene(*step1);
    co_await Wait(1.05f);
    PopCarrot(*step1, topCarrotScale);
}

/// The hop is made in the step's own space, so that it lands on its step even if the staircase scrolls meanwhile:
/// up and down again, which together draw the same arc as a jump.
void FinalGame11::PopCarrot(Object& step, float scale) {
    Object& carrot = step.Child("carrot");
    PlaySound("carrot");
    constexpr float half = carrotHopTime / 2;
    carrot.MoveLocalBy({0, carrotJumpPower}, half).With(Ease::OutQuad);
    carrot.MoveLocalBy({0, -carrotJumpPower}, half).After(half).With(Ease::InQuad);
    carrot.ScaleTo(scale, carrotHopTime);
}

Routine FinalGame11::SpineJumpToStep(Ref<Object> step) {
    const int roundID = currentRound;
    const float half = GameHelper::PlayThenIdle(*spine, "jump") / 2;
    spine->object()
        .MoveLocalTo(step->localPosition() + GetScreenSizeInWorldPoint(standX, standY), half)
        .With(Ease::Linear);
    stepsParent->MoveBy(Vec2{-1, -1} * ScreenShare(scrollStep), half);
    // The one leap sound of every hop, whether the bunny climbs by itself or the child has picked the step: two
    // copies in the same frame would only sound twice as loud.
    PlaySound("jump");
    co_await Wait(half);

    SpeakerController::PlayNumber(roundID + 1, false, false);
    Object& carrot = step->Child("carrot");
    carrot.Require<SpriteRenderer>().FadeTo(0, 0.2f);
    carrot.ScaleTo(0, 0.4f);
    Object& crumbs = particle.Instantiate();
    crumbs.SetPosition(carrot.position());
    crumbs.Require<ParticleEffect>().Play();
    CurrentStepColorToScene(*step);
}

Routine FinalGame11::Introduction() {
    SetTouchEnaled(false);
    co_await Wait(2);
    PlaySound("jump");
    ShowSpine();
    co_await Wait(1);
    for (int step = 0; step < autoSteps; ++step) {
        currentRound = step;
        const auto here = static_cast<std::size_t>(step);
        co_await StartRoutine(ShowStep(steps[here], steps[here + 1]));
        co_await StartRoutine(SpineJumpToStep(steps[here]));
    }
    currentRound = autoSteps;
    co_await StartRoutine(ShowStep(steps[autoSteps], steps[autoSteps + 1]));
    StartRoutine(EnableButtons(true, true));
    ShowOptions();
    co_await Wait(0.5f);
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    StartHint();
    SetTouchEnaled(true);
}

void FinalGame11::OnPointerDown(const PointerEvent& event) {
    if (!event.hit || !event.hit->parent() || event.hit->parent()->name != "options") {
        return;
    }
    touchedObject = event.hit;
    CustomExtensions::SetOpacity(SpriteOf(*touchedObject, "pressed"), 1);
    SpriteRenderer& figure = SpriteOf(*touchedObject, "num");
    figure.color = numberPressedColor.WithAlpha(figure.color.a);
    StopHint();
}

void FinalGame11::OnPointerUp(const PointerEvent& /*event*/) {
    if (!touchedObject) {
        return;
    }
    const Ref<Object> button = std::exchange(touchedObject, {});
    CustomExtensions::SetOpacity(SpriteOf(*button, "pressed"), 0);
    SpriteRenderer& figure = SpriteOf(*button, "num");
    figure.color = numberIdleColor.WithAlpha(figure.color.a);
    PlaySound("button");
    if (button->name == std::to_string(currentRound + 1)) {
        SetTouchEnaled(false);
        StartRoutine(OnRightNumberPressed());
        return;
    }
    WrongByCharacter(*spine);
}

Routine FinalGame11::OnRightNumberPressed() {
    StopHint();
    HideOptions();
    co_await StartRoutine(SpineJumpToStep(steps[static_cast<std::size_t>(currentRound)]));
    ++currentRound;
    const auto next = static_cast<std::size_t>(currentRound);
    if (currentRound < allRounds) {
        if (currentRound == allRounds - 1) {
            co_await StartRoutine(FinalStep(steps[next]));
        } else {
            co_await StartRoutine(ShowStep(steps[next], steps[next + 1]));
        }
        SetTouchEnaled(true);
        ShowOptions();
        StartHint();
        co_return;
    }

    StartRoutine(EnableButtons(false, true));
    const float joy = GameHelper::PlayOnce(*spine, "joy");
    GameHelper::AddAnimation(*spine, Skeleton::mainTrack, "leave", false);
    co_await Wait(joy);
    BeginEnding();
    StartRoutine(DropSteps());
    co_await Wait(1.5f);
    OnGameEnded();
}

Routine FinalGame11::DropSteps() {
    const Vec2 below = GetScreenSizeInWorldPoint(0, -1);
    PlaySound("fall");
    for (const Ref<Object>& step : steps) {
        step->MoveBy(below, 1).With(Ease::InSine);
        co_await Wait(0.2f);
    }
}

void FinalGame11::GameHintLogic() {
    if (Object* button = FreeNamed(buttons, std::to_string(currentRound + 1))) {
        HintTap(button->position());
    }
}

void FinalGame11::RaiseStep(Object& step) {
    for (const Ref<Object>& part : GameHelper::GetChildren(step)) {
        if (auto* picture = part->Get<Renderer>()) {
            picture->order += raisedOrder;
        }
    }
}

SpriteRenderer& FinalGame11::SpriteOf(Object& owner, std::string_view name) {
    return owner.Child(name).Require<SpriteRenderer>();
}

}  // namespace tavo
