/*
 * Hands each write to a thread of its own, kept in a table by path, while a routine waits for the
 * thread's flag and then clears the entry. Erasing an entry joins its thread, as std::jthread does
 * on destruction.
 */
#include "shell/utils/BigFileTransfer.h"

#include "engine/core/Files.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"

namespace tavo::inline AppUtils {

void BigFileTransfer::OnCreated() {
    constexpr const char* keptName = "BigFileTransfer1";
    if (!Scenes::Find(keptName)) {
        object().KeepAcrossScenes();
        object().name = keptName;
    }
    instance = this;
}

RunningRoutine BigFileTransfer::WriteAllBytesAsync(std::optional<std::string> data,
                                                   const std::filesystem::path& savePath, OnWriteComplete callback) {
    // An earlier write to the same file finishes first, so that the later one wins.
    instance->_writes.erase(savePath);
    // Entries of a std::map stay in place when others are added or erased, so the worker may hold
    // this reference.
    Write& write = instance->_writes[savePath];
    write.worker = std::jthread([&write, savePath, data = std::move(data), callback = std::move(callback)] {
        const bool written = data && Files::WriteAtomically(savePath, *data);
        if (callback) {
            callback(written);
        }
        if (!written) {
            Log::Debug("Data Not Saved");
        }
        // Set last, so that the waiting routine goes on only after the callback has returned.
        write.completed = true;
    });
    return instance->StartRoutine(instance->AwaitWrite(savePath));
}

Routine BigFileTransfer::AwaitWrite(std::filesystem::path savePath) {
    co_await NextFrame();
    co_await WaitUntil([&] { return !_writes.contains(savePath) || _writes[savePath].completed; });
    _writes.erase(savePath);
    Resources::ReleaseUnused();
}

}  // namespace tavo::inline AppUtils
