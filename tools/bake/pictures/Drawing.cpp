/*
 * Loads SVG drawings, works out their templating, and cuts parts out of them as documents that
 * stand alone. Parsing marks each element with its source position; finishing then expands
 * repetitions, values and imports, outlines letters, and copies in shared definitions that are
 * referred to. After that a drawing can be merged with another, searched by id, or isolated into
 * parts. Shared definitions are global to the program, and a drawing reads them only while it is
 * being finished, so they must be loaded before the drawings that need them.
 */
#include "bake/pictures/Drawing.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "bake/pictures/Lettering.h"
#include "engine/core/Files.h"

namespace tavo::bake {
namespace {

// Holds the file and line as an attribute, so that the position survives when an element is copied
// into another document. `Dump` takes it out again.
constexpr const char* sourceAttribute = "data-source";

std::vector<Drawing> sharedDefinitions;

// Visits an element before its children, and passes over text and comments.
void ForEachElement(pugi::xml_node element, const std::function<void(pugi::xml_node)>& visit) {
    visit(element);
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) {
            ForEachElement(child, visit);
        }
    }
}

// SVG lets a minus sign begin a new number without a separator, so "10-5" is spaced into 10 and
// -5, while the exponent in "1e-3" stays whole.
std::vector<float> Numbers(std::string_view text, const Location& where) {
    std::string spaced;
    for (const char c : text) {
        if (c == '-' && !spaced.ends_with('e')) {
            spaced += ' ';
        }
        spaced += c;
    }
    std::vector<float> numbers;
    for (const std::string& word : Split(spaced, " ,\t\n")) {
        numbers.push_back(ParseNumber(word, where));
    }
    return numbers;
}

// Arguments left out take SVG's defaults: "translate(5)" moves by 5 and 0, and "scale(2)" scales
// both ways by 2.
Affine TransformNamed(const std::string& name, const std::vector<float>& n, const Location& where) {
    const auto at = [&](std::size_t i, float fallback = 0) { return i < n.size() ? n[i] : fallback; };
    if (name == "translate") {
        return {.origin = {at(0), at(1)}};
    }
    if (name == "scale") {
        return Affine::From({}, 0, {at(0), at(1, at(0))});
    }
    if (name == "rotate") {
        // Moves the centre to the origin, turns, and moves it back. With "rotate(90 10 0)" the
        // point 10, 0 goes to 0, 0 and back to 10, 0, so it stays put.
        return Affine::From({at(1), at(2)}, at(0), {1, 1}) * Affine{.origin = {-at(1), -at(2)}};
    }
    if (name == "matrix") {
        return {{at(0), at(1)}, {at(2), at(3)}, {at(4), at(5)}};
    }
    throw SourceError(where, fmt::format("a named part cannot stand under the transform \"{}\"", name));
}

void SetAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    // Removing first avoids a second attribute of the same name, which `Parse` would refuse if the
    // text were read again.
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

// Fills an element with a flag or with part of another drawing, and marks it whole so that
// `PartsOf` does not offer its insides as parts. An element that asks for neither is left as it
// was.
void Import(pugi::xml_node element, const Values& values, const Content& content) {
    const Location where = LocationOf(element);
    if (const std::string country = element.attribute("data-flag").value(); !country.empty()) {
        pugi::xml_document flag;
        if (!flag.load_file(fmt::format("{}/{}.svg", content.settings.at("flags"), country).c_str())) {
            throw SourceError(where, fmt::format("no flag \"{}\"", country));
        }
        // The flag is loaded without source marks, so errors inside it are reported at the element
        // that asked for it.
        pugi::xml_node copy = element.append_copy(flag.document_element());
        for (const char* side : {"x", "y", "width", "height"}) {
            SetAttribute(copy, side, element.attribute(side).as_string("0"));
        }
    } else if (const std::string reference = element.attribute("data-import").value(); !reference.empty()) {
        // "cat.svg#tail" gives the file "cat.svg" and the id "tail"; without a hash the whole
        // drawing is taken. The other drawing is finished with the same values as this one.
        const auto hash = reference.find('#');
        const Drawing other(content.Resolve(reference.substr(0, hash), where), values, content);
        const auto part = hash == std::string::npos ? other.root() : other.FindById(reference.substr(hash + 1));
        if (!part) {
            throw SourceError(where, fmt::format("nothing at \"{}\"", reference));
        }
        pugi::xml_document isolated;
        // Isolating brings along the transforms and styles of the part's ancestors and the
        // definitions that it uses, which a plain copy of the element would lose.
        isolated.load_string(other.Isolate(part == other.root() ? PartsOf(part) : std::vector{part}, {}).c_str());
        for (const pugi::xml_node child : isolated.document_element()) {
            element.append_copy(child);
        }
    } else {
        return;
    }
    SetAttribute(element, "data-whole", "");
}

// Only the exact value "0" of `data-if` drops an element. One with data-skin="red blue" is dropped
// when the skin is green, but kept when no skin is set at all.
bool IsLeftOut(pugi::xml_node element, const Values& values) {
    const std::vector<std::string> skins = Split(element.attribute("data-skin").value());
    const auto skin = values.find("skin");
    return std::string_view(element.attribute("data-if").value()) == "0" ||
           (!skins.empty() && skin != values.end() && std::ranges::find(skins, skin->second) == skins.end());
}

void Expand(pugi::xml_node element, const Values& values, const Content& content) {
    const Location where = LocationOf(element);
    if (const std::string repetition = element.attribute("data-each").value(); !repetition.empty()) {
        // Must go before the copies are made, or each copy would repeat itself again without end.
        element.remove_attribute("data-each");
        for (const Values& turn : Repeat(repetition, values, where)) {
            // Each copy goes in before the template, so the copies end up in the order of the
            // turns. The template is removed once all are made.
            Expand(element.parent().insert_copy_before(element, element), turn, content);
        }
        element.parent().remove_child(element);
        return;
    }
    // Comes before the test for leaving out, so that `data-if` and `data-skin` may hold values
    // too. The insides of a dropped element are never substituted.
    for (pugi::xml_attribute attribute : element.attributes()) {
        attribute = Substitute(attribute.value(), values, where).c_str();
    }
    if (IsLeftOut(element, values)) {
        element.parent().remove_child(element);
        return;
    }
    // Expanding a child can insert and remove siblings, so the loop runs over a list taken
    // beforehand.
    for (const pugi::xml_node child : std::vector(element.begin(), element.end())) {
        if (child.type() == pugi::node_element) {
            Expand(child, values, content);
        }
    }
    // Last, because what is imported has already been expanded in its own drawing and must not be
    // expanded again here.
    Import(element, values, content);
}

/// Copies into `defs` whatever the tree under `top` refers to and lacks, as `find` supplies it.
void AddReferenced(pugi::xml_node top, pugi::xml_node defs,
                   const std::function<pugi::xml_node(const std::string&)>& find) {
    // A definition may itself refer to others, so passes repeat until one adds nothing. If a shape
    // uses "a" and "a" is filled with "g", the first pass adds "a", the second "g", and the third
    // ends it.
    for (bool added = true; added;) {
        std::set<std::string> present;
        std::map<std::string, pugi::xml_node> wanted;
        ForEachElement(top, [&](pugi::xml_node element) {
            present.insert(element.attribute("id").value());
            for (const pugi::xml_attribute attribute : element.attributes()) {
                const std::string value = attribute.value();
                // Matches both "href" and "xlink:href". Links that do not start with a hash are
                // left alone.
                if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
                    wanted.emplace(value.substr(1), element);
                } else if (value.starts_with("url(#")) {
                    // In "url(#glow)" the bracket closes at 9, so 4 characters are taken from 5
                    // on: "glow".
                    wanted.emplace(value.substr(5, value.find(')') - 5), element);
                }
            }
        });
        added = false;
        for (const auto& [id, user] : wanted) {
            if (!present.contains(id)) {
                const pugi::xml_node definition = find(id);
                if (!definition) {
                    throw SourceError(LocationOf(user), fmt::format("nothing has the id \"{}\"", id));
                }
                defs.append_copy(definition);
                added = true;
            }
        }
    }
}

// Omitted elements are recognised as nodes, not by id or content, so they must come from the same
// tree as `element`. Everything inside an omitted one goes with it.
void CopyWithout(pugi::xml_node element, pugi::xml_node parent, const std::vector<pugi::xml_node>& omitted) {
    if (element.type() != pugi::node_element) {
        parent.append_copy(element);
    } else if (std::ranges::find(omitted, element) == omitted.end()) {
        pugi::xml_node copy = parent.append_child(element.name());
        for (const pugi::xml_attribute attribute : element.attributes()) {
            copy.append_copy(attribute);
        }
        for (const pugi::xml_node child : element.children()) {
            CopyWithout(child, copy, omitted);
        }
    }
}

/// Empty groups under `top` with the styles and transforms of `element` and its ancestors. Gives the innermost.
pugi::xml_node CopyAncestry(pugi::xml_node element, pugi::xml_node top) {
    if (element.type() != pugi::node_element) {
        return top;
    }
    pugi::xml_node group = CopyAncestry(element.parent(), top).append_child("g");
    for (const pugi::xml_attribute attribute : element.attributes()) {
        // A copied id would make `AddReferenced` take the bare group for the real element, and a
        // copied `display` could hide the part being isolated.
        if (const std::string_view name = attribute.name(); name != "id" && name != "display") {
            group.append_copy(attribute);
        }
    }
    return group;
}

std::string TextOf(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

}  // namespace

void Drawing::LoadSharedDefinitions(const std::vector<std::filesystem::path>& files, const Content& content) {
    sharedDefinitions.clear();
    for (const auto& file : files) {
        sharedDefinitions.emplace_back(file, Values(), content);
    }
}

Drawing::Drawing(const std::filesystem::path& file, const Values& values, const Content& content) {
    // A file that cannot be read counts as empty text, which the parser refuses, so it ends in a
    // `SourceError`.
    Parse(Files::Read(file).value_or(""), file);
    Finish(values, content);
}

// Positions name the file of `origin`, but lines are counted from the start of `svg`.
Drawing::Drawing(const std::string& svg, const Location& origin, const Content& content) {
    Parse(svg, origin.file);
    Finish({}, content);
}

void Drawing::Parse(const std::string& svg, const std::filesystem::path& file) {
    const auto at = [&](std::ptrdiff_t offset) {
        return Location{file, 1 + static_cast<int>(std::count(svg.begin(), svg.begin() + offset, '\n'))};
    };
    if (const auto result = _document->load_buffer(svg.data(), svg.size()); !result) {
        throw SourceError(at(result.offset), result.description());
    }
    // Offsets are known only for nodes that came straight from the parsed text, so the marks are
    // set here, before expansion makes copies.
    ForEachElement(root(), [&](pugi::xml_node element) {
        SetAttribute(element, sourceAttribute, at(element.offset_debug()).text());
        std::set<std::string_view> seen;
        for (const pugi::xml_attribute attribute : element.attributes()) {
            // The parser lets repeated attributes through, and later lookups would see only the
            // first of them.
            if (!seen.insert(attribute.name()).second) {
                throw SourceError(LocationOf(element), fmt::format("\"{}\" is given twice", attribute.name()));
            }
        }
    });
}

void Drawing::Finish(const Values& values, const Content& content) {
    // A drawing may give its values defaults, as in data-values="fur=#a86 belly=#fed".
    Values all = values;
    for (const std::string& pair : Split(root().attribute("data-values").value())) {
        // `emplace` keeps what is already there, so a value from the caller wins over the default.
        all.emplace(pair.substr(0, pair.find('=')), pair.substr(pair.find('=') + 1));
    }
    // Expansion has to come before the search for references, since values can form them and
    // imports can bring them.
    Expand(root(), all, content);
    OutlineLetters(root(), content);
    AddReferenced(root(), root().append_child("defs"), [](const std::string& id) {
        pugi::xml_node found;
        for (const Drawing& definitions : sharedDefinitions) {
            // If several files define the id, the first one loaded wins.
            found = found ? found : definitions.FindById(id);
        }
        return found;
    });
}

// Searches below the root but not the root itself, and gives an empty node when nothing matches.
pugi::xml_node Drawing::FindById(std::string_view id) const {
    return root().find_node([id](pugi::xml_node node) { return node.attribute("id").value() == id; });
}

// Adds the top elements of another drawing to this one, at the end unless an attribute places them
// by the id of an element here. They keep the position that they had in the other drawing,
// whatever transforms they come to stand under.
void Drawing::Merge(const Drawing& other) {
    for (const pugi::xml_node element : other.root().children()) {
        pugi::xml_node copy = root().append_copy(element);
        for (const std::string_view how : {"data-in", "data-before", "data-after", "data-replace"}) {
            const pugi::xml_attribute id = element.attribute(how.data());
            if (!id) {
                continue;
            }
            // The copy is still last in the root, so an element that replaces one with its own id
            // finds the old one first. Finding itself means that there was nothing to place it by.
            const pugi::xml_node target = FindById(id.value());
            if (!target || target == copy) {
                throw SourceError(LocationOf(element), fmt::format("nothing has the id \"{}\"", id.value()));
            }
            // Taken now because `target` is gone once it has been replaced.
            pugi::xml_node parent = how == "data-in" ? target : target.parent();
            if (how == "data-in") {
                parent.append_move(copy);
            } else if (how == "data-after") {
                parent.insert_move_after(copy, target);
            } else {
                parent.insert_move_before(copy, target);
            }
            if (how == "data-replace") {
                parent.remove_child(target);
            }
            // Cancels the new parent's transform. Under "translate(10 5)" the copy gets "matrix(1
            // 0 0 1 -10 -5)" ahead of its own transform. If the parent's transform has no inverse,
            // nothing is cancelled.
            const Affine back = TransformOf(parent).Inverse().value_or(Affine());
            SetAttribute(
                copy, "transform",
                fmt::format("matrix({} {} {} {} {} {}) {}", back.xAxis.x, back.xAxis.y, back.yAxis.x, back.yAxis.y,
                            back.origin.x, back.origin.y, element.attribute("transform").value()));
        }
    }
}

// Builds a document with only the given elements and what they refer to. They should be siblings,
// since the ancestry is copied from the first one alone.
std::string Drawing::Isolate(const std::vector<pugi::xml_node>& elements,
                             const std::vector<pugi::xml_node>& omitted) const {
    pugi::xml_document document;
    document.load_string(
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                    R"(viewBox="{0} {0} {1} {1}" width="{1}" height="{1}"><defs/></svg>)",
                    -canvasSide / 2, canvasSide)
            .c_str());
    const pugi::xml_node svg = document.document_element();
    if (!elements.empty()) {
        const pugi::xml_node group = CopyAncestry(elements.front().parent(), svg);
        for (const pugi::xml_node element : elements) {
            CopyWithout(element, group, omitted);
        }
        // A part asked for by itself is shown even if the drawing hides it; among several, hidden
        // ones stay hidden.
        if (elements.size() == 1) {
            group.first_child().remove_attribute("display");
        }
    }
    // Definitions are copied in full, so an omitted element comes back inside `defs` if a kept one
    // refers to it.
    AddReferenced(svg, svg.child("defs"), [this](const std::string& id) { return FindById(id); });
    return TextOf(document);
}

std::string Drawing::Dump() const {
    pugi::xml_document copy;
    // Works on a copy, as `LocationOf` still needs the marks in the drawing itself.
    copy.reset(*_document);
    ForEachElement(copy.document_element(), [](pugi::xml_node element) { element.remove_attribute(sourceAttribute); });
    return TextOf(copy);
}

Location LocationOf(pugi::xml_node element) {
    const std::string source = Inherited(element, sourceAttribute).as_string(":1");
    const auto colon = source.rfind(':');
    return {source.substr(0, colon), std::stoi(source.substr(colon + 1))};
}

// Multiplies the transforms from the root down to and including the element, which takes its
// coordinates to those of the drawing. The recursion ends with no change at the document node.
Affine TransformOf(pugi::xml_node element) {
    if (element.type() != pugi::node_element) {
        return {};
    }
    Affine transform = TransformOf(element.parent());
    const Location where = LocationOf(element);
    // "translate(3 4) rotate(90)" splits into names and arguments by turns: "translate", "3 4", "
    // rotate", "90". A piece without a partner at the end is passed over.
    const std::vector<std::string> pieces = Split(element.attribute("transform").value(), "()");
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
        transform = transform * TransformNamed(Split(pieces[i], " ,\n").at(0), Numbers(pieces[i + 1], where), where);
    }
    return transform;
}

std::optional<Vec2> PivotOf(pugi::xml_node element) {
    const pugi::xml_attribute pivot = element.attribute("data-pivot");
    if (!pivot) {
        return std::nullopt;
    }
    const std::vector<float> numbers = Numbers(pivot.value(), LocationOf(element));
    if (numbers.size() != 2) {
        throw SourceError(LocationOf(element), "data-pivot takes an x and a y");
    }
    // The pivot is written in the element's own coordinates: "0 10" on an element with
    // "translate(5 5)" comes out at 5, 15.
    return TransformOf(element).Point({numbers[0], numbers[1]});
}

// The nearest element that has the attribute decides, even if its value is empty. Past the top
// this gives an empty attribute, so callers can supply a default.
pugi::xml_attribute Inherited(pugi::xml_node element, const char* attribute) {
    return !element || element.attribute(attribute) ? element.attribute(attribute)
                                                    : Inherited(element.parent(), attribute);
}

// Gives the direct children that draw something, leaving out the likes of `defs`. A whole element
// has no parts, but letters directly inside it are still refused.
std::vector<pugi::xml_node> PartsOf(pugi::xml_node element) {
    static const std::set<std::string_view> drawn{"g",    "use",     "path",     "rect", "circle",
                                                  "line", "ellipse", "polyline", "svg",  "polygon"};
    std::vector<pugi::xml_node> parts;
    for (const pugi::xml_node child : element.children()) {
        if (std::string_view(child.name()) == "text") {
            throw SourceError(LocationOf(child),
                              "draw letters as paths, or name the font that they are set in: text would depend on the "
                              "machine's fonts");
        }
        if (drawn.contains(child.name()) && !element.attribute("data-whole")) {
            parts.push_back(child);
        }
    }
    return parts;
}

}  // namespace tavo::bake
