/*
 * Fills in the `$(...)` placeholders of source texts, works out the arithmetic in them and unrolls
 * repetitions into sets of values. Substitute finds a placeholder, resolves those nested in it,
 * and then looks up a name or hands the text to Expression. Repeat substitutes its own text first,
 * so its bounds may be computed. Values are kept as text throughout and become numbers in
 * ParseNumber, which throws at the given place when they are none.
 */
#include "bake/source/Values.h"

#include <cctype>
#include <charconv>

#include "engine/core/Math.h"

namespace tavo::bake {
namespace {

// A recursive descent parser that computes as it reads. Comparison, Sum, Product and Operand call
// each other from the loosest to the tightest binding, and each consumes its part from the front
// of `_rest`. It holds only a view and references, so the text, values and place must outlive it.
class Expression {
public:
    Expression(std::string_view text, const Values& values, const Location& where)
        : _rest(text), _values(values), _where(where) {}

    float Evaluate() {
        const float result = Comparison();
        // The empty token is always found; taking it skips trailing spaces, so that only real
        // leftovers are an error.
        if (Take("") && !_rest.empty()) {
            throw SourceError(_where, fmt::format("cannot make sense of \"{}\"", _rest));
        }
        return result;
    }

private:
    bool Take(std::string_view token) {
        // Spaces are skipped even when the token is not found, so after any failed Take `_rest`
        // starts at the next character that counts.
        _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size()));
        const bool found = _rest.starts_with(token);
        _rest.remove_prefix(found ? token.size() : 0);
        return found;
    }

    // Gives 1 for true and 0 for false. It takes one comparison at most, so "1 < 2 < 3" is refused
    // in Evaluate.
    float Comparison() {
        const float left = Sum();
        if (Take("==")) {
            return left == Sum();
        }
        if (Take("<")) {
            return left < Sum();
        }
        return Take(">") ? left > Sum() : left;
    }

    float Sum() {
        for (float sum = Product();;) {
            if (Take("+")) {
                sum += Product();
            } else if (Take("-")) {
                sum -= Product();
            } else {
                return sum;
            }
        }
    }

    float Product() {
        for (float product = Operand();;) {
            if (Take("*")) {
                product *= Operand();
            } else if (Take("//")) {
                product = std::floor(product / Operand());
            } else if (Take("/")) {
                product /= Operand();
            } else if (Take("%")) {
                product = std::fmod(product, Operand());
            } else {
                return product;
            }
        }
    }

    float Operand() {
        if (Take("-")) {
            return -Operand();
        }
        if (Take("(")) {
            const float inner = Comparison();
            Take(")");
            return inner;
        }
        const auto inWord = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_' || c == '.'; };
        const std::string_view word(_rest.begin(), std::ranges::find_if_not(_rest, inWord));
        Take(word);
        if (word == "sin" || word == "cos") {
            // Takes just one operand, so "sin a * 2" doubles the sine. Rounding to five decimals
            // turns tiny remainders into a plain 0.
            const Vec2 direction = Direction(Operand());
            return std::round((word == "sin" ? direction.y : direction.x) * 1e5f) / 1e5f;
        }
        const auto value = _values.find(word);
        return ParseNumber(value == _values.end() ? word : value->second, _where);
    }

    std::string_view _rest;
    const Values& _values;
    const Location& _where;
};

}  // namespace

std::string Substitute(std::string_view text, const Values& values, const Location& where) {
    const auto start = text.find("$(");
    if (start == std::string_view::npos) {
        return std::string(text);
    }
    std::size_t end = start + 2;
    // Counts parentheses, so that those of the expression do not end the placeholder. Afterwards
    // `end` is just past the closing one.
    for (int depth = 1; depth > 0; ++end) {
        if (end == text.size()) {
            throw SourceError(where, "a $( is never closed");
        }
        depth += (text[end] == '(') - (text[end] == ')');
    }
    // Inner placeholders come first, so names can be composed: with n as 2, "$(size_$(n))" looks
    // up size_2.
    const std::string inner = Substitute(text.substr(start + 2, end - start - 3), values, where);
    const auto named = values.find(inner);
    // A name gives its text as it stands, which need not be a number. A computed result has six
    // significant digits, and adding 0 turns -0 into 0.
    const std::string result =
        named != values.end() ? named->second : fmt::format("{:g}", Expression(inner, values, where).Evaluate() + 0.0f);
    return std::string(text.substr(0, start)) + result + Substitute(text.substr(end), values, where);
}

std::vector<Values> Repeat(std::string_view repetition, const Values& values, const Location& where) {
    const std::vector<std::string> words = Split(Substitute(repetition, values, where));
    if (words.size() < 3 || words[1] != "in") {
        throw SourceError(where, "a repetition reads \"n in 1..5\" or \"name in this that\"");
    }
    std::vector<Values> turns;
    const auto add = [&](std::string value) {
        // Each turn starts from the outer values, so nested repetitions still see the names around
        // them.
        Values turn = values;
        turn[words[0]] = std::move(value);
        turn[words[0] + "_index"] = std::to_string(turns.size());
        turns.push_back(std::move(turn));
    };
    for (auto word = words.begin() + 2; word != words.end(); ++word) {
        const auto dots = word->find("..");
        if (dots == std::string::npos) {
            add(*word);
            continue;
        }
        const auto first = static_cast<int>(ParseNumber(word->substr(0, dots), where));
        const auto last = static_cast<int>(ParseNumber(word->substr(dots + 2), where));
        // Ranges include both ends and may fall: "n in 5..3 9" gives 5, 4, 3 and 9, with n_index
        // running from 0 to 3 across all of them.
        for (int i = 0; i <= std::abs(last - first); ++i) {
            add(std::to_string(last < first ? first - i : first + i));
        }
    }
    return turns;
}

float ParseNumber(std::string_view text, const Location& where) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "3px" fails, as do an empty text and a number too large
    // for a float.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw SourceError(where, fmt::format("\"{}\" is neither a number nor the name of one", text));
    }
    return number;
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts;
    // Each character of `separators` separates, and runs of them count as one, so "a,,b," split at
    // commas gives a and b with no empty parts.
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        parts.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return parts;
}

}  // namespace tavo::bake
