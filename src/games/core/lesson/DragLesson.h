#pragma once

#include <map>

#include "engine/input/PointerEvent.h"
#include "games/core/lesson/Lesson.h"

namespace tavo {

/// What every lesson and final game in which the child drags pieces shares: the pick-up, the piece following the
/// finger, the snap to a target, the return home, the tap on the character and its sound events. A game states
/// which things are pieces (`IsPiece`), its own target (`SnapTarget`) and what a placement does
/// (`OnObjectOnTarget`); the rest are values.
class DragLesson : public Lesson,
                   public PointerDownHandler,
                   public DragHandler,
                   public PointerUpHandler,
                   public PointerClickHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    /// Above everything else of the lesson while it is held.
    static constexpr int heldOrder = 100;

    /// Whether a press picks the thing up; the character and what is solved never are.
    virtual bool IsPiece(const Object& /*hit*/) const { return true; }
    /// The target within reach of the held piece, if any; the placement starts as soon as there is one.
    virtual Object* SnapTarget(const Object& /*piece*/) { return nullptr; }
    /// The placement of the held piece, which is handed over and no longer held.
    virtual Routine OnObjectOnTarget(Ref<Object> /*piece*/) { co_return; }
    /// Whether letting go of a piece over the character places it, wherever its target is.
    virtual bool PlacesOnTheCharacter() const { return false; }
    /// Whether letting go of a piece with the finger at this point places it, wherever its target is; by default,
    /// over the character in the lessons that place there.
    virtual bool IsRightDrop(const Object& piece, Vec2 point);
    /// Whether a piece let go here is a wrong answer, which shakes its head to the wrong sound before it goes home.
    virtual bool IsWrongDrop(const Object& /*piece*/) { return false; }
    virtual void OnPickUp(Object& /*piece*/) {}
    /// What a piece draws itself with, which is raised above all else while it is held: the piece itself, unless
    /// its picture is a part of it.
    virtual Object& Picture(Object& piece) { return piece; }
    /// The piece's own answer to being wrong, beside its shake of the head.
    virtual void OnWrongDrop(Object& /*piece*/) {}

    /// The character's own animation events: a "sound" event plays the clip that it names.
    void ListenToCharacter() { ListenTo(*spine); }

    /// Remembers where the pieces rest, by name, for `ReturnObjectToBack`.
    void RememberRestPositions(const std::vector<Ref<Object>>& pieces);
    /// The way home of a piece let go; a game may add what else the return sets back.
    virtual void ReturnObjectToBack(Object& piece);
    /// The unsolved object nearest to a point, within `radius` world units (of two as near, the first).
    static Object* NearestFree(const std::vector<Ref<Object>>& objects, Vec2 point,
                               float radius = std::numeric_limits<float>::max());
    /// A distance given as a share of the screen's height.
    static float ScreenShare(float share);

    /// Hands the held piece to `OnObjectOnTarget` in this very frame, so that the rest of the same gesture does
    /// nothing; for a lesson with a rule of its own for where a piece may be let go.
    void Place(Object& piece);
    /// Counts the round; true when it was the last. Touch goes off at once after the last.
    bool CountRound();
    /// Calls the hand back after a placement, unless a later placement has ended the game meanwhile.
    void ResumeHints();

    Ref<Skeleton> spine;
    bool gameEnded = false;
    int currentRound = 0;
    int numberOfRounds = 0;
    Ref<Object> touchedObject;
    Vec2 deltaPos;
    std::map<std::string, Vec2, std::less<>> itemsPosByName;
    /// The size at which a piece rests, and is picked up.
    float pieceScale = 1;
    /// Seconds for each screen height that a piece travels on its way home.
    float returnSpeed = 2;
    /// The sorting order of a piece let go and not placed, if it is not to stay above everything on its way home.
    std::optional<int> releasedOrder;

private:
    Routine TapSpine();
};

}  // namespace tavo
