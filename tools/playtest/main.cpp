// Plays the app as a child who follows the hint hand: a developer's tool, never a part of the app.
#include <charconv>
#include <iostream>

#include "playtest/Player.h"

namespace {

constexpr const char* usage =
    R"(usage: playtest [--number N]... [--all] [--level 1|3|4|5] [--size WxH] [--seed S] [--locale TAG]
                [--data DIR] [--monkey SECONDS] [--script FILE] [--trace FILE] [--sheets DIR]
                [--back-at SECONDS]...
)";

// Takes the whole text as a number or throws, so 12a isn't read as 12. Empty text fails as well,
// and so does a minus sign before the unsigned seed.
template <class Number>
Number Read(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument(std::string(text) + " is not a number");
    }
    return value;
}

// Goes through the arguments from left to right. A repeated option overwrites its earlier value,
// except --number, --all and --back-at, which add to their lists. The first bad argument throws,
// and main turns that into exit code 2.
tavo::PlaytestOptions Parse(int count, char** arguments) {
    tavo::PlaytestOptions options;
    for (int i = 1; i < count; ++i) {
        const std::string_view option = arguments[i];
        // Moves the loop's own index on to the option's value, so that the loop's step then lands
        // on the next option. Each call uses up one argument, which is why --size keeps the result
        // in a variable.
        const auto value = [&]() -> std::string_view {
            if (++i >= count) {
                throw std::invalid_argument(std::string(option) + " needs a value");
            }
            return arguments[i];
        };
        if (option == "--number") {
            options.numbers.push_back(Read<int>(value()));
        } else if (option == "--all") {
            // One run from 1 to 20 and round to 1 again, each number reached by the next button of the one before.
            for (int number = 1; number <= 20; ++number) {
                options.numbers.push_back(number);
            }
            options.numbers.push_back(1);
            options.continuous = true;
        } else if (option == "--level") {
            options.level = Read<int>(value());
        } else if (option == "--size") {
            const std::string_view size = value();
            const auto x = size.find('x');
            options.size = {Read<float>(size.substr(0, x)), Read<float>(size.substr(x + 1))};
        } else if (option == "--seed") {
            options.seed = Read<std::uint64_t>(value());
        } else if (option == "--locale") {
            options.locale = value();
        } else if (option == "--data") {
            options.data = value();
        } else if (option == "--monkey") {
            options.monkeySeconds = Read<float>(value());
        } else if (option == "--back-at") {
            options.backAt.push_back(Read<float>(value()));
            // Compares the new moment with the one before it, and refuses equal ones too: 2 then 5
            // passes, 5 then 5 throws.
            if (options.backAt.size() > 1 && options.backAt.back() <= options.backAt[options.backAt.size() - 2]) {
                throw std::invalid_argument("the moments of --back-at must rise");
            }
        } else if (option == "--script") {
            options.script = value();
        } else if (option == "--trace") {
            options.trace = value();
        } else if (option == "--sheets") {
            options.sheets = value();
        } else {
            throw std::invalid_argument("no option " + std::string(option));
        }
    }
    return options;
}

}  // namespace

int main(int count, char** arguments) {
    // Help counts only as the sole argument; in an option's place among others it reaches Parse
    // and throws as unknown.
    if (count == 2 && std::string_view(arguments[1]) == "--help") {
        std::cout << usage;
        return 0;
    }
    // Exceptions from parsing and from the run itself both end here with code 2, apart from the
    // result that Run returns.
    try {
        return tavo::Player(Parse(count, arguments)).Run();
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << "\n" << usage;
        return 2;
    }
}
