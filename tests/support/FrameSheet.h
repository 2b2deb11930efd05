#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/sdl/Pictures.h"
#include "platform/simulated/Simulation.h"

namespace tavo {

/// Not a check but a look: moments of a scene as it plays, shrunk into a grid and saved as one picture in the folder
/// that TAVO_FRAMES names. A test that makes one skips when the variable is not set.
class FrameSheet {
public:
    /// The folder for the sheets, or none when nobody wants to look.
    static const char* Folder() { return std::getenv("TAVO_FRAMES"); }

    /// A grid of `columns` by `rows` shots of the screen, each `shrink` times smaller than the screen.
    FrameSheet(Simulation& sim, Vec2 screen, int columns, int rows, int shrink)
        : _sim(sim),
          _columns(columns),
          _rows(rows),
          _width(static_cast<int>(screen.x) / shrink),
          _height(static_cast<int>(screen.y) / shrink),
          _sheet(Pictures::Blank(_width * columns, _height * rows, 255, 255)) {}

    int shots() const { return _shot; }
    bool full() const { return _shot == _columns * _rows; }

    /// The screen as it is now, into the next cell while there is one.
    void Capture() {
        if (_shot < _columns * _rows) {
            Pictures::Paste(_sim.Capture(), _sheet, _shot % _columns * _width, _shot / _columns * _height, _width,
                            _height);
            ++_shot;
        }
    }

    /// Runs for a time, with the shots spread evenly over it, each at the end of its share.
    void Run(float seconds, int shots) {
        for (int i = 0; i < shots; ++i) {
            _sim.Run(seconds / static_cast<float>(shots));
            Capture();
        }
    }

    void Save(const std::string& name) const { Pictures::SavePng(_sheet, std::filesystem::path(Folder()) / name); }

private:
    Simulation& _sim;
    int _columns;
    int _rows;
    int _width;
    int _height;
    Bitmap _sheet;
    int _shot = 0;
};

}  // namespace tavo
