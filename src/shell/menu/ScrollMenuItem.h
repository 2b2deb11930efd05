#pragma once

#include <array>

#include "engine/resources/Clip.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace tavo {

/// One item of the menu's train: the locomotive, with the mascot driving, or one of the twenty wagons, each with its
/// number, its colour and its animal. It bobs, turns its wheels as the train scrolls, answers a tap, and has the
/// moves with which the menu sends the train off to a game and brings it back. The menu owns the items.
class ScrollMenuItem : public Component {
public:
    static constexpr std::string_view trainTag = "train";
    /// The carriage colours, of which a wagon takes the one at its number's remainder after six.
    static constexpr std::array<std::string_view, 6> carriageColor{"blue", "green", "lime", "purpule", "red", "violet"};

    /// The animal of a wagon, with where it stands in the carriage and how large, in the carriage's units. Every wagon
    /// lists all twenty and shows one, so only that one's rig is loaded.
    struct Passenger {
        std::string rig;
        Vec2 at;
        float scale = 1;
    };

    /// 0 for the locomotive.
    int number = 0;
    Clip onTapSound;

    /// Makes this wagon the one of `wagonNumber`, 1 to 20.
    void Setup(int wagonNumber);
    /// Loads the tap sound, which the tag chooses.
    void Start();
    /// The locomotive's flag, chimney and driver come alive, and the chimney smokes.
    void AnimateTrainIdle();

    Routine SetUpDownAnimation(float withDelay);
    // The menu's moves, each given whether to animate: down and up, to the right and back, to the left and back.
    Routine AnimationDown(bool withAnimation);
    Routine AnimationUp(bool withAnimation);
    Routine AnimationToRight(bool withAnimation);
    Routine AnimationFromRight(bool withAnimation);
    Routine AnimationToLeft(bool withAnimation);
    Routine AnimationFromLeft(bool withAnimation);
    /// Ends when the driver's tap has played.
    Routine AnimationTrainTap();
    void OnClickCarrige();

    void Describe(Fields& fields) override;

protected:
    void OnFirstFrame() override { Start(); }
    void OnFrame() override;

private:
    Routine SmokePuff();
    /// Moves the part of the item that moves, by a share of the screen's height across or up.
    void Shift(Vec2 heights) const;
    Tween Glide(Vec2 heights, float seconds, Ease curve) const;
    static void Fold(const Ref<Object>& part, float degrees, bool withAnimation);

    std::vector<Sprite> _numbers;
    std::vector<Passenger> _sceletonItem;
    Ref<Object> mainTransform;
    Ref<Skeleton> spine;
    Ref<Skeleton> _pipe;
    Ref<Skeleton> _tavo;
    Ref<Skeleton> _flag;
    Ref<Image> _trail;
    Ref<Image> _wheel_1;
    Ref<Image> _wheel_2;
    Ref<Image> _wheel_3;
    Ref<Image> _number;
    /// The couplings, which fold down while the item is away.
    Ref<Object> _left;
    Ref<Object> _right;
    std::vector<Ref<Image>> _clouds;
    Ref<UiRect> _prentTransform;
    int _idClouds = 0;
};

void Decode(const FieldValue& value, ScrollMenuItem::Passenger& field);

}  // namespace tavo
