#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace tavo {

/// A block of text under a header: a tap on the header opens or closes it, and its arrow says which.
class CollapsableMenu : public Component {
public:
    Ref<Object> colapsableText;
    Ref<Image> arrowTextShown;
    Ref<Image> arrowTextHidden;
    Clip clickSound;
    Ref<AudioSource> audioSource;

    void OnCollapsableMenuPressed();
    void Describe(Fields& fields) override;

protected:
    void OnFirstFrame() override;

private:
    void UpdateArrows();
};

/// An on and off switch: a knob that slides across a track, which takes the colour of its state. It starts the
/// way the music is.
class ButtonSwitcher : public Component {
public:
    Ref<UiRect> switcher;
    Ref<Object> switcherBg;
    bool isSwitcherOn = true;
    Vec2 switcherOnPosition;

    void OnButtonSwitcherPressed();
    void MoveTheSwitcher(bool on);
    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
};

/// Takes the width, the height or both of another rectangle, less an offset.
class InheritRectSize : public Component {
public:
    Ref<UiRect> inheritedRect;
    bool inheritWidth = false;
    bool inheritHeight = false;
    float offsetX = 0;
    float offsetY = 0;
    Ref<UiRect> rectTransform;

    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Vec2 Target() const;
};

/// Sizes its image from another rectangle, or to a fixed width or height; on a screen more than twice as wide as
/// it is high it leaves room beside it.
class StrechImage : public Component {
public:
    Ref<Image> imageToStrech;
    float offsetX = 0;
    float offsetY = 0;
    float strechRelativeToWidth = 0;
    float staticWidth = 0;
    float staticHeight = 0;
    bool considerDeviceRatio = true;
    Ref<UiRect> relativeRect;
    float imageWidth = 0;
    float imageHeight = 0;

    static bool IsDeviceRatioBiggerThan2();
    void Describe(Fields& fields) override;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// As large as another rectangle, less an offset, every frame.
class StrechRectRelativeTo : public Component {
public:
    Ref<UiRect> relativeRect;
    float offsetX = 0;
    float offsetY = 0;

    void Describe(Fields& fields) override;

protected:
    void OnFrame() override;
};

}  // namespace tavo
