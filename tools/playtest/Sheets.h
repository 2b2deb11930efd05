#pragma once

#include <filesystem>

#include "engine/ports/Display.h"

namespace tavo {

/// Moments of one scene, from its entrance to its exit, laid out in a grid and saved as one picture.
class Sheet {
public:
    explicit Sheet(std::filesystem::path file);

    void Add(const Bitmap& moment);
    /// Writes the picture; a sheet with no moments writes nothing.
    void Save() const;

private:
    std::filesystem::path _file;
    std::vector<Bitmap> _moments;
};

}  // namespace tavo
