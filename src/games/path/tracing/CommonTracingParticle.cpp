/*
 * Spawns the items of the effect one after another, hands each one's flight to tweens, and
 * destroys its own object once the last has had time to cross. StartGame picks the flight from the
 * item type, CreateParticles runs the loop and CreateItem builds a single item. The tweens need no
 * further care, while OnFrame watches the rain through itemsGO and recolours drops over the
 * number. The items are children of this object.
 */
#include "games/path/tracing/CommonTracingParticle.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/level/LevelManager.h"
#include "games/path/tracing/TracingData.h"
#include "shell/sound/AudioManager.h"
#include "shell/sound/SoundsPlayerCustom.h"
#include "shell/utils/ScreenUtils.h"

namespace tavo {
namespace {

constexpr const char* pathToSounds = "sounds/common_sound_effect/";
constexpr int itemOrder = 300;
/// Screen heights that an item travels, from beyond one edge to beyond the other.
constexpr float flightLength = 1.4f;
constexpr float shortestFlight = 1.5f;
constexpr float longestFlight = 2.5f;
constexpr float longestGap = 0.01f;
// As long as longestFlight, so that the last item is across before the object goes. Raising
// longestFlight means raising this too.
constexpr float lingerAfterLast = 2.5f;
constexpr int mostStartTurn = 180;
constexpr float rainColorTime = 0.5f;
constexpr float bubbleEndScale = 1.5f;
constexpr float balloonSway = 4;  // degrees
/// The tag of a drop that has taken the number's colour.
constexpr const char* colouredTag = "1";

constexpr Color rainColor = Color::Bytes(200, 242, 250);

const char* SoundOf(CommonTracingParticle::ItemType type) {
    using enum CommonTracingParticle::ItemType;
    switch (type) {
        case Rain: return "draw_rain";
        case Stars: return "draw_stars";
        case Bubbles: return "draw_bubbles";
        case Flowers: return "draw_flowers";
        case Balloons: return "draw_balloons";
    }
    // Reached just by a value outside the enumeration, since the switch covers the five types.
    return "";
}

}  // namespace

// The names must stay in the order of ItemType, because the choice is cast straight to the
// enumerator: "Bubbles" is third here and third there.
void Decode(const FieldValue& value, CommonTracingParticle::ItemType& field) {
    field = static_cast<CommonTracingParticle::ItemType>(
        value.AsChoice({"Rain", "Stars", "Bubbles", "Flowers", "Balloons"}));
}

void CommonTracingParticle::Describe(Fields& fields) {
    fields("sprites", sprites);
    fields("numberOfItems", numberOfItems);
    fields("itemType", itemType);
}

Routine CommonTracingParticle::StartGame(Ref<SpriteRenderer> number) {
    // The player must be set before PlaySoundEffect, which dereferences it.
    player = &AudioManager::controller();
    numberToTracing = number;
    PlaySoundEffect();
    using enum ItemType;
    const bool rising = itemType == Bubbles || itemType == Balloons;
    // Start heights are shares of the screen. Bubbles and balloons start below the bottom edge and
    // rise: from -0.1 a flight of 1.4 ends at 1.3. The others start above the top and fall: from
    // 1.05 it ends at -0.35. Both ends are out of sight.
    co_await StartRoutine(CreateParticles({.start = rising ? Vec2{-0.1f, -0.05f} : Vec2{1.05f, 1.1f},
                                           .direction = rising ? 1.0f : -1.0f,
                                           .scale = itemType == Rain      ? Vec2{0.8f, 0.9f}
                                                    : itemType == Bubbles ? Vec2{0.5f, 0.5f}
                                                                          : Vec2{1, 1},
                                           .turned = itemType != Rain}));
}

void CommonTracingParticle::PlaySoundEffect() {
    // A clip that fails to load leaves the effect silent, and the items still fly.
    if (const Clip clip = LoadClip(std::string(pathToSounds) + SoundOf(itemType))) {
        SoundsPlayerCustom::PlaySound(*player, clip, 1, false);
    }
}

Routine CommonTracingParticle::CreateParticles(Flight flight) {
    for (int i = 0; i < numberOfItems; ++i) {
        Object& item = CreateItem(flight);
        const float time = Random::Range(shortestFlight, longestFlight);
        // One random time serves the move and, for most types, the turn or growth beside it, so
        // that these end together.
        item.MoveLocalBy({0, flight.direction * ScreenUtils::ScreenHeight(flightLength)}, time).With(Ease::InSine);
        switch (itemType) {
            case ItemType::Stars:
            case ItemType::Flowers: item.RotateBy(Random::Coin() ? 360 : -360, time); break;
            case ItemType::Bubbles: item.ScaleTo(bubbleEndScale, time); break;
            case ItemType::Balloons:
                item.ScaleTo(Random::Range(1.3f, 2.0f), time);
                // The swing has a time of its own, 0.5 to 0.9 seconds a side, and so repeats
                // during the flight.
                RotateItem(&item, Random::Coin() ? balloonSway : -balloonSway, Random::Range(0.5f, 0.9f));
                break;
            case ItemType::Rain: break;
        }
        itemsGO.emplace_back(&item);
        co_await Wait(Random::Range(0.0f, longestGap));
    }
    co_await Wait(lingerAfterLast);
    object().Destroy();
}

Object& CommonTracingParticle::CreateItem(const Flight& flight) {
    Object& item = Object::Create("item", &object());
    item.SetPosition(
        ScreenUtils::GetScreenInWorldPoint(Random::Range(0.0f, 1.0f), Random::Range(flight.start.x, flight.start.y)));
    item.SetScale(flight.scale);
    if (flight.turned) {
        item.SetRotation(static_cast<float>(Random::Range(0, mostStartTurn)));
    }
    auto& sprite = item.Add<SpriteRenderer>();
    sprite.layer = SortingLayer::Top;
    sprite.order = itemOrder;
    if (itemType == ItemType::Rain) {
        sprite.color = rainColor;
    }
    // Random::Pick needs something to pick from; with no sprites set, the item flies without a
    // picture.
    if (!sprites.empty()) {
        sprite.sprite = Random::Pick(sprites);
    }
    return item;
}

/// A swing to one side and back, again and again, until the item is gone.
void CommonTracingParticle::RotateItem(Ref<Object> item, float rotation, float rotateTime) {
    // The first turn leads from the random start angle to one side, and from then on the balloon
    // swings between 4 and -4 degrees. The callbacks are tied to the item, and the second one
    // starts the next round.
    item->RotateTo(rotation, rotateTime).With(Ease::Linear).OnComplete(*item, [this, item, rotation, rotateTime] {
        item->RotateTo(-rotation, rotateTime).With(Ease::Linear).OnComplete(*item, [this, item, rotation, rotateTime] {
            RotateItem(item, rotation, rotateTime);
        });
    });
}

void CommonTracingParticle::OnFrame() {
    if (itemType != ItemType::Rain || !numberToTracing) {
        return;
    }
    // The test uses the bounding rectangle of the picture, not its shape, so a drop in an empty
    // corner of it changes colour as well.
    const Rect number = numberToTracing->bounds();
    const Color colour = TracingData::Of(TracingData::numbersColors, LevelManager::currentGame.number);
    for (const Ref<Object>& drop : itemsGO) {
        // Items stay in the list after they are gone, hence the null test. The tag keeps a drop
        // inside the rectangle from starting a new colour tween on each frame.
        if (!drop || drop->tag == colouredTag) {
            continue;
        }
        const Vec2 at = drop->position();
        if (at.x > number.min.x && at.x < number.max.x && at.y > number.min.y && at.y < number.max.y) {
            drop->Require<SpriteRenderer>().ColorTo(colour, rainColorTime);
            drop->tag = colouredTag;
        }
    }
}

}  // namespace tavo
