/*
 * Collects digits from the keys into four cells and, once the fourth is filled, starts a routine
 * that joins them into a year and compares it with the current one. ShowParentalGate stores the
 * two callbacks and slides the panel in; a right answer, a wrong one and the close button all end
 * in HideParentalGate, which slides it out and empties the cells. The success callback runs as
 * soon as hiding has begun, the failure callback only when the fade has ended, and only if
 * isfailedParentalGate is set by then. currentCellToFill is the shared position: it names the next
 * empty cell and, at four, locks the keys.
 */
#include "parents/gate/ParentalGate.h"

#include <charconv>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ports/Platform.h"
#include "engine/ui/Canvas.h"
#include "parents/page/Settings.h"
#include "shell/backkey/EscapeButtonClickHandler.h"
#include "shell/localization/Localization.h"
#include "shell/utils/DeviceInfo.h"

namespace tavo::inline AppUtils {
namespace {

constexpr int cellCount = 4;
constexpr float slideTime = 0.5f;
constexpr float digitTime = 0.15f;
constexpr float cheerTime = 0.1f;
constexpr float cheerScale = 1.1f;
constexpr float shakeTime = 0.1f;
constexpr float shakeDistance = 10;
constexpr float pauseAfterAnswer = 1;
constexpr float pauseBeforeCheck = 0.5f;
constexpr Vec2 reference{1080, 1080};
constexpr float panelScale = 0.8f;
constexpr const char* titleName = "/parental_gate_title";
constexpr const char* fallbackLanguage = "English";

}  // namespace

void ParentalGate::Describe(Fields& fields) {
    fields("listOfCells", listOfCells);
    fields("exitDarkLayer", exitDarkLayer);
    fields("Shelf", Shelf);
    fields("wrongSound", wrongSound);
    fields("rightSound", rightSound);
    fields("clickSound", clickSound);
    fields("numberSound", numberSound);
    fields("parentalGateTitle", parentalGateTitle);
    fields("allNumbers_0_9", allNumbers_0_9);
    fields("numberButtons", numberButtons);
    fields("clearButton", clearButton);
    fields("allClearButton", allClearButton);
    fields("closeButton", closeButton);
}

void ParentalGate::OnCreated() {
    Localization::languageChanged.Subscribe(*this, [this] { OnLocalize(); });
    for (std::size_t i = 0; i < allNumbers_0_9.size(); ++i) {
        // A sprite's place in the list is its digit: the one at index 7 is drawn for a 7.
        allNumbersDict[static_cast<int>(i)] = allNumbers_0_9[i];
    }
    EscapeButtonClickHandler::Subscribe(*this, [this] { OnCloseButtonPressed(); });
    for (const Ref<Button>& key : numberButtons) {
        int digit = 0;
        const std::string& name = key->object().name;
        // Reads the leading number of the name, so "7" gives 7. A key whose name does not start
        // with a number is logged and gets no handler.
        if (std::from_chars(name.data(), name.data() + name.size(), digit).ec != std::errc()) {
            Log::Fault("the key \"{}\" is not named by its digit", name);
            continue;
        }
        // The digit is captured by value, since the loop's variable is gone by the time the key is
        // pressed.
        key->onClick.Subscribe(*this, [this, digit] { OnNumberPressed(digit); });
    }
    if (clearButton) {
        clearButton->onClick.Subscribe(*this, [this] { OnClearButtonPressed(); });
    }
    if (allClearButton) {
        allClearButton->onClick.Subscribe(*this, [this] { OnAllClearButtonPressed(); });
    }
    if (closeButton) {
        closeButton->onClick.Subscribe(*this, [this] { OnCloseButtonPressed(); });
    }
}

void ParentalGate::OnFirstFrame() {
    // Play does nothing while this is null, so the gate is silent until its first frame.
    audioSource = &object().Add<AudioSource>();
    OnAllClearButtonPressed();
    _instance = this;
    const bool landscape = DeviceInfo::IsDeviceLandscape();
    if (Canvas* canvas = object().Get<Canvas>()) {
        canvas->SetScaler(reference, landscape ? 1 : 0);
    }
    if (Shelf) {
        Shelf->object().SetScale(panelScale);
    }
    ShowTitle();
}

void ParentalGate::Play(const Clip& clip) {
    if (audioSource && clip) {
        audioSource->clip = clip;
        audioSource->Play();
    }
}

/// The title of the interface's language, or the English one where that language has none.
void ParentalGate::ShowTitle() {
    // For the language "French" this gives "French/parental_gate_title"; titleName brings its own
    // slash.
    const std::string path = Localization::CurrentLanguage() + titleName;
    Log::Debug("{}", path);
    Sprite title = FindSprite(path);
    if (!title) {
        title = FindSprite(fallbackLanguage + std::string(titleName));
    }
    if (parentalGateTitle) {
        parentalGateTitle->sprite = title;
        // With neither picture found, the image is switched off rather than left on without a
        // sprite.
        parentalGateTitle->SetEnabled(title != nullptr);
    }
}

void ParentalGate::OnLocalize() {
    if (enabled() && object().activeInHierarchy() && !Localization::CurrentLanguage().empty()) {
        ShowTitle();
    }
}

void ParentalGate::ShowParentalGate(_CalbackOnSuccess onSuccess, _CalbackOnFailure onFailure) {
    // Both flags may be left set by the last showing: a stale failure would call the failure
    // callback after a right answer, and a stale closing would make the close button dead.
    isfailedParentalGate = false;
    isClosingPopup = false;
    isPopupShown = true;
    _everShown = true;
    _onSuccessCallback = std::move(onSuccess);
    _onFailureCallback = std::move(onFailure);
    CanvasGroup& group = object().GetOrAdd<CanvasGroup>();
    group.takesTouches = true;
    if (Shelf) {
        // Ends a slide out that may still be running, so that two tweens do not pull the panel
        // different ways.
        Shelf->object().KillTweens();
        Shelf->AnchoredMoveYTo(0, slideTime).With(Ease::OutBack);
    }
    group.FadeTo(1, slideTime).OnComplete(*this, [this] {
        if (exitDarkLayer) {
            // The dark layer takes touches only when the fade in is complete, and HideParentalGate
            // takes that away again.
            exitDarkLayer->takesTouches = true;
        }
    });
}

void ParentalGate::HideParentalGate() {
    isClosingPopup = true;
    if (Shelf) {
        Shelf->object().KillTweens();
        Shelf->AnchoredMoveYTo(-Screen::size().y, slideTime).With(Ease::InBack);
    }
    CanvasGroup& group = object().GetOrAdd<CanvasGroup>();
    group.FadeTo(0, slideTime).OnComplete(*this, [this] {
        // The gate counts as shown until the fade has ended, not just until hiding was asked for.
        isPopupShown = false;
        if (exitDarkLayer) {
            exitDarkLayer->takesTouches = false;
        }
        object().GetOrAdd<CanvasGroup>().takesTouches = false;
        if (isfailedParentalGate && _onFailureCallback) {
            _onFailureCallback();
        }
    });
    // Runs at once, while the panel is still sliding out, so the digits vanish first and the next
    // showing finds empty cells.
    OnAllClearButtonPressed();
}

void ParentalGate::OnNumberPressed(int digit) {
    // With all four cells filled the answer is being checked, so a fifth digit is dropped.
    if (currentCellToFill >= cellCount || currentCellToFill >= static_cast<int>(listOfCells.size())) {
        return;
    }
    Play(numberSound);
    listOfNumbers.push_back(digit);
    Object& cell = *listOfCells[static_cast<std::size_t>(currentCellToFill++)];
    SetNumberToCell(cell, digit, false);
    if (currentCellToFill == cellCount) {
        StartRoutine(OnAllCellsFilled());
    }
}

// With clear set, shrinks the digit's picture away and leaves the lists to the caller; otherwise
// grows it from nothing and records it for the animation that follows the answer.
void ParentalGate::SetNumberToCell(Object& cell, int digit, bool clear) {
    if (cell.childCount() == 0) {
        return;
    }
    Object& picture = cell.Child(0);
    Image& image = picture.Require<Image>();
    image.SetEnabled(true);
    image.sprite = allNumbersDict[digit];
    if (clear) {
        picture.ScaleTo(0, digitTime);
        return;
    }
    picture.SetScale(0);
    allActiveNumbersInCells.push_back(&picture);
    picture.ScaleTo(1, digitTime);
}

void ParentalGate::OnClearButtonPressed() {
    // A full row can't be shortened, because its check has already started.
    if (currentCellToFill >= cellCount || currentCellToFill == 0 || listOfNumbers.empty()) {
        return;
    }
    Play(clickSound);
    // Stepping back first makes the position name the last filled cell: after three digits it goes
    // from 3 to 2, the index of the third cell.
    --currentCellToFill;
    SetNumberToCell(*listOfCells[static_cast<std::size_t>(currentCellToFill)], listOfNumbers.back(), true);
    allActiveNumbersInCells.pop_back();
    listOfNumbers.pop_back();
}

void ParentalGate::OnAllClearButtonPressed() {
    if (currentCellToFill > 0) {
        for (const Ref<Object>& cell : listOfCells) {
            for (const Ref<Object>& child : cell ? cell->children() : std::vector<Ref<Object>>()) {
                if (Image* image = child->Get<Image>()) {
                    image->SetEnabled(false);
                }
                // A digit that is still growing would otherwise go on scaling up after it was
                // reset to 0.
                child->KillTweens();
                child->SetScale(0);
            }
        }
    }
    listOfNumbers.clear();
    allActiveNumbersInCells.clear();
    currentCellToFill = 0;
}

void ParentalGate::OnCloseButtonPressed() {
    // isClosingPopup stays set after hiding until the next showing, so repeated presses and a back
    // key on a hidden gate do nothing.
    if (isClosingPopup || !_everShown) {
        return;
    }
    Play(clickSound);
    isfailedParentalGate = true;
    HideParentalGate();
}

int ParentalGate::ConvertedYear(std::chrono::sys_seconds date) {
    // Leap days are not allowed for: 20 December 2019 is day 18250, which already gives 50, the
    // same as a day in 2020.
    const std::int64_t days = date.time_since_epoch().count() / 86400;
    return static_cast<int>(days / 365);
}

std::chrono::sys_seconds ParentalGate::UnixTimeStampToDateTime(double seconds) {
    return std::chrono::sys_seconds(std::chrono::seconds(static_cast<std::int64_t>(seconds)));
}

int ParentalGate::CalendarYear(std::chrono::sys_seconds date) {
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(date)};
    return static_cast<int>(day.year());
}

std::string ParentalGate::FirstLetterToUpper(std::string_view text) { return LinkOpener::FirstLetterToUpper(text); }

/// Counted from the calendar's year: years of 365 days run ahead of it, into the next year by mid-December.
bool ParentalGate::IsAnAdultsYear(int year, std::chrono::sys_seconds now) {
    // Only years are compared, not birthdays: in 2024 the years 1925 to 2006 pass, both ends
    // included.
    const int age = CalendarYear(now) - year;
    return age >= youngest && age <= oldest;
}

Routine ParentalGate::OnAllCellsFilled() {
    // Keeps the digits from being changed by touches during the waits below; both branches come
    // back to the last line, which turns input on again.
    Input::SetDispatchEnabled(false);
    co_await Wait(pauseBeforeCheck);
    int year = 0;
    for (const int digit : listOfNumbers) {
        // Shifts the earlier digits left: 1, 9, 8, 5 gives 1, 19, 198, 1985.
        year = year * 10 + digit;
    }
    const auto now = UnixTimeStampToDateTime(static_cast<double>(Platform::clock().UnixMilliseconds() / 1000));
    if (IsAnAdultsYear(static_cast<std::int16_t>(year), now)) {
        Play(rightSound);
        // Walks a copy, because the list may be cleared during a wait and the loop would then hold
        // invalid iterators. The wrong answer's loop has no wait and needs no copy.
        for (const Ref<Object>& digit : std::vector(allActiveNumbersInCells)) {
            if (!digit) {
                continue;
            }
            digit->ScaleTo(cheerScale, cheerTime);
            co_await Wait(cheerTime);
            // Not waited for, so the next digit starts to grow while this one shrinks back.
            digit->ScaleTo(1, cheerTime);
        }
        co_await Wait(pauseAfterAnswer);
        HideParentalGate();
        if (_onSuccessCallback) {
            _onSuccessCallback();
        }
    } else {
        Play(wrongSound);
        for (const Ref<Object>& digit : allActiveNumbersInCells) {
            UiRect* rect = digit ? digit->Get<UiRect>() : nullptr;
            if (!rect) {
                continue;
            }
            // Read once, before any move, so the three targets share one centre: 10 to the right,
            // 10 to the left, then back exactly where the digit stood.
            const Vec2 at = rect->anchoredPosition();
            rect->AnchoredMoveTo(at + Vec2{shakeDistance, 0}, shakeTime);
            rect->AnchoredMoveTo(at - Vec2{shakeDistance, 0}, shakeTime).After(shakeTime);
            rect->AnchoredMoveTo(at, shakeTime).After(2 * shakeTime);
        }
        co_await Wait(pauseAfterAnswer);
        // Set before hiding, whose fade reads it at its end to decide on the failure callback.
        isfailedParentalGate = true;
        HideParentalGate();
    }
    Input::SetDispatchEnabled(true);
}

}  // namespace tavo::inline AppUtils
