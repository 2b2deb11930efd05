#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace tavo {
namespace {

/// Below this a glide has come to rest, in canvas units a second.
constexpr float restingSpeed = 5;
/// How much the newest drag counts in the speed of the finger, against what came before.
constexpr float newestShare = 0.6f;
/// A finger that stood still this long before it let go throws nothing.
constexpr float stillBeforeRelease = 0.1f;

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields("content", content);
    fields("keepAfterASecond", keepAfterASecond);
}

void ScrollView::OnFirstFrame() {
    if (content) {
        _restPosition = content->anchoredPosition();
    }
}

float ScrollView::Overflow() const {
    const UiRect* window = object().Get<UiRect>();
    if (!content || !window) {
        return 0;
    }
    return std::max(0.0f, content->size().y - window->size().y);
}

void ScrollView::ScrollTo(float scrolled) {
    _scrolled = std::clamp(scrolled, 0.0f, Overflow());
    if (content) {
        content->SetAnchoredPosition(_restPosition + Vec2{0, _scrolled});
    }
}

Rect ScrollView::WindowInTheWorld() const {
    const UiRect* window = object().Get<UiRect>();
    return window ? object().localToWorld().Bounds(window->rect()) : Rect();
}

float ScrollView::ToColumn(Vec2 worldDelta) const {
    if (!content || !content->object().parent()) {
        return 0;
    }
    const auto toLocal = content->object().parent()->localToWorld().Inverse();
    return toLocal ? toLocal->Vector(worldDelta).y : 0;
}

void ScrollView::Narrow(DrawState& state) const {
    const Rect window = WindowInTheWorld();
    state.clip = state.clip ? Intersection(*state.clip, window) : window;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 point = event.worldPosition();
    // A drag begins once the finger has gone a little way: the column goes that way too.
    if (!_lastDrag) {
        const auto press = Input::pressPosition();
        _lastDrag = press ? Screen::ToWorld(*press) : point;
        _speed = 0;
    }
    if (Time::delta() > 0) {
        const float moved = ToColumn(point - *_lastDrag);
        ScrollTo(_scrolled + moved);
        _speed = newestShare * moved / Time::delta() + (1 - newestShare) * _speed;
    }
    _lastDrag = point;
    _lastDragTime = Time::now();
}

void ScrollView::OnFrame() {
    if (_lastDrag) {
        // The finger has left the screen: the column glides on at the finger's speed.
        if (!Input::pointerIsDown()) {
            _lastDrag.reset();
            _speed = Time::now() - _lastDragTime > stillBeforeRelease ? 0 : _speed;
        }
        return;
    }
    if (std::abs(_speed) < restingSpeed) {
        _speed = 0;
        return;
    }
    const float before = _scrolled;
    ScrollTo(_scrolled + _speed * Time::delta());
    _speed = _scrolled == before ? 0 : _speed * std::pow(keepAfterASecond, Time::delta());
}

}  // namespace tavo
