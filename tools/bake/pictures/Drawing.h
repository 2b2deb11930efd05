#pragma once

#include <pugixml.hpp>

#include <memory>

#include "bake/source/Job.h"
#include "engine/core/Math.h"

namespace tavo::bake {

/// An SVG source with its repetitions unrolled, its imports inlined, and a copy of every shared definition that
/// it uses. Its coordinates are pixels of art with y down.
class Drawing {
public:
    /// The definitions of all "*.defs.svg" files, which every drawing may use.
    static void LoadSharedDefinitions(const std::vector<std::filesystem::path>& files, const Content& content);

    Drawing(const std::filesystem::path& file, const Values& values, const Content& content);
    /// A drawing that the bake wrote itself.
    Drawing(const std::string& svg, const Location& origin, const Content& content);

    pugi::xml_node root() const { return _document->document_element(); }
    pugi::xml_node FindById(std::string_view id) const;

    /// Adds the top elements of `other`, each where its `data-in`, `data-before`, `data-after` or `data-replace`
    /// says, or else in front of everything. They stay where they were drawn.
    void Merge(const Drawing& other);

    /// A whole SVG file of these elements alone, without the `omitted` below them, on an unlimited canvas.
    std::string Isolate(const std::vector<pugi::xml_node>& elements, const std::vector<pugi::xml_node>& omitted) const;

    std::string Dump() const;

private:
    void Parse(const std::string& svg, const std::filesystem::path& file);
    void Finish(const Values& values, const Content& content);

    std::shared_ptr<pugi::xml_document> _document = std::make_shared<pugi::xml_document>();
};

/// The side of the square canvas that `Drawing::Isolate` centres on the origin.
constexpr int canvasSide = 16000;

Location LocationOf(pugi::xml_node element);
/// From the element's own coordinates, with its own transform applied, to the drawing's.
Affine TransformOf(pugi::xml_node element);
/// The element's `data-pivot` in the drawing's coordinates.
std::optional<Vec2> PivotOf(pugi::xml_node element);
/// The attribute on the element or on the nearest ancestor that has it.
pugi::xml_attribute Inherited(pugi::xml_node element, const char* attribute);
/// The children that draw something. What is marked `data-whole` has none: it is never cut up.
std::vector<pugi::xml_node> PartsOf(pugi::xml_node element);

}  // namespace tavo::bake
