#pragma once

#include <chrono>
#include <functional>
#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace tavo::inline AppUtils {

/// A gate that asks for a year of birth, a digit to each of four cells, and lets the caller on only when the year
/// makes the one who typed it between 18 and 99 years old. Closing it, by its button or by the back key, and a year
/// outside those ages end in the failure.
class ParentalGate : public Component {
public:
    using _CalbackOnSuccess = std::function<void()>;
    using _CalbackOnFailure = std::function<void()>;

    static constexpr int youngest = 18;
    static constexpr int oldest = 99;

    std::vector<Ref<Object>> listOfCells;
    std::vector<Ref<Object>> allActiveNumbersInCells;
    std::vector<int> listOfNumbers;
    int currentCellToFill = 0;
    Ref<Image> exitDarkLayer;
    Ref<UiRect> Shelf;
    Ref<AudioSource> audioSource;
    Clip wrongSound;
    Clip rightSound;
    Clip clickSound;
    Clip numberSound;
    Ref<Image> parentalGateTitle;
    bool isfailedParentalGate = false;
    bool isClosingPopup = false;
    std::vector<Sprite> allNumbers_0_9;
    std::map<int, Sprite> allNumbersDict;
    bool isPopupShown = false;
    /// The keys, each named by its digit, and the buttons that clear the last digit, all of them, and close.
    std::vector<Ref<Button>> numberButtons;
    Ref<Button> clearButton;
    Ref<Button> allClearButton;
    Ref<Button> closeButton;

    static inline Ref<ParentalGate> _instance;

    void ShowParentalGate(_CalbackOnSuccess onSuccess, _CalbackOnFailure onFailure);
    void HideParentalGate();
    bool IsPopupShown() const { return isPopupShown; }
    bool IsShown() const { return isPopupShown; }

    void OnNumberPressed(int digit);
    void OnClearButtonPressed();
    void OnAllClearButtonPressed();
    void OnCloseButtonPressed();
    void SetNumberToCell(Object& cell, int digit, bool clear);
    Routine OnAllCellsFilled();
    void OnLocalize();

    /// Whole years of 365 days from the first of January 1970.
    static int ConvertedYear(std::chrono::sys_seconds date);
    static std::chrono::sys_seconds UnixTimeStampToDateTime(double seconds);
    /// The year of the calendar in which a moment falls, in UTC.
    static int CalendarYear(std::chrono::sys_seconds date);
    static std::string FirstLetterToUpper(std::string_view text);
    /// Whether one born in that year is old enough, and not too old, in the year of `now`.
    static bool IsAnAdultsYear(int year, std::chrono::sys_seconds now);

    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    void Play(const Clip& clip);
    void ShowTitle();

    _CalbackOnSuccess _onSuccessCallback;
    _CalbackOnFailure _onFailureCallback;
    /// Nothing is there to close before the gate was first shown.
    bool _everShown = false;
};

}  // namespace tavo::inline AppUtils
