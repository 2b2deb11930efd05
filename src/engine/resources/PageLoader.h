#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Ambient.h"
#include "engine/ports/Display.h"

namespace tavo {

/// Decodes pictures on worker threads, and makes their textures on the engine's thread a band at a time, so that a
/// picture that is about to come into view is ready when it does, without halting a frame.
class PageLoader : public Ambient<PageLoader> {
public:
    /// One picture on its way to a texture, shared by whoever asked for it and the loader.
    class Job;

    /// With no workers, every picture is decoded when it is needed.
    PageLoader(Display& display, int workers);
    ~PageLoader();

    /// The workers for a machine of this many cores: those that it can spare, keeping one for the frames, and at
    /// least one, so that what is asked for ahead is readied even on a single core.
    static int WorkersFor(unsigned cores);

    /// Starts decoding a picture of about `bytes` decoded; `read` gives the bytes of its file, on whichever thread
    /// decodes it. With `halve`, the texture has smaller copies to draw it small from.
    static std::shared_ptr<Job> Start(std::function<std::string()> read, bool halve, std::size_t bytes);
    /// Has a job go ahead of those asked for before it, for a frame that is about to wait for it.
    static void Hurry(Job& job);
    /// The job's texture, waited for if a worker is decoding it, decoded here if none has begun, and made at once.
    static std::shared_ptr<Texture> Finish(Job& job);
    /// The job's texture if it is made, or else none.
    static std::shared_ptr<Texture> Made(const Job& job);

    /// Makes the textures of decoded pictures, in the order that they were asked for, for about `seconds`.
    static void Upload(double seconds);
    /// Whether any picture asked for has yet to become a texture.
    static bool busy();

private:
    void Work(const std::stop_token& stop);
    /// The job that a worker is to take next, if it may take one: one that a frame waits for, or else the first
    /// asked for, unless that would hold too much decoded ahead. The caller holds the mutex.
    std::shared_ptr<Job> Next();
    /// Decodes the job on this thread unless a worker has it already; the caller holds `lock`.
    void Decode(Job& job, std::unique_lock<std::mutex>& lock);
    /// Counts anew what is held decoded, since a job may have been let go, and lets the workers go on.
    void CountHeld();

    Display& _display;
    std::mutex _mutex;
    std::condition_variable_any _queued;
    std::condition_variable _decoded;
    std::deque<std::weak_ptr<Job>> _queue;
    /// The decoded size of the pictures that are being decoded, or are waiting to become textures.
    std::size_t _held = 0;
    /// Those not yet made into textures, in the order asked; only the engine's thread touches it.
    std::vector<std::weak_ptr<Job>> _unmade;
    std::vector<std::jthread> _workers;
};

}  // namespace tavo
