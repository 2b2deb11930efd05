#pragma once

#include "games/core/final/FinalGame.h"

namespace tavo {

/// The final game of 5: a café. A table with five foods rises and a board comes down; five children come in one
/// after another, each showing in a thought cloud the food it wants, and the child taps that food. The food flies to
/// the guest, the board counts those served, and the guest walks out. At last the five walk past again, each leaving
/// a coin on the table, and the coins are counted.
class FinalGame5 : public FinalGame {
public:
    /// The thought cloud in three parts: the cloud that holds the wishes, then the puffs towards the head.
    std::vector<Ref<Object>> _clouds;

    void StartGame() override;
    void GameHintLogic() override;
    void Describe(Fields& fields) override;

protected:
    void OnAnswerTapped(Object& food, Vec2 point) override;

private:
    Routine Introduction();
    Routine ShowTable();
    void HideTable();
    Routine ShowList();
    Routine HideList(bool withAnimation);
    Routine ClientIn(Ref<Skeleton> client);
    Routine ClientOut(Ref<Skeleton> client);
    Routine ClientBill(Ref<Skeleton> client, int counter);
    Routine JumpFood(Ref<Object> food, Ref<Skeleton> client, int round);
    Routine ChangeCounter();
    Routine OnTapObject(Ref<Object> tappedObj);
    /// A guest's "sound" event: its steps are everyone's, its voice its own.
    void PlayClientSound(const std::string& client, std::string_view text) const;
    void ShowClouds(float scale) const;

    Ref<Object> table;
    Ref<Object> list;
    Ref<Object> lastNumber;
    std::vector<Ref<Skeleton>> slotSpines;
    std::vector<Ref<Object>> items;
    std::vector<std::string> skins{"s1_boy_asian", "s2_boy_black", "s3_boy_white", "s4_girl_white", "s5_girl_black"};
    std::vector<std::string> itemsName{"1", "2", "3", "4", "5"};
    Vec2 tableInitPos;
    int currentRoundId = 0;
};

}  // namespace tavo
