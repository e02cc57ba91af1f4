/*
 * Fills game variables into texts, works out small sums and builds hit areas from pictures.
 * calculateValue() chains the first two: every name is replaced before any splitting, so a
 * variable may bring in digits, operators or further names. Apart from the game variables that are
 * read, nothing is kept between calls.
 */
#include "gamemodule/engine/core/Utility.h"

#include "gamemodule/engine/GameState.h"
#include "runtime/core/Text.h"
#include "runtime/display/Shape.h"

namespace gamemodule {

using namespace runtime;

namespace {

constexpr int MAX_SUBSTITUTIONS = 1000;
constexpr std::size_t MAX_FILLED_LENGTH = 256 * 1024;

/// The loosest first.
constexpr std::string_view OPERATORS = "/*+-";

double apply(char sign, double left, double right) {
    switch (sign) {
    case '/':
        return left / right;
    case '*':
        return left * right;
    case '+':
        return left + right;
    default:
        return left - right;
    }
}

// Splits at the loosest operator, gives each piece on with the remaining ones, and folds from the
// last piece to the left. "12/2*3" splits into "12" and "2*3", so the result is 12 / 6 = 2.
// Parentheses are not handled.
double evaluate(std::string_view text, std::string_view operators) {
    if (operators.empty())
        return toNumber(text);
    const auto operands = split(text, operators.substr(0, 1));
    const auto tighter = operators.substr(1);
    double result = evaluate(operands.back(), tighter);
    for (auto left = operands.rbegin() + 1; left != operands.rend(); ++left)
        result = apply(operators.front(), evaluate(*left, tighter), result);
    return result;
}

bool isSolidGrain(const Picture& bitmap, int left, int top) {
    for (int y = top; y < top + Utility::GrainSize; ++y) {
        for (int x = left; x < left + Utility::GrainSize; ++x) {
            if (Utility::isValidAlpha(bitmap.pixel(x, y)))
                return true;
        }
    }
    return false;
}

} // namespace

std::string Utility::replaceText(std::string_view text) {
    std::string filled(text);
    // Each round searches from the start again: with a = "{b}1" and b = "2", "{a}" becomes "{b}1"
    // and then "21".
    for (int count = 0; count < MAX_SUBSTITUTIONS; ++count) {
        const auto open = filled.find('{');
        const auto close = filled.find('}');
        // Without a "{", open is npos and so greater than the position of any "}", which ends the
        // loop as well.
        if (close == std::string::npos || close < open)
            break;
        const std::string value = GameState::get(filled.substr(open + 1, close - open - 1)).toText();
        // A value that would make the text too long is not put in; its "{name}" stays.
        if (filled.size() + value.size() > MAX_FILLED_LENGTH)
            break;
        filled.replace(open, close - open + 1, value);
    }
    return filled;
}

double Utility::calculateValue(std::string_view text) {
    return resolveMathString(replaceText(text));
}

double Utility::resolveMathString(std::string_view text) {
    return evaluate(text, OPERATORS);
}

std::shared_ptr<Shape> Utility::CreateHitArea(const Picture& bitmap) {
    auto area = std::make_shared<Shape>();
    // A picture 10 pixels wide has grains at x = 0, 3 and 6; column 9 stays uncovered.
    for (int x = 0; x + GrainSize <= bitmap.width(); x += GrainSize) {
        for (int y = GrainSize; y + GrainSize <= bitmap.height(); y += GrainSize) {
            if (isSolidGrain(bitmap, x, y))
                area->graphics().fillRect({double(x), double(y), GrainSize, GrainSize}, SolidFill{});
        }
    }
    return area;
}

std::string Utility::getFolderOfModule(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? "" : path.substr(0, slash + 1));
}

} // namespace gamemodule
