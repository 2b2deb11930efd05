#pragma once

#include <optional>

#include "bake/source/Job.h"

namespace tavo::bake {

std::string Sha256(std::string_view bytes);

/// The outputs of earlier jobs, filed by a digest of their inputs. Any number of bakes may share one folder.
class Cache {
public:
    explicit Cache(std::filesystem::path folder);

    std::optional<Outputs> Find(const std::string& key) const;
    void Store(const std::string& key, const Outputs& outputs) const;

private:
    std::filesystem::path _folder;
};

}  // namespace tavo::bake
