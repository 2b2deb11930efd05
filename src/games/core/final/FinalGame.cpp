#include "games/core/final/FinalGame.h"

#include "engine/input/Collider.h"
#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"
#include "shell/sound/SoundsPlayerCustom.h"

namespace tavo {

void FinalGame::Describe(Fields& fields) { fields("sounds", sounds); }

void FinalGame::OnPointerClick(const PointerEvent& event) {
    if (gameEnded || !event.hit || GameHelper::IsObjectInstalled(*event.hit)) {
        return;
    }
    if (spine && event.hit.get() == &spine->object()) {
        StartRoutine(TapCharacter(spine));
        return;
    }
    OnAnswerTapped(*event.hit, event.worldPosition());
}

Routine FinalGame::TapCharacter(Ref<Skeleton> character) { co_await StartRoutine(GameHelper::Tap(character)); }

Ref<Skeleton> FinalGame::FindCharacter(std::string_view name) {
    Skeleton& character = object().Child(name).Require<Skeleton>();
    GameHelper::SetAnimationToSetup(character, "appear");
    character.color.a = 0;
    character.onEvent.Subscribe(*this, [this](const AnimationEvent& event) {
        if (event.name == "sound") {
            PlaySound(event.text);
        }
    });
    return &character;
}

Routine FinalGame::ShowCharacter(Ref<Skeleton> character) {
    character->color.a = 1;
    co_await Wait(GameHelper::PlayThenIdle(*character, "appear"));
}

void FinalGame::WrongByCharacter(Skeleton& character) {
    StartHint();
    GameHelper::PlayThenIdle(character, "wrong");
}

void FinalGame::PlaySound(std::string_view name) const { PlayEffect(PlayFromList(name, sounds)); }

void FinalGame::PlayEffect(const Clip& clip) const {
    if (clip && audioController) {
        SoundsPlayerCustom::PlaySoundAlternate(*audioController, clip, true, 1, false);
    }
}

Object* FinalGame::FirstFree(const std::vector<Ref<Object>>& objects) {
    const auto free = std::ranges::find_if(
        objects, [](const Ref<Object>& object) { return object && !GameHelper::IsObjectInstalled(*object); });
    return free == objects.end() ? nullptr : free->get();
}

Object* FinalGame::FreeNamed(const std::vector<Ref<Object>>& objects, std::string_view name) {
    const auto named = std::ranges::find_if(objects, [name](const Ref<Object>& object) {
        return object && object->name == name && !GameHelper::IsObjectInstalled(*object);
    });
    return named == objects.end() ? nullptr : named->get();
}

void FinalGame::BeginEnding() {
    gameEnded = true;
    StopHint();
    SetTouchEnaled(false);
    SpeakerController::PlayCompliment();
}

}  // namespace tavo
