/*
 * Sends the parts of a picture beyond the screen's edges, tweens them back to their recorded
 * places and finally drops the whole picture out of view. A setup method has to run before its
 * matching appear routine, because it records the resting places that the routine steers by. The
 * tweens are started without being awaited, so parts overlap in flight and a routine can end while
 * some still move.
 */
#include "games/path/find/FindNumberAnimation.h"

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "shell/utils/ScreenUtils.h"

namespace tavo {
namespace {

constexpr float partSpeed = 2;
constexpr float aboveScreen = 1.2f;
constexpr float belowScreenHouse = -0.3f;
constexpr float belowScreenBubble = -0.1f;
constexpr float belowScreenCastle = -0.5f;
constexpr float rightOfScreenFish = 1.2f;
constexpr float treeLying = -120;
constexpr float sunTurn = 180;
constexpr float treeTurnLag = 0.3f;
constexpr float hideTime = 0.5f;

float WidthOf(const Object& part) {
    const Renderer* renderer = part.Get<Renderer>();
    return renderer ? renderer->bounds().size().x : 0;
}

}  // namespace

Vec2 FindNumberAnimation::GetScreenInWorldPoint(float x, float y) { return ScreenUtils::GetScreenInWorldPoint(x, y); }

// The time is the distance over the world y of the screen's top, over the speed. With the top at y
// = 5, a part 10 units away at speed 2 takes 10 / 5 / 2 = 1 second.
float FindNumberAnimation::GetAnimationBetweenObjects(Vec2 pos1, Vec2 pos2, float speed) {
    return Distance(pos1, pos2) / GetScreenInWorldPoint(1, 1).y / speed;
}

Object& FindNumberAnimation::Part(std::string_view name) const { return object().Child(name); }

// Has to run while the parts still stand at rest. Only direct children are recorded, and of two
// with the same name the later one wins.
void FindNumberAnimation::RecordPlaces() {
    objByPos.clear();
    for (const Ref<Object>& part : object().children()) {
        objByPos[part->name] = part->position();
    }
}

// A part with no recorded place is tweened to where it already stands.
Tween FindNumberAnimation::MoveHome(Object& part, float duration) const {
    const auto rest = objByPos.find(part.name);
    return part.MoveTo(rest == objByPos.end() ? part.position() : rest->second, duration);
}

float FindNumberAnimation::TimeHome(const Object& part, float speed) const {
    const auto rest = objByPos.find(part.name);
    return rest == objByPos.end() ? 0 : GetAnimationBetweenObjects(rest->second, part.position(), speed);
}

void FindNumberAnimation::SetupOne() {
    RecordPlaces();
    const float left = GetScreenInWorldPoint(0, 0).x;
    const float right = GetScreenInWorldPoint(1, 0).x;
    for (const char* name : {"cloud", "grass_left", "grass_middle_left"}) {
        Object& part = Part(name);
        // A full width, not half, keeps the part out of view wherever its pivot lies within it.
        part.SetX(left - WidthOf(part));
    }
    for (const char* name : {"grass_right", "grass_middle_right"}) {
        Object& part = Part(name);
        part.SetX(right + WidthOf(part));
    }
    Part("sun").SetY(GetScreenInWorldPoint(0, aboveScreen).y);
    Object& tree = Part("tree");
    tree.SetRotation(treeLying);
    tree.SetX(right + (tree.childCount() > 0 ? WidthOf(tree.Child(0)) : 0));
    Part("house").SetY(GetScreenInWorldPoint(0, belowScreenHouse).y);
}

Routine FindNumberAnimation::AppearOneAnimation() {
    Object& house = Part("house");
    const float houseTime = TimeHome(house, partSpeed);
    MoveHome(house, houseTime).With(Ease::OutBack);
    co_await Wait(houseTime / 2);

    // One time, measured on the cloud, serves all three parts, so they arrive together however far
    // each has to come.
    const float cloudTime = TimeHome(Part("cloud"), partSpeed);
    for (const char* name : {"cloud", "grass_middle_left", "grass_middle_right"}) {
        MoveHome(Part(name), cloudTime).With(Ease::OutBack);
    }
    co_await Wait(0.4f);

    const float grassTime = TimeHome(Part("grass_left"), partSpeed);
    for (const char* name : {"grass_left", "grass_right", "sun"}) {
        MoveHome(Part(name), grassTime).With(Ease::OutBack);
    }
    Part("sun").SpinTo(sunTurn, grassTime).With(Ease::OutBack);
    Object& tree = Part("tree");
    MoveHome(tree, grassTime).With(Ease::OutSine);
    // Set down at -120 degrees, the tree turns by +120 and ends upright at 0, 0.3 seconds after it
    // stops sliding.
    tree.RotateBy(-treeLying, grassTime + treeTurnLag).With(Ease::OutBack);
}

void FindNumberAnimation::SetupTwo() {
    RecordPlaces();
    bubblePositions.clear();
    const float belowBubbles = GetScreenInWorldPoint(0, belowScreenBubble).y;
    for (const Ref<Object>& bubble : Part("bubbles").children()) {
        // The bubbles sit one level below the recorded parts, so their places are kept here by
        // index, before each is moved.
        bubblePositions.push_back(bubble->position());
        bubble->SetY(belowBubbles);
    }
    Part("fish").SetX(GetScreenInWorldPoint(rightOfScreenFish, 0).x);
    Part("castle").SetY(GetScreenInWorldPoint(0, belowScreenCastle).y);
}

Routine FindNumberAnimation::AppearTwoAnimation() {
    MoveHome(Part("castle"), 0.5f).With(Ease::OutBack);
    co_await Wait(0.25f);

    Object& fish = Part("fish");
    MoveHome(fish, TimeHome(fish, partSpeed));

    const std::vector<Ref<Object>> bubbles = Part("bubbles").children();
    // Matches bubbles to places by index, so the children must keep the order they had in setup.
    for (std::size_t k = 0; k < bubbles.size() && k < bubblePositions.size(); ++k) {
        bubbles[k]->MoveTo(bubblePositions[k], Random::Range(1.0f, 1.5f)).With(Ease::OutSine);
        co_await Wait(Random::Range(0.0f, 0.15f));
    }
}

// Returns at once; the caller has to wait out the half second of fading and sinking.
void FindNumberAnimation::HideAnimation() {
    for (const Ref<Renderer>& renderer : object().GetAllInTree<Renderer>()) {
        renderer->FadeTo(0, hideTime);
    }
    object().MoveTo(GetScreenInWorldPoint(0.5f, -0.5f), hideTime).With(Ease::InSine);
}

}  // namespace tavo
