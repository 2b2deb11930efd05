/*
 * Plays Opus clips through SDL_mixer, decoding them on the mixer's thread. Play starts a silent
 * carrier on a free channel and registers an effect that has Fill write the stream's samples over
 * it; the limiter then runs over the whole mix. A Stream is shared by the caller's voice and the
 * mixer's table, and the two threads talk through its atomics. A finished stream keeps its channel
 * until a later Play collects it.
 */
#include "platform/sdl/MixerSpeaker.h"

#include <SDL_mixer.h>
#include <opusfile.h>

#include <atomic>
#include <span>

#include "engine/core/Log.h"
#include "platform/sdl/Limiter.h"
#include "platform/sdl/Owned.h"

namespace tavo {
namespace {

// The rate at which opusfile decodes, so clips need no resampling.
constexpr int sampleRate = 48000;
// About 21 ms, which is also how soon a switch is heard.
constexpr int bufferFrames = 1024;
constexpr int channelCount = 32;

/// One clip on one channel. The main thread sets its switches, and the mixer's thread pulls its samples.
struct Stream {
    // The decoder reads these bytes in place. Declared before it, they are freed after it.
    std::shared_ptr<const std::string> opus;
    Owned<OggOpusFile, op_free> decoder;
    bool loop = false;
    // Points into the Mixer and is read only by Fill, so a voice that outlives the speaker never
    // follows it.
    const std::atomic<bool>* suspended = nullptr;
    std::atomic<float> volume = 1;
    std::atomic<bool> paused = false;
    std::atomic<bool> stopped = false;
    std::atomic<bool> finished = false;
    // The volume at which the last buffer ended.
    float gain = 0;
    float spread = 1;

    void Fill(std::span<float> samples) {
        // A held stream decodes one more buffer to fade out. After that its gain is 0 and the
        // decoder stands still, so a resumed clip goes on from there, while a stopped one is
        // marked finished.
        const bool held = paused || stopped || *suspended;
        if (finished || (held && gain == 0)) {
            finished = finished || stopped;
            return;
        }
        Decode(samples);
        // A change of volume, a pause and a stop glide across one buffer, or they would click.
        const float target = held ? 0 : volume.load();
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] *= spread * Lerp(gain, target, static_cast<float>(i) / static_cast<float>(samples.size()));
        }
        gain = target;
    }

    void Decode(std::span<float> samples) {
        for (bool rewound = false; !samples.empty();) {
            // The size counts single floats but the result counts stereo pairs, and a read may
            // fall short: 960 frames into a buffer of 1024 leave 128 floats for the next round.
            const int frames = op_read_float_stereo(decoder.get(), samples.data(), static_cast<int>(samples.size()));
            if (frames > 0) {
                samples = samples.subspan(2 * static_cast<std::size_t>(frames));
            } else if (frames < 0 || !loop || rewound || op_raw_seek(decoder.get(), 0) != 0) {
                finished = true;
                return;
            }
            // Zero frames mean the end of the clip. A second zero straight after rewinding means
            // that the clip is empty, and ends it instead of looping forever.
            rewound = frames == 0;
        }
    }
};

// Dropping the voice does not stop the sound, since the mixer's table holds the stream too.
class StreamVoice : public Voice {
public:
    explicit StreamVoice(std::shared_ptr<Stream> stream) : _stream(std::move(stream)) {}

    void SetVolume(float volume) override { _stream->volume = volume; }
    void SetPaused(bool paused) override { _stream->paused = paused; }
    void Stop() override { _stream->stopped = true; }

private:
    std::shared_ptr<Stream> _stream;
};

std::span<float> SamplesOf(void* buffer, int bytes) {
    return {static_cast<float*>(buffer), static_cast<std::size_t>(bytes) / sizeof(float)};
}

}  // namespace

/// Each busy channel loops silence, which an effect replaces with the samples of its stream.
struct MixerSpeaker::Mixer {
    std::array<float, 2 * bufferFrames> silence{};
    // The leading 0 says that SDL_mixer does not own the samples. They lie in this same struct, so
    // a Mixer must stay where it was made.
    Mix_Chunk carrier{0, reinterpret_cast<Uint8*>(silence.data()), sizeof(silence), MIX_MAX_VOLUME};
    std::array<std::shared_ptr<Stream>, channelCount> streams;
    std::atomic<bool> suspended = false;
    Limiter limiter;

    /// A channel with nothing to play, or -1.
    int FreeChannel() {
        for (int channel = 0; channel < channelCount; ++channel) {
            if (streams[channel] && streams[channel]->finished) {
                // Halting drops the effect, which holds a bare pointer to the stream, so it must
                // come before the reset.
                Mix_HaltChannel(channel);
                streams[channel].reset();
            }
        }
        auto* const free = std::ranges::find(streams, nullptr);
        return free == streams.end() ? -1 : static_cast<int>(free - streams.begin());
    }
};

MixerSpeaker::MixerSpeaker() {
    // With no changes allowed, SDL converts for the device, and the callbacks can count on stereo
    // floats.
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 2, bufferFrames, nullptr, 0) != 0) {
        Log::Warning("no sound: {}", Mix_GetError());
        return;
    }
    _mixer = std::make_unique<Mixer>();
    Mix_AllocateChannels(channelCount);
    Mix_SetPostMix([](void* limiter, Uint8* buffer,
                      int bytes) { static_cast<Limiter*>(limiter)->Apply(SamplesOf(buffer, bytes)); },
                   &_mixer->limiter);
}

MixerSpeaker::~MixerSpeaker() {
    if (_mixer) {
        // Ends the callbacks before the streams and the limiter they use are destroyed with
        // _mixer.
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::unique_ptr<Voice> MixerSpeaker::Play(const AudioClip& clip, float volume, bool loop) {
    const int channel = _mixer ? _mixer->FreeChannel() : -1;
    if (channel < 0) {
        return nullptr;
    }
    const auto stream = std::make_shared<Stream>();
    stream->opus = clip.opus;
    stream->decoder.reset(
        op_open_memory(reinterpret_cast<const unsigned char*>(clip.opus->data()), clip.opus->size(), nullptr));
    stream->loop = loop;
    stream->suspended = &_mixer->suspended;
    // Starting with both equal, the clip begins at full volume with no glide.
    stream->volume = stream->gain = volume;
    if (!stream->decoder || Mix_PlayChannel(channel, &_mixer->carrier, -1) < 0) {
        return nullptr;
    }
    // One channel through two speakers would be twice the power that it was levelled to.
    stream->spread = op_channel_count(stream->decoder.get(), -1) == 1 ? std::sqrt(0.5f) : 1;
    _mixer->streams[channel] = stream;
    // From here the mixer's thread reads the stream, so all of its plain fields must be set by
    // now.
    Mix_RegisterEffect(
        channel,
        [](int, void* buffer, int bytes, void* source) {
            static_cast<Stream*>(source)->Fill(SamplesOf(buffer, bytes));
        },
        nullptr, stream.get());
    return std::make_unique<StreamVoice>(stream);
}

void MixerSpeaker::SetSuspended(bool suspended) {
    if (_mixer) {
        _mixer->suspended = suspended;
    }
}

}  // namespace tavo
