#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Fields.h"

namespace tavo {

class Object;

/// A behaviour of a scene object, which owns it. Its routines, tweens and subscriptions end with it.
class Component : public Tracked {
public:
    using Factory = std::unique_ptr<Component> (*)();

    template <class T>
    static std::unique_ptr<Component> Make() {
        std::unique_ptr<Component> component = std::make_unique<T>();
        component->_factory = &Make<T>;
        return component;
    }

    Object& object() const { return *_object; }

    /// A disabled component gets no frames and no pointer events, but its routines go on.
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    /// Enabled, and on an object that is active together with all its ancestors.
    bool isLive() const;

    RunningRoutine StartRoutine(Routine routine) const { return Routines::Get().Start(*this, std::move(routine)); }

    /// Removes the component at the end of the frame.
    void Destroy();

    /// Lists the fields that scene data may set and that a copy takes over.
    virtual void Describe(Fields& /*fields*/) {}

    /// Kept for drawing, which would otherwise ask every component in every frame what kind of thing it is.
    mutable std::uint8_t drawingRoles = 0;

protected:
    /// When its object first becomes active, with the fields of the whole tree set.
    virtual void OnCreated() {}
    /// Once, after every component made with it was created, and before it is first drawn or gets a frame.
    virtual void OnFirstFrame() {}
    /// Every frame, for what moves by itself, before any script looks at it.
    virtual void OnAnimate() {}
    virtual void OnFrame() {}
    /// When the app goes to the background (true) and when it comes back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnParentChanged() {}

private:
    friend class Object;
    friend class Scenes;

    Object* _object = nullptr;
    Factory _factory = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _hadFirstFrame = false;
};

}  // namespace tavo
