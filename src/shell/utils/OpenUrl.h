/*
 * Subscribes to the button when the component is created, so the object must already have one. The
 * link is read at each press, not copied at subscription.
 */
#pragma once

#include "engine/ports/Platform.h"
#include "engine/ui/Button.h"

namespace tavo::inline AppUtils {

/// Makes its object's button open a link.
class OpenUrl : public Component {
public:
    static void OnUrlButtonPressed(const std::string& url) { Platform::device().OpenUrl(url); }

    void Describe(Fields& fields) override { fields("url", _url); }

protected:
    void OnCreated() override {
        object().Require<Button>().onClick.Subscribe(*this, [this] { OnUrlButtonPressed(_url); });
    }

private:
    std::string _url;
};

}  // namespace tavo::inline AppUtils
