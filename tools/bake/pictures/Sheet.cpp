/*
 * Cuts the elements that have an id into an atlas and records the place of each. BakeSheet starts
 * AddSprites at the root, which handles the nearest named elements and then calls itself for those
 * below them, with one atlas and one list of places for the whole drawing. PlanSheet parses the
 * drawing at once, so its text can serve as the job's inputs, and leaves the cutting to the job.
 */
#include "bake/pictures/Sheet.h"

#include "bake/pictures/Atlas.h"

namespace tavo::bake {
namespace {

using nlohmann::json;

constexpr int outlineCell = 8;  // pixels
// The limit for each side. A cutout 1600 pixels wide would need 200 columns, so it gets 96 wider
// ones.
constexpr int mostOutlineCells = 96;

/// The nearest elements below `element` that have an id.
std::vector<pugi::xml_node> NamedBelow(pugi::xml_node element) {
    std::vector<pugi::xml_node> named;
    // Groups without an id are looked through, but the search stops at the first id on each
    // branch.
    for (const pugi::xml_node part : PartsOf(element)) {
        const auto found = part.attribute("id") ? std::vector{part} : NamedBelow(part);
        named.insert(named.end(), found.begin(), found.end());
    }
    return named;
}

/// The outline for touches and the colour in the middle.
json Survey(const Cutout& cutout) {
    // At least one cell, so that a cutout narrower than a cell still has an outline and nothing is
    // divided by zero.
    const int columns = std::clamp(cutout.width / outlineCell, 1, mostOutlineCells);
    const int rows = std::clamp(cutout.height / outlineCell, 1, mostOutlineCells);
    // Lengths of clear and inked runs in turn, row after row, beginning with clear. Cells that are
    // clear, clear, inked, inked, inked, clear give [2, 3, 1], and an inked first cell leaves the
    // leading 0. An even number of runs means that the current one is inked.
    std::vector<int> runs{0};
    for (int cell = 0; cell < columns * rows; ++cell) {
        // The middle of the cell: with 10 columns over 80 pixels, column 3 is sampled at 28.
        const int x = (2 * (cell % columns) + 1) * cutout.width / (2 * columns);
        const int y = (2 * (cell / columns) + 1) * cutout.height / (2 * rows);
        if (const bool inked = cutout.At(x, y) >> 24 > 8; inked != (runs.size() % 2 == 0)) {
            runs.push_back(0);
        }
        ++runs.back();
    }
    const std::uint32_t centre = cutout.At(cutout.width / 2, cutout.height / 2);
    // Colours are stored multiplied by their alpha, which is undone here: 64 at alpha 128 becomes
    // 127. The 1 avoids dividing by zero where the centre is clear.
    const auto channel = [centre](int shift) { return (centre >> shift & 0xff) * 255 / std::max(1U, centre >> 24); };
    return {{"columns", columns}, {"outline", runs}, {"centre", {channel(16), channel(8), channel(0), centre >> 24}}};
}

void AddSprites(const Drawing& drawing, pugi::xml_node parent, Atlas& atlas, json& places) {
    for (const pugi::xml_node element : NamedBelow(parent)) {
        const std::string name = element.attribute("id").value();
        if (places.contains(name)) {
            throw SourceError(LocationOf(element), fmt::format("there is a sprite \"{}\" already", name));
        }
        const bool marker = !element.attribute("data-marker").empty();
        // The named elements below are left out, as the call at the end of the loop cuts them on
        // their own.
        Cutout cutout = Cut(drawing, {element}, NamedBelow(element));
        const Vec2 pivot =
            PivotOf(element).value_or(cutout.blank() ? TransformOf(element).origin : cutout.area.centre());
        // Markers and elements that draw nothing get a place too, but no sprite.
        places[name] = {{"position", ToJson(ToWorld(pivot))},
                        {"rotation", marker ? -AngleOf(TransformOf(element).xAxis) : 0}};
        if (!marker && !cutout.blank()) {
            // Has to come before the cutout is moved into the atlas.
            json details = Survey(cutout);
            if (const pugi::xml_attribute border = element.attribute("data-border")) {
                details["border"] = ToWorld(Vec2{border.as_float(), 0}).x;
            }
            atlas.Add(name, std::move(cutout), pivot, element, std::move(details),
                      Inherited(element, "data-page").value());
        }
        // `places` goes along, so an id must be unique in the whole drawing and not just among its
        // siblings.
        AddSprites(drawing, element, atlas, places);
    }
}

}  // namespace

Outputs BakeSheet(const Drawing& drawing, const std::string& path) {
    Atlas atlas;
    json places = json::object();
    AddSprites(drawing, drawing.root(), atlas, places);
    return atlas.Write(path, {{"places", places}});
}

std::vector<Job> PlanSheet(const std::filesystem::path& file, const Content& content) {
    const Drawing drawing(file, {}, content);
    const std::string path = drawing.root().attribute("data-path").as_string(content.DefaultPath(file).c_str());
    // The path is among the inputs because the outputs are named after it. The job's copy of the
    // drawing keeps the document alive.
    return {{{file}, path + drawing.Dump(), [=] { return BakeSheet(drawing, path); }}};
}

}  // namespace tavo::bake
