/*
 * Cuts a drawing into the bones, slots and sprites of a rig. AddChildren and AddPart call each
 * other down the tree and pass along the index of the bone that everything below hangs on, and
 * AddSlot cuts the pictures wherever a branch ends. Slots are added in the order of painting, and
 * a bone before the bones below it, so the indices can serve as parents and as sprite names.
 */
#include "bake/pictures/RigParts.h"

namespace tavo::bake {
namespace {

// Declared ahead because IsPart and HoldsParts call each other.
bool HoldsParts(pugi::xml_node element);

// A group without any mark is still a part if one lies somewhere below it, or else it would be cut
// as a plain shape with that part inside.
bool IsPart(pugi::xml_node element) {
    return element.attribute("id") || element.attribute("data-pivot") || element.attribute("data-slot") ||
           element.attribute("data-untinted") || HoldsParts(element);
}

bool HoldsParts(pugi::xml_node element) { return std::ranges::any_of(PartsOf(element), IsPart); }

bool IsHidden(pugi::xml_node element) { return std::string_view(element.attribute("display").value()) == "none"; }

std::string NameOf(pugi::xml_node element) { return element.attribute("id").value(); }

template <class Part>
std::optional<int> IndexOf(const std::vector<Part>& parts, std::string_view name) {
    const auto found = std::ranges::find(parts, name, &Part::name);
    return found == parts.end() ? std::nullopt : std::optional(static_cast<int>(found - parts.begin()));
}

// An empty rectangle starts as `by` itself. Starting from a default one would draw the origin into
// the union.
void Grow(std::optional<Rect>& rect, const Rect& by) { rect = Union(rect.value_or(by), by); }

}  // namespace

// Index 0 is the root bone, which `bones` holds from the start.
RigParts::RigParts(const Drawing& drawing) { AddChildren(drawing, drawing.root(), 0); }

std::optional<int> RigParts::FindBone(std::string_view name) const { return IndexOf(bones, name); }

std::optional<int> RigParts::FindSlot(std::string_view name) const { return IndexOf(slots, name); }

void RigParts::AddChildren(const Drawing& drawing, pugi::xml_node group, int bone) {
    // Plain shapes between the parts make slots too, of which the first bears the group's name.
    std::string name = NameOf(group);
    std::vector<pugi::xml_node> plain;
    // Turns the plain shapes gathered so far into one slot. In a group "body" with two shapes, a
    // part "arm" and another shape, the slots are "body", "arm" and a nameless one. The name is
    // cleared after its first use because AddSlot refuses a second slot with it.
    const auto flush = [&] {
        if (!plain.empty()) {
            AddSlot(drawing, group, {name, bone}, {{name, std::exchange(plain, {})}});
            name.clear();
        }
    };
    for (const pugi::xml_node child : PartsOf(group)) {
        if (IsPart(child)) {
            // The shapes before a part must become a slot before it does, or they would be painted
            // over it.
            flush();
            AddPart(drawing, child, bone);
        } else if (!IsHidden(child)) {
            plain.push_back(child);
        }
    }
    flush();
}

void RigParts::AddPart(const Drawing& drawing, pugi::xml_node element, int bone) {
    const std::string name = NameOf(element);
    if (const auto pivot = PivotOf(element)) {
        // "root" is taken too, as the first bone has that name.
        if (name.empty() || FindBone(name)) {
            throw SourceError(LocationOf(element), "a bone needs an id of its own");
        }
        bones.push_back({name, bone, *pivot, element.attribute("data-lag").as_float()});
        // From here on, the element's own slot and all below it belong to the new bone.
        bone = static_cast<int>(bones.size()) - 1;
    }
    if (element.attribute("data-slot")) {
        const std::vector<pugi::xml_node> children = PartsOf(element);
        Pictures pictures;
        for (const pugi::xml_node child : children) {
            pictures.push_back({NameOf(child), {child}});
        }
        // Each child is one picture of the slot, and the first that is not hidden shows at rest.
        // With "open" hidden and "closed" not, `shown` is 1; with all hidden it is -1.
        const auto shown = std::ranges::find_if_not(children, IsHidden);
        const int index = shown == children.end() ? -1 : static_cast<int>(shown - children.begin());
        AddSlot(drawing, element, {.name = name, .bone = bone, .shown = index}, pictures);
    } else if (HoldsParts(element)) {
        AddChildren(drawing, element, bone);
    } else if (element.first_child() || std::string_view(element.name()) != "g") {
        // An empty group does not get here, as it has nothing to cut, but with a pivot it has
        // already made its bone.
        AddSlot(drawing, element, {.name = name, .bone = bone, .shown = IsHidden(element) ? -1 : 0},
                {{name, {element}}});
    }
}

void RigParts::AddSlot(const Drawing& drawing, pugi::xml_node element, Slot slot, const Pictures& pictures) {
    if (!slot.name.empty() && FindSlot(slot.name)) {
        throw SourceError(LocationOf(element), fmt::format("there is a slot \"{}\" already", slot.name));
    }
    slot.untinted = !Inherited(element, "data-untinted").empty();
    for (const auto& [name, elements] : pictures) {
        Cutout cutout = Cut(drawing, elements);
        if (cutout.blank()) {
            throw SourceError(LocationOf(elements.front()), "this draws nothing");
        }
        // Only one attachment counts for the extents: the one shown, or the first if none is. It
        // widens the ink of its bone and of every bone above, up to the root, whose parent is -1.
        if (std::ssize(slot.attachments) == std::max(slot.shown, 0)) {
            for (int bone = slot.bone; bone >= 0; bone = bones[bone].parent) {
                Grow(bones[bone].ink, cutout.area);
            }
            // A hidden slot has ink for its bones but does not widen the rig's bounds.
            if (slot.shown >= 0 && slot.name != "shadow") {
                Grow(bounds, cutout.area);
            }
        }
        // The slot is pushed only at the end, so `slots.size()` is the index that it will get. The
        // cutout is moved away here, so its area had to be used before.
        atlas.Add(fmt::format("{}.{}", slots.size(), slot.attachments.size()), std::move(cutout),
                  bones[slot.bone].pivot, elements.front());
        slot.attachments.push_back(name);
    }
    slots.push_back(std::move(slot));
}

}  // namespace tavo::bake
