#pragma once

#include "games/core/lesson/DragLesson.h"

namespace tavo {

/// The lesson of 7: the hedgehog walks in, seven apples pop up, and each apple that the child drags onto her sits
/// on her spines while the voice counts it. Then she walks off and the host game goes on.
class Number7Acquaintance : public DragLesson {
public:
    void StartGame() override;
    void GameHintLogic() override;

protected:
    Object* SnapTarget(const Object& piece) override;
    Routine OnObjectOnTarget(Ref<Object> piece) override;
    bool PlacesOnTheCharacter() const override { return true; }
    void OnPickUp(Object& piece) override;

private:
    Routine Introduction();
    Routine ShowSpine();
    Routine HideSpine();
    Routine EnabledItems(bool enable);
    void HideSpineItems();
    void EnableSpineItem(const std::string& id, bool enable);

    std::vector<Ref<Object>> slots;
    std::vector<Ref<Object>> items;
};

}  // namespace tavo
