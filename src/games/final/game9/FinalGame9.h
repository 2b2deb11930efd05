#pragma once

#include "engine/particles/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "games/core/final/FinalGame.h"

namespace tavo {

/// The final game of 9: a stove with a pot of soup rises, and nine vegetables pop out of it. The child drags each
/// into the pot, where it dives in, the soup takes its colour and the pot shows how many are in; then Tavo comes
/// with his bowl, the ladle fills it, and he carries it off.
class FinalGame9 : public FinalGame {
public:
    /// The soup's colour for each vegetable, by its number less one.
    std::vector<Color> colors;

    void StartGame() override;
    void GameHintLogic() override;
    void Describe(Fields& fields) override;

protected:
    bool IsPiece(const Object& /*hit*/) const override { return true; }
    void OnPickUp(Object& vegetable) override;
    Object* SnapTarget(const Object& vegetable) override;
    Routine OnObjectOnTarget(Ref<Object> vegetable) override;
    /// A vegetable is back to its size at once on its way home.
    void ReturnObjectToBack(Object& vegetable) override;

private:
    Routine Introduction();
    /// The clock's two dots blink for as long as the scene lasts.
    Routine Animatetime();
    void HideObjects();
    Routine ShowObjects();
    /// The bubbles rise in turn, round after round. Every vegetable put in adds a loop.
    Routine AnimateBubble();
    /// The pot shows the highest count so far, and only that one.
    void ShowNumber(int count);
    Routine FinalAnimation();
    void PlayGuestSound(std::string_view name);

    std::vector<Ref<Object>> bubbles;
    std::vector<Ref<Object>> items;
    Color activeColor{1, 1, 1, 1};
    Ref<Object> ladle;
    Ref<Object> slot;
    Ref<ParticleEffect> slotParticle;
    Ref<ParticleEffect> panFogParticle;
    std::vector<Vec2> allItemsPositions;
    Ref<Object> stove;
    Ref<SpriteRenderer> soup;
    Ref<SpriteRenderer> separator;
    std::vector<Ref<SpriteRenderer>> numbersCounter;
    int shownCount = 0;
};

}  // namespace tavo
