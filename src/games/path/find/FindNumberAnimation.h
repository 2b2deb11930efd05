#pragma once

#include <map>

#include "engine/scene/Object.h"

namespace tavo {

/// The picture of the find-the-numbers game, which flies in from beyond the screen's edges and sinks away at the end.
/// It lives on the picture's object, and moves the parts below it by their names.
class FindNumberAnimation : public Component {
public:
    /// Where each part rests, recorded before the parts are sent away.
    std::map<std::string, Vec2, std::less<>> objByPos;
    std::vector<Vec2> bubblePositions;

    /// The house of 1: the parts wait beyond the edges that they come in from.
    void SetupOne();
    /// The undersea castle of 2.
    void SetupTwo();
    Routine AppearOneAnimation();
    Routine AppearTwoAnimation();
    void HideAnimation();

private:
    void RecordPlaces();
    Object& Part(std::string_view name) const;
    /// Sends a part back to where it rests, and gives the tween.
    Tween MoveHome(Object& part, float duration) const;
    /// The time to cover the way from where the part waits to where it rests.
    float TimeHome(const Object& part, float speed) const;

    static Vec2 GetScreenInWorldPoint(float x, float y);
    /// A speed of 1 crosses half the screen's height in a second.
    static float GetAnimationBetweenObjects(Vec2 pos1, Vec2 pos2, float speed);
};

}  // namespace tavo
