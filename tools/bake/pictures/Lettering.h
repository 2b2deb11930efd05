#pragma once

#include <pugixml.hpp>

#include "bake/source/Job.h"

namespace tavo::bake {

/// Turns each `<text>` that names the font it is set in (`data-font`, a file among the build's fonts, and
/// `data-face` within it) into the outlines of its letters, shaped for its script, so that a drawing with words
/// does not depend on the fonts of the machine that draws it. `x`, `y`, `font-size` and `text-anchor` place it.
void OutlineLetters(pugi::xml_node root, const Content& content);

}  // namespace tavo::bake
