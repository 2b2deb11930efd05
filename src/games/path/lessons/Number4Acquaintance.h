#pragma once

#include "games/core/lesson/DragLesson.h"

namespace tavo {

/// The lesson of 4: the rabbit hops in, two patches of earth heave up and four carrots grow out of them. Each carrot
/// that the child pulls out and brings near the rabbit goes into its arms while the voice counts it. Then the earth
/// sinks away, the rabbit rolls off and the host game goes on.
class Number4Acquaintance : public DragLesson {
public:
    void StartGame() override;
    void GameHintLogic() override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnFrame() override;
    Object* SnapTarget(const Object& piece) override;
    Routine OnObjectOnTarget(Ref<Object> piece) override;
    void OnPickUp(Object& piece) override;

private:
    void OnCharacterEvent(const AnimationEvent& event);
    static void PlayStonesParticle(Object& item);
    void ReturnIntoGround(Object& item);

    Routine Introduction();
    Routine ShowSpine();
    Routine HideSpine();
    Routine TapSpine();
    Routine FunSpine();
    Routine ShowItems();
    Routine HideGround();

    std::vector<Ref<Object>> items;
    std::vector<Ref<Object>> slots;
    std::vector<Ref<Object>> particleObjects;
    std::vector<Ref<Object>> grounds;
    /// Where each place rests on the rabbit, in its own space, before its body's motion moves it.
    std::vector<Vec2> slotRests;
};

}  // namespace tavo
