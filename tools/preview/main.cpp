// Draws content without a game around it: the animations of a rig, the sprites of a sheet, or a scene at rest.

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "platform/files/Installation.h"
#include "platform/sdl/Pictures.h"
#include "platform/simulated/Simulation.h"

namespace tavo {
namespace {

constexpr const char* usage =
    R"(usage: preview rig OUT.png PATH[@SKIN] [ANIMATION]...   its rest pose, and a row for each animation
       preview rigs OUT.png PATH[@SKIN]...              several rigs at rest, side by side
       preview sheet OUT.png PATH                       every sprite of a sheet
       preview scene OUT.png NAME...                    scenes or templates at 21:9 with the 4:3 area marked; no script runs
)";

constexpr float width = 1920;
constexpr int framesInRow = 8;
constexpr float restHeight = 620;
constexpr Color paper = Color::Bytes(233, 241, 215);

using Arguments = std::vector<std::string>;

// Narrows drawing to the rectangle of its own object, taken into world space, so that a subject
// larger than its cell doesn't spill over the neighbours. The object must have a UiRect, which is
// used without a check.
class ClipToRect : public Component, public DrawScope {
public:
    void Narrow(DrawState& state) const override { state.clip = state.toWorld.Bounds(object().Get<UiRect>()->rect()); }
};

/// A canvas with one unit to a pixel, cut into labelled cells.
class Board {
public:
    Board() : _canvas(Object::Create("board")) { _canvas.Add<Canvas>().SetScaler(Screen::size(), 1); }

    /// An object in the cell at `corner`, from the top-left, scaled so that `bounds` of it fit.
    Object& Cell(Vec2 corner, Vec2 size, const Rect& bounds, const std::string& label) {
        Object& cell = Object::Create("cell", &_canvas);
        cell.Add<Image>().color = paper;
        UiRect& rect = cell.Require<UiRect>();
        // Anchored at the top-left with y pointing up, while `corner` counts downwards; hence the
        // flipped sign below. A cell of 960x620 at corner 0,0 has its centre at 480,-310.
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetSizeDelta(size - Vec2{3, 3});
        rect.SetAnchoredPosition((corner + size / 2) * Vec2{1, -1});
        cell.Add<ClipToRect>();

        Object& subject = Object::Create("subject", &cell);
        // Bounds are in world units and cells in pixels. The tighter axis decides the scale, and
        // the cap of 2 keeps small subjects from being blown up further.
        const Vec2 fit = size / (bounds.size() * pixelsPerUnit);
        subject.SetScale(std::min({fit.x, fit.y, 2.0f}));
        // Brings the centre of the bounds, not the subject's origin, to the middle of the cell. It
        // reads the scale, so it has to follow SetScale.
        subject.SetLocalPosition(-bounds.centre() * subject.scale() * pixelsPerUnit);

        Object& caption = Object::Create("caption", &cell);
        caption.Add<UiRect>().SetSizeDelta({size.x - 12, 24});
        caption.SetLocalPosition({0, size.y / 2 - 14});
        Text& text = caption.Add<Text>();
        text.text = label;
        text.style = {.size = 16, .bold = true};
        text.alignment = Text::Alignment::Left;
        text.color = Color::Bytes(61, 49, 80);
        return subject;
    }

    /// The cell at `index` of a grid that fills the screen with `count` of them.
    Object& GridCell(int index, int count, const Rect& bounds, const std::string& label) {
        // Chooses columns so that cells come out roughly square: 10 cells on 1920x1200 give the
        // root of 16, so 4 columns and 3 rows of 480x400.
        const auto columns = static_cast<int>(std::ceil(std::sqrt(count * Screen::size().x / Screen::size().y)));
        const Vec2 size = Screen::size() / Vec2{static_cast<float>(columns), std::ceil(1.0f * count / columns)};
        const auto place = std::div(index, columns);
        return Cell(Vec2{static_cast<float>(place.rem), static_cast<float>(place.quot)} * size, size,
                    Rect::Around(bounds.centre(), bounds.size() * 1.2f), label);
    }

private:
    Object& _canvas;
};

Rig RigNamed(const std::string& name) {
    Rig rig = LoadRig(name);
    if (!rig) {
        throw std::runtime_error("no rig " + name);
    }
    return rig;
}

// Names given after the rig are used as they are; with none, every animation of the rig is listed.
// The rig is loaded in both cases, so an unknown one throws here. Preview and ShowRig both rely on
// this list, which keeps the picture's height and the rows in step.
Arguments AnimationsOf(const Arguments& arguments) {
    Arguments names(arguments.begin() + 1, arguments.end());
    for (const Rig rig = RigNamed(arguments[0]); const auto& [name, animation] : rig->animations) {
        if (arguments.size() == 1) {
            names.push_back(name);
        }
    }
    return names;
}

void ShowRig(const Arguments& arguments) {
    const Rig rig = RigNamed(arguments[0]);
    Board board;
    const Rect close = Rect::Around(rig->bounds.centre(), rig->bounds.size() * 1.15f);
    board.Cell({}, {width / 2, restHeight}, close, arguments[0]).Add<Skeleton>().SetRig(rig);
    // Beside it, the other face of every slot that has one.
    for (int variant = 1; variant <= 4; ++variant) {
        const Vec2 size{width / 4, restHeight / 2};
        // Fills the right half two by two: variants 1 and 2 on top, 3 and 4 below. Variant 3 lands
        // at 960,310.
        const Vec2 corner = Vec2{variant % 2 == 1 ? 2.0f : 3.0f, variant > 2 ? 1.0f : 0.0f} * size;
        Skeleton& skeleton =
            board.Cell(corner, size, close, fmt::format("attachments {}", variant + 1)).Add<Skeleton>();
        skeleton.SetRig(rig);
        for (const RigData::Slot& slot : rig->slots) {
            if (!slot.name.empty() && !slot.attachments.empty()) {
                // Wraps round for slots with fewer attachments: with two of them, variants 1 to 4
                // show the second, first, second and first.
                skeleton.SetAttachment(slot.name, slot.attachments[variant % slot.attachments.size()].name);
            }
        }
    }

    // Leaves more room than the rest pose needs, since a moving rig can reach beyond its bounds
    // and the cell clips what sticks out.
    const Rect roomy{rig->bounds.At({-0.25f, -0.12f}), rig->bounds.At({1.25f, 1.4f})};
    constexpr float side = width / framesInRow;
    for (float y = restHeight; const std::string& name : AnimationsOf(arguments)) {
        for (int frame = 0; frame < framesInRow; ++frame) {
            const auto found = rig->animations.find(name);
            // Divides by one less than the frame count so that the last cell shows the very end: a
            // length of 1.4 gives steps of 0.2 from 0 to 1.4. A name the rig lacks gets time 0, as
            // there is no length to read.
            const float time = found == rig->animations.end() ? 0 : found->second.length * frame / (framesInRow - 1);
            Skeleton& skeleton =
                board.Cell({frame * side, y}, {side, side}, roomy, fmt::format("{} {:.2f}", name, time))
                    .Add<Skeleton>();
            skeleton.SetRig(rig);
            skeleton.SetAnimation(Skeleton::mainTrack, name, false).time = time;
        }
        y += side;
    }
}

void ShowRigs(const Arguments& names) {
    Board board;
    for (int index = 0; const std::string& name : names) {
        const Rig rig = RigNamed(name);
        board.GridCell(index++, static_cast<int>(names.size()), rig->bounds, name).Add<Skeleton>().SetRig(rig);
    }
}

void ShowSheet(const Arguments& arguments) {
    const auto sheet = Resources::ReadJson(arguments[0] + ".sheet");
    if (!sheet) {
        throw std::runtime_error("no sheet " + arguments[0]);
    }
    Board board;
    const nlohmann::json& sprites = sheet->at("sprites");
    for (int index = 0; const auto& [name, entry] : sprites.items()) {
        // The keys under "sprites" are bare names; the sheet's path in front makes them loadable.
        const Sprite sprite = LoadSprite(arguments[0] + "/" + name);
        board.GridCell(index++, static_cast<int>(sprites.size()), sprite->bounds, name).Add<SpriteRenderer>().sprite =
            sprite;
    }
}

void ShowScenes(const Arguments& names) {
    for (const std::string& name : names) {
        // A name that isn't a loadable scene is taken as a template. Scenes are added rather than
        // swapped, so several names end up in one picture.
        if (Scenes::CanLoad(name)) {
            Scenes::LoadAdditive(name);
            Scenes::Get().EndFrame();
        } else {
            Template{name}.Instantiate();
        }
    }
    Object& guides = Object::Create("guides");
    guides.Add<Canvas>().sortingOrder = 20000;
    // At a height of 1080, 4:3 is 1440 wide, so its edges lie 720 to either side of the middle.
    for (const float x : {-720.0f, 720.0f}) {
        Object& line = Object::Create("edge", &guides);
        line.Add<Image>().color = Color::Black().WithAlpha(0.3f);
        line.Require<UiRect>().SetSizeDelta({3, 1080});
        line.SetLocalPosition({x, 0});
    }
}

// Runs one mode inside a simulated machine, saves what its screen shows and reports the faults
// logged meanwhile. The simulation has to start before the mode function, which loads from the
// mounted bundle and lays out by the screen's size.
int Preview(const std::string& mode, const std::string& output, const Arguments& arguments) {
    const auto start = [](Vec2 size) {
        auto simulation = std::make_unique<Simulation>(Simulation::Options{.size = size}, ComponentTable());
        Resources::Mount(Installation::LocalBundle());
        return simulation;
    };
    Vec2 size{width, mode == "scene" ? width * 9 / 21 : 1200};
    if (mode == "rig") {
        // The height depends on the number of animations, and counting them needs a mounted
        // bundle, so a first simulation runs just for that and is gone before the real one starts.
        // Five animations give 620 + 5 * 240 = 1820.
        const auto probe = start(size);
        size.y = restHeight + AnimationsOf(arguments).size() * width / framesInRow;
    }
    const std::map<std::string, void (*)(const Arguments&)> modes{
        {"rig", ShowRig}, {"rigs", ShowRigs}, {"sheet", ShowSheet}, {"scene", ShowScenes}};
    if (!modes.contains(mode)) {
        throw std::runtime_error(usage);
    }
    // The scene height of 1920 * 9 / 21 is about 822.86, so it is rounded to 823 whole pixels.
    const auto simulation = start({size.x, std::round(size.y)});
    modes.at(mode)(arguments);
    // Saved before the faults are looked at, so a failing run still leaves its picture.
    Pictures::SavePng(simulation->Capture(), output);

    // The app's own components are left out on purpose.
    std::erase_if(simulation->faults,
                  [](const std::string& fault) { return fault.find("no component") != std::string::npos; });
    // Whatever faults remain are printed and turn the exit code into failure.
    for (const std::string& fault : simulation->faults) {
        fmt::print(stderr, "{}\n", fault);
    }
    return simulation->faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace tavo

int main(int argc, char** argv) {
    try {
        // Mode, output and at least one more argument are required; the modes read arguments[0]
        // without checking.
        if (argc < 4) {
            throw std::runtime_error(tavo::usage);
        }
        return tavo::Preview(argv[1], argv[2], {argv + 3, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
