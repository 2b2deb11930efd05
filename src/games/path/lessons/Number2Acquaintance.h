#pragma once

#include "games/core/lesson/DragLesson.h"

namespace tavo {

/// The lesson of 2: the cat leaps in, two bows rise to a row above it, and each bow that the child drags onto one of
/// its ears stays there as the voice counts it. Proud of both, the cat springs up and away, and the host game goes on.
class Number2Acquaintance : public DragLesson {
public:
    void StartGame() override;
    void GameHintLogic() override;

protected:
    Object* SnapTarget(const Object& piece) override;
    Routine OnObjectOnTarget(Ref<Object> piece) override;
    void OnPickUp(Object& piece) override;

private:
    Routine Introduction();
    float ShowSpine();
    void ShowItems();
    Routine HideSpine();
    void Wear(Object& bow, Object& slot);

    std::vector<Ref<Object>> items;
    /// The places on the ears, "left" and "right", each where, as large and as turned as the cat's own ribbon.
    std::vector<Ref<Object>> slots;
};

}  // namespace tavo
