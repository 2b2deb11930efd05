/*
 * Plays written notes through FluidSynth into interleaved stereo samples. Perform gives each layer
 * a MIDI channel of its own and has ReadNotes add its notes to one shared event list. Once all
 * layers are read, the list is sorted by time, and the synth renders the stretch up to each event
 * before the event is sent. The reported length is where the last layer ends; the samples run on
 * past it for the ring-out.
 */
#include "bake/sound/Score.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>

namespace tavo::bake {
namespace {

constexpr int drumBank = 128;
constexpr int panController = 10;
constexpr int volumeController = 7;
constexpr int reverbController = 91;
constexpr double ringOut = 3;

// The member order is the sort order: at the same time velocity 0 comes first, so a note's end
// cannot cut off the same key struck anew at that moment.
struct NoteEvent {
    double time;
    int velocity;  ///< 0 ends the note
    int channel;
    int key;

    friend auto operator<=>(const NoteEvent&, const NoteEvent&) = default;
};

/// "C4" is middle C; "F#5", "Bb3" and a MIDI number do too.
int KeyOf(const std::string& name, const Location& where) {
    // The index is the number of semitones above C, with blanks for the black keys: F#5 is 12 * (5
    // + 1) + 5 + 1 = 78. A digit is not found, so the name is read as a MIDI number.
    const auto step = std::string_view("C D EF G A B").find(name[0]);
    if (step == std::string_view::npos || name.size() < 2) {
        return static_cast<int>(ParseNumber(name, where));
    }
    const int accidental = (name[1] == '#') - (name[1] == 'b');
    const auto octave = static_cast<int>(ParseNumber(name.substr(accidental == 0 ? 1 : 2), where));
    return 12 * (octave + 1) + static_cast<int>(step) + accidental;
}

/// Reads "C5:0.5 E5 r C4+E4+G4:2@0.6 |". A length in beats and a strength hold until the next is given.
/// Gives the time at which the layer ends.
double ReadNotes(const Node& layer, const Node& sound, int channel, std::vector<NoteEvent>& events) {
    const Node& notes = layer["notes"];
    const double beat = 60 / layer["tempo"].Number(sound["tempo"].Number(60));
    const double bar = sound["bar"].Number(0) * beat;
    const double start = layer["at"].Number(0);
    double time = start;
    double length = beat;
    float strength = 0.7f;
    for (int lap = 0; lap < static_cast<int>(layer["repeat"].Number(1)); ++lap) {
        for (const std::string& word : Split(notes.Text())) {
            if (word == "|") {
                // The distance to the nearest bar line, in seconds: with bars of 2 seconds, a "|"
                // at 1.5 is 0.5 off and fails. Without `bar` nothing is checked.
                if (bar > 0 && std::abs(std::remainder(time - start, bar)) > 0.01) {
                    notes.Fail(fmt::format("bar {} has the wrong length", std::lround((time - start) / bar)));
                }
                continue;
            }
            const std::vector<std::string> parts = Split(word, ":@");
            if (word.find(':') != std::string::npos) {
                length = beat * ParseNumber(parts.at(1), notes.where);
            }
            if (word.find('@') != std::string::npos) {
                strength = ParseNumber(parts.back(), notes.where);
            }
            for (const std::string& name : Split(parts.at(0) == "r" ? "" : parts[0], "+")) {
                const int key = KeyOf(name, notes.where) + static_cast<int>(layer["transpose"].Number(0));
                // The velocity is at least 1, since 0 would end the note. A strength of 0.7 gives
                // 88.
                events.push_back({time, std::clamp(static_cast<int>(strength * 127), 1, 127), channel, key});
                events.push_back({time + length * layer["hold"].Number(0.95f), 0, channel, key});
            }
            // A rest has no names to loop over and only moves the time on.
            time += length;
        }
    }
    return time;
}

}  // namespace

Performance Perform(const std::vector<Node>& layers, const Node& sound, const std::string& soundFont) {
    // Declared before the synth so that it is destroyed after it, as the synth needs its settings
    // to the end.
    const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                       &delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.45);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    // Unpacking the whole font would take far longer than the few instruments that one sound plays.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(new_fluid_synth(settings.get()),
                                                                              &delete_fluid_synth);
    const int font = fluid_synth_sfload(synth.get(), soundFont.c_str(), 0);

    Performance performance;
    std::vector<NoteEvent> events;
    for (int channel = 0; const Node& layer : layers) {
        layer.Allow({"notes", "instrument", "tempo", "at", "repeat", "transpose", "hold", "volume", "pan"});
        const Node& instrument = layer.Required("instrument");
        const bool drums = instrument.Text() == "drums";
        // Instruments count from 1 in the source and from 0 in the synth.
        const int program = drums ? 0 : static_cast<int>(instrument.Number()) - 1;
        if (fluid_synth_program_select(synth.get(), channel, font, drums ? drumBank : 0, program) != FLUID_OK) {
            instrument.Fail(fmt::format("no such instrument in {}, or more than 16 layers", soundFont));
        }
        const auto control = [&](int controller, float share) {
            fluid_synth_cc(synth.get(), channel, controller, std::clamp(static_cast<int>(share * 127), 0, 127));
        };
        // The synth's amplitude goes by the square of this controller, hence the root: volume 0.25
        // sends 50, about half of the 101 for volume 1, and comes out at a quarter of the
        // amplitude.
        control(volumeController, 0.8f * std::sqrt(layer["volume"].Number(1)));
        control(panController, (layer["pan"].Number(0) + 1) / 2);
        control(reverbController, sound["reverb"].Number(0.2f));
        performance.length = std::max(performance.length, ReadNotes(layer, sound, channel++, events));
    }

    std::vector<float>& values = performance.samples.values;
    const auto renderUpTo = [&](double time) {
        const std::size_t done = values.size();
        // An event at the same time as the last one adds no frames, as with the notes of a chord.
        values.resize(std::max(done, 2 * FramesIn(time)));
        // Taken after the resize, which may move the buffer.
        float* out = values.data() + done;
        fluid_synth_write_float(synth.get(), static_cast<int>(values.size() - done) / 2, out, 0, 2, out, 1, 2);
    };
    std::ranges::sort(events);
    for (const NoteEvent& event : events) {
        renderUpTo(event.time);
        // In MIDI, a note-on with velocity 0 is a note-off, so ends go through the same call.
        fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
    }
    renderUpTo(performance.length + ringOut);
    return performance;
}

}  // namespace tavo::bake
