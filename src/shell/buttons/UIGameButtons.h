#pragma once

#include "engine/ui/Image.h"

namespace tavo {

/// Three pairs of round buttons in the top corners that swing in and out about their pivots: the parents' page and
/// settings in the menu, back and speaker in the games, repeat and next at the end of a final game. Part of the
/// persistent overlay; the menu and the game base say which pair shows.
class UIGameButtons : public Component {
public:
    Ref<Object> parentsPageButton;
    Ref<Object> settingsButton;
    Ref<Object> backButton;
    Ref<Object> speakerButton;
    Ref<Object> repeatButton;
    /// Its icon shows the next number.
    Ref<Object> nextButton;
    /// The icon of each number, from 1.
    std::vector<Sprite> _levelSprite;

    bool isGameButtonsEnabled = true;
    bool isGameEndButtonsEnabled = true;
    bool isMenuButtonsEnabled = true;

    // Each does nothing when its pair is already so.
    void EnableMenuButtons(bool enabled, bool withAnimation);
    void EnableGameButtons(bool enabled, bool withAnimation);
    void EnableEndGameButtons(bool enabled, bool withAnimation);
    void SetupNextButtonIcon();

    void OnForParentsButtonPressed();
    void OnSettingsButtonPressed();
    /// Also the back key's in the games.
    void OnBackButtonPressed();
    void OnSpeakerButtonPressed();
    void OnRepeatButtonPressed();
    void OnNextButtonPressed();
    /// The number that the next button goes on to.
    static int NextNumber();

    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    /// The angles of a pair's two buttons about their pivots.
    struct Turns {
        float first;
        float second;
    };

    /// A pair hidden at once stands turned the same way; hiding, its buttons swing apart.
    static Turns Hidden(Turns turning, bool withAnimation);
    static void Turn(Object& first, Object& second, std::optional<Turns> from, Turns to, bool withAnimation);
    /// A failed gate changes nothing.
    static void PastTheGate(std::function<void()> onSuccess);
};

}  // namespace tavo
