#pragma once

#include "games/core/final/FinalGame.h"

namespace tavo {

/// The final game of 3: three hungry monsters, each with its number on its tummy. Course after course of food
/// drops in above them, and the child feeds each food to the monster of its colour, which opens its mouth wide for
/// its own food and shuts it tight for another's. After the last course the monsters jump away.
class FinalGame3 : public FinalGame {
public:
    /// The colour of the crumbs of each course.
    std::vector<Color> foodColor;
    /// Where the eaten foods are kept.
    Ref<Object> boxParent;

    void StartGame() override;
    void GameHintLogic() override;
    void Describe(Fields& fields) override;

protected:
    void OnFrame() override;
    bool IsPiece(const Object& hit) const override;
    void OnPickUp(Object& food) override;
    Object* SnapTarget(const Object& food) override;
    bool IsRightDrop(const Object& food, Vec2 point) override;
    bool IsWrongDrop(const Object& food) override;
    void ReturnObjectToBack(Object& food) override;
    Routine OnObjectOnTarget(Ref<Object> food) override;
    void OnAnswerTapped(Object& monster, Vec2 point) override;

private:
    /// Sets the next course on the table, or ends the meal. Each food fed counts as one of `DragLesson`'s rounds.
    void StartNextCourse();
    Routine Introduction();
    Routine ShowSpine();
    Routine ShowItems();
    Routine StopGame();
    Routine HideSpine();

    void ListenToMonster(Skeleton& monster, int number);
    /// The monster that eats the food.
    Skeleton* MonsterOf(const Object& food) const;
    /// The first monster, in their order, that the food is over.
    Skeleton* MonsterUnder(const Object& food) const;
    /// The monster under a held food opens its mouth for its own food and shuts it for another's.
    void CheckMouths(const Object& food);
    static void EatSpine(Skeleton& monster);

    std::vector<Ref<Skeleton>> spines;
    std::vector<Ref<Object>> roundItems;
    /// Each monster's mouth, where its food goes.
    std::vector<Ref<Object>> roundSlots;
    int currentCourse = 0;
    int numberOfCourses = 0;
};

}  // namespace tavo
