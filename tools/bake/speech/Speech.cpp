/*
 * Plans one job for each spoken line of a voice source, and does the speaking only when a job
 * runs. A job picks Flite or eSpeak NG by the voice's name, runs it as a child process, reads the
 * WAV from its output, resamples it, trims its silence and masters it into the bytes of one clip.
 * Lines for eSpeak NG first go through a phoneme pass, which turns down text that the voice would
 * read by another language's rules. Settings of the source are defaults that a single line may
 * override for itself.
 */
#include "bake/speech/Speech.h"

#include <fcntl.h>
#include <samplerate.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <regex>

#include "bake/sound/Mastering.h"
#include "bake/source/Node.h"

namespace tavo::bake {
namespace {

constexpr float speechLoudness = -16;
constexpr int speechBitsPerSecond = 32000;
constexpr float defaultSpeed = 150;  ///< words a minute
constexpr std::string_view voiceFolder = "voice/localization/";
/// English is read by Flite, whose voice this is; every other voice is eSpeak NG's.
constexpr std::string_view fliteVoice = "slt";
/// Flite's voice speaks around this pitch, in hertz; a pitch of 50 keeps it, and each 50 more doubles it.
constexpr float fliteMeanPitch = 174;
constexpr float defaultPitch = 50;

/// Runs a program with these arguments, no shell between, hands it `input` and returns what it writes.
std::string Run(const std::vector<std::string>& arguments, const std::string& input) {
    // Close-on-exec keeps these four descriptors out of the child, which gets just the two copies
    // made below. A child that inherited the write end of its own input would never see that input
    // end.
    int toChild[2];
    int fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) {
        throw std::runtime_error(fmt::format("cannot run {}: {}", arguments[0], std::strerror(errno)));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copies of these ends. While this process held the write end of the
    // output open, the reading loop below would never come to an end.
    close(toChild[0]);
    close(fromChild[1]);
    if (failure == 0) {
        // A pipe may take fewer bytes than it is offered, so each turn goes on from where the last
        // one stopped.
        for (std::size_t written = 0; written < input.size();) {
            const ssize_t count = write(toChild[1], input.data() + written, input.size() - written);
            if (count <= 0) {
                break;
            }
            written += static_cast<std::size_t>(count);
        }
    }
    // Closing the pipe is what tells the child that its text is complete; with an empty input this
    // happens at once.
    close(toChild[1]);
    std::string output;
    char buffer[1 << 16];
    for (ssize_t count; (count = read(fromChild[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<std::size_t>(count));
    }
    close(fromChild[0]);
    int status = 0;
    // posix_spawnp returns its error number. No child exists in this case, so there is none to
    // wait for.
    if (failure != 0) {
        throw std::runtime_error(fmt::format("cannot run {}: {}", arguments[0], std::strerror(failure)));
    }
    // The wait comes after the output is read to its end, because a child blocked on a full pipe
    // would not exit. Death by a signal counts as failure too, and the output is then dropped.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("{} failed", arguments[0]));
    }
    return output;
}

// Reads a little-endian number of up to four bytes, last byte first: 80 3E gives 0x3E80, or 16000.
// The cast keeps bytes from 0x80 up from turning negative, and `at` throws beyond the end.
std::uint32_t Little(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    }
    return value;
}

/// The 16-bit mono WAV that both synthesisers write, at the rate of the bake.
Samples FromWav(const std::string& wav) {
    if (wav.size() < 12 || wav.compare(0, 4, "RIFF") != 0 || wav.compare(8, 4, "WAVE") != 0) {
        throw std::runtime_error("the synthesiser wrote no sound");
    }
    double rate = 0;
    for (std::size_t chunk = 12; chunk + 8 <= wav.size();) {
        const std::string name = wav.substr(chunk, 4);
        // A stream that did not know its length in advance claims more than it has.
        const std::size_t size = std::min<std::size_t>(Little(wav, chunk + 4, 4), wav.size() - chunk - 8);
        if (name == "fmt ") {
            // The format chunk holds the encoding at 0 (1 is plain PCM), the channels at 2, the
            // rate at 4 and the bits of a sample at 14, all counted after the chunk's 8-byte
            // header.
            if (Little(wav, chunk + 8, 2) != 1 || Little(wav, chunk + 10, 2) != 1 || Little(wav, chunk + 22, 2) != 16) {
                throw std::runtime_error("the synthesiser wrote a kind of sound other than 16-bit mono");
            }
            rate = Little(wav, chunk + 12, 4);
        } else if (name == "data" && rate > 0) {
            std::vector<float> values(size / 2);
            for (std::size_t i = 0; i < values.size(); ++i) {
                // Going through int16_t restores the sign: FF FF is read as 65535, becomes -1 and
                // ends as -1/32768. Values lie from -1 to just below 1.
                values[i] = static_cast<float>(static_cast<std::int16_t>(Little(wav, chunk + 8 + 2 * i, 2))) / 32768;
            }
            // The 64 spare frames leave room for rounding in the converter: at a ratio of 2, 1000
            // frames get room for 2064. The surplus is cut off afterwards by the count that the
            // converter reports.
            std::vector<float> resampled(static_cast<std::size_t>(values.size() * sampleRate / rate) + 64);
            SRC_DATA conversion{.data_in = values.data(),
                                .data_out = resampled.data(),
                                .input_frames = static_cast<long>(values.size()),
                                .output_frames = static_cast<long>(resampled.size()),
                                .src_ratio = sampleRate / rate};
            if (const int error = src_simple(&conversion, SRC_SINC_MEDIUM_QUALITY, 1)) {
                throw std::runtime_error(src_strerror(error));
            }
            resampled.resize(static_cast<std::size_t>(conversion.output_frames_gen));
            return {1, std::move(resampled)};
        }
        // RIFF pads chunks to an even length without counting the pad: a size of 5 moves on by 14
        // bytes.
        chunk += 8 + size + size % 2;
    }
    throw std::runtime_error("the synthesiser wrote no sound");
}

// `language` only names the folder of the clips, while `name` chooses the synthesiser and its
// voice. Without a `pitch`, eSpeak NG gets no pitch option and Flite gets the default.
struct Voice {
    std::string language;
    std::string name;
    float speed = defaultSpeed;
    std::optional<float> pitch;
};

// The text is not among the arguments: it goes in through standard input.
std::vector<std::string> EspeakArguments(const Voice& voice) {
    std::vector<std::string> arguments{"espeak-ng", "--stdout", "-v", voice.name, "-s", fmt::format("{}", voice.speed)};
    if (voice.pitch) {
        arguments.insert(arguments.end(), {"-p", fmt::format("{}", *voice.pitch)});
    }
    return arguments;
}

// Flite takes a stretch of time where the source gives a speed, so the ratio is turned over: 100
// words a minute give 1.5, and 300 give 0.5. A pitch of 0 gives 87 Hz. The text is an argument
// here, and needs no quoting as no shell reads it.
std::vector<std::string> FliteArguments(const Voice& voice, const std::string& text) {
    const float pitch = fliteMeanPitch * std::exp2((voice.pitch.value_or(defaultPitch) - defaultPitch) / 50);
    return {"flite",
            "-voice",
            std::string(fliteVoice),
            "--setf",
            fmt::format("duration_stretch={}", defaultSpeed / voice.speed),
            "--setf",
            fmt::format("int_f0_target_mean={}", pitch),
            "-o",
            "/dev/stdout",
            "-t",
            text};
}

/// A line is what it says, or a map of what it says (`say`) with a `speed` and `pitch` of its own.
std::string Speak(Voice voice, const Node& line) {
    const Node& words = line.kind == Node::Kind::Map ? line.Required("say") : line;
    if (line.kind == Node::Kind::Map) {
        line.Allow({"say", "speed", "pitch"});
        // `voice` is a copy, so what a line sets for itself does not reach the other lines.
        voice.speed = line["speed"].Number(voice.speed);
        if (const Node& pitch = line["pitch"]) {
            voice.pitch = pitch.Number();
        }
    }
    const std::string text = words.Text();
    Samples samples;
    if (voice.name == fliteVoice) {
        samples = FromWav(Run(FliteArguments(voice, text), ""));
    } else {
        if (const auto where = LanguageSwitch(Phonemes(voice.name, text))) {
            words.Fail(
                fmt::format("the {} voice reads part of this by another language's rules: {}", voice.name, *where));
        }
        samples = FromWav(Run(EspeakArguments(voice), text));
    }
    TrimSilence(samples, true);
    return Master(samples, speechLoudness, speechBitsPerSecond);
}

}  // namespace

// Finds a lower-case language code in brackets, such as "(en)" or "(en-us)", and returns the whole
// run of characters around it up to the nearest spaces, so that a message can show the word
// concerned.
std::optional<std::string> LanguageSwitch(const std::string& phonemes) {
    static const std::regex change(R"([^\s]*\([a-z]{2,3}(-[a-z0-9]+)*\)[^\s]*)");
    std::smatch match;
    if (std::regex_search(phonemes, match, change)) {
        return match.str();
    }
    return std::nullopt;
}

// `-q` keeps eSpeak NG from making sound and `-x` has it write phoneme names, which become the
// output of `Run`.
std::string Phonemes(const std::string& voice, const std::string& text) {
    return Run({"espeak-ng", "-q", "-x", "-v", voice}, text);
}

std::vector<Job> PlanVoice(const std::filesystem::path& file, const Content& /*content*/) {
    const Node source = Node::Load(file);
    source.Allow({"language", "voice", "speed", "pitch", "lines"});
    Voice voice{source.Required("language").Text(), source.Required("voice").Text(),
                source["speed"].Number(defaultSpeed)};
    if (const Node& pitch = source["pitch"]) {
        voice.pitch = pitch.Number();
    }
    const Node& lines = source.Required("lines");
    if (lines.kind != Node::Kind::Map) {
        lines.Fail("the lines are a map from a clip's path to what it says");
    }
    std::vector<Job> jobs;
    for (const Node& line : lines.children) {
        // The key becomes part of the output path. Two dots are refused anywhere in it, so "a..b"
        // fails as well as "../a".
        if (line.key.empty() || line.key.starts_with('/') || line.key.find("..") != std::string::npos) {
            line.Fail(fmt::format("\"{}\" is not a path within the language's folder", line.key));
        }
        const std::string path = fmt::format("{}{}/{}.opus", voiceFolder, voice.language, line.key);
        // A change to the path, the voice, its speed or pitch, or the line itself changes this
        // text; -1 fills the place of a pitch that is not set.
        const std::string inputs =
            fmt::format("{}\n{}\n{}\n{}\n{}", path, voice.name, voice.speed, voice.pitch.value_or(-1), line.Dump());
        // The job captures copies, the node of the line included, because `source` is gone by the
        // time the job runs.
        jobs.push_back({line.where, inputs, [=] { return Outputs{{path, Speak(voice, line)}}; }});
    }
    return jobs;
}

}  // namespace tavo::bake
