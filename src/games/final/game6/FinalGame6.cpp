/*
 * Pots and parts are matched by object name, and activeTouchedButton links the two pointer
 * handlers: a press puts a pot in hand, and a later click on a part compares names with it.
 * StartGame puts pots, picture and paint out of sight, then Introduction brings in the picture and
 * the pots with touch off. A right click marks the pot as installed; the pots still free decide
 * both which one comes to hand next and when FinalAction ends the game.
 */
#include "games/final/game6/FinalGame6.h"

#include <charconv>

#include "engine/input/Collider.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {
namespace {

constexpr const char* pictureName = "layer_pic";
constexpr const char* paletteName = "ColorPallete";
constexpr const char* partGroup = "outline";
/// The child of a part where the hand touches it.
constexpr const char* targetName = "target";
/// The paint of the pot in hand stands over its rim; the others sit in their pots.
constexpr int activeOrder = 50;
constexpr int restingOrder = 30;
/// The picture waits turned on its side, off the screen to the left.
constexpr float hiddenTurn = 90;

// The whole name has to be a number: "4" gives 4, while "4a", an empty name or a number too big
// for int gives nothing, and then SpeakNumberOf stays silent.
std::optional<int> NumberOf(std::string_view name) {
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    return error == std::errc() && end == name.data() + name.size() ? std::optional(number) : std::nullopt;
}

void SpeakNumberOf(const Object& button) {
    if (const std::optional<int> number = NumberOf(button.name)) {
        SpeakerController::PlayNumber(*number, true, false);
    }
}

// A part sits two levels below the picture, inside a group. The parent checks cover objects too
// near the root to have a grandparent.
bool IsPart(const Object& hit) {
    return hit.parent() && hit.parent()->parent() && hit.parent()->parent()->name == pictureName;
}

}  // namespace

void FinalGame6::StartGame() {
    // The list has to be filled first, because HideAllColorPalette and the introduction walk it.
    allColorTransforms = GetChildrenOfTransform(object().Child(paletteName));
    HideAllColorPalette();
    HideOutline(false);
    HideAllOutlineColor();
    StartRoutine(Introduction());
}

Routine FinalGame6::Introduction() {
    SetTouchEnaled(false);
    co_await Wait(1);
    PlaySound("paper_appear");
    ShowOutline();
    co_await StartRoutine(ShowAllColorPallete());
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    StartHint();
    SetTouchEnaled(true);
}

// Pots start 0.25 s apart but grow for 0.5 s, so the last one is still growing when the routine
// ends. The pot named by activeColorId is taken in hand here, so a part can be tapped before a pot
// has been pressed.
Routine FinalGame6::ShowAllColorPallete() {
    for (const Ref<Object>& button : allColorTransforms) {
        if (button->name == activeColorId) {
            SetActiveColor(*button);
        }
        button->ScaleTo(1, 0.5f).With(Ease::OutBack);
        co_await Wait(0.25f);
    }
}

void FinalGame6::HideAllColorPalette() {
    for (const Ref<Object>& button : allColorTransforms) {
        button->SetScale(0);
    }
}

void FinalGame6::SetActiveColor(Object& button) {
    activeTouchedButton = &button;
    for (const Ref<Object>& each : allColorTransforms) {
        each->Child(0).Require<SpriteRenderer>().order = each->name == button.name ? activeOrder : restingOrder;
    }
}

void FinalGame6::SetDefaultColorButton() {
    if (Object* free = FirstFree(allColorTransforms)) {
        SetActiveColor(*free);
    }
}

void FinalGame6::HideColorPallete(Object& button) { button.ScaleTo(0, 0.5f).With(Ease::InBack); }

void FinalGame6::HideAllOutlineColor() {
    for (const Ref<Object>& group : GetChildrenOfTransform(picture())) {
        if (group->name.find(partGroup) != std::string::npos) {
            CustomExtensions::SetOpacity(group->Child(0).Require<SpriteRenderer>(), 0);
        }
    }
}

void FinalGame6::ShowOutline() {
    picture().MoveXTo(0, 1).With(Ease::OutBack);
    picture().RotateTo(0, 1);
}

void FinalGame6::HideOutline(bool withAnimation) {
    const float hiddenX = -GetScreenSizeInWorldPoint(1, 0).x;
    if (withAnimation) {
        picture().MoveXTo(hiddenX, 1).With(Ease::InSine);
        picture().RotateTo(hiddenTurn, 1).With(Ease::InSine);
        return;
    }
    picture().SetX(hiddenX);
    picture().SetRotation(hiddenTurn);
}

void FinalGame6::OnPointerDown(const PointerEvent& event) {
    // A press on a part must leave the pot in hand alone, because the click that follows from the
    // same touch reads it.
    if (IsPart(*event.hit) || GameHelper::IsObjectInstalled(*event.hit)) {
        return;
    }
    activeTouchedButton = event.hit;
    SpeakNumberOf(*event.hit);
    StartHint();
    SetActiveColor(*event.hit);
}

void FinalGame6::OnPointerClick(const PointerEvent& event) {
    Object& part = *event.hit;
    if ((part.parent() && part.parent()->name == paletteName) || GameHelper::IsObjectInstalled(part)) {
        return;
    }
    // A part painted earlier needs no mark of its own: its pot is used up and no longer in hand,
    // so the names differ and the tap just restarts the hint.
    if (!activeTouchedButton || part.name.find(activeTouchedButton->name) == std::string::npos) {
        StartHint();
        return;
    }
    part.Require<SpriteRenderer>().FadeTo(1, 0.5f);
    Object& sparkles = part.parent()->Child("particle");
    sparkles.SetPosition(event.worldPosition());
    sparkles.Require<ParticleEffect>().Play();
    PlaySound("right");
    SpeakNumberOf(*activeTouchedButton);

    // The order matters: the pot is marked as used before SetDefaultColorButton looks for a free
    // one, or the same pot would be picked again. The number is said and the pot shrunk before
    // that too, since activeTouchedButton then moves on.
    GameHelper::InstallObject(*activeTouchedButton);
    HideColorPallete(*activeTouchedButton);
    SetDefaultColorButton();
    if (FirstFree(allColorTransforms)) {
        StartHint();
        return;
    }
    StopHint();
    SetTouchEnaled(false);
    StartRoutine(FinalAction());
}

Routine FinalGame6::FinalAction() {
    co_await Wait(0.5f);
    SpeakerController::PlayCompliment();
    co_await Wait(0.5f);
    HideOutline(true);
    // Covers the one-second slide out, so the game ends with the picture gone.
    co_await Wait(1);
    OnGameEnded();
}

void FinalGame6::GameHintLogic() {
    if (!activeTouchedButton) {
        return;
    }
    for (const Ref<Collider>& collider : picture().GetAllInTree<Collider>()) {
        if (collider->object().name == activeTouchedButton->name) {
            HintTap(collider->object().Child(targetName).position());
            return;
        }
    }
}

}  // namespace tavo
