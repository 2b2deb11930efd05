/*
 * Keeps one dragged piece in `touchedObject` and lets the pointer events act on it. A press fills
 * it, a drag moves the piece and tests for a target, and a release decides between placement and
 * the way home. Both a snap and a right drop go through `Place`, which empties the member, so the
 * rest of that gesture finds nothing to do. `ReturnObjectToBack` depends on an earlier
 * `RememberRestPositions`, since it looks the rest position up by name.
 */
#include "games/core/lesson/DragLesson.h"

#include "engine/input/Collider.h"
#include "games/core/helpers/GameHelper.h"
#include "shell/utils/ScreenUtils.h"

namespace tavo {
namespace {

bool IsCharacter(const Object& object) { return object.name == "spine"; }

}  // namespace

void DragLesson::OnPointerDown(const PointerEvent& event) {
    // The null test stands first because the other three dereference the hit.
    if (!event.hit || IsCharacter(*event.hit) || GameHelper::IsObjectInstalled(*event.hit) || !IsPiece(*event.hit)) {
        return;
    }
    touchedObject = event.hit;
    GameHelper::SetSortingOrder(&Picture(*touchedObject), heldOrder);
    deltaPos = GameHelper::GetTouchDeltaPosition(*touchedObject, event.position);
    GameHelper::OnObjectTap(*touchedObject, pieceScale, 0);
    OnPickUp(*touchedObject);
    StopHint();
}

void DragLesson::OnDrag(const PointerEvent& event) {
    if (!touchedObject || GameHelper::IsObjectInstalled(*touchedObject)) {
        return;
    }
    GameHelper::MoveToPosition(*touchedObject, event.position, deltaPos);
    if (SnapTarget(*touchedObject)) {
        Place(*touchedObject);
    }
}

void DragLesson::OnPointerUp(const PointerEvent& event) {
    if (!touchedObject || GameHelper::IsObjectInstalled(*touchedObject)) {
        return;
    }
    if (IsRightDrop(*touchedObject, event.worldPosition())) {
        Place(*touchedObject);
        return;
    }
    // The member is emptied before the hooks run, so they find no piece held.
    const Ref<Object> released = std::exchange(touchedObject, {});
    if (releasedOrder) {
        GameHelper::SetSortingOrder(&Picture(*released), *releasedOrder);
    }
    if (IsWrongDrop(*released)) {
        PlayEffect(wrongSE);
        OnWrongDrop(*released);
        GameHelper::ActionWrong(*released, [this](Object& piece) {
            StartHint();
            ReturnObjectToBack(piece);
        });
        // The way home starts in the callback above; going on would also start it at once.
        return;
    }
    StartHint();
    ReturnObjectToBack(*released);
}

bool DragLesson::IsRightDrop(const Object& /*piece*/, Vec2 point) {
    if (!PlacesOnTheCharacter()) {
        return false;
    }
    // All colliders at the point are looked at, so the held piece lying on top does not hide the
    // character.
    const auto hits = Collider::At(point);
    return std::ranges::any_of(hits, [](const Ref<Collider>& hit) { return IsCharacter(hit->object()); });
}

void DragLesson::OnPointerClick(const PointerEvent& event) {
    if (event.hit && IsCharacter(*event.hit)) {
        StartRoutine(TapSpine());
    }
}

void DragLesson::Place(Object& piece) {
    // Callers pass `*touchedObject`, so a reference of its own is taken before the member is
    // emptied.
    const Ref<Object> placed = &piece;
    touchedObject = {};
    StartRoutine(OnObjectOnTarget(placed));
}

Routine DragLesson::TapSpine() { co_await StartRoutine(GameHelper::Tap(spine)); }

void DragLesson::RememberRestPositions(const std::vector<Ref<Object>>& pieces) {
    for (const Ref<Object>& piece : pieces) {
        // Pieces of the same name share one entry, and the last one's position stays.
        itemsPosByName[piece->name] = piece->position();
    }
}

void DragLesson::ReturnObjectToBack(Object& piece) {
    piece.KillTweens();
    const auto rest = itemsPosByName.find(piece.name);
    if (rest == itemsPosByName.end()) {
        Log::Fault("no place to return \"{}\" to", piece.name);
        return;
    }
    const float time = GetAnimationTimeBetweenObjects(piece.position(), rest->second, returnSpeed);
    piece.MoveTo(rest->second, time).With(Ease::OutBack);
    piece.RotateTo(0, time).With(Ease::OutSine);
    piece.ScaleTo(pieceScale, time);
}

Object* DragLesson::NearestFree(const std::vector<Ref<Object>>& objects, Vec2 point, float radius) {
    Object* nearest = nullptr;
    float best = radius;
    for (const Ref<Object>& object : objects) {
        if (object && !GameHelper::IsObjectInstalled(*object)) {
            // The comparison is strict: with a radius of 2 and distances 2, 1.5 and 1.5, the first
            // is out of reach and the second wins.
            if (const float distance = Distance(object->position(), point); distance < best) {
                best = distance;
                nearest = object.get();
            }
        }
    }
    return nearest;
}

float DragLesson::ScreenShare(float share) { return ScreenUtils::ScreenSize().y * share; }

void DragLesson::ResumeHints() {
    if (!gameEnded) {
        StartHint();
    }
}

bool DragLesson::CountRound() {
    StopHint();
    // With three rounds the third call returns true. The test is for equality, so `numberOfRounds`
    // must be set to at least 1 beforehand.
    if (++currentRound == numberOfRounds) {
        gameEnded = true;
        SetTouchEnaled(false);
        return true;
    }
    return false;
}

}  // namespace tavo
