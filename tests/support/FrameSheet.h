#pragma once

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/sdl/Pictures.h"
#include "platform/simulated/Simulation.h"
#include "support/AppTest.h"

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

    /// Shots every `step` seconds until the grid is full.
    void Fill(float step) {
        while (!full()) {
            _sim.Run(step);
            Capture();
        }
    }

    /// A drag from `from` to `to`, half of it in `half` seconds, with a shot halfway unless `shot` says not.
    void Drag(Vec2 from, Vec2 to, float half, bool shot = true) {
        _sim.Press(from);
        _sim.SlideTo((from + to) / 2, half);
        if (shot) {
            Capture();
        }
        _sim.SlideTo(to, half);
        _sim.Release();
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

/// A look at a fixture at each of `EdgeScreens`, skipped unless somebody wants to look.
template <class Fixture>
class SheetTest : public OnEachScreen<Fixture> {
protected:
    void SetUp() override {
        OnEachScreen<Fixture>::SetUp();
        if (!FrameSheet::Folder()) {
            GTEST_SKIP() << "TAVO_FRAMES names no folder";
        }
    }

    /// "<stem>-<width>.png".
    static std::string SheetName(std::string_view stem) {
        return fmt::format("{}-{}.png", stem, static_cast<int>(testing::WithParamInterface<Vec2>::GetParam().x));
    }
};

}  // namespace tavo
