/*
 * Runs a lesson in which piano keys are pressed in counting order, with currentRoundKey as the
 * number now wanted. Presses and slides both end in KeyPressed, which sounds and lights the key
 * and, if it is the wanted one, starts OnRightKeyPressed. That routine sends up the note, speaks
 * the count and moves currentRoundKey on, which the display and the hint both read. Past lastKey
 * it sets gameEnded, which shuts out presses and slides, and FinalAction replays the keys through
 * the same KeyPressed.
 */
#include "games/final/game10/FinalGame10.h"

#include "engine/core/Random.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"
#include "shell/sound/AudioManager.h"
#include "shell/sound/SoundsPlayerCustom.h"
#include "shell/utils/GameObjectExtension.h"

namespace tavo {
namespace {

constexpr float riseTime = 1;
constexpr float displayScale = 0.5f;
constexpr float numberShrinkTime = 0.2f;
constexpr float noteGrowTime = 0.2f;
constexpr float noteRiseTime = 1;
constexpr float noteRiseHeight = 0.8f;  // of the screen's height, from its bottom
constexpr float noteTilt = 15;          // degrees
constexpr float noteRockTime = 0.5f;
constexpr float countDelay = 0.5f;
constexpr float nextKeyDelay = 0.2f;
constexpr float finaleStep = 0.5f;
constexpr const char* highlight = "key";

}  // namespace

void LomiraInfoNumber10::PlayTune() const {
    if (tuneSound && AudioManager::audioController) {
        SoundsPlayerCustom::PlaySoundAlternate(*AudioManager::audioController, tuneSound, true, 1, false);
    }
}

void FinalGame10::Describe(Fields& fields) {
    Lesson::Describe(fields);
    fields("colors", colors);
    fields("particleGO", particleGO);
}

void FinalGame10::StartGame() {
    piano = &object().Child("piano");
    keys = GetChildrenOfTransform(piano->Child("keys"));
    lomira = GetChildrenOfTransform(piano->Child("lomira"));
    display = &piano->Child("display");
    StartRoutine(Introduction());
}

Routine FinalGame10::Introduction() {
    SetTouchEnaled(false);
    // The waits below add up to 1.5 s against a rise of 1 s, so the piano is at rest before touch
    // is enabled.
    piano->MoveYTo(0, riseTime);
    co_await Wait(0.5f);
    PlaySound("appear");
    co_await Wait(1);
    ShowNextNumberOnDisplay();
    SpeakerController::PlayTask(currentNumber(), currentLevelId());
    StartHint();
    SetTouchEnaled(true);
}

// Display figures are found by their number as a name. Round 1 has nothing to fade out; after the
// last key the counter is 11, so the 10 fades and no figure follows it.
void FinalGame10::ShowNextNumberOnDisplay() {
    if (currentRoundKey > 1) {
        if (Object* previous = display->Find(std::to_string(currentRoundKey - 1))) {
            previous->ScaleTo(displayScale, 0.5f).With(Ease::OutSine);
            previous->Require<SpriteRenderer>().FadeTo(0, 0.3f);
        }
    }
    if (Object* next = display->Find(std::to_string(currentRoundKey))) {
        next->ScaleTo(displayScale, 0.5f).With(Ease::OutBack);
    }
}

Object* FinalGame10::KeyNamed(std::string_view name) const {
    const auto key = std::ranges::find_if(keys, [name](const Ref<Object>& each) { return each && each->name == name; });
    return key == keys.end() ? nullptr : key->get();
}

void FinalGame10::OnPointerDown(const PointerEvent& event) {
    if (event.hit && !gameEnded) {
        // Remembered so that a drag still on this key does not press it again.
        activeKeyPressed = event.hit;
        KeyPressed(*event.hit);
    }
}

/// A slide presses each key that the finger enters; moving within a key, or over the gaps, presses nothing.
void FinalGame10::OnDrag(const PointerEvent& event) {
    if (event.hit && !gameEnded && (!activeKeyPressed || event.hit->name != activeKeyPressed->name)) {
        activeKeyPressed = event.hit;
        KeyPressed(*event.hit);
    }
}

void FinalGame10::OnPointerUp(const PointerEvent& /*event*/) {
    KeyRelease();
    StartHint();
}

// Shared by touch and the finale. In the finale currentRoundKey is already 11, so keys 1 to 10
// sound and light up without starting another round.
void FinalGame10::KeyPressed(Object& key) {
    StopHint();
    const auto* tune = key.Get<LomiraInfoNumber10>();
    if (!tune) {
        return;
    }
    tune->PlayTune();
    // One pass lights the pressed key and darkens the rest, so the light follows a slide.
    for (const Ref<Object>& each : keys) {
        GameObjectExtension::SetOpacity(each->Child(highlight), each->name == key.name ? 1 : 0, false);
    }
    // The counter moves on 0.7 s after a right press (0.5 + 0.2). Until then the installed mark
    // keeps a repeated press of the same key from counting twice.
    if (key.name == std::to_string(currentRoundKey) && !GameHelper::IsObjectInstalled(key)) {
        StartRoutine(OnRightKeyPressed(&key));
    }
}

void FinalGame10::KeyRelease() {
    for (const Ref<Object>& each : keys) {
        GameObjectExtension::SetOpacity(each->Child(highlight), 0, false);
    }
}

Routine FinalGame10::OnRightKeyPressed(Ref<Object> key) {
    // Must come before the first wait, since KeyPressed checks this mark.
    GameHelper::InstallObject(*key);
    StopHint();
    Object& number = key->Child("num");
    number.ScaleTo(0, numberShrinkTime).With(Ease::InBack);

    Object& note =
        lomira[static_cast<std::size_t>(Random::Range(0, static_cast<int>(lomira.size())))]->Clone(piano.get());
    note.SetActive(true);
    note.SetPosition(number.position());
    note.SetScale(0);
    Object& burst = particleGO.Instantiate(piano.get());
    // Parked a full screen width to the left until the note reaches its height.
    burst.SetPosition(GetScreenPosInWorldPoint(-1, 0));
    // Key 1 takes colors[0], so ten colours are needed; at() throws if there are fewer. The colour
    // is copied now because the counter advances before the note's 1 s rise is over.
    const Color color = colors.at(static_cast<std::size_t>(currentRoundKey - 1)).WithAlpha(1);
    note.Require<SpriteRenderer>().color = color;
    note.ScaleTo(1, noteGrowTime).With(Ease::Linear);
    note.MoveYTo(GetScreenPosInWorldPoint(0, noteRiseHeight).y, noteRiseTime)
        .With(Ease::Linear)
        .OnComplete(note, [&note, burst = Ref<Object>(&burst), color] {
            if (burst) {
                ParticleEffect& effect = burst->Require<ParticleEffect>();
                effect.startColor = color;
                burst->SetPosition(note.position());
                effect.Play();
            }
            note.SetActive(false);
        });
    RotateTune(note);

    co_await Wait(countDelay);
    if (const auto count = GameHelper::NumberOf(*key)) {
        SpeakerController::PlayNumber(*count, true, false);
    }
    co_await Wait(nextKeyDelay);
    // Advance first: the display, the end check and the hint all work from the new value.
    ++currentRoundKey;
    ShowNextNumberOnDisplay();
    if (currentRoundKey > lastKey) {
        gameEnded = true;
        StartRoutine(FinalAction());
    } else {
        StartHint();
    }
}

/// Rocks for as long as the note is there.
void FinalGame10::RotateTune(Object& note) {
    note.RotateTo(noteTilt, noteRockTime).With(Ease::InOutSine).OnComplete(note, [&note] {
        note.RotateTo(-noteTilt, noteRockTime).With(Ease::InOutSine).OnComplete(note, [&note] { RotateTune(note); });
    });
}

Routine FinalGame10::FinalAction() {
    co_await Wait(1);
    for (int k = 1; k <= lastKey; ++k) {
        if (Object* key = KeyNamed(std::to_string(k))) {
            KeyPressed(*key);
        }
        // Waits even if a key is not found, so the beat stays even: ten steps of 0.5 s take 5 s.
        co_await Wait(finaleStep);
    }
    // The last key would otherwise stay lit, as no further press darkens it.
    KeyRelease();
    co_await Wait(0.5f);
    SpeakerController::PlayCompliment();
    piano->MoveYTo(GetScreenPosInWorldPoint(0, -1).y, 1).With(Ease::InSine);
    co_await Wait(1);
    OnGameEnded();
}

void FinalGame10::GameHintLogic() {
    Object* key = KeyNamed(std::to_string(currentRoundKey));
    // Between a right press and the counter's advance the wanted key is already installed, so no
    // hint points at it.
    if (key && !GameHelper::IsObjectInstalled(*key)) {
        HintTap(key->position());
    }
}

}  // namespace tavo
