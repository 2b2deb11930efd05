#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace tavo::inline ParentalGateMathUtils {

/// Asks the adult, in the interface's language, to solve the gate's sum. The text is set once, on its first frame.
class ParetalGateTitle : public Component {
public:
    /// Any part of the name of the font file for Thai.
    std::string fontThai;

    /// By language code; Arabic and Hebrew in the order in which they are read, for the typesetter to turn.
    static const std::map<std::string, std::string, std::less<>> quitGameLocalization;

    /// For the current interface language, or in English.
    static const std::string& GetDefaultLanguageQuitTitle();

    void Describe(Fields& fields) override { fields("fontThai", fontThai); }

protected:
    void OnFirstFrame() override;
};

}  // namespace tavo::inline ParentalGateMathUtils
