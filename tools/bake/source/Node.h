#pragma once

#include <optional>

#include "bake/source/Values.h"
#include "engine/core/Math.h"

namespace tavo::bake {

/// A value of a YAML source that knows where it was written. Reading it as the wrong kind fails with that place.
struct Node {
    enum class Kind { Nothing, Scalar, List, Map };

    Kind kind = Kind::Nothing;
    std::string key;  ///< in the map that holds it
    std::string scalar;
    bool quoted = false;
    std::vector<Node> children;
    Location where;

    static Node Load(const std::filesystem::path& file);

    /// With every `$(...)` replaced and every repetition unrolled. A list item repeats by its member `each`;
    /// the members of a map repeat when they stand under a key such as "each n in 1..5".
    Node Expanded(const Values& values) const;

    /// This map with the members of `other` added, or put in place of those of the same key.
    Node OverlaidWith(const Node& other) const;
    Node Without(std::string_view member) const;

    explicit operator bool() const { return kind != Kind::Nothing; }
    /// The member of that key; a node of the kind `Nothing` when there is none.
    const Node& operator[](std::string_view member) const;
    const Node& Required(std::string_view member) const;
    /// Fails on any other member, which is most likely a misspelling.
    void Allow(std::initializer_list<std::string_view> members) const;
    /// The items of a list, a lone value as a list of one, or no items for nothing.
    std::vector<Node> Items() const;

    std::string Text() const;
    std::string Text(const std::string& fallback) const { return *this ? Text() : fallback; }
    float Number() const { return ParseNumber(Text(), where); }
    float Number(float fallback) const { return *this ? Number() : fallback; }
    bool Flag(bool fallback) const;
    /// [x, y], or one number for both.
    Vec2 Point(Vec2 fallback = {}) const;
    /// `base` with the members of this map added.
    Values AsValues(Values base) const;

    /// Its whole content, to tell whether it has changed.
    std::string Dump() const;

    [[noreturn]] void Fail(const std::string& what) const { throw SourceError(where, what); }
};

}  // namespace tavo::bake
