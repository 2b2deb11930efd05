#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "games/core/final/FinalGame.h"

namespace tavo {

/// The final game of 16: a monster with sixteen dirty teeth rises and opens its mouth. Eight teeth are brushed by
/// themselves, counted from 1 to 8; then the monster shows the numbers 9 to 16 in its mouth one by one, and the
/// child taps the tooth that wears each. The monster's eyes glance at every tapped tooth; a wrong one makes it pull
/// a face. The monster speaks on a voice of its own, in which each sound cuts off the one before.
class FinalGame16 : public FinalGame {
public:
    static constexpr int allTeeth = 16;

    /// Bursts on a tooth as it is brushed.
    Template particle;
    /// The numbers that the monster shows, each named by its number.
    std::vector<Ref<SpriteRenderer>> Nums;
    /// The parent of `Nums`, kept at the mouth.
    Ref<Object> _numsParent;
    /// Where each brushing bursts, in the order in which the teeth are brushed.
    std::vector<Ref<Object>> _tooths;
    Ref<AudioSource> _audioSource;
    /// Where the eyes look when they rest; it moves while they glance at a tooth.
    Ref<Object> focusDefaultPositionNode;
    /// The point that the eyes follow, chasing `focusNode`.
    Ref<Object> focusFollowNode;
    /// World units a second.
    float focusSpeed = 5000;

    void StartGame() override;
    void GameHintLogic() override;
    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnFrame() override;

private:
    Routine Introduction();
    Routine OnTapTooth(Ref<Object> tooth);
    Routine Glance(Vec2 tooth);
    Routine Farewell();
    void OnMonsterEvent();
    void ClearTooth(std::string_view dirtSlot);
    void ShowNumber(int number);
    void MoveFocus(float dt);
    /// Says one of the monster's own sounds, in place of the one that it is saying.
    void Say(std::string_view sound);
    SpriteRenderer* NumberPicture(int number) const;

    /// Where the eyes look now: the same object as `focusDefaultPositionNode`.
    Ref<Object> focusNode;
    /// Where the eyes rest in the monster's own space, once they have come to rest.
    std::optional<Vec2> eyesRest;
};

}  // namespace tavo
