#pragma once

#include "engine/scene/Object.h"

namespace tavo::inline AppUtils {

/// A button's handler that forgets every download: the cached bundles, the stored checksums and whatever else
/// the persistent data folder holds. A link in that folder is removed, never followed.
class ClearCache : public Component {
public:
    void OnButtonClicked();
};

}  // namespace tavo::inline AppUtils
