/*
 * Routes taps in a final game and supplies the shared reactions to them. A tap is dropped, passed
 * to the base for the character, or handed to the game's own `OnAnswerTapped`, which can use the
 * helpers here to find free pieces and answer mistakes. Solved pieces are recognised by their tag,
 * and `gameEnded` closes the route for good.
 */
#include "games/core/final/FinalGame.h"

#include "games/core/helpers/GameHelper.h"
#include "games/core/voice/SpeakerController.h"

namespace tavo {

void FinalGame::OnPointerClick(const PointerEvent& event) {
    if (gameEnded || !event.hit || GameHelper::IsObjectInstalled(*event.hit)) {
        return;
    }
    if (event.hit->name == characterName) {
        DragLesson::OnPointerClick(event);
        return;
    }
    OnAnswerTapped(*event.hit, event.worldPosition());
}

Ref<Skeleton> FinalGame::FindCharacter(std::string_view name) {
    spine = &object().Child(name).Require<Skeleton>();
    GameHelper::SetAnimationToSetup(*spine, "appear");
    spine->color.a = 0;
    ListenToCharacter();
    return spine;
}

// Takes the reference by value, because a coroutine's parameters must outlive its suspension.
Routine FinalGame::ShowCharacter(Ref<Skeleton> character) {
    character->color.a = 1;
    co_await Wait(GameHelper::PlayThenIdle(*character, "appear"));
}

void FinalGame::WrongByCharacter(Skeleton& character) {
    StartHint();
    GameHelper::PlayThenIdle(character, "wrong");
}

std::vector<Ref<Object>> FinalGame::RoundItems(int round) {
    const std::vector<Ref<Object>> rounds = GetChildrenOfTransform(object().Child("items"));
    // Rounds count from 0. The negative test comes first, as the cast would turn -1 into a huge
    // index.
    if (round < 0 || static_cast<std::size_t>(round) >= rounds.size()) {
        Log::Fault("no round {} among the {} sets of \"items\"", round, rounds.size());
        return {};
    }
    return GetChildrenOfTransform(*rounds[static_cast<std::size_t>(round)]);
}

void FinalGame::WrongTap(Object& answer) {
    StartHint();
    GameHelper::ActionWrong(answer);
}

void FinalGame::SayItsNumber(const Object& piece) {
    if (const std::optional<int> number = GameHelper::NumberOf(piece)) {
        SpeakerController::PlayNumber(*number, true, false);
    }
}

// With several pieces of one name, the first unsolved one is returned, so they are served in turn.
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
