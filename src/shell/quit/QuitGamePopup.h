#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace tavo::inline Tavopell::inline app_utils::inline QuitGameScreen {

/// Asks whether to leave the app: it rises over a dimmed screen, accept quits, and the back key or decline lets it
/// sink away again. Part of the persistent overlay; the first one made is `Instance`.
class QuitGamePopup : public Component {
public:
    static QuitGamePopup* Instance() { return _instance.get(); }

    Ref<Button> acceptButton;
    Ref<Button> declineButton;
    /// Dims the screen, and catches the taps behind the dialog while it shows.
    Ref<Image> blackout;

    /// From the end of the rise to the end of the sinking.
    bool IsPopupShowed() const { return _shown; }
    /// While it rises or sinks.
    bool animactiv = false;

    void ShowPopup();
    void HidePopup();
    void OnAcceptClick();

    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    UiRect& dialog() { return object().Require<UiRect>(); }
    float hiddenY() const;
    /// Hidden at once, with no animation.
    void PutAway();

    static inline Ref<QuitGamePopup> _instance;
    bool _shown = false;
};

}  // namespace tavo::inline Tavopell::inline app_utils::inline QuitGameScreen
