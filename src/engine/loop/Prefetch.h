#pragma once

#include <string>
#include <vector>

namespace tavo {

/// What is to come: scenes, the templates that they will make, and sprites and rigs that they will show.
struct Coming {
    std::vector<std::string> scenes;
    std::vector<std::string> templates;
    std::vector<std::string> sprites;
    std::vector<std::string> rigs;
};

/// Starts readying, out of the way, what scenes need from the start, so that loading them later need not wait for it:
/// their files, and the pictures of the sprites and rigs that their active objects name, but for objects placed far
/// off the screen, of which only the rigs are read, as are those of the templates that they name. The scenes hold it
/// all until each has loaded and been drawn, until a plain load of a scene not among them, or until the next call.
void Prefetch(const Coming& coming);

}  // namespace tavo
