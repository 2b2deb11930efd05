#include "engine/resources/Sprite.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ports/Platform.h"
#include "engine/resources/Resources.h"

namespace tavo {
namespace {

using Sheet = std::map<std::string, SpriteFrame>;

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
    for (const auto& [name, entry] : data->at("sprites").items()) {
        const int page = entry.at("page");
        if (!pages.contains(page)) {
            pages[page] = std::make_shared<SheetPage>(fmt::format("{}.{}.png", path, page));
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
    if (Platform::display().putsOffDecoding()) {
        _texture = Platform::display().LoadTexture(read());
        _ready = true;
    } else {
        // Reading the file takes a while too, and is done out of the way with the decoding.
        _job = PageLoader::Start(read);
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
