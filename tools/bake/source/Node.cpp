/*
 * Converts YAML into a tree of nodes, and expands, merges and reads that tree. Load parses a file,
 * Expanded then makes a new tree without placeholders and repetitions, and the readers such as
 * Text, Flag and Point check the kind before they give a value. Nodes own their children by value,
 * so a changed copy leaves the original alone. Errors carry the place that Convert noted, which
 * expansion keeps.
 */
#include "bake/source/Node.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>

namespace tavo::bake {
namespace {

Node Convert(const YAML::Node& yaml, const std::filesystem::path& file) {
    // YAML marks count lines from 0, places from 1. A null value matches none of the branches and
    // stays `Nothing`, so a key with nothing after it reads as a missing member.
    Node node{.where = {file, yaml.Mark().line + 1}};
    if (yaml.IsScalar()) {
        node.kind = Node::Kind::Scalar;
        node.scalar = yaml.Scalar();
        // yaml-cpp gives quoted scalars the tag "!".
        node.quoted = yaml.Tag() == "!";
    } else if (yaml.IsSequence()) {
        node.kind = Node::Kind::List;
        for (const YAML::Node& item : yaml) {
            node.children.push_back(Convert(item, file));
        }
    } else if (yaml.IsMap()) {
        node.kind = Node::Kind::Map;
        for (const auto& member : yaml) {
            Node child = Convert(member.second, file);
            child.key = member.first.Scalar();
            // The line of the key, since the value may start further down.
            child.where.line = member.first.Mark().line + 1;
            // This lookup finds members only because `kind` has been set to Map above.
            if (node[child.key]) {
                child.Fail(fmt::format("\"{}\" is given twice", child.key));
            }
            node.children.push_back(std::move(child));
        }
    }
    return node;
}

}  // namespace

Node Node::Load(const std::filesystem::path& file) {
    try {
        return Convert(YAML::LoadFile(file), file);
    } catch (const YAML::Exception& error) {
        throw SourceError({file, std::max(1, error.mark.line + 1)}, error.msg);
    }
}

Node Node::Expanded(const Values& values) const {
    Node result{kind, Substitute(key, values, where), Substitute(scalar, values, where), quoted, {}, where};
    for (const Node& child : children) {
        if (kind == Kind::List && child["each"]) {
            for (const Values& turn : Repeat(child["each"].Text(), values, child.where)) {
                const Node item = child["item"] ? child["item"] : child.Without("each");
                // Wrapping the item in a list sends it through the list branch again, so an item
                // with an `each` of its own is unrolled too and sees the values of the outer turn.
                std::ranges::move(Node{.kind = Kind::List, .children = {item}}.Expanded(turn).children,
                                  std::back_inserter(result.children));
            }
        } else if (kind == Kind::Map && child.key.starts_with("each ")) {
            // Drops "each " from the key. Under "each n in 1..3", a member "hit$(n)" becomes hit1,
            // hit2 and hit3 in the map around it.
            for (const Values& turn : Repeat(child.key.substr(5), values, child.where)) {
                std::ranges::move(child.Expanded(turn).children, std::back_inserter(result.children));
            }
        } else {
            result.children.push_back(child.Expanded(values));
        }
    }
    return result;
}

Node Node::OverlaidWith(const Node& other) const {
    Node result = *this;
    result.kind = Kind::Map;
    for (const Node& member : other.children) {
        // A member of the same key is replaced whole, not merged, and keeps its position; a new
        // one goes to the end.
        const auto same = std::ranges::find(result.children, member.key, &Node::key);
        (same == result.children.end() ? result.children.emplace_back() : *same) = member;
    }
    return result;
}

Node Node::Without(std::string_view member) const {
    Node result = *this;
    std::erase_if(result.children, [&](const Node& child) { return child.key == member; });
    return result;
}

const Node& Node::operator[](std::string_view member) const {
    // Static, so that the reference returned for a missing member stays valid. A reference to a
    // found member lives only as long as this node's children.
    static const Node nothing;
    const auto found = std::ranges::find(children, member, &Node::key);
    return kind == Kind::Map && found != children.end() ? *found : nothing;
}

const Node& Node::Required(std::string_view member) const {
    if (!(*this)[member]) {
        Fail(fmt::format("\"{}\" is missing", member));
    }
    return (*this)[member];
}

void Node::Allow(std::initializer_list<std::string_view> members) const {
    if (kind != Kind::Map) {
        Fail("expected a map");
    }
    for (const Node& child : children) {
        if (std::ranges::find(members, child.key) == members.end()) {
            child.Fail(fmt::format("\"{}\" means nothing here", child.key));
        }
    }
}

std::vector<Node> Node::Items() const { return kind == Kind::List || !*this ? children : std::vector{*this}; }

std::string Node::Text() const {
    if (kind != Kind::Scalar) {
        Fail("expected a single value");
    }
    return scalar;
}

bool Node::Flag(bool fallback) const {
    if (*this && Text() != "true" && Text() != "false") {
        Fail("expected true or false");
    }
    return *this ? scalar == "true" : fallback;
}

Vec2 Node::Point(Vec2 fallback) const {
    const std::vector<Node> items = Items();
    if (items.size() > 2) {
        Fail("expected [x, y]");
    }
    // With a single item, front and back are the same node, which gives both coordinates its
    // number.
    return items.empty() ? fallback : Vec2{items.front().Number(), items.back().Number()};
}

Values Node::AsValues(Values base) const {
    for (const Node& member : children) {
        // Members are added in order, so one may use those before it: after "a: 2", "b: $(a * 3)"
        // becomes 6.
        base[member.key] = Substitute(member.Text(), base, member.where);
    }
    return base;
}

std::string Node::Dump() const {
    // The brackets keep the nesting apart: a map "hit" with a level of 1 gives "hit=[level=1[]]".
    // Places are left out, so moving lines about in the file does not change the dump.
    std::string dump = fmt::format("{}={}[", key, scalar);
    for (const Node& child : children) {
        dump += child.Dump();
    }
    return dump + "]";
}

}  // namespace tavo::bake
