/*
 * Checks how objects, components and scenes begin and end, in a simulated engine. The tests build
 * a small tree of objects, drive it through `sim`, then look at handles, at what a component
 * recorded, or at the logged faults. Destroying an object and loading a scene are requests that
 * take effect later in the frame, so simulated time passes between such a request and the check
 * that something is gone.
 */
#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"

namespace tavo {
namespace {

using Lifetime = EngineTest;

/// Keeps a routine, a tween and a subscription going that all touch its own memory.
class Busy : public Component, public PointerDownHandler {
public:
    // Static, like the count below, so that a test can still raise it and read the count once the
    // component is gone.
    static inline Event<> ping;
    static inline int cleanedUp = 0;
    // Has to be set before a pointer presses the object, because calling an empty std::function
    // throws.
    std::function<void()> onPress;

    void OnPointerDown(const PointerEvent&) override { onPress(); }

    // The increment after `action` touches the component when the action may already have asked
    // for its end. Awaiting Forever() then nests a second endless routine in this one, with a
    // clean-up of its own.
    Routine After(float seconds, std::function<void()> action) {
        co_await Wait(seconds);
        action();
        ++_touches;
        co_await Forever();
    }

protected:
    void OnCreated() override {
        StartRoutine(Forever());
        object().MoveBy({0.1f, 0}, 5).OnComplete(*this, [this] { ++_touches; });
        ping.Subscribe(*this, [this] { ++_touches; });
    }

private:
    Routine Forever() {
        // A shared_ptr built from nullptr and a deleter still calls that deleter, so this is a
        // scope guard that fires when the coroutine's frame is destroyed. It reads `_touches`, so
        // the component's memory must outlive its routines; the comparison adds 1 to the count.
        const std::shared_ptr<void> cleanUp(nullptr, [this](void*) { cleanedUp += _touches >= 0; });
        for (;; ++_touches) {
            co_await NextFrame();
        }
    }

    int _touches = 0;
};

enum class From { Routine, Tween, SkeletonEvent, Pointer };

class Leaving : public EngineTest, public testing::WithParamInterface<std::tuple<From, bool>> {};

TEST_P(Leaving, IsCleanFromInsideAnyCallback) {
    const auto [from, byLoading] = GetParam();
    Object::Create("camera").Add<Raycaster>();
    const Ref<Object> object = Object::Create("busy", &Object::Create("parent"));
    Skeleton& skeleton = object->Add<Skeleton>();
    skeleton.SetRig(LoadRig("rig"));
    object->Add<BoxCollider>();
    Busy& busy = object->Add<Busy>();
    // Runs inside the callback under test. It destroys the parent and not the object itself, so
    // the end has to reach the object through the tree.
    const auto leave = [&, load = byLoading] {
        load ? Scenes::Load("B") : object->parent()->Destroy();
        EXPECT_TRUE(object) << "it lasts to the end of the frame";
    };

    switch (from) {
        case From::Routine: busy.StartRoutine(busy.After(0.2f, leave)); break;
        case From::Tween: object->ScaleTo(2, 0.2f).OnComplete(busy, leave); break;
        case From::SkeletonEvent:
            skeleton.SetAnimation(1, "idle", true);
            skeleton.onEvent.Subscribe(busy, [&](const AnimationEvent&) { leave(); });
            break;
        case From::Pointer:
            // Set before the drag, whose opening press calls it.
            busy.onPress = leave;
            sim.Drag({0, 1}, {3, 3});
            break;
    }
    // Six seconds outlast the five-second tween from OnCreated(), and the ping comes after them,
    // so a tween or subscription that outlived its component would show itself here.
    sim.Run(6);
    Busy::ping.Raise();

    EXPECT_FALSE(object);
    // In the routine case After() has reached its own Forever(), next to the one that OnCreated()
    // started, which makes 2. The other cases have just the latter.
    EXPECT_EQ(Busy::cleanedUp, from == From::Routine ? 2 : 1);
    EXPECT_EQ(Scenes::activeName(), byLoading ? "B" : "A");
}

// Four callbacks times two ways of leaving make eight cases: false destroys the parent, true loads
// "B".
INSTANTIATE_TEST_SUITE_P(
    Lifetime, Leaving,
    testing::Combine(testing::Values(From::Routine, From::Tween, From::SkeletonEvent, From::Pointer), testing::Bool()));

// Writes one character per call, so the string shows both the order and the number of calls.
class Diary : public Component {
public:
    std::string entries;

protected:
    void OnCreated() override { entries += 'c'; }
    void OnFirstFrame() override { entries += '1'; }
    void OnFrame() override { entries += 'f'; }
};

TEST_F(Lifetime, AComponentIsCreatedWhenFirstActiveAndHasItsFirstFrameBeforeAnyOther) {
    Object& parent = Object::Create("parent");
    parent.SetActive(false);
    const Diary& diary = Object::Create("child", &parent).Add<Diary>();
    sim.Step();
    EXPECT_EQ(diary.entries, "");

    parent.SetActive(true);
    EXPECT_EQ(diary.entries, "c");
    sim.Step();
    parent.SetActive(false);
    sim.Step();
    parent.SetActive(true);
    sim.Step();
    // The first active step adds "1f", the inactive one nothing and the last one "f": becoming
    // active again repeats neither the creation nor the first frame.
    EXPECT_EQ(diary.entries, "c1ff");
}

TEST_F(Lifetime, PlainLoadsReplaceAdditiveOnesJoinAndKeptObjectsStay) {
    AddFile("scenes/Extra.scene", R"({"objects": [{"name": "extra"}]})");
    const Ref<Object> plain = Object::Create("plain");
    const Ref<Object> kept = Object::Create("kept");
    kept->KeepAcrossScenes();

    Scenes::LoadAdditive("Extra");
    sim.Step();
    EXPECT_TRUE(plain && Scenes::Find("extra"));
    EXPECT_EQ(Scenes::activeName(), "A");
    Scenes::Unload("Extra");
    sim.Step();
    EXPECT_TRUE(plain && !Scenes::Find("extra"));

    // Both requests fall in the same frame, before either has taken effect, so the plain load also
    // decides what becomes of the additive one.
    Scenes::Load("B");
    Scenes::LoadAdditive("Extra");
    sim.Step();
    EXPECT_TRUE(kept && !plain);
    EXPECT_FALSE(Scenes::Find("extra")) << "it was meant for the scene that went";
}

class Pointing : public Component {
public:
    Ref<Object> outside;
    std::vector<Ref<SpriteRenderer>> inside;

    void Describe(Fields& fields) override {
        fields("outside", outside);
        fields("inside", inside);
    }
};

TEST_F(Lifetime, ACopyIsDeepAndItsReferencesToItsOwnChildrenFollow) {
    Object& original = Object::Create("original");
    Pointing& pointing = original.Add<Pointing>();
    pointing.outside = Object::Create("outside");
    pointing.inside = {Object::Create("child", &original).Add<SpriteRenderer>()};
    pointing.inside[0]->order = 7;

    Object& copy = original.Clone(&original.Child("child"));

    const Pointing& copied = copy.Require<Pointing>();
    // The handle to an object outside the copied tree keeps its target, while the one to a child
    // now leads to the copy's own child.
    EXPECT_EQ(copied.outside, pointing.outside);
    EXPECT_EQ(&copied.inside[0]->object(), &copy.Child("child"));
    EXPECT_EQ(copied.inside[0]->order, 7);
    EXPECT_TRUE(copy.activeInHierarchy());
}

TEST_F(Lifetime, WhatIsMissingIsLoggedWithItsSceneAndTheAppGoesOn) {
    AddFile("thing.template", R"({"name": "thing", "components": [
        {"type": "Nonsense"}, {"type": "SpriteRenderer", "source": "thing.yaml:3", "fields": {"sprite": "art/no", "odd": 1}},
        {"type": "Skeleton", "fields": {"rig": "rig"}}]})");
    Object& thing = Template{"thing"}.Instantiate();
    // The rig has no "leg", yet the call yields something that can be scaled, as the missing
    // animation below yields something with a time scale.
    thing.Child("leg").SetScale(2);
    thing.Require<Skeleton>().SetAnimation(1, "fly", true).timeScale = 0;
    thing.Require<Skeleton>().SetAttachment("hat", "");
    EXPECT_FALSE(LoadClip("boing"));
    // A move of no duration completes in the step below, so the empty handle is used from within a
    // callback.
    thing.MoveBy({1, 0}, 0).OnComplete(thing, [] { Ref<Object>()->Destroy(); });
    sim.Step();

    const auto faults = TakeFaults();
    for (const char* name :
         {"Nonsense", "art/no", "thing.yaml:3: SpriteRenderer.odd", "leg", "fly", "hat", "boing", "empty handle"}) {
        // The name and the scene have to stand in the same fault; two faults with one of them each
        // would not match.
        EXPECT_THAT(faults, Contains(testing::AllOf(HasSubstr(name), HasSubstr("scene \"A\""))));
    }
}

TEST_F(Lifetime, ReparentingKeepsThePlaceAndSurvivesAScaleOfZero) {
    Object& parent = Object::Create("parent");
    parent.SetPosition({1, 2});
    parent.SetRotation(90);
    parent.SetScale(2);
    Object& child = Object::Create("child");
    child.SetPosition({1, 4});
    // The child lies (0, 2) from the parent. Turning that back by 90 degrees gives (2, 0), and
    // dividing by the scale of 2 gives the local (1, 0).
    child.SetParent(parent);
    EXPECT_THAT(child.localPosition(), IsAt(1, 0));
    EXPECT_THAT(child.worldScale(), IsAt(1, 1));
    EXPECT_NEAR(child.rotation(), 0, 1e-4);

    Object& flat = Object::Create("flat");
    flat.SetScale(0);
    child.SetParent(flat);
    child.SetPosition({3, 3});
    flat.SetScale(1);
    // Placing something under a scale of zero invites a division by zero. One NaN or infinity
    // among the terms leaves the sum not finite, so a single check covers them.
    EXPECT_TRUE(std::isfinite(child.position().x + child.scale().x + child.rotation()));
}

}  // namespace
}  // namespace tavo
