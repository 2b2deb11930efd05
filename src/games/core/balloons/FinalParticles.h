#pragma once

#include <deque>

#include "engine/input/PointerEvent.h"
#include "engine/scene/Template.h"

namespace tavo {

/// The balloons that end every final game, made by the game base: 25 of them show the digits of the number, rise
/// from below the screen while they swing, and pop when tapped; each one that pops or leaves the top comes back
/// from below, until the scene changes.
class FinalParticles : public Component, public PointerDownHandler {
public:
    static constexpr int balloonCount = 25;
    static constexpr int colorCount = 5;
    static constexpr const char* balloonPrefix = "bbb";

    /// The spray that each balloon carries and lets go when it pops.
    Template particleGO;
    /// The pops, one of them at random.
    std::vector<Clip> sounds;

    int currentNumber = 0;
    std::vector<Ref<Object>> activePrefabs;
    std::deque<Ref<Object>> balloons;
    std::vector<int> activeBalloonIds;
    /// The spray of the balloon of each colour, in the order of the sprites' colours.
    std::vector<Color> colors;
    float timer = 0;

    /// The decimal digits, most significant first; none for 0 or less.
    static std::vector<int> GetIntArray(int num);

    void OnPointerDown(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Routine CreateBalloons();
    void AnimateBallon(Object& balloon);
    void RotateItem(Object& item, float rotation, float rotateTime);
    Routine OnTapBalloon(Ref<Object> touchedObj);
};

}  // namespace tavo
