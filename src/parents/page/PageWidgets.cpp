/*
 * Small widgets of the parents' page: a folding text, a switch, and three components that fit a
 * rectangle to another. The first two react to the Button on their own object and keep their
 * pictures in step with their state. The sizing ones compare the wanted size with the present one
 * in OnFrame and go through Resize when they differ. References may be unset, and most steps then
 * skip or count the size as zero.
 */
#include "parents/page/PageWidgets.h"

#include "engine/core/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "shell/sound/BackgroundMusic.h"

namespace tavo {
namespace {

constexpr float switchTime = 0.1f;
constexpr Color trackOn = Color::Bytes(123, 115, 164);
constexpr Color trackOff = Color::Bytes(221, 219, 230);

void Play(const Ref<AudioSource>& source, const Clip& clip) {
    if (source && clip) {
        source->clip = clip;
        source->Play();
    }
}

// A missing rectangle measures zero by zero, so callers can do their sums without a check of their
// own.
Vec2 SizeOf(const Ref<UiRect>& rect) { return rect ? rect->size() : Vec2{}; }

/// Sets a rectangle's size, whatever its anchors stretch it by.
void Resize(UiRect& rect, Vec2 size) { rect.SetSizeDelta(rect.sizeDelta() + size - rect.size()); }

}  // namespace

void CollapsableMenu::Describe(Fields& fields) {
    fields("colapsableText", colapsableText);
    fields("arrowTextShown", arrowTextShown);
    fields("arrowTextHidden", arrowTextHidden);
}

void CollapsableMenu::OnFirstFrame() {
    if (Button* header = object().Get<Button>()) {
        header->onClick.Subscribe(*this, [this] { OnCollapsableMenuPressed(); });
    }
    clickSound = LoadClip("sounds/click");
    // The menu plays through a source it adds itself, replacing whatever audioSource held.
    audioSource = &object().Add<AudioSource>();
    // The text starts closed however the scene left it, and this has to precede UpdateArrows,
    // which reads its state.
    if (colapsableText) {
        colapsableText->SetActive(false);
    }
    UpdateArrows();
}

void CollapsableMenu::OnCollapsableMenuPressed() {
    Play(audioSource, clickSound);
    if (colapsableText) {
        colapsableText->SetActive(!colapsableText->active());
    }
    UpdateArrows();
}

// The text's own active flag is the only record of open or closed, so the arrows cannot drift from
// it as long as this runs after a change. Without a text the menu counts as closed.
void CollapsableMenu::UpdateArrows() {
    const bool open = colapsableText && colapsableText->active();
    if (arrowTextShown) {
        arrowTextShown->SetEnabled(open);
    }
    if (arrowTextHidden) {
        arrowTextHidden->SetEnabled(!open);
    }
}

void ButtonSwitcher::Describe(Fields& fields) { fields("switcher", switcher); }

/// The tap turns the switch over before anyone else who listens to it hears of it.
void ButtonSwitcher::OnCreated() {
    if (Button* button = object().Get<Button>()) {
        button->onClick.Subscribe(*this, [this] { OnButtonSwitcherPressed(); });
    }
}

void ButtonSwitcher::OnFirstFrame() {
    switcherBg = &object();
    if (switcher) {
        // The place the scene gives the knob defines both ends of its travel, so it is read before
        // MoveTheSwitcher starts to move it.
        switcherOnPosition = switcher->anchoredPosition();
    }
    isSwitcherOn = !BackgroundMusic::IsBackgroundMusicMuted();
    MoveTheSwitcher(isSwitcherOn);
}

// Changes only the flag and the look of the switch; the music is read on the first frame and not
// touched here.
void ButtonSwitcher::OnButtonSwitcherPressed() {
    isSwitcherOn = !isSwitcherOn;
    MoveTheSwitcher(isSwitcherOn);
}

void ButtonSwitcher::MoveTheSwitcher(bool on) {
    if (switcher) {
        // A quick second tap would otherwise leave two slides pulling the knob in opposite
        // directions.
        switcher->object().KillTweens();
        // Only the distance from zero counts, so a knob placed at 40 or at -40 is on at 40 and off
        // at -40.
        const float x = std::abs(switcherOnPosition.x);
        switcher->AnchoredMoveTo({on ? x : -x, switcherOnPosition.y}, switchTime);
    }
    if (Image* track = switcherBg ? switcherBg->Get<Image>() : nullptr) {
        track->KillTweens();
        track->ColorTo(on ? trackOn : trackOff, switchTime);
    }
}

void InheritRectSize::Describe(Fields& fields) {
    fields("inheritedRect", inheritedRect);
    fields("inheritWidth", inheritWidth);
    fields("inheritHeight", inheritHeight);
    fields("offsetX", offsetX);
    fields("offsetY", offsetY);
}

/// An offset is taken off a side that is not inherited once, when the object is made; inherited sides follow
/// their rectangle every frame.
Vec2 InheritRectSize::Target() const {
    const Vec2 own = SizeOf(rectTransform);
    const Vec2 inherited = SizeOf(inheritedRect);
    // A side that is not inherited returns its present size without the offset. Taking 10 off here
    // would shrink a side of 200 to 190, then 180, and so on with the frames.
    return {inheritWidth ? inherited.x - offsetX : own.x, inheritHeight ? inherited.y - offsetY : own.y};
}

void InheritRectSize::OnCreated() {
    rectTransform = &object().Require<UiRect>();
    const Vec2 own = rectTransform->size();
    const Vec2 inherited = SizeOf(inheritedRect);
    // Resize adds the difference in size to sizeDelta, which also holds for stretched anchors: a
    // width of 300 with a delta of -20, asked to be 250, gets a delta of -70.
    Resize(*rectTransform,
           {(inheritWidth ? inherited.x : own.x) - offsetX, (inheritHeight ? inherited.y : own.y) - offsetY});
}

void InheritRectSize::OnFrame() {
    if (!rectTransform || (!inheritWidth && !inheritHeight)) {
        return;
    }
    if (const Vec2 target = Target(); target != rectTransform->size()) {
        Resize(*rectTransform, target);
    }
}

void StrechImage::Describe(Fields& fields) {
    fields("offsetX", offsetX);
    fields("offsetY", offsetY);
    fields("strechRelativeToWidth", strechRelativeToWidth);
    fields("staticWidth", staticWidth);
    fields("staticHeight", staticHeight);
    fields("considerDeviceRatio", considerDeviceRatio);
    fields("relativeRect", relativeRect);
}

// Exactly twice as wide does not count: 2000 by 1000 gives false, 3000 by 1000 true.
bool StrechImage::IsDeviceRatioBiggerThan2() { return Screen::size().x / Screen::size().y > 2.0f; }

// Records the image's size before OnFrame changes it, since the proportions are later worked out
// from these numbers.
void StrechImage::OnFirstFrame() {
    imageToStrech = object().Get<Image>();
    const Vec2 size = SizeOf(object().Get<UiRect>());
    imageWidth = size.x;
    imageHeight = size.y;
}

void StrechImage::OnFrame() {
    UiRect* own = object().Get<UiRect>();
    if (!imageToStrech || !own) {
        return;
    }
    // A relative width overrides both static sizes and keeps the proportions: an image of 400 by
    // 300 with a relative width of 200 becomes 200 by 150.
    if (strechRelativeToWidth > 0 && imageWidth > 0) {
        staticWidth = strechRelativeToWidth;
        staticHeight = imageHeight * strechRelativeToWidth / imageWidth;
    }
    const Vec2 reference = SizeOf(relativeRect);
    // A static size above zero wins over the reference, and the offset is then not applied to that
    // side.
    float width = staticWidth > 0 ? staticWidth : reference.x - offsetX;
    const float height = staticHeight > 0 ? staticHeight : reference.y - offsetY;
    if (IsDeviceRatioBiggerThan2() && considerDeviceRatio) {
        // The room left is 8% of the reference's height, so a reference 1000 high takes 80 off the
        // width, even a static one. Without a reference nothing is taken off.
        width -= 0.08f * reference.y;
    }
    if (Vec2{width, height} != own->size()) {
        Resize(*own, {width, height});
    }
}

void StrechRectRelativeTo::Describe(Fields& fields) {
    fields("relativeRect", relativeRect);
    fields("offsetX", offsetX);
    fields("offsetY", offsetY);
}

// Both sides follow the reference: 800 by 600 with offsets of 50 and 20 gives 750 by 580. Without
// a reference the rectangle keeps its size, whereas StrechImage would count the reference as zero.
void StrechRectRelativeTo::OnFrame() {
    UiRect* own = object().Get<UiRect>();
    if (!own || !relativeRect) {
        return;
    }
    if (const Vec2 target = relativeRect->size() - Vec2{offsetX, offsetY}; target != own->size()) {
        Resize(*own, target);
    }
}

}  // namespace tavo
