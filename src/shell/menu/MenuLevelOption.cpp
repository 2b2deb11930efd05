/*
 * Switches a level's picture between its chosen and its resting look.
 */
#include "shell/menu/MenuLevelOption.h"

#include "shell/utils/GameObjectExtension.h"

namespace tavo {
namespace {

constexpr float restScale = 0.8f;
constexpr float restOpacity = 0.85f;
constexpr float changeSeconds = 0.3f;

}  // namespace

void MenuLevelOption::Show(bool chosen, bool withAnimation) const {
    _ring->SetActive(chosen);
    GameObjectExtension::SetOpacity(*_picture, chosen ? 1 : restOpacity, true);
    const float scale = chosen ? 1 : restScale;
    // Only the scale is tweened; the ring is switched without a transition either way, and the
    // resting picture shrinks to 0.8.
    if (withAnimation) {
        object().ScaleTo(scale, changeSeconds).With(Ease::OutBack);
    } else {
        object().SetScale(scale);
    }
}

}  // namespace tavo
