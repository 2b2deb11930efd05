/*
 * Shapes the words of text elements with HarfBuzz and puts SVG path elements in their place.
 * OutlineLetters finds the elements and calls Outline for each, which reads the font, measures the
 * line to find its start and then visits the glyphs in order. HarfBuzz hands the curves of a glyph
 * to the callbacks of DrawFunctions, which write them as path commands into the Pen that they get
 * as their data.
 */
#include "bake/pictures/Lettering.h"

#include <fmt/format.h>
#include <hb.h>

#include "bake/pictures/Drawing.h"
#include "engine/core/Files.h"

namespace tavo::bake {
namespace {

/// The outline of a glyph in the drawing's pixels, y down, from the pen's place and the size of an em.
struct Pen {
    std::string path;
    float x = 0;
    float y = 0;
    // Pixels per font unit.
    float scale = 1;

    // Fonts have y up, hence the minus. With the pen at (100, 50) and a scale of 0.016, the font's
    // point (500, 700) becomes "108.00 38.80".
    std::string At(float px, float py) const { return fmt::format("{:.2f} {:.2f}", x + px * scale, y - py * scale); }
};

hb_draw_funcs_t* DrawFunctions() {
    // Made on the first call and kept until the program ends. The callbacks hold no state of their
    // own, so one immutable set serves every pen and thread.
    static hb_draw_funcs_t* const functions = [] {
        hb_draw_funcs_t* made = hb_draw_funcs_create();
        hb_draw_funcs_set_move_to_func(
            made,
            [](hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
                auto& pen = *static_cast<Pen*>(data);
                pen.path += "M" + pen.At(x, y);
            },
            nullptr, nullptr);
        hb_draw_funcs_set_line_to_func(
            made,
            [](hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
                auto& pen = *static_cast<Pen*>(data);
                pen.path += "L" + pen.At(x, y);
            },
            nullptr, nullptr);
        hb_draw_funcs_set_quadratic_to_func(
            made,
            [](hb_draw_funcs_t*, void* data, hb_draw_state_t*, float cx, float cy, float x, float y, void*) {
                auto& pen = *static_cast<Pen*>(data);
                pen.path += "Q" + pen.At(cx, cy) + " " + pen.At(x, y);
            },
            nullptr, nullptr);
        hb_draw_funcs_set_cubic_to_func(
            made,
            [](hb_draw_funcs_t*, void* data, hb_draw_state_t*, float c1x, float c1y, float c2x, float c2y, float x,
               float y, void*) {
                auto& pen = *static_cast<Pen*>(data);
                pen.path += "C" + pen.At(c1x, c1y) + " " + pen.At(c2x, c2y) + " " + pen.At(x, y);
            },
            nullptr, nullptr);
        hb_draw_funcs_set_close_path_func(
            made, [](hb_draw_funcs_t*, void* data, hb_draw_state_t*, void*) { static_cast<Pen*>(data)->path += "Z"; },
            nullptr, nullptr);
        hb_draw_funcs_make_immutable(made);
        return made;
    }();
    return functions;
}

// The fallback is for a missing attribute. A unit after the number is ignored: "12px" reads as 12.
float NumberOf(pugi::xml_node element, const char* attribute, float fallback) {
    const pugi::xml_attribute value = element.attribute(attribute);
    return value ? value.as_float(fallback) : fallback;
}

/// The outlines of one line of text, set from its start at (x, y) on its baseline.
std::string Outline(pugi::xml_node text, const Content& content) {
    const std::string file = text.attribute("data-font").value();
    const auto bytes = Files::Read(std::filesystem::path(content.settings.at("fonts")) / file);
    if (!bytes) {
        throw SourceError(LocationOf(text), fmt::format("no font \"{}\" among the build's fonts", file));
    }
    // The blob borrows the bytes without copying them, so `bytes` has to live until the blob is
    // destroyed below.
    hb_blob_t* blob =
        hb_blob_create(bytes->data(), static_cast<unsigned>(bytes->size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(NumberOf(text, "data-face", 0)));
    hb_font_t* font = hb_font_create(face);
    const unsigned em = hb_face_get_upem(face);
    // With the em as the scale, HarfBuzz gives advances, offsets and outlines alike in font units,
    // so a single factor turns them all into pixels.
    hb_font_set_scale(font, static_cast<int>(em), static_cast<int>(em));

    hb_buffer_t* buffer = hb_buffer_create();
    const std::string words = text.text().get();
    hb_buffer_add_utf8(buffer, words.c_str(), static_cast<int>(words.size()), 0, -1);
    // Shaping needs a script and a direction, which are taken from the characters themselves.
    // Glyphs of right-to-left text come out in visual order, so the pen can still move from left
    // to right.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, &count);

    const float scale = NumberOf(text, "font-size", 16) / static_cast<float>(em);
    // The whole width must be known before the first glyph is drawn, because the anchor shifts the
    // start: with x = 200 and a width of 60, "middle" starts at 170 and "end" at 140.
    float width = 0;
    for (unsigned i = 0; i < count; ++i) {
        width += static_cast<float>(places[i].x_advance) * scale;
    }
    const std::string anchor = text.attribute("text-anchor").as_string("start");
    const float start = NumberOf(text, "x", 0) - (anchor == "middle" ? width / 2 : anchor == "end" ? width : 0);
    Pen pen{.x = start, .y = NumberOf(text, "y", 0), .scale = scale};
    for (unsigned i = 0; i < count; ++i) {
        // A glyph's offset moves that glyph alone, while its advance moves the pen for all that
        // follow, so the offset goes into a copy. The copy's path is cleared, or the letters
        // before it would be added again.
        Pen glyph = pen;
        glyph.x += static_cast<float>(places[i].x_offset) * scale;
        glyph.y -= static_cast<float>(places[i].y_offset) * scale;
        glyph.path.clear();
        // After shaping, `codepoint` holds the index of a glyph in the font, no longer a
        // character.
        hb_font_get_glyph_shape(font, glyphs[i].codepoint, DrawFunctions(), &glyph);
        pen.path += glyph.path;
        pen.x += static_cast<float>(places[i].x_advance) * scale;
    }
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return pen.path;
}

}  // namespace

void OutlineLetters(pugi::xml_node root, const Content& content) {
    // Found afresh each time: a replaced element leaves the tree.
    while (const pugi::xml_node text = root.find_node([](pugi::xml_node node) {
        return std::string_view(node.name()) == "text" && node.attribute("data-font");
    })) {
        // Takes the text's exact place among its siblings, which keeps the order of painting.
        pugi::xml_node path = text.parent().insert_child_before("path", text);
        for (const pugi::xml_attribute attribute : text.attributes()) {
            const std::string_view name = attribute.name();
            // What chose the font or placed the line is already worked into the outlines and would
            // mean nothing on a path. The rest, such as an id, a fill or a transform, moves over.
            if (name != "x" && name != "y" && name != "font-size" && name != "text-anchor" && name != "data-font" &&
                name != "data-face" && !name.starts_with("font-")) {
                path.append_attribute(attribute.name()) = attribute.value();
            }
        }
        path.append_attribute("d") = Outline(text, content).c_str();
        text.parent().remove_child(text);
    }
}

}  // namespace tavo::bake
