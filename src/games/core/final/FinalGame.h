#pragma once

#include "games/core/lesson/DragLesson.h"

namespace tavo {

/// What the twenty final games share beyond the drag cycle of `DragLesson`: the character that comes in unseen and
/// shows itself, the tap on a piece, the wrong answer told by the character, and the start of the ending. A game
/// states its own pieces, values and order of steps; its scene holds the rest. A game that only taps has no pieces
/// to pick up, which is the default here.
class FinalGame : public DragLesson {
public:
    /// Ignores what is solved and every tap after the end; the character taps itself, and any other piece goes
    /// to `OnAnswerTapped`.
    void OnPointerClick(const PointerEvent& event) override;

protected:
    /// The child of a piece where the hint hand touches it.
    static constexpr const char* targetName = "target";

    bool IsPiece(const Object& /*hit*/) const override { return false; }
    /// A tap on a piece that is not solved yet, at a point in the world.
    virtual void OnAnswerTapped(Object& /*answer*/, Vec2 /*point*/) {}

    /// Finds the character and parks it, unseen, on the first frame of "appear"; its "sound" events play the clip
    /// that they name.
    Ref<Skeleton> FindCharacter(std::string_view name = characterName);
    /// The character shows itself with "appear" and then idles; this lasts as long as "appear".
    static Routine ShowCharacter(Ref<Skeleton> character);
    /// A wrong answer, told by the character alone.
    void WrongByCharacter(Skeleton& character);

    /// The answers of a round that comes in a set of its own: the children of that round's child of "items".
    std::vector<Ref<Object>> RoundItems(int round);
    /// A tapped answer that is wrong shakes its head, and the hand comes back in its time. The game adds its own
    /// sound.
    void WrongTap(Object& answer);

    /// Exclaims the number that a piece is named by, if its whole name is one.
    static void SayItsNumber(const Object& piece);

    static bool AnyFree(const std::vector<Ref<Object>>& objects) { return FirstFree(objects) != nullptr; }
    /// The object of the list with that name, if it is not solved yet.
    static Object* FreeNamed(const std::vector<Ref<Object>>& objects, std::string_view name);
    /// The world height of a point given as a share of the screen's height from its bottom.
    static float ScreenY(float share) { return GetScreenPosInWorldPoint(0, share).y; }

    /// After the last answer: no more taps or hints, and the compliment. The outro follows, and then
    /// `OnGameEnded`.
    void BeginEnding();
};

}  // namespace tavo
