#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace tavo::inline Tavopell::inline app_utils::inline BackButton {

/// Turns the device's back key into one event for the whole app, raised at most once in `FrameDelta` seconds and
/// only while the interface takes input. Each screen that wants the key subscribes, and decides by itself what a
/// press means. The first handler made is kept for the run; a later one removes itself.
class EscapeButtonClickHandler : public Component {
public:
    static constexpr float FrameDelta = 0.6f;  // seconds

    /// The callback ends with its owner, or when the owner unsubscribes.
    static void Subscribe(const Tracked& owner, std::function<void()> callback) {
        OnBackButtonClicked.Subscribe(owner, std::move(callback));
    }
    static void Unsubscribe(const Tracked& owner) { OnBackButtonClicked.Unsubscribe(owner); }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    static inline Event<> OnBackButtonClicked;
    /// Seconds since the last event; it counts across scenes.
    static inline float _frameCounter = 0;
    static inline Ref<EscapeButtonClickHandler> _instance;
};

}  // namespace tavo::inline Tavopell::inline app_utils::inline BackButton
