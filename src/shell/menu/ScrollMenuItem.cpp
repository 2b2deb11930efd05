/*
 * Dresses one item of the menu's train and plays its motion. Setup gives a wagon its animal,
 * colour, number and sound from a single number, while AnimateTrainIdle brings the locomotive to
 * life. OnFrame ties the wheels to the scroll position of the parent strip. The bobbing and the
 * moves away and back are routines that shift one shared object by relative steps, so they can
 * overlap, and a move back has to follow its matching move away to end where the item began.
 */
#include "shell/menu/ScrollMenuItem.h"

#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "shell/sound/AudioManager.h"
#include "shell/sound/SoundsPlayerCustom.h"
#include "shell/utils/ScreenUtils.h"

namespace tavo {
namespace {

constexpr const char* trainSound = "sounds/main-menu/tavo";
// The wagon's tag completes this path, and a colour's name completes the two below: mm_7,
// mm_carriage_green.
constexpr const char* wagonSound = "sounds/main-menu/mm_";
constexpr const char* carriageSprite = "sprites/menu/mm_carriage_";
constexpr const char* wheelSprite = "sprites/menu/mm_carriage_wheel_";

/// The animal's own pose on the track of the main animations, and what it carries on the next.
constexpr int itemTrack = Skeleton::mainTrack + 1;

/// Degrees that the wheels turn for each unit that the train scrolls, clockwise as it goes right.
constexpr float wheelTurn = -0.35f;
/// In screen heights, and seconds each way.
constexpr float bobHeight = 0.005f;
constexpr float bobSeconds = 0.75f;

constexpr float awaySeconds = 1.5f;
constexpr float foldSeconds = 0.5f;
constexpr float foldedDegrees = 90;

/// A puff rises this far, in screen heights, drifting back a little as the train would leave it behind.
constexpr Vec2 puffDriftMin{0.05f, 0.3f};
constexpr Vec2 puffDriftMax{0.1f, 0.35f};
constexpr float puffSeconds = 1.5f;
constexpr float puffStartScale = 0.5f;
// Not seen at this size, since the puff is fully faded by then and SmokePuff sets the start scale
// again before showing it.
constexpr float puffRestScale = 0.8f;

}  // namespace

// A name that is left out keeps the field's value, so a new passenger without "scale" stays at 1.
// An unknown name throws, so a misspelling is not passed over.
void Decode(const FieldValue& value, ScrollMenuItem::Passenger& field) {
    for (const auto& [name, member] : value.Members()) {
        if (name == "rig") {
            field.rig = member.AsText();
        } else if (name == "at") {
            Decode(member, field.at);
        } else if (name == "scale") {
            Decode(member, field.scale);
        } else {
            throw std::runtime_error(fmt::format("a passenger has no \"{}\"", name));
        }
    }
}

void ScrollMenuItem::Describe(Fields& fields) {
    fields("_numbers", _numbers);
    fields("_sceletonItem", _sceletonItem);
    fields("mainTransform", mainTransform);
    fields("spine", spine);
    fields("_pipe", _pipe);
    fields("_tavo", _tavo);
    fields("_flag", _flag);
    fields("_trail", _trail);
    fields("_wheel_1", _wheel_1);
    fields("_wheel_2", _wheel_2);
    fields("_wheel_3", _wheel_3);
    fields("_number", _number);
    fields("_left", _left);
    fields("_right", _right);
    fields("_clouds", _clouds);
}

void ScrollMenuItem::Setup(int wagonNumber) {
    number = wagonNumber;
    // The tag must be set before Start, which builds the sound's path from it.
    object().tag = std::to_string(number);
    Start();

    if (number < 1 || number > std::ssize(_sceletonItem) || number > std::ssize(_numbers)) {
        Log::Fault("no wagon {}", number);
        return;
    }
    const Passenger& passenger = _sceletonItem[static_cast<std::size_t>(number - 1)];
    spine->SetRig(LoadRig(passenger.rig));
    spine->object().SetLocalPosition(passenger.at);
    spine->object().SetScale(passenger.scale);

    // The lists above and below are indexed by number - 1, but the colours by the number itself:
    // wagon 1 is green, wagon 6 blue and wagon 20 lime.
    const std::string colour{carriageColor[static_cast<std::size_t>(number) % carriageColor.size()]};
    _trail->sprite = LoadSprite(carriageSprite + colour);
    _wheel_1->sprite = _wheel_2->sprite = LoadSprite(wheelSprite + colour);
    _number->sprite = _numbers[static_cast<std::size_t>(number - 1)];
    _number->SetNativeSize();

    spine->SetAnimation(Skeleton::mainTrack, "idle", true);
    // Asked only after SetRig, as the answer depends on the rig. On a track of its own, this loop
    // goes on while a tap replaces the animal's idle on the main track.
    if (spine->HasAnimation("item_idle")) {
        spine->SetAnimation(itemTrack, "item_idle", true);
    }
}

void ScrollMenuItem::Start() {
    onTapSound = LoadClip(object().tag == trainTag ? std::string(trainSound) : wagonSound + object().tag);
}

void ScrollMenuItem::AnimateTrainIdle() {
    _flag->SetAnimation(Skeleton::mainTrack, "idle", true);
    // Subscribed before the animation starts, so that its first "smoke" event is not missed. Only
    // the event's name is checked, so an event of that name in the tap animation makes a puff too.
    _pipe->onEvent.Subscribe(*this, [this](const AnimationEvent& event) {
        if (event.name == "smoke") {
            StartRoutine(SmokePuff());
        }
    });
    _pipe->SetAnimation(Skeleton::mainTrack, "idle", true);
    _tavo->SetAnimation(Skeleton::mainTrack, "idle", true);
}

Routine ScrollMenuItem::SmokePuff() {
    // The clouds take turns, starting with the second: three of them go 1, 2, 0, 1. There must be
    // at least one, because the remainder is taken by their count.
    _idClouds = (_idClouds + 1) % static_cast<int>(_clouds.size());
    const Ref<Image> puff = _clouds[static_cast<std::size_t>(_idClouds)];
    puff->object().SetSiblingIndex(0);
    puff->object().SetScale(puffStartScale);
    puff->color.a = 1;

    // The drift is in local units, so the screen's pixels are divided by the pixels in one unit:
    // 1080 pixels at 2 per unit make 540, and a rise of 0.3 is then 162 units.
    const float screenHeight = ScreenUtils::ScreenHeightInPixels() / Canvas::PixelsPerUnitAt(object());
    const Vec2 drift{Random::Range(puffDriftMin.x, puffDriftMax.x), Random::Range(puffDriftMin.y, puffDriftMax.y)};
    puff->object().MoveLocalBy(drift * screenHeight, puffSeconds).With(Ease::InOutSine);
    puff->object().ScaleTo(1, puffSeconds);
    // Faded out, it waits in the chimney's mouth for its next turn.
    puff->FadeTo(0, puffSeconds).With(Ease::OutSine).OnComplete(*this, [puff] {
        puff->object().SetLocalPosition({});
        puff->object().SetScale(puffRestScale);
    });
    co_await Wait(puffSeconds + 0.1f);
}

Routine ScrollMenuItem::SetUpDownAnimation(float withDelay) {
    co_await Wait(withDelay);
    for (;;) {
        // Equal steps up and down cancel out, so each round of 1.5 seconds ends where it began.
        // The loop has no end of its own.
        co_await Glide({0, bobHeight}, bobSeconds, Ease::InOutSine);
        co_await Glide({0, -bobHeight}, bobSeconds, Ease::InOutSine);
    }
}

void ScrollMenuItem::OnFrame() {
    // Looked up once and kept; until the parent has a UiRect, each frame tries again and the
    // wheels stay still.
    if (!_prentTransform) {
        _prentTransform = object().parent()->Get<UiRect>();
    }
    if (!_prentTransform) {
        return;
    }
    // Worked out from the position instead of added up frame by frame, so the wheels return to the
    // same angle when the strip returns: at x = 100 they stand at -35 degrees.
    const float turn = wheelTurn * _prentTransform->anchoredPosition().x;
    for (const Ref<Image>& wheel : {_wheel_1, _wheel_2, _wheel_3}) {
        if (wheel) {
            wheel->object().SetLocalRotation(turn);
        }
    }
}

void ScrollMenuItem::OnClickCarrige() {
    SoundsPlayerCustom::PlaySound(AudioManager::controller(), onTapSound);
    spine->SetAnimation(Skeleton::mainTrack, "tap", false);
    spine->AddAnimation(Skeleton::mainTrack, "idle", true);
}

Routine ScrollMenuItem::AnimationTrainTap() {
    _pipe->SetAnimation(Skeleton::mainTrack, "tap", false);
    _pipe->AddAnimation(Skeleton::mainTrack, "idle", true);
    SoundsPlayerCustom::PlaySound(AudioManager::controller(), onTapSound);
    _tavo->SetAnimation(Skeleton::mainTrack, "tap", false);
    _tavo->AddAnimation(Skeleton::mainTrack, "idle", true);
    // Only the driver's tap is timed; the chimney's may be shorter or longer.
    co_await Wait(_tavo->Duration("tap"));
}

void ScrollMenuItem::Shift(Vec2 heights) const { mainTransform->Translate(heights * ScreenUtils::ScreenHeight(1)); }

// Hands the tween back, so that the bobbing can wait for it while the moves away and back let it
// run on.
Tween ScrollMenuItem::Glide(Vec2 heights, float seconds, Ease curve) const {
    return mainTransform->MoveBy(heights * ScreenUtils::ScreenHeight(1), seconds).With(curve);
}

// The angle is absolute, unlike the steps of Shift and Glide, so folding twice changes nothing
// more. An item without this coupling is passed over.
void ScrollMenuItem::Fold(const Ref<Object>& part, float degrees, bool withAnimation) {
    if (!part) {
        return;
    }
    if (withAnimation) {
        part->RotateTo(degrees, foldSeconds).With(Ease::OutSine);
    } else {
        part->SetLocalRotation(degrees);
    }
}

// Each goes a screen's height, so that it is out of sight wherever it started; the bobbing goes on meanwhile.

Routine ScrollMenuItem::AnimationDown(bool withAnimation) {
    if (!withAnimation) {
        Shift({0, -1});
        Fold(_left, foldedDegrees, false);
        Fold(_right, -foldedDegrees, false);
        co_return;
    }
    // The glide is not awaited: the couplings fold from 0.2 to 0.7 seconds, the routine itself
    // ends at 0.2, and the item is still moving until 1.5.
    Glide({0, -1}, awaySeconds, Ease::InSine);
    co_await Wait(0.2f);
    Fold(_left, foldedDegrees, true);
    Fold(_right, -foldedDegrees, true);
}

Routine ScrollMenuItem::AnimationUp(bool withAnimation) {
    if (!withAnimation) {
        co_return;
    }
    Glide({0, 1}, awaySeconds, Ease::OutSine);
    // The unfolding takes 0.5 seconds, so starting it after 1 second makes it end together with
    // the glide of 1.5.
    co_await Wait(1);
    Fold(_left, 0, true);
    Fold(_right, 0, true);
}

// Only the left coupling folds here, and AnimationFromRight unfolds only that one, so the two
// belong together.
Routine ScrollMenuItem::AnimationToRight(bool withAnimation) {
    if (!withAnimation) {
        Shift({1, 0});
        Fold(_left, foldedDegrees, false);
        co_return;
    }
    Glide({1, 0}, awaySeconds, Ease::InSine);
    co_await Wait(0.2f);
    Fold(_left, foldedDegrees, true);
}

Routine ScrollMenuItem::AnimationFromRight(bool withAnimation) {
    if (!withAnimation) {
        co_return;
    }
    Glide({-1, 0}, awaySeconds, Ease::OutSine);
    co_await Wait(1);
    Fold(_left, 0, true);
}

// The mirror of AnimationToRight: the right coupling folds, by the opposite angle, and
// AnimationFromLeft opens it again.
Routine ScrollMenuItem::AnimationToLeft(bool withAnimation) {
    if (!withAnimation) {
        Shift({-1, 0});
        Fold(_right, -foldedDegrees, false);
        co_return;
    }
    Glide({-1, 0}, awaySeconds, Ease::InSine);
    co_await Wait(0.2f);
    Fold(_right, -foldedDegrees, true);
}

Routine ScrollMenuItem::AnimationFromLeft(bool withAnimation) {
    if (!withAnimation) {
        co_return;
    }
    Glide({1, 0}, awaySeconds, Ease::OutSine);
    co_await Wait(1);
    Fold(_right, 0, true);
}

}  // namespace tavo
