#include "playtest/Player.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <iostream>

#include "app/Components.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "games/core/base/BaseGameClass.h"
#include "games/core/level/LevelManager.h"
#include "platform/sdl/Pictures.h"
#include "shell/buttons/UIGameButtons.h"
#include "shell/quit/QuitGamePopup.h"
#include "shell/sound/BackgroundMusic.h"
#include "shell/utils/ScreenUtils.h"

namespace tavo {
namespace {

constexpr const char* menuScene = "MainMenu";
constexpr float menuPatience = 60;
/// The balloons of a final game come before its end buttons.
constexpr float nextButtonPatience = 20;
constexpr float settleAfterHint = 1;
constexpr float dragSeconds = 0.6f;
constexpr float pathStepSeconds = 0.08f;
/// A scene that is played longer than this, or that shows the same hint this often to no effect, is stuck.
constexpr float longestScene = 300;
constexpr int mostRepeatedHints = 20;
constexpr int framesBetweenMoments = 90;
constexpr int mostScrolls = 40;
/// How long after the end buttons come the back key is still tried, over the balloons.
constexpr float celebrationSeconds = 6;
/// How soon the game must come after its wagon is tapped again.
constexpr float gamePatience = 5;

}  // namespace

Player::Player(PlaytestOptions options) : _options(std::move(options)), _toddler(_options.seed * 7919 + 1) {
    _sim.emplace(Simulation::Options{.size = _options.size,
                                     .seed = _options.seed,
                                     .dataFolder = _options.data,
                                     .realPictures = _options.realPictures},
                 AppComponents());
    _sim->device.locale = _options.locale;
    if (!_options.trace.empty()) {
        std::filesystem::create_directories(std::filesystem::absolute(_options.trace).parent_path());
        _trace.open(_options.trace);
    }
    _sim->onLog = [this](std::string_view line) { Trace("log", std::string(line)); };
    _sim->speaker.onPlay = [this](const SimulatedSpeaker::Playing& playing) { Trace("sound", playing.id); };
    _sim->afterFrame = [this] { OnFrame(); };
}

Player::~Player() {
    SaveSheet();
    if (_sim) {
        _sim->onLog = nullptr;
        _sim->afterFrame = nullptr;
    }
}

int Player::Run() {
    Simulation& sim = *_sim;
    Scenes::Get().loaded.Subscribe(_listener, [this](const std::string& scene) { OnSceneLoaded(scene); });
    sim.engine().Launch(firstScene);
    bool ok = ReachMenu();
    if (ok && !_options.script.empty()) {
        ok = RunScript();
    }
    if (ok && _options.numbers.empty() && _options.monkeySeconds > 0) {
        Monkey(_options.monkeySeconds, true);
        if (sim.device.quitRequested) {
            std::cout << fmt::format("playtest: the toddler quit the app by its dialog at {:.1f} s\n", Time::now());
        }
        // Wherever the toddler left a game, the hand must still lead to its end.
        sim.Run(2);
        if (!sim.device.quitRequested && !Scenes::FindAll<BaseGameClass>().empty()) {
            _options.monkeySeconds = 0;
            ok = FollowHintsToTheEnd();
        }
    }
    if (ok && _options.level != 0) {
        ok = ChooseLevel(_options.level);
    }
    for (std::size_t i = 0; ok && i < _options.numbers.size(); ++i) {
        const bool byNextButton = _options.continuous && i > 0;
        _back = {.number = _options.numbers[i]};
        ok = (byNextButton ? PressNext(_options.numbers[i]) : PlayNumber(_options.numbers[i])) && FollowHintsToTheEnd();
        if (ok && i + 1 < _options.numbers.size() && !_options.continuous) {
            // A number ends at its final game's end buttons, and a single level inside the number's path; the
            // back key leaves either for the menu.
            _sim->PressBackKey();
            ok = ReachMenu() && (!_options.oneLevel || ChooseLevel(_options.level)) &&
                 (_options.backAt.empty() || ChooseLevel(_options.level == 0 ? 1 : _options.level));
        }
    }
    if (ok && !_options.backAt.empty()) {
        std::cout << fmt::format("playtest: left by the back key {} times, each time for a working menu\n", _backs);
    }
    if (!_options.backAt.empty() || _options.monkeySeconds > 0) {
        std::cout << fmt::format("playtest: {:.1f} s played\n", static_cast<double>(_frames) * Simulation::frameTime);
    }
    SaveSheet();
    for (const std::string& fault : sim.faults) {
        std::cerr << "playtest: " << fault << "\n";
    }
    return ok && sim.faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

Vec2 Player::ScreenPoint(float x, float y) const { return ScreenUtils::GetScreenInWorldPoint(x, y); }

bool Player::ReachMenu(const std::string& after) {
    if (!_sim->RunUntil([] { return Scenes::activeName() == menuScene && Input::dispatchEnabled(); }, menuPatience)) {
        return Fail("the menu did not come" + after);
    }
    _sim->Run(2);
    return true;
}

/// Where a thing can be touched: its colliders, or else the largest picture that it and its children draw.
std::optional<Rect> TouchArea(Object& thing) {
    std::optional<Rect> largest;
    for (const Ref<Collider>& collider : thing.GetAllInTree<Collider>()) {
        return collider->bounds();
    }
    for (const Ref<Renderer>& renderer : thing.GetAllInTree<Renderer>()) {
        const Rect area = renderer->object().localToWorld().Bounds(renderer->localBounds());
        if (!largest || area.size().x * area.size().y > largest->size().x * largest->size().y) {
            largest = area;
        }
    }
    return largest;
}

/// The first active thing of the scenes that bears this tag.
Object* Tagged(const std::string& tag) {
    Object* found = nullptr;
    for (Object* root : Scenes::roots()) {
        root->ForEachActive([&](Object& object) { found = !found && object.tag == tag ? &object : found; });
    }
    return found;
}

/// The wagon of a number is whatever in the menu bears the number as its tag.
bool Player::PlayNumber(int number) {
    const std::string tag = std::to_string(number);
    for (int scroll = 0; scroll < mostScrolls; ++scroll) {
        Object* wagon = Tagged(tag);
        const std::optional<Rect> area = wagon ? TouchArea(*wagon) : std::nullopt;
        if (!area) {
            return Fail("no wagon bears the number " + tag);
        }
        // In the middle, a tap starts the number; anywhere else in view it brings the wagon to the middle.
        const Vec2 at = area->centre();
        const Vec2 half = ScreenUtils::ScreenSize() / 2;
        if (std::abs(at.x) < half.x * 0.85f) {
            const bool inTheMiddle = std::abs(at.x) < area->size().x / 2;
            _sim->Tap(at);
            _sim->Run(inTheMiddle ? 0.5f : 1.5f);
            if (inTheMiddle) {
                return true;
            }
            continue;
        }
        const float direction = at.x > 0 ? -1 : 1;
        _sim->Drag(ScreenPoint(0.5f - 0.15f * direction, 0.3f), ScreenPoint(0.5f + 0.15f * direction, 0.3f), 0.4f);
        _sim->Run(1.5f);
    }
    return Fail("the wagon " + tag + " never came into view");
}

/// The end of a final game offers the next number; its button leads into that number's path.
namespace {

bool EndButtonsShown() {
    const UIGameButtons* buttons = Scenes::Find<UIGameButtons>();
    return buttons && buttons->isGameEndButtonsEnabled && buttons->nextButton &&
           buttons->nextButton->activeInHierarchy() && Input::dispatchEnabled();
}

}  // namespace

bool Player::PressNext(int number) {
    if (!_sim->RunUntil(EndButtonsShown, nextButtonPatience)) {
        return Fail("the next button did not come");
    }
    _sim->Run(1);
    const std::optional<Rect> area = TouchArea(*Scenes::Find<UIGameButtons>()->nextButton);
    if (!area) {
        return Fail("the next button shows nothing to touch");
    }
    _sim->Tap(area->centre());
    _sim->Run(0.5f);
    if (LevelManager::currentGame.number != number) {
        return Fail("the next button led to " + std::to_string(LevelManager::currentGame.number) + " and not to " +
                    std::to_string(number));
    }
    return true;
}

/// A level option is whatever in the menu is named after its level.
bool Player::ChooseLevel(int level) {
    const std::string name = "level" + std::to_string(level);
    Object* option = nullptr;
    for (Object* root : Scenes::roots()) {
        root->ForEachActive([&](Object& object) { option = !option && object.name == name ? &object : option; });
    }
    const std::optional<Rect> area = option ? TouchArea(*option) : std::nullopt;
    if (!area) {
        return Fail("the menu has no option " + name);
    }
    _sim->Tap(area->centre());
    _sim->Run(0.5f);
    return true;
}

namespace {

/// Whether the game lets the child play now: a child who follows the hand waits for the game's introduction, as
/// the hand does.
bool TouchIsOn() {
    Camera* camera = Camera::Main();
    const Raycaster* raycaster = camera ? camera->object().Get<Raycaster>() : nullptr;
    return !raycaster || raycaster->enabled();
}

}  // namespace

/// The game on top: of those that run, the one made last, as a lesson is over the game that hosts it.
BaseGameClass* Player::RunningGame() {
    BaseGameClass* running = nullptr;
    for (const Ref<BaseGameClass>& game : Scenes::FindAll<BaseGameClass>()) {
        running = game->isLive() ? game.get() : running;
    }
    return running;
}

bool Player::FollowHintsToTheEnd() {
    std::string scene;
    double sceneStart = 0;
    int repeats = 0;
    std::optional<std::vector<Vec2>> previous;
    std::set<std::string> monkeyed;
    while (true) {
        BaseGameClass* game = RunningGame();
        const std::string now = Scenes::activeName();
        if (now != scene) {
            scene = now;
            sceneStart = Time::now();
            repeats = 0;
            previous.reset();
        }
        if (_back.pressed) {
            if (!CheckBackAndEnterAgain()) {
                return false;
            }
            scene.clear();
            continue;
        }
        if (LevelManager::currentGame.level == LevelManager::finalLevel && !RunningGame() &&
            !Scenes::FindAll<BaseGameClass>().empty()) {
            // The celebration is a part of the level that the back key may cut short too.
            if (!_sim->RunUntil([this] { return EndButtonsShown() || _back.pressed; }, nextButtonPatience)) {
                return Fail("the final game is over and no end buttons came");
            }
            // So are the balloons that fly up around the end buttons.
            if (!_options.backAt.empty() && !_back.pressed) {
                _back.celebrationStart = _frames;
                static_cast<void>(_sim->RunUntil([this] { return _back.pressed.has_value(); }, celebrationSeconds));
            }
            if (_back.pressed) {
                continue;
            }
            if (!_options.backAt.empty()) {
                LevelOver(LevelManager::finalLevel);
            }
            _sim->Run(1);
            return true;
        }
        if (_options.oneLevel && LevelManager::currentGame.level != _options.level) {
            _sim->Run(1);
            return true;
        }
        if (!_sim->faults.empty()) {
            return Fail("a fault was logged");
        }
        if (Time::now() - sceneStart > longestScene) {
            return Fail("no way on after " + std::to_string(static_cast<int>(longestScene)) + " s");
        }
        if (!game || !TouchIsOn()) {
            _sim->Run(0.25f);
            continue;
        }
        if (_options.monkeySeconds > 0 && monkeyed.insert(game->object().sceneRoot().name).second) {
            Monkey(_options.monkeySeconds, false);
            continue;
        }
        game->lastHint.reset();
        game->GameHintLogic();
        if (!game->lastHint) {
            _sim->Run(0.5f);
            continue;
        }
        if (previous == game->lastHint->points) {
            if (++repeats > mostRepeatedHints) {
                return Fail("following the hint changes nothing");
            }
        } else {
            repeats = 0;
            previous = game->lastHint->points;
        }
        Perform(*game);
        _sim->Run(settleAfterHint);
    }
}

void Player::Perform(const BaseGameClass& game) {
    const BaseGameClass::Hint hint = *game.lastHint;
    Simulation& sim = *_sim;
    switch (hint.kind) {
        case BaseGameClass::Hint::Kind::Tap: sim.Tap(hint.points.front()); break;
        case BaseGameClass::Hint::Kind::Drag: sim.Drag(hint.points[0], hint.points[1], dragSeconds); break;
        case BaseGameClass::Hint::Kind::Path:
            sim.Press(hint.points.front());
            // A trace cut short by the back key lets go at once, as a child's finger would.
            for (std::size_t i = 1; i < hint.points.size() && !_back.pressed; ++i) {
                sim.SlideTo(hint.points[i], pathStepSeconds);
            }
            sim.Release();
            break;
    }
}

/// A toddler: fast taps anywhere, smears, drags, and now and then the app left and come back to. In a game it keeps to
/// the game, and leaves the app's own buttons alone.
void Player::Monkey(float seconds, bool wholeApp) {
    Simulation& sim = *_sim;
    const double until = Time::now() + seconds;
    const auto onTheInterface = [](Vec2 point) {
        Object* hit = Input::HitAt(Screen::ToPixels(point));
        return hit && hit->GetInParents<Canvas>();
    };
    const auto anywhere = [&] {
        for (int attempt = 0;; ++attempt) {
            const Vec2 point = ScreenPoint(_toddler.Range(0.0f, 1.0f), _toddler.Range(0.0f, 1.0f));
            if (wholeApp || attempt > 20 || !onTheInterface(point)) {
                return point;
            }
        }
    };
    while (Time::now() < until && !sim.device.quitRequested) {
        const int choice = _toddler.Range(0, 100);
        if (choice < 55) {
            sim.Tap(anywhere());
        } else if (choice < 70) {
            const Vec2 start = anywhere();
            sim.Drag(start, start + Vec2{_toddler.Range(-0.2f, 0.2f), _toddler.Range(-0.2f, 0.2f)}, 0.1f);
        } else if (choice < 88) {
            sim.Drag(anywhere(), anywhere(), _toddler.Range(0.2f, 0.8f));
        } else if (choice < 94) {
            sim.Pause();
            sim.Run(_toddler.Range(0.1f, 1.0f));
            sim.Resume();
        } else if (wholeApp) {
            sim.PressBackKey();
        }
        sim.Run(_toddler.Range(0.05f, 0.4f));
    }
}

/// Presses the back key at the next moment of the level being left, counted from the level's start.
void Player::PressBackOnTime() {
    BackRound& back = _back;
    const int level = LevelManager::currentGame.level;
    if (level != back.level) {
        // A level ends of itself when the path goes on to the next one.
        if (back.sweeping != 0 && !back.pressed && level == back.sweeping + 1) {
            LevelOver(back.sweeping);
        }
        back.level = level;
        back.restart = true;
    }
    if (std::exchange(back.restart, false)) {
        back.levelStart = _frames;
    }
    const bool inTheGame = Scenes::activeName() != menuScene && LevelManager::currentGame.number == back.number;
    if (_options.backAt.empty() || back.pressed || back.leaving || !inTheGame || back.levelsOver.contains(level) ||
        (level == LevelManager::finalLevel && EndButtonsShown() &&
         (!back.celebrationStart ||
          static_cast<float>(_frames - *back.celebrationStart) * Simulation::frameTime >= celebrationSeconds))) {
        return;
    }
    if (back.sweeping == 0) {
        back.sweeping = level;
    }
    if (level != back.sweeping) {
        return;
    }
    if (back.next < _options.backAt.size() &&
        static_cast<float>(_frames - back.levelStart) * Simulation::frameTime + Simulation::frameTime / 2 >=
            _options.backAt[back.next]) {
        _sim->Send({InputEvent::Kind::BackKey, {}});
        back.pressed = _frames;
    }
}

void Player::LevelOver(int level) {
    if (_back.levelsOver.insert(level).second) {
        const std::vector<float>& moments = _options.backAt;
        std::cout << fmt::format("playtest: {} level {}: left by the back key at {} moments, from {} to {} s\n",
                                 _back.number, level, _back.next, moments.front(),
                                 moments[std::max<std::size_t>(_back.next, 1) - 1]);
    }
    _back.sweeping = 0;
    _back.next = 0;
}

/// After the back key: the menu must come with no sound of the game left and its melody once, and its wagon must
/// start the level again.
bool Player::CheckBackAndEnterAgain() {
    BackRound& back = _back;
    const int level = back.sweeping;
    const float at = static_cast<float>(*back.pressed - back.levelStart) * Simulation::frameTime;
    const std::string when = fmt::format("after the back key at {:.2f} s of level {}", at, level);
    back.pressed.reset();
    back.celebrationStart.reset();
    ++back.next;
    ++_backs;
    // No moment counts until the level has started again.
    back.leaving = true;
    if (!ReachMenu(" " + when)) {
        return false;
    }
    int melodies = 0;
    std::vector<std::string> left;
    for (const auto& playing : _sim->speaker.history) {
        if (!playing->audible()) {
            continue;
        }
        if (playing->id == BackgroundMusic::menuMelodyPath) {
            ++melodies;
        } else if (playing->startTime < back.menuCame) {
            left.push_back(playing->id);
        }
    }
    if (!left.empty()) {
        return Fail(fmt::format("{} still plays in the menu {}", fmt::join(left, ", "), when));
    }
    if (melodies != 1) {
        return Fail(fmt::format("the menu's melody plays {} times {}", melodies, when));
    }
    // The second level has no option of its own: it comes after the first.
    if (!ChooseLevel(level == 2 ? 1 : level) || !PlayNumber(back.number)) {
        return false;
    }
    // The key again while the train leaves: the menu asks whether to quit, and the question must go with it.
    _sim->PressBackKey();
    const auto started = [&] {
        return Scenes::activeName() != menuScene && LevelManager::currentGame.number == back.number;
    };
    if (!_sim->RunUntil(started, gamePatience)) {
        return Fail("the wagon did not start its game " + when);
    }
    if (const QuitGamePopup* quit = QuitGamePopup::Instance(); quit && (quit->IsPopupShowed() || quit->animactiv)) {
        return Fail("the quit question stays over the game " + when);
    }
    back.leaving = false;
    return true;
}

bool Player::RunScript() {
    std::ifstream script(_options.script);
    if (!script) {
        return Fail("cannot read " + _options.script.string());
    }
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        std::vector<float> values;
        for (float value = 0; words >> value;) {
            values.push_back(value);
        }
        const auto needs = [&](std::size_t count) { return values.size() == count; };
        if (command.empty() || command.starts_with('#')) {
            continue;
        } else if (command == "wait" && needs(1)) {
            _sim->Run(values[0]);
        } else if (command == "tap" && needs(2)) {
            _sim->Tap(ScreenPoint(values[0], values[1]));
        } else if (command == "drag" && needs(4)) {
            _sim->Drag(ScreenPoint(values[0], values[1]), ScreenPoint(values[2], values[3]), dragSeconds);
        } else if (command == "back" && needs(0)) {
            _sim->PressBackKey();
        } else if (command == "pause" && needs(0)) {
            _sim->Pause();
        } else if (command == "resume" && needs(0)) {
            _sim->Resume();
        } else if (command == "shot") {
            std::string file;
            std::istringstream(line) >> command >> file;
            Pictures::SavePng(_sim->Capture(), file);
        } else {
            return Fail(fmt::format("{}:{}: cannot do \"{}\"", _options.script.string(), number, line));
        }
    }
    return true;
}

bool Player::Fail(const std::string& why) {
    const std::string scene = Scenes::activeName();
    const auto picture = (_options.sheets.empty() ? std::filesystem::current_path() : _options.sheets) /
                         fmt::format("stuck-{}.png", scene);
    std::filesystem::create_directories(picture.parent_path());
    Pictures::SavePng(_sim->Capture(), picture);
    std::cerr << fmt::format("playtest: stuck in \"{}\" at {:.1f} s: {} (see {})\n", scene, Time::now(), why,
                             picture.string());
    return false;
}

void Player::Trace(const std::string& kind, const std::string& value) {
    if (_trace.is_open()) {
        _trace
            << nlohmann::json{{"t", std::round(static_cast<double>(_frames) / 60 * 1000) / 1000}, {kind, value}}.dump()
            << "\n";
    }
}

/// Each scene, additive ones too, has a sheet of its own from its entrance on.
void Player::OnSceneLoaded(const std::string& scene) {
    Trace("scene", scene);
    if (scene == menuScene) {
        _back.menuCame = Time::now();
    } else if (scene == Scenes::activeName()) {
        // A lesson that its host loads on top of itself goes on the host's clock.
        _back.restart = true;
    }
    SaveSheet();
    if (!_options.sheets.empty()) {
        _sheet.emplace(_options.sheets / fmt::format("{}-{}.png", LevelManager::currentGame.number, scene));
    }
}

void Player::OnFrame() {
    PressBackOnTime();
    if (_sheet && _frames % framesBetweenMoments == 0) {
        _sheet->Add(_sim->Capture());
    }
    ++_frames;
    if (_options.afterFrame) {
        _options.afterFrame(*_sim);
    }
}

void Player::SaveSheet() {
    if (_sheet) {
        _sheet->Save();
        _sheet.reset();
    }
}

}  // namespace tavo
