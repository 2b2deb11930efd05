#pragma once

#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/scene/Object.h"

namespace tavo {

/// The area in which an object of the world can be touched.
class Collider : public Component {
public:
    /// Every live collider over a world point, the one that is drawn top-most first.
    static std::vector<Ref<Collider>> At(Vec2 point);

    bool Contains(Vec2 point) const;
    /// The upright rectangle around it, in the world.
    Rect bounds() const { return object().localToWorld().Bounds(localBounds()); }

protected:
    virtual Rect localBounds() const = 0;
    virtual bool ContainsLocal(Vec2 point) const { return localBounds().Contains(point); }
};

/// A rectangle. Unless it is given one, it takes that of its object's picture when it is created.
class BoxCollider : public Collider {
public:
    Rect box;  ///< in the object's own space

    void Enlarge(Vec2 factor) { box = Rect::Around(box.centre(), box.size() * factor); }
    void Enlarge(float factor) { Enlarge({factor, factor}); }

    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;
    Rect localBounds() const override { return box; }

private:
    Vec2 _pictureFactor{1, 1};
};

/// The inked part of a sprite: the one it is given, or else whichever its object shows.
class OutlineCollider : public Collider {
public:
    void Describe(Fields& fields) override { fields("sprite", _sprite); }

protected:
    Rect localBounds() const override;
    bool ContainsLocal(Vec2 point) const override;

private:
    const SpriteFrame* shape() const;

    Sprite _sprite;
};

/// The touch switch of the world: colliders get pointer events only while some camera has a live one of these.
class Raycaster : public Component {};

}  // namespace tavo
