/*
 * Keeps the tree of scene objects, in which a parent owns its children and components, and
 * placement is stored relative to the parent. Creating, cloning, reparenting and switching an
 * object all end in Activate, which refreshes the activity flags down the tree and then hands the
 * components to Scenes. Destroy only queues the object there.
 */
#include "engine/scene/Object.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/scene/Scenes.h"

namespace tavo {

Object& Object::Create(std::string name, Object* parent) {
    Object& object = (parent ? *parent : Scenes::activeRoot()).AddDormantChild(std::move(name));
    object.Activate();
    return object;
}

// Leaves out Activate, so a caller can finish building the child first.
Object& Object::AddDormantChild(std::string childName) {
    Object& child = *_children.emplace_back(new Object(std::move(childName)));
    child._parent = this;
    return child;
}

Object& Object::Clone(Object* parent) {
    // The copy grows apart from the tree, since its new parent may lie inside the original.
    Object nursery("");
    Twins twins;
    // The whole structure is copied before any field, so `twins` is complete when references are
    // redirected to the copies. SetParent comes last because it activates the copy.
    Object& copy = CopyStructureTo(nursery, twins);
    CopyFieldsTo(twins);
    copy.SetParent(parent ? *parent : *_parent, Keep::Local);
    return copy;
}

Object& Object::CopyStructureTo(Object& parent, Twins& twins) const {
    Object& copy = parent.AddDormantChild(name);
    twins[this] = &copy;
    copy.tag = tag;
    copy._position = _position;
    copy._rotation = _rotation;
    copy._scale = _scale;
    copy._active = _active;
    for (const auto& component : _components) {
        Component& twin = copy.Attach(component->_factory());
        twin._enabled = component->_enabled;
        twins[component.get()] = &twin;
    }
    for (const auto& child : _children) {
        child->CopyStructureTo(copy, twins);
    }
    return copy;
}

void Object::CopyFieldsTo(const Twins& twins) {
    for (const auto& component : _components) {
        Fields original;
        Fields copy;
        component->Describe(original);
        static_cast<Component*>(twins.at(component.get()))->Describe(copy);
        copy.CopyFrom(original, twins);
    }
    for (const auto& child : _children) {
        child->CopyFieldsTo(twins);
    }
}

void Object::Destroy() { Scenes::Get()._doomedObjects.emplace_back(this); }

void Object::KeepAcrossScenes() {
    if (Object& kept = *Scenes::Get()._kept; &sceneRoot() != &kept) {
        SetParent(kept);
    }
}

Object& Object::sceneRoot() { return _parent ? _parent->sceneRoot() : *this; }

std::vector<Ref<Object>> Object::children() const {
    std::vector<Ref<Object>> list;
    list.reserve(_children.size());
    for (const auto& child : _children) {
        list.emplace_back(*child);
    }
    return list;
}

// Takes one step and recurses on the rest: "../Door/Knob" goes to the parent, to its first child
// named Door, then to Knob. A failed step, or ".." at a root, gives null.
Object* Object::Find(std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    Object* next = nullptr;
    if (step == "." || step == "..") {
        next = step == "." ? this : _parent;
    } else if (const auto child = std::ranges::find(_children, step, &Object::name); child != _children.end()) {
        next = child->get();
    }
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

Object& Object::Child(std::string_view path) {
    if (Object* child = Find(path)) {
        return *child;
    }
    // The caller still gets an object to work with: a new child named by the whole path.
    Log::Fault("\"{}\" has no child \"{}\"", name, path);
    return Create(std::string(path), this);
}

Object& Object::Child(int index) {
    if (index >= 0 && index < childCount()) {
        return *_children[index];
    }
    Log::Fault("\"{}\" has no child at index {}", name, index);
    return Create("", this);
}

void Object::SetParent(Object& parent, Keep placement) {
    // Starting at `parent` itself also rules out self-parenting. The check precedes every change,
    // so a throw leaves the tree as it was.
    for (const Object* above = &parent; above; above = above->_parent) {
        if (above == this) {
            throw std::logic_error(fmt::format("\"{}\" cannot be put under itself", name));
        }
    }
    // World values depend on the old parent, so they are read before the move.
    const Vec2 oldPosition = position();
    const float oldRotation = rotation();
    const Vec2 oldScale = worldScale();

    // Detach looks the object up through the old `_parent`, which must therefore be replaced
    // afterwards.
    parent._children.push_back(Detach());
    _parent = &parent;

    // Without an inverse the local values stay as they are. Otherwise a world scale of 2 under a
    // parent of scale 4 becomes a local 0.5.
    if (placement == Keep::World && parent.localToWorld().Inverse()) {
        _scale = oldScale / parent.worldScale();
        SetPosition(oldPosition);
        SetRotation(oldRotation);
    }
    // OnParentChanged may move the object; with Keep::World that move is undone.
    const Vec2 keptPosition = _position;
    for (const auto& component : _components) {
        component->OnParentChanged();
    }
    if (placement == Keep::World) {
        _position = keptPosition;
    }
    Activate();
}

// The caller must store the result, or the object dies with it; `_parent` still names the old
// parent.
std::unique_ptr<Object> Object::Detach() {
    const auto place = _parent->_children.begin() + siblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

int Object::siblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    std::unique_ptr<Object> self = Detach();
    // The index counts places after removal: moving A to 1 in A, B, C gives B, A, C, and 9 puts it
    // last.
    _parent->_children.insert(_parent->_children.begin() + std::clamp(index, 0, _parent->childCount()),
                              std::move(self));
}

void Object::SetActive(bool active) {
    _active = active;
    Activate();
}

void Object::Activate() {
    // Flags are settled for the whole subtree before Enlist sees a component.
    PropagateActivity();
    for (const Ref<Component>& component : GetAllInTree<Component>()) {
        Scenes::Get().Enlist(*component);
    }
}

void Object::PropagateActivity() {
    // Relies on the parent's flag being current, hence parents before children.
    _activeInHierarchy = _active && (!_parent || _parent->_activeInHierarchy);
    for (const auto& child : _children) {
        child->PropagateActivity();
    }
}

// `visit` may add children to the object it is given, but must not change the child lists of its
// ancestors, which are being walked.
void Object::ForEachActive(const std::function<void(Object&)>& visit) {
    if (_activeInHierarchy) {
        visit(*this);
        for (const auto& child : _children) {
            child->ForEachActive(visit);
        }
    }
}

void Object::ExpireTree() {
    Expire();
    for (const auto& component : _components) {
        component->Expire();
    }
    for (const auto& child : _children) {
        child->ExpireTree();
    }
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._object = this;
    Scenes::Get().Enlist(attached);
    return attached;
}

std::string Object::Lacks(const std::type_info& component) const {
    // The demangled name is allocated with malloc, hence `free`; on failure it is null and the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(component.name(), nullptr, nullptr, nullptr), &std::free);
    return fmt::format("\"{}\" has no {}", name, readable ? readable.get() : component.name());
}

float Object::rotation() const { return _parent ? _parent->rotation() + turnSign() * _rotation : _rotation; }

void Object::SetRotation(float degrees) {
    // Undoes `rotation`, given a sign of 1 or -1: with the parent at 30 and a sign of -1, asking
    // for 10 stores 20, and 30 - 20 is 10 again.
    _rotation = _parent ? turnSign() * (degrees - _parent->rotation()) : degrees;
}

void Object::SetPosition(Vec2 position) {
    // If the parent's transform has no inverse, the position stays unchanged.
    if (const auto toParent = parentToWorld().Inverse()) {
        _position = toParent->Point(position);
    }
}

void Object::Translate(Vec2 offset) {
    if (const auto toParent = parentToWorld().Inverse()) {
        _position += toParent->Vector(offset);
    }
}

std::optional<Vec2> Object::ToLocal(Vec2 point) const {
    const auto toLocal = localToWorld().Inverse();
    return toLocal ? std::optional(toLocal->Point(point)) : std::nullopt;
}

}  // namespace tavo
