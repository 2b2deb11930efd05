#pragma once

#include "games/core/final/FinalGame.h"

namespace tavo {

/// The final game of 14: a fence of fourteen numbered boards rises with Tavo Pell and a pot of paint. A brush paints
/// the first six by itself; then the pot shows the number of the board to paint next and the child taps it.
class FinalGame14 : public FinalGame {
public:
    static constexpr int allRounds = 14;

    void StartGame() override;
    void GameHintLogic() override;

protected:
    void OnAnswerTapped(Object& board, Vec2 point) override;

private:
    void EnableGame(bool enable, bool withAnimation);
    Routine Introduction();
    Routine ColorFence(Ref<Object> board);
    Routine ShowNumberOnBucket(int number);
    Routine OnTapAction(Ref<Object> board);
    Object* BoardNamed(int number) const;

    Ref<Object> bg;
    Ref<Object> bucket;
    std::vector<Ref<Object>> items;
    Ref<Skeleton> brush;
};

}  // namespace tavo
