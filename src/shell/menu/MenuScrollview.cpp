#include "shell/menu/MenuScrollview.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "shell/sound/AudioManager.h"
#include "shell/sound/SoundsPlayerCustom.h"
#include "shell/utils/ScreenUtils.h"

namespace tavo::inline AppUtils::inline CustomScrollView {
namespace {

constexpr const char* shortScrollClip = "sounds/main-menu/mm_scroll_short";
constexpr const char* longScrollClip = "sounds/main-menu/mm_scroll_long";

constexpr int canvasOrder = 100;
constexpr int itemOrder = 100;
constexpr Vec2 referenceResolution{1080, 1080};

constexpr float snapSeconds = 1;
/// A column scrolls to an item in this many seconds for each item before it, whatever the speed asked for.
constexpr float columnSecondsPerItem = 0.6f;
/// The middle item takes a click only this near the middle: the world y of this height on the screen.
constexpr float clickZoneTop = 0.585f;
/// In screen widths. A drag whose first move is farther from the press is taken for a slip, and never scrolls.
constexpr float farthestDragStart = 0.2f;
/// A throw looks at the last few moves of the finger, and none when they took this long: it was held still.
constexpr std::size_t samplesKept = 4;
constexpr float heldStillSeconds = 0.5f;
/// How far a throw carries: the distance covered in this time at the finger's speed, and to the right at most so
/// many items.
constexpr float throwSeconds = 0.5f;
constexpr float farthestThrowInItems = 3;
/// A throw shorter than this share of half the screen's height settles on the item nearest the middle.
constexpr float slowThrow = 0.2f;

constexpr int carouselOrder = 2000;
/// In world units: the item that has settled in the middle counts as right of it, whatever the rounding.
constexpr float middleTolerance = 1e-3f;
constexpr int carouselOrderStep = 10;

}  // namespace

void Decode(const FieldValue& value, MenuScrollview::ScrollEase& field) {
    field = static_cast<MenuScrollview::ScrollEase>(value.AsChoice({"BackOut", "SineOut"}));
}

void Decode(const FieldValue& value, MenuScrollview::Orientation& field) {
    field = static_cast<MenuScrollview::Orientation>(value.AsChoice({"Vertical", "Horizontal"}));
}

void MenuScrollview::Describe(Fields& fields) {
    fields("orientation", orientation);
    fields("scrollEase", scrollEase);
}

Vec2 MenuScrollview::GetScreenInWorldPoint(float x, float y) { return ScreenUtils::GetScreenInWorldPoint(x, y); }

Vec2 MenuScrollview::InCanvasUnits(Vec2 pixels) const { return pixels / Canvas::PixelsPerUnitAt(object()); }

void MenuScrollview::CreateScrollView(const std::vector<Ref<Object>>& listOfMenuItems, float gap) {
    scrollShortAC = LoadClip(shortScrollClip);
    scrollLongAC = LoadClip(longScrollClip);
    spaceBtwObjects = gap;

    // Its clear image catches the touches between the items, so that the whole canvas drags.
    Object& main = Object::Create("ScrollView_main", &object());
    scrollRectParent = main.Add<UiRect>();
    scrollRectParent->SetAnchors({0, 0}, {1, 1});
    main.Add<CanvasGroup>();
    main.Add<Image>().color = Color::White().WithAlpha(0);
    Object& rect = Object::Create("ScrollView_rect", &main);
    scrollRect = rect.Add<UiRect>();

    Canvas& canvas = object().GetOrAdd<Canvas>();
    canvas.sortingOrder = canvasOrder;
    canvas.SetScaler(referenceResolution, orientation == Orientation::Horizontal ? 1 : 0);

    float place = 0;
    for (std::size_t i = 0; i < listOfMenuItems.size(); ++i) {
        Object& item = *listOfMenuItems[i];
        item.SetParent(rect, Object::Keep::Local);
        item.name = std::to_string(i + 1);
        scrollItems.emplace_back(item);
        UiRect& itemRect = item.GetOrAdd<UiRect>();
        itemRect.SetAnchoredPosition(orientation == Orientation::Horizontal ? Vec2{place, 0} : Vec2{0, -place});
        place += Along(itemRect.size()) + spaceBtwObjects;
        item.GetOrAdd<CanvasGroup>();
        item.GetOrAdd<Canvas>().sortingOrder = itemOrder;
    }
    if (scrollItems.empty()) {
        return;
    }
    nearestObjectInCenter = scrollItems.front();
    distanceBtwContents = spaceBtwObjects + Along(scrollItems.front()->Require<UiRect>().size());
}

void MenuScrollview::OnPointerDown(const PointerEvent& event) {
    if (!touchEnabled) {
        return;
    }
    content().object().KillTweens();
    // A drag whose release came while touch was off ends here, so that this one starts afresh.
    isMoving = _bePressed = false;
    startTouchPos = prevPosition = event.position;
    if (Object* item = FindItem(event.hit.get(), false)) {
        touchReleased = false;
        OnInnerItemPressed(event.hit.get());
        OnItemPressed(item);
    }
}

void MenuScrollview::OnDrag(const PointerEvent& event) {
    if (!touchEnabled) {
        return;
    }
    if (!isMoving && Distance(event.position, startTouchPos) < farthestDragStart * ScreenUtils::ScreenWidthInPixels()) {
        _bePressed = isMoving = true;
        _touchMovePreviousTimestamp = Time::now();
        _touchMoveSamples.clear();
        scrollingDelta = Along(InCanvasUnits(event.position)) - Along(content().anchoredPosition());
    }
    if (isMoving) {
        if (!touchReleased) {
            OnInnerItemReleased(event.hit.get());
            OnItemReleased(FindItem(event.hit.get(), false));
            touchReleased = true;
        }
        if (_bePressed) {
            const float along = Along(InCanvasUnits(event.position)) - scrollingDelta;
            content().SetAnchoredPosition(AlongOnly(along));
            RecordSample(event.position - prevPosition);
        }
    }
    prevPosition = event.position;
}

void MenuScrollview::OnPointerUp(const PointerEvent& event) {
    if (!touchEnabled) {
        return;
    }
    if (isMoving) {
        ThrowAndSnap();
    } else if (touchReleased) {
        FindItem(event.hit.get(), true);
    } else {
        Object* item = FindItem(event.hit.get(), false);
        OnItemReleased(item);
        OnInnerItemReleased(event.hit.get());
        OnItemClicked(item);
        OnInnerItemClicked(event.hit.get());
        touchReleased = true;
    }
}

void MenuScrollview::RecordSample(Vec2 displacement) {
    const double now = Time::now();
    const auto seconds = static_cast<float>(now - std::exchange(_touchMovePreviousTimestamp, now));
    // The moves of one frame are one piece: the finger was seen only once.
    if (seconds == 0 && !_touchMoveSamples.empty()) {
        _touchMoveSamples.back().displacement += displacement;
        return;
    }
    _touchMoveSamples.push_back({displacement, seconds});
    if (_touchMoveSamples.size() > samplesKept) {
        _touchMoveSamples.pop_front();
    }
}

void MenuScrollview::ThrowAndSnap() {
    // A pause before the release lengthens the time of the samples, and so slows the throw.
    RecordSample({});
    isMoving = _bePressed = false;

    const auto sum = [this](auto member) {
        return std::accumulate(_touchMoveSamples.begin(), _touchMoveSamples.end(), decltype(Sample{}.*member){},
                               [member](auto total, const Sample& sample) { return total + sample.*member; });
    };
    const float seconds = sum(&Sample::seconds);
    const Vec2 velocity = seconds > 0 && seconds < heldStillSeconds ? sum(&Sample::displacement) / seconds : Vec2{};

    // The strip goes on for a while at the finger's speed, and stops on the item that is then nearest the middle.
    // Only a throw to the right, or up, is held to a few items; one the other way may carry to the end of the strip.
    const float farthest = farthestThrowInItems * distanceBtwContents * content().object().worldScale().x;
    const float reach = std::min(Along(velocity) * throwSeconds * Screen::unitsPerPixel(), farthest);
    const Vec2 halfScreen = ScreenUtils::ScreenSize() / 2;
    const float halfAcross = orientation == Orientation::Horizontal ? halfScreen.y : halfScreen.x;
    const float target = std::abs(reach) < slowThrow * halfAcross ? 0 : -reach;

    Object* nearest = nullptr;
    for (const Ref<Object>& child : content().object().children()) {
        if (!nearest || std::abs(Along(child->position()) - target) < std::abs(Along(nearest->position()) - target)) {
            nearest = child.get();
        }
    }
    if (nearest) {
        SnapToCentre(*nearest);
    }
}

void MenuScrollview::SnapToCentre(Object& item) {
    const float farAway = Along(ScreenUtils::ScreenSize());
    const bool near = std::abs(Along(item.position())) < farAway;
    SoundsPlayerCustom::PlaySound(AudioManager::controller(), near ? scrollShortAC : scrollLongAC);
    content().object().KillTweens();
    nearestObjectInCenter = item;
    content().object().MoveBy(AlongOnly(-Along(item.position())), snapSeconds).With(GetEase());
}

Object* MenuScrollview::FindItem(Object* touched, bool move) {
    Object* item = touched;
    while (item && std::ranges::find(scrollItems, Ref(item)) == scrollItems.end()) {
        item = item->parent();
    }
    if (!item) {
        return nullptr;
    }
    if (item == nearestObjectInCenter.get() && Length(item->position()) < GetScreenInWorldPoint(0, clickZoneTop).y) {
        return item;
    }
    if (move) {
        SnapToCentre(*item);
    }
    return nullptr;
}

void MenuScrollview::ScrollToItem(Object* menuItemGO, bool withAnimation, float speedMove) {
    if (!menuItemGO) {
        return;
    }
    content().object().KillTweens();
    nearestObjectInCenter = menuItemGO;
    const float place = Along(menuItemGO->Require<UiRect>().anchoredPosition());
    const Vec2 across = content().anchoredPosition() - AlongOnly(Along(content().anchoredPosition()));
    const Vec2 target = across - AlongOnly(place);
    if (!withAnimation) {
        content().SetAnchoredPosition(target);
        return;
    }
    // Timed by the item's place in the strip, so that the first showing of the menu keeps its beat. A column keeps
    // a pace of its own.
    const float pace = orientation == Orientation::Horizontal ? speedMove : columnSecondsPerItem;
    const float seconds = std::abs(place / distanceBtwContents) * pace;
    content().AnchoredMoveTo(target, seconds).With(GetEase());
}

std::optional<std::size_t> MenuScrollview::CentreIndex(const std::vector<Ref<Object>>& children) const {
    const auto centre = std::ranges::find_if(
        children, [this](const Ref<Object>& child) { return child->name == nearestObjectInCenter->name; });
    return centre == children.end() ? std::nullopt : std::optional(centre - children.begin());
}

Object* MenuScrollview::GetObjectRelativeToCenter(int relativeIndex) const {
    const auto children = content().object().children();
    const auto centre = CentreIndex(children);
    if (!centre) {
        return nearestObjectInCenter.get();
    }
    const auto index = static_cast<std::ptrdiff_t>(*centre) + relativeIndex;
    return index < 0 || index >= std::ssize(children) ? nullptr : children[static_cast<std::size_t>(index)].get();
}

Object* MenuScrollview::GetNextObjectToCenter() const {
    const auto children = content().object().children();
    const auto centre = CentreIndex(children);
    return centre ? children[(*centre + 1) % children.size()].get() : nearestObjectInCenter.get();
}

Object* MenuScrollview::GetPreviousObjectToCenter() const {
    const auto children = content().object().children();
    const auto centre = CentreIndex(children);
    return centre ? children[(*centre + children.size() - 1) % children.size()].get() : nearestObjectInCenter.get();
}

void MenuScrollview::OnFrame() {
    if (scrollItems.size() < 2 || orientation != Orientation::Horizontal) {
        return;
    }
    // Those left of the middle are drawn over their right neighbours, those right of it over their left ones.
    int left = 0;
    int right = 0;
    for (const Ref<Object>& child : content().object().children()) {
        const bool onTheLeft = child->position().x < -middleTolerance;
        const int rank = onTheLeft ? ++left : -++right;
        child->GetOrAdd<Canvas>().sortingOrder = carouselOrder + carouselOrderStep * rank;
    }
    // Then as many go round from the longer side to the shorter as will even them out, one at a time.
    while (left != right && left != right - 1) {
        const auto children = content().object().children();
        UiRect& first = children.front()->Require<UiRect>();
        UiRect& last = children.back()->Require<UiRect>();
        if (left < right) {
            last.object().SetSiblingIndex(0);
            last.SetAnchoredPosition(first.anchoredPosition() - Vec2{first.size().x + spaceBtwObjects, 0});
            ++left;
            --right;
        } else {
            first.object().SetSiblingIndex(static_cast<int>(children.size()) - 1);
            first.SetAnchoredPosition(last.anchoredPosition() + Vec2{last.size().x + spaceBtwObjects, 0});
            --left;
            ++right;
        }
    }
    const float shownFrom = GetScreenInWorldPoint(0, -1).y;
    const float shownTo = GetScreenInWorldPoint(0, 2).y;
    for (const Ref<Object>& child : content().object().children()) {
        const float x = child->position().x;
        child->GetOrAdd<CanvasGroup>().alpha = x > shownFrom && x < shownTo ? 1 : 0;
    }
}

}  // namespace tavo::inline AppUtils::inline CustomScrollView
