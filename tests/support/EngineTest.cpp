/*
 * Builds the tiny package that engine tests run on and starts the engine in scene "A". The
 * constructor writes scenes, sheet, rig and picture before the launch, and tests add further files
 * or generated tones through the same AddFile.
 */
#include "support/EngineTest.h"

#include <opusenc.h>

#include "app/Components.h"
#include "engine/core/Files.h"
#include "platform/sdl/Pictures.h"

namespace tavo {
namespace {

// Page 0 of this sheet is the picture art.0.png, which the constructor saves beside it.
constexpr const char* sheet = R"({"sprites": {
    "ring": {"page": 0, "uv": [0, 0, 1, 1], "bounds": [-1, -1, 1, 1], "columns": 3, "outline": [0, 4, 1, 4]}}})";

// The events of "walk" lie exactly at its start and its end, the edges where playback could miss
// or repeat one.
constexpr const char* rig = R"({"min": [-1, 0], "max": [1, 2],
    "bones": [{"name": "root", "parent": -1, "offset": [0, 0]}, {"name": "head", "parent": 0, "offset": [0, 1]}],
    "slots": [
        {"name": "body", "bone": 0, "attachments": [{"name": "body", "sprite": "art/ring"}]},
        {"name": "eyes", "bone": 1, "untinted": true,
         "attachments": [{"name": "open", "sprite": "art/ring"}, {"name": "shut", "sprite": "art/ring"}]}],
    "animations": {
        "idle": {"length": 1, "curves": [], "events": [{"time": 0.5, "name": "sound", "text": "breath"}]},
        "walk": {"length": 1, "curves": [{"bone": 0, "property": 0, "times": [0, 1], "values": [0, 4]}],
                 "events": [{"time": 0, "name": "sound", "text": "first"}, {"time": 1, "name": "sound", "text": "last"}]},
        "nod": {"length": 1, "curves": [{"bone": 1, "property": 1, "times": [0, 1], "values": [0, -1]}], "events": []},
        "blink": {"length": 0.5, "curves": [{"slot": 1, "property": 0, "times": [0, 0.25], "values": [1, 0]}],
                  "events": []}}})";

}  // namespace

EngineTest::EngineTest(Vec2 screen, bool realPictures)
    : sim({.size = screen, .package = package.path(), .realPictures = realPictures}, AppComponents()) {
    AddFile("scenes/A.scene", R"({"objects": []})");
    AddFile("scenes/B.scene", R"({"objects": []})");
    AddFile("art.sheet", sheet);
    AddFile("rig.rig", rig);
    Pictures::SavePng(Pictures::Blank(8, 8, 255, 255), package.path() / "art.0.png");
    sim.engine().Launch("A");
}

void EngineTest::AddFile(const std::string& path, std::string_view bytes) const {
    std::filesystem::create_directories((package.path() / path).parent_path());
    // A failed assertion leaves only this function; the caller carries on, with the test marked as
    // failed.
    ASSERT_TRUE(Files::WriteAtomically(package.path() / path, bytes));
}

void EngineTest::AddClip(const std::string& path, float seconds) const {
    // At 48000 samples a second, 0.1 s gives 4800 samples.
    std::vector<float> samples(static_cast<std::size_t>(seconds * 48000));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A step of 0.06 radians per sample makes a tone of about 458 Hz, at half of full
        // amplitude.
        samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.06f);
    }
    // Writing an empty file first creates the folder, which the encoder would not do when it opens
    // the path.
    AddFile(path + ".opus", "");
    OggOpusComments* comments = ope_comments_create();
    OggOpusEnc* encoder =
        ope_encoder_create_file((package.path() / (path + ".opus")).c_str(), comments, 48000, 1, 0, nullptr);
    ope_encoder_write_float(encoder, samples.data(), static_cast<int>(samples.size()));
    // Encodes what is still buffered and finishes the file, so it has to come before the encoder
    // is destroyed.
    ope_encoder_drain(encoder);
    ope_encoder_destroy(encoder);
    ope_comments_destroy(comments);
}

}  // namespace tavo
