#pragma once

#include "engine/input/PointerEvent.h"
#include "games/core/lesson/Lesson.h"

namespace tavo {

/// The lesson of 13: the river rises into view with a crocodile lying in it. Little birds fly in one at a time, and
/// each bird that the child taps hops onto the crocodile's back while its number floats up and the voice counts it.
/// After the thirteenth the crocodile swims to the birdhouse, the birds fly home and the river sinks away.
class Number13Acquaintance : public Lesson, public PointerClickHandler {
public:
    void StartGame() override;
    void GameHintLogic() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void EnableGame(bool enable, bool withAnimation);
    void ShowNextSpine();
    Routine Introduction();
    Routine OnTapSpine(Ref<Object> character);
    Routine ShowNumber(Ref<Object> slot, int id);

    /// The bird that came last: the one to tap next.
    Ref<Object> activeObject;
    /// The bird that every other is copied from, parked out of sight.
    Ref<Object> prefab;
    Vec2 spineInitPos;
    /// The riders, in the order in which they were tapped.
    std::vector<Ref<Object>> allObjects;
    Ref<Object> croco;
    std::vector<Ref<Object>> numbers;
    std::vector<Ref<Object>> slots;
    int currentRound = 0;
    int allRounds = 13;
};

}  // namespace tavo
