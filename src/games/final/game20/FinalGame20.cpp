/*
 * Runs a game of painting nails one by one in colours the child picks. StartGame collects the
 * blobs, the body parts, their nails and the numbers, puts blobs and parts out of sight, and
 * leaves it to Introduction to bring them in and allow touch. A tap on a blob changes the active
 * colour; a tap on the part whose turn it is paints its next nail, and another part only shakes.
 * currentRound is at once the count and the index into nails and numbers, so the order of children
 * in the scene is the order of play.
 */
#include "games/final/game20/FinalGame20.h"

#include "engine/input/Collider.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"
#include "shell/utils/GameObjectExtension.h"

namespace tavo {
namespace {

constexpr float slideShare = 0.5f;  // of the screen's height
constexpr float slideTime = 0.5f;
constexpr float spinTime = 1;
constexpr float blobInterval = 0.2f;
constexpr float shake = 0.02f;  // of the screen's width

}  // namespace

void FinalGame20::Describe(Fields& fields) {
    DragLesson::Describe(fields);
    fields("particle", particle);
}

void FinalGame20::StartGame() {
    // No tap reaches the hands before the introduction lets it.
    SetTouchEnaled(false);
    colorsTransform = GetChildrenOfTransform(object().Child("colors"));
    items = GetChildrenOfTransform(object().Child("items"));
    allNumbers = GetChildrenOfTransform(object().Child("nums"));
    // The nails are listed part by part, and OnAnswerTapped finds the part of a nail as
    // currentRound / nailsEach. The two agree only if each part has exactly nailsEach nails.
    for (const Ref<Object>& part : items) {
        for (const Ref<Object>& nail : GetChildrenOfTransform(*part)) {
            nails.push_back(nail);
        }
    }
    // With both flags false, neither routine waits before its changes are done. Their closing 0.6
    // s is shorter than the second that Introduction waits first.
    StartRoutine(EnableColors(false, false));
    StartRoutine(EnableBodyPart(false, false));
    StartRoutine(Introduction());
}

// Only hiding without animation is immediate; showing fades the blobs in whatever withAnimation
// says, each starting 0.2 s after the one before.
Routine FinalGame20::EnableColors(bool enable, bool withAnimation) {
    for (const Ref<Object>& blob : colorsTransform) {
        SpriteRenderer& picture = blob->Require<SpriteRenderer>();
        SpriteRenderer& marker = blob->Child(0).Require<SpriteRenderer>();
        if (!enable && !withAnimation) {
            GameObjectExtension::SetOpacity(*blob, 0, true);
            continue;
        }
        blob->RotateBy(180, spinTime);
        picture.FadeTo(enable ? 1 : 0, 0.5f);
        // On showing, the markers are left dark, since SelectColor lights the one that belongs to
        // the chosen blob.
        if (!enable) {
            marker.FadeTo(0, 0.5f);
        }
        co_await Wait(blobInterval);
    }
    co_await Wait(0.6f);
}

// Hiding sends parts 0 and 1 down and parts 2 and 3 up by half the screen's height, and showing
// reverses exactly that. The moves are relative, so hiding and showing must alternate, or the
// parts end up away from their places.
Routine FinalGame20::EnableBodyPart(bool enable, bool withAnimation) {
    const Vec2 up = GetScreenSizeInWorldPoint(0, slideShare);
    const auto slide = [&](std::size_t from, std::size_t to, Vec2 by) {
        for (std::size_t k = from; k < to && k < items.size(); ++k) {
            if (withAnimation || enable) {
                items[k]->MoveBy(by, slideTime);
            } else {
                items[k]->SetPosition(items[k]->position() + by);
            }
        }
    };
    if (enable) {
        PlaySound("hand_appear");
        slide(0, 2, up);
        co_await Wait(0.4f);
        PlaySound("hand_appear");
        slide(2, 4, -up);
    } else {
        slide(0, 2, -up);
        if (withAnimation) {
            co_await Wait(0.4f);
        }
        slide(2, 4, up);
    }
    co_await Wait(0.6f);
}

Routine FinalGame20::Introduction() {
    co_await Wait(1);
    co_await StartRoutine(EnableBodyPart(true, true));
    co_await StartRoutine(EnableColors(true, false));
    StartRoutine(ShowNumber(currentRound));
    // Picks a colour before touch is allowed, so the first nail already has one. There must be at
    // least one blob.
    SelectColor(*colorsTransform.front());
    co_await Wait(0.5f);
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    SetTouchEnaled(true);
    StartHint();
}

// Shows the number at index roundId and fades out the one before it: after three nails, index 3
// comes in and index 2 goes. The highest index asked for is allRounds - 1, and at() throws if the
// scene has fewer numbers.
Routine FinalGame20::ShowNumber(int roundId) {
    if (roundId >= 1) {
        SpriteRenderer& previous = allNumbers.at(static_cast<std::size_t>(roundId - 1))->Require<SpriteRenderer>();
        // With quick taps the previous number may still be fading in, which would work against the
        // fade to 0.
        previous.KillTweens();
        previous.FadeTo(0, 0.2f);
    }
    Object& next = *allNumbers.at(static_cast<std::size_t>(roundId));
    SpriteRenderer& picture = next.Require<SpriteRenderer>();
    next.KillTweens();
    picture.KillTweens();
    next.ScaleTo(1, 1.0f / 3).With(Ease::OutBack);
    picture.FadeTo(1, 0.5f);
    co_await Wait(2.0f / 3);
}

void FinalGame20::SelectColor(Object& blob) {
    PlaySound("color_select");
    activeColorTr = &blob;
    for (const Ref<Object>& each : colorsTransform) {
        SpriteRenderer& marker = each->Child(0).Require<SpriteRenderer>();
        marker.KillTweens();
        // Blobs are told apart by name, so two with the same name would both be marked.
        marker.FadeTo(each->name == blob.name ? 1 : 0, 0.1f);
    }
}

/// The colour that the middle of the blob's own picture is painted in.
Color FinalGame20::GetActiveColor() const {
    // Falls back to white when no blob is chosen or its picture has no sprite.
    const SpriteRenderer* picture = activeColorTr ? activeColorTr->Get<SpriteRenderer>() : nullptr;
    return picture && picture->sprite ? picture->sprite->centreColor : Color::White();
}

void FinalGame20::OnAnswerTapped(Object& hit, Vec2 /*point*/) {
    const Object* parent = hit.parent();
    if (!parent) {
        return;
    }
    if (parent->name == "colors") {
        SelectColor(hit);
        StartHint();
    } else if (parent->name == "items") {
        // Integer division keeps the same part for nailsEach rounds in a row before moving to the
        // next. The bound is tested first, because at() would throw past the last part.
        if (currentRound < allRounds &&
            hit.name == items.at(static_cast<std::size_t>(currentRound / nailsEach))->name) {
            ColorNail();
        } else {
            StartHint();
            WrongAction(hit);
        }
    }
}

void FinalGame20::ColorNail() {
    // The nail is taken before the count goes up: the first tap paints index 0 and the voice says
    // 1.
    Object& nail = *nails.at(static_cast<std::size_t>(currentRound));
    ++currentRound;
    SpeakerController::PlayNumber(currentRound, false, false);
    PlaySound("right");
    const Color paint = GetActiveColor();
    nail.Require<SpriteRenderer>().color = paint;
    Object& burst = particle.Instantiate(&nail);
    burst.SetPosition(nail.position());
    ParticleEffect& effect = burst.Require<ParticleEffect>();
    // Set before Play, so the burst has the nail's colour from its first particle.
    effect.startColor = paint;
    effect.Play();
    if (currentRound < allRounds) {
        StartRoutine(ShowNumber(currentRound));
        return;
    }
    gameEnded = true;
    SetTouchEnaled(false);
    StartRoutine(FinalAnimation());
}

// The steps of +1, -2 and +1 add up to 0, so the part ends where it began after 0.4 s. The
// collider is off for that time, because a second tap would kill the tweens midway and leave the
// part displaced.
void FinalGame20::WrongAction(Object& bodyPart) {
    bodyPart.KillTweens();
    Collider& collider = bodyPart.Require<Collider>();
    collider.SetEnabled(false);
    const Vec2 step = GetScreenSizeInWorldPoint(shake, 0);
    bodyPart.MoveBy(step, 0.1f);
    bodyPart.MoveBy(step * -2.0f, 0.2f).With(Ease::InOutSine).After(0.1f);
    bodyPart.MoveBy(step, 0.1f).With(Ease::InSine).After(0.3f).OnComplete(collider, [&collider] {
        collider.SetEnabled(true);
    });
}

Routine FinalGame20::FinalAnimation() {
    co_await Wait(1);
    SpeakerController::PlayCompliment();
    co_await Wait(0.5f);
    StartRoutine(EnableColors(false, true));
    co_await Wait(0.5f);
    // ShowNumber removes a number only when the next one comes, so the last has to be taken away
    // here.
    Object& last = *allNumbers.back();
    last.ScaleTo(0, 0.3f).With(Ease::InBack);
    last.Require<SpriteRenderer>().FadeTo(0, 0.3f);
    StartRoutine(EnableBodyPart(false, true));
    co_await Wait(0.5f);
    OnGameEnded();
}

// Points at the nail that ColorNail will paint next, though the tap itself is judged by the body
// part it hits.
void FinalGame20::GameHintLogic() {
    if (currentRound < static_cast<int>(nails.size())) {
        HintTap(nails[static_cast<std::size_t>(currentRound)]->position());
    }
}

}  // namespace tavo
