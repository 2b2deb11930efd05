#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <optional>
#include <thread>

#include "engine/scene/Object.h"

namespace tavo::inline AppUtils {

/// Writes files on worker threads. Destroying it waits for those that are still being written.
class BigFileTransfer : public Component {
public:
    /// Runs on the worker thread, so it must not touch scene objects.
    using OnWriteComplete = std::function<void(bool written)>;

    /// The one created last.
    static inline Ref<BigFileTransfer> instance;

    /// Needs an `instance`. The routine ends when the write has, whatever its outcome.
    static RunningRoutine WriteAllBytesAsync(std::optional<std::string> data, const std::filesystem::path& savePath,
                                             OnWriteComplete callback);

protected:
    void OnCreated() override;

private:
    struct Write {
        std::atomic<bool> completed = false;
        std::jthread worker;
    };

    Routine AwaitWrite(std::filesystem::path savePath);

    /// Only the main thread touches the table; a worker shares nothing with it but its own flag.
    std::map<std::filesystem::path, Write> _writes;
};

}  // namespace tavo::inline AppUtils
