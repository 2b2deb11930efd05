#include "engine/resources/Sprite.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ports/Platform.h"
#include "engine/resources/Resources.h"

namespace tavo {
namespace {

using Sheet = std::map<std::string, SpriteFrame>;

/// Texels to a pixel beyond which a picture drawn without smaller copies turns ragged; the display draws from them a
/// little below this.
constexpr float mostTexelsUnhalved = 1.75f;
/// How long a sprite without smaller copies may rest drawn small.
constexpr int longestSmall = 60;  // frames
/// How near the sizes of a sprite in two frames are for it to be resting, as a share.
constexpr float restingChange = 0.005f;
/// A screen that gives a unit of the world fewer pixels than this share of the art's has every picture halved.
constexpr float smallestUnhalvedScreen = 0.75f;

Rect RectFrom(const nlohmann::json& edges) { return {{edges.at(0), edges.at(1)}, {edges.at(2), edges.at(3)}}; }

SpriteFrame FrameFrom(const nlohmann::json& data) {
    SpriteFrame frame;
    frame.uv = RectFrom(data.at("uv"));
    frame.bounds = RectFrom(data.at("bounds"));
    frame.border = data.value("border", 0.0f);
    if (const auto centre = data.find("centre"); centre != data.end()) {
        frame.centreColor = Color::Bytes(centre->at(0), centre->at(1), centre->at(2), centre->at(3));
    }
    // The outline is stored as the lengths of alternating runs, the first of them blank.
    frame.outlineColumns = data.value("columns", 0);
    bool inked = false;
    for (const std::uint16_t run : data.value("outline", nlohmann::json::array())) {
        frame.outline.insert(frame.outline.end(), run, inked);
        inked = !inked;
    }
    return frame;
}

std::shared_ptr<const Sheet> ReadSheet(const std::string& path) {
    const auto data = Resources::ReadJson(path + ".sheet");
    if (!data) {
        return nullptr;
    }
    auto sheet = std::make_shared<Sheet>();
    std::map<int, std::shared_ptr<SheetPage>> pages;
    const auto pageData = data->value("pages", nlohmann::json::array());
    for (const auto& [name, entry] : data->at("sprites").items()) {
        const int page = entry.at("page");
        if (!pages.contains(page)) {
            // A page that the sheet says nothing of goes unwatched, and unhalved.
            Vec2 size;
            bool drawnSmall = false;
            if (page >= 0 && page < std::ssize(pageData) && pageData[page].is_object()) {
                const auto edges = pageData[page].value("size", nlohmann::json::array());
                size = edges.size() == 2 ? Vec2{edges[0].get<float>(), edges[1].get<float>()} : Vec2{};
                drawnSmall = pageData[page].value("drawnSmall", false);
            }
            pages[page] = std::make_shared<SheetPage>(fmt::format("{}.{}.png", path, page), size, drawnSmall);
        }
        SpriteFrame& frame = (*sheet)[name] = FrameFrom(entry);
        frame.name = name;
        frame.page = pages[page];
    }
    return sheet;
}

}  // namespace

void SheetPage::Request() {
    if (_ready || _job) {
        return;
    }
    const auto read = [file = _file] { return Resources::Read(file).value_or(""); };
    Display& display = Platform::display();
    const float pixelsToUnit = display.pixelScale() / Screen::unitsPerPixel();
    _halved = _drawnSmall || pixelsToUnit < smallestUnhalvedScreen * pixelsPerUnit;
    if (display.putsOffDecoding()) {
        _texture = display.LoadTexture(read(), _halved);
        _ready = true;
    } else {
        // Reading the file takes a while too, and is done out of the way with the decoding.
        const double pixels = static_cast<double>(_size.x) * _size.y * (_halved ? 4.0 / 3 : 1);
        _job = PageLoader::Start(read, _halved, static_cast<std::size_t>(4 * pixels));
    }
}

void SheetPage::Drawn(const SpriteFrame& sprite, const Rect& uv, float across, float down) {
    // What is under a pixel shows no edges.
    const Vec2 texels = uv.size() * _size;
    if (across < 1 || down < 1) {
        return;
    }
    const float size = std::max(std::abs(texels.x) / across, std::abs(texels.y) / down);
    if (size <= mostTexelsUnhalved) {
        return;
    }
    // Copies of a sprite may be drawn at several sizes in a frame; one of them rests if it keeps its size.
    Watch& watch = _watches[&sprite];
    if (const std::uint64_t frame = Time::frame(); frame != watch.frame) {
        const bool following = watch.frame + 1 == frame;
        watch.restingFrames = watch.resting && following ? watch.restingFrames + 1 : 0;
        watch.before = following ? std::move(watch.sizes) : std::vector<float>();
        watch.sizes.clear();
        watch.resting = false;
        watch.frame = frame;
    }
    watch.sizes.push_back(size);
    watch.resting = watch.resting || std::ranges::any_of(watch.before, [size](float earlier) {
                        return std::abs(size - earlier) <= restingChange * earlier;
                    });
    if (watch.restingFrames > longestSmall) {
        _reported = true;
        _watches.clear();
        Log::Fault("\"{}\" rests drawn small, with ragged edges, on {}: its drawing should say that it is drawn small",
                   sprite.name, _file);
    }
}

void SheetPage::Hurry() {
    Request();
    if (_job) {
        PageLoader::Hurry(*_job);
    }
}

bool SheetPage::loaded() {
    if (!_ready && _job) {
        if ((_texture = PageLoader::Made(*_job))) {
            _ready = true;
            _job.reset();
        }
    }
    return _ready;
}

Texture* SheetPage::texture() {
    if (!loaded()) {
        Request();
        if (_job) {
            _texture = PageLoader::Finish(*_job);
            _ready = true;
            _job.reset();
        }
    }
    return _texture.get();
}

bool SpriteFrame::Covers(Vec2 point) const {
    if (!bounds.Contains(point) || outlineColumns <= 0 || std::ssize(outline) < outlineColumns) {
        return bounds.Contains(point);
    }
    const auto cell = [](float fraction, int count) {
        return std::min(static_cast<int>(fraction * static_cast<float>(count)), count - 1);
    };
    const Vec2 fraction = (point - bounds.min) / bounds.size();
    const int row = cell(1 - fraction.y, static_cast<int>(outline.size()) / outlineColumns);
    return outline[row * outlineColumns + cell(fraction.x, outlineColumns)];
}

Sprite FindSprite(const std::string& path) {
    // A sprite's name may itself hold slashes, so any of them can be where the sheet's path ends.
    for (auto slash = path.rfind('/'); slash != std::string::npos && slash > 0; slash = path.rfind('/', slash - 1)) {
        const std::string sheetPath = path.substr(0, slash);
        if (const auto sheet = Resources::Cached<Sheet>(sheetPath + ".sheet", [&] { return ReadSheet(sheetPath); })) {
            const auto found = sheet->find(path.substr(slash + 1));
            return found == sheet->end() ? nullptr : Sprite(sheet, &found->second);
        }
    }
    return nullptr;
}

Sprite LoadSprite(const std::string& path) {
    Sprite sprite = FindSprite(path);
    if (!sprite) {
        Log::Fault("no sprite \"{}\"", path);
    }
    return sprite;
}

Sprite MakeSprite(std::string name, Bitmap bitmap) {
    auto frame = std::make_shared<SpriteFrame>();
    frame->name = std::move(name);
    frame->uv = {{0, 0}, {1, 1}};
    frame->bounds =
        Rect::Around({}, Vec2{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)} / pixelsPerUnit);
    frame->page = std::make_shared<SheetPage>(Platform::display().MakeTexture(std::move(bitmap)));
    return frame;
}

void Prefetch(const Sprite& sprite) {
    if (sprite && sprite->page) {
        sprite->page->Request();
    }
}

}  // namespace tavo
