#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tavo {

/// A node of a scene: a name, a tag, a place in its parent's space, components and children. Its parent owns it;
/// scripts hold it by `Ref`. Angles are degrees, anticlockwise.
class Object final : public Tracked {
public:
    static constexpr std::string_view untagged = "Untagged";

    std::string name;
    std::string tag{untagged};

    /// A new, empty object under `parent`, or at the top of the active scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    /// A deep copy under `parent`, or beside this object, with the same local placement.
    Object& Clone(Object* parent = nullptr);
    /// Removes the object and all below it at the end of the frame.
    void Destroy();
    /// Lets the object, with all below it, outlive every change of scene.
    void KeepAcrossScenes();

    // The tree

    /// Above the top objects of a scene stands its root, which bears the scene's name and has no parent.
    Object* parent() const { return _parent; }
    Object& sceneRoot();
    std::vector<Ref<Object>> children() const;
    int childCount() const { return static_cast<int>(_children.size()); }
    /// The object at a path of names such as "items/3" or "../spine", or none.
    Object* Find(std::string_view path);
    /// The same, where none is a fault; an empty stand-in then lets the script go on.
    Object& Child(std::string_view path);
    Object& Child(int index);

    enum class Keep { World, Local };
    /// Makes the object the last child of `parent`.
    void SetParent(Object& parent, Keep placement = Keep::World);
    int siblingIndex() const;
    void SetSiblingIndex(int index);

    bool active() const { return _active; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Components

    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(Component::Make<T>()));
    }

    /// The first component that is a T, or none.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// The same, where none is a fault; a fresh stand-in then lets the script go on.
    template <class T>
    T& Require() {
        if (T* component = Get<T>()) {
            return *component;
        }
        if constexpr (std::is_abstract_v<T>) {
            throw std::logic_error(Lacks(typeid(T)));
        } else {
            Log::Fault("{}", Lacks(typeid(T)));
            return Add<T>();
        }
    }

    template <class T>
    T& GetOrAdd() {
        T* component = Get<T>();
        return component ? *component : Add<T>();
    }

    /// Every T on this object and below it, parents first, leaving out whatever is not active.
    template <class T>
    std::vector<Ref<T>> GetAllInTree() {
        std::vector<Ref<T>> found;
        ForEachActive([&](Object& object) {
            for (const auto& component : object._components) {
                if (T* match = dynamic_cast<T*>(component.get())) {
                    found.emplace_back(match);
                }
            }
        });
        return found;
    }

    template <class T>
    T* GetInTree() {
        const auto found = GetAllInTree<T>();
        return found.empty() ? nullptr : found.front().get();
    }

    /// The T on this object or on the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* component = Get<T>();
        return component || !_parent ? component : _parent->GetInParents<T>();
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    /// For walking the tree without a copy. Nothing may add to it or re-parent meanwhile.
    const std::vector<std::unique_ptr<Object>>& ownedChildren() const { return _children; }
    void ForEachActive(const std::function<void(Object&)>& visit);

    // Placement. What is not called local is in the world.

    Vec2 localPosition() const { return _position; }
    float localRotation() const { return _rotation; }
    Vec2 scale() const { return _scale; }
    void SetLocalPosition(Vec2 position) { _position = position; }
    void SetLocalRotation(float degrees) { _rotation = degrees; }
    void SetScale(Vec2 scale) { _scale = scale; }
    void SetScale(float scale) { _scale = {scale, scale}; }

    Vec2 position() const { return parentToWorld().Point(_position); }
    float rotation() const;
    Vec2 worldScale() const { return _parent ? _parent->worldScale() * _scale : _scale; }
    /// Under a parent of scale 0 every place is the same, and nothing changes.
    void SetPosition(Vec2 position);
    void SetX(float x) { SetPosition({x, position().y}); }
    void SetY(float y) { SetPosition({position().x, y}); }
    void Translate(Vec2 offset);
    void SetRotation(float degrees);

    Affine localToParent() const { return Affine::From(_position, _rotation, _scale); }
    Affine localToWorld() const { return parentToWorld() * localToParent(); }
    /// A world point in this object's own space; nothing while its scale is 0.
    std::optional<Vec2> ToLocal(Vec2 point) const;

    // Tweens of the placement. Those named "By" are additive.

    Tween MoveTo(Vec2 position, float duration);
    Tween MoveXTo(float x, float duration);
    Tween MoveYTo(float y, float duration);
    Tween MoveLocalTo(Vec2 position, float duration);
    Tween MoveBy(Vec2 offset, float duration);
    Tween MoveLocalBy(Vec2 offset, float duration);
    /// Arcs of `height` above the straight way. Its curve starts out linear, which makes each a thrown thing's.
    Tween JumpTo(Vec2 position, float height, float duration, int jumps = 1);
    /// Takes the shortest way round.
    Tween RotateTo(float degrees, float duration);
    /// Turns through the whole difference, however many circles that is.
    Tween SpinTo(float degrees, float duration);
    Tween RotateBy(float degrees, float duration);
    Tween ScaleTo(Vec2 scale, float duration);
    Tween ScaleTo(float scale, float duration) { return ScaleTo({scale, scale}, duration); }
    /// Stops the tweens of the placement where they are. Those of its components go on.
    void KillTweens() { Tweens::Kill(*this); }

private:
    friend class Scenes;
    friend class TreeBuilder;

    explicit Object(std::string objectName) : name(std::move(objectName)) {}

    Affine parentToWorld() const { return _parent ? _parent->localToWorld() : Affine(); }
    /// -1 when an odd number of mirrorings above it makes its turns look clockwise.
    float turnSign() const { return parentToWorld().determinant() < 0 ? -1.0f : 1.0f; }
    std::string Lacks(const std::type_info& component) const;

    Component& Attach(std::unique_ptr<Component> component);
    /// A child whose components are not created before its `Activate`.
    Object& AddDormantChild(std::string childName);
    std::unique_ptr<Object> Detach();
    Object& CopyStructureTo(Object& parent, Twins& twins) const;
    void CopyFieldsTo(const Twins& twins);

    /// Brings the tree's activity up to date, and creates the components that are active for the first time.
    void Activate();
    void PropagateActivity();
    void ExpireTree();

    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Object>> _children;
    Vec2 _position;
    float _rotation = 0;
    Vec2 _scale{1, 1};
    bool _active = true;
    bool _activeInHierarchy = false;
};

template <class T>
void Decode(const FieldValue& value, Ref<T>& field) {
    if constexpr (std::is_same_v<T, Object>) {
        field = value.AsObject();
    } else if (!(field = value.AsObject().Get<T>())) {
        throw std::runtime_error(fmt::format("\"{}\" lacks the component", value.AsText()));
    }
}

}  // namespace tavo
