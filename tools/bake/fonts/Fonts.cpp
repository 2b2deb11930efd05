/*
 * Plans one job for each font listed in a source file; the job reads the font and, where character
 * sets are named, cuts it down with HarfBuzz. The characters to keep are found by decoding the
 * two-byte codes of each set with iconv. A font that comes out empty, for whatever reason, fails
 * the job at its entry.
 */
#include "bake/fonts/Fonts.h"

#include <hb-subset.h>
#include <iconv.h>

#include <array>

#include "bake/source/Node.h"
#include "engine/core/Files.h"

namespace tavo::bake {
namespace {

/// Adds the two-byte characters of a legacy character set, from the first lead byte up to `lastLead`.
void AddCharacters(hb_set_t* characters, const std::string& charset, int lastLead) {
    // Naming the byte order keeps iconv from putting a byte order mark in front, for which
    // `character` has no room.
    iconv_t converter = iconv_open("UTF-32LE", charset.c_str());
    // Takes in the whole row of the last lead byte: with 0xf7 the last code tried is 0xf7ff.
    for (int code = 0xa100; code < (lastLead + 1) << 8; ++code) {
        std::array bytes{static_cast<char>(code >> 8), static_cast<char>(code)};
        char32_t character = 0;
        char* in = bytes.data();
        char* out = reinterpret_cast<char*>(&character);
        std::size_t inLeft = bytes.size();
        std::size_t outLeft = sizeof(character);
        // Zero means one exact conversion. Pairs that the set leaves undefined give an error and
        // are skipped, as are those that would need more than one character of room.
        if (iconv(converter, &in, &inLeft, &out, &outLeft) == 0) {
            hb_set_add(characters, character);
        }
    }
    iconv_close(converter);
}

std::string Subset(const std::string& font, const Node& entry) {
    // The blob only points into `font`, which therefore has to stay until the blob is destroyed
    // below.
    hb_blob_t* blob = hb_blob_create(font.data(), font.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(entry["face"].Number(0)));
    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_NO_HINTING);
    // With this set empty, no layout features such as kerning or ligatures are kept.
    hb_set_clear(hb_subset_input_set(input, HB_SUBSET_SETS_LAYOUT_FEATURE_TAG));
    // Printable ASCII stays in whichever sets are named; both ends of the range are included.
    hb_set_add_range(hb_subset_input_unicode_set(input), U' ', U'~');
    for (const Node& charset : entry["charsets"].children) {
        // The key names the set and its value is the last lead byte in hexadecimal, so "f7" is
        // 247.
        AddCharacters(hb_subset_input_unicode_set(input), charset.key, std::stoi(charset.Text(), nullptr, 16));
    }
    hb_face_t* subset = hb_subset_or_fail(face, input);
    // A failed subset is null and becomes an empty file here, which the job in `PlanFonts`
    // reports.
    hb_blob_t* result = subset ? hb_face_reference_blob(subset) : hb_blob_get_empty();
    unsigned size = 0;
    const char* bytes = hb_blob_get_data(result, &size);
    // Copied out before the blob that owns the bytes is released.
    std::string file(bytes, bytes + size);
    hb_blob_destroy(result);
    hb_face_destroy(subset);
    hb_subset_input_destroy(input);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return file;
}

}  // namespace

std::vector<Job> PlanFonts(const std::filesystem::path& file, const Content& content) {
    std::vector<Job> jobs;
    for (const Node& entry : Node::Load(file).Items()) {
        entry.Allow({"file", "face", "charsets"});
        const auto source = std::filesystem::path(content.settings.at("fonts")) / entry.Required("file").Text();
        // The number is the entry's place, from "fonts/00-" on, so putting an entry in the middle
        // renames those after it.
        const std::string path = fmt::format("fonts/{:02}-{}", jobs.size(), source.filename().string());
        // Captures by value, because the job runs after the loop's `entry` and `source` are gone.
        jobs.push_back({entry.where, path + entry.Dump(), [=] {
                            const std::string whole = Files::Read(source).value_or("");
                            const std::string font = entry["charsets"] ? Subset(whole, entry) : whole;
                            if (font.empty()) {
                                entry.Fail(fmt::format("cannot read the font {}", source.string()));
                            }
                            return Outputs{{path, font}};
                        }});
    }
    return jobs;
}

}  // namespace tavo::bake
