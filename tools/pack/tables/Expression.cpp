/*
 * Turns the text of a formula into a tree of literals, names and calls by recursive descent. Each
 * level of binary operators asks the next tighter level for its operands, and below the last one
 * come signs, powers and single values. The methods share one view of the text still unread, which
 * shrinks as tokens are accepted. Nothing is evaluated here, and names are not checked.
 */
#include "tools/pack/tables/Expression.h"

#include "zuengine/foundation/core/Exceptions.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <optional>

namespace Pack {

namespace {

/// From the loosest to the tightest. A sign comes before a shorter one that it begins with.
const std::vector<std::vector<std::string_view>> binaryOperators{
    {"or"}, {"and"}, {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
constexpr std::size_t comparisonLevel = 2;

bool isNameLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

// Pushes the arguments one by one because an initializer list would copy whole subtrees instead of
// moving them.
template <class... Arguments>
Expression operation(std::string_view name, Arguments... arguments) {
    Expression call{.kind = Expression::Kind::Call, .name = std::string(name)};
    (call.arguments.push_back(std::move(arguments)), ...);
    return call;
}

class Parser {
public:
    explicit Parser(std::string_view formula) : formula(formula), rest(formula) {}

    Expression parse() {
        // A formula such as "2 x" parses as 2 and leaves "x" over, which must not be dropped
        // silently.
        Expression whole = binary(0);
        skipBlanks();
        if (!rest.empty())
            fail("an operator");
        return whole;
    }

private:
    Expression binary(std::size_t level) {
        if (level == binaryOperators.size())
            return signedPower();
        // Stands at the level of the comparisons, so "not a == b" negates the whole comparison,
        // while "not a and b" negates only a.
        if (level == comparisonLevel && accept("not"))
            return operation("not", binary(level));
        Expression left = binary(level + 1);
        // Looping rather than recursing groups from the left: 9 - 3 - 2 becomes (9 - 3) - 2 = 4.
        while (const auto sign = acceptAny(binaryOperators[level]))
            left = operation(*sign, std::move(left), binary(level + 1));
        return left;
    }

    // The sign is looser than the power and the right side recurses, so -2^2 is -(2^2) = -4, 2^3^2
    // is 2^9 = 512, and 2^-1 is allowed. A negation is stored as a subtraction from a default
    // literal, which is 0.
    Expression signedPower() {
        if (accept("-"))
            return operation("-", Expression{.kind = Expression::Kind::Literal}, signedPower());
        Expression base = primary();
        return accept("^") ? operation("^", std::move(base), signedPower()) : base;
    }

    Expression primary() {
        if (accept("(")) {
            Expression inner = binary(0);
            expect(")");
            return inner;
        }
        if (accept("'")) {
            // Takes blanks as they stand up to the next quote. Without one it takes everything,
            // and the check for the closing quote then fails.
            const std::string text(take(std::min(rest.find('\''), rest.size())));
            expect("'");
            return {.kind = Expression::Kind::Literal, .literal = text};
        }
        if (!rest.empty() && (std::isdigit(static_cast<unsigned char>(rest.front())) || rest.front() == '.'))
            return number();
        return nameOrCall();
    }

    Expression number() {
        long double value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc())
            fail("a number within range");
        take(end - rest.data());
        return {.kind = Expression::Kind::Literal, .literal = value};
    }

    Expression nameOrCall() {
        const std::string_view name = take(std::ranges::find_if_not(rest, isNameLetter) - rest.begin());
        if (name.empty())
            fail("a value");
        if (name == "true" || name == "false")
            return {.kind = Expression::Kind::Literal, .literal = name == "true" ? 1.0L : 0.0L};
        if (!accept("("))
            return {.kind = Expression::Kind::Name, .name = std::string(name)};
        Expression call = operation(name);
        // Reads at least one argument, so "f()" is an error and min and max always have a value to
        // work on.
        do
            call.arguments.push_back(binary(0));
        while (accept(","));
        expect(")");
        return call;
    }

    std::string_view take(std::size_t size) {
        const std::string_view taken = rest.substr(0, size);
        rest.remove_prefix(size);
        return taken;
    }

    // With only blanks left the search gives npos, which the minimum turns into the full length.
    void skipBlanks() { take(std::min(rest.find_first_not_of(" \t\r\n"), rest.size())); }

    bool accept(std::string_view token) {
        skipBlanks();
        if (!rest.starts_with(token))
            return false;
        // Keeps "or" from matching the start of "order". A refused token consumes nothing but the
        // blanks before it.
        const bool isPartOfName =
            isNameLetter(token.back()) && rest.size() > token.size() && isNameLetter(rest[token.size()]);
        if (!isPartOfName)
            take(token.size());
        return !isPartOfName;
    }

    std::optional<std::string_view> acceptAny(const std::vector<std::string_view>& tokens) {
        for (const std::string_view token : tokens) {
            if (accept(token))
                return token;
        }
        return std::nullopt;
    }

    void expect(std::string_view token) {
        if (!accept(token))
            fail(fmt::format("\"{}\"", token));
    }

    [[noreturn]] void fail(std::string_view wanted) const {
        throw ZuEngine::FormatException(fmt::format("expected {} at {} of \"{}\"", wanted,
                                                    rest.empty() ? "the end" : fmt::format("\"{}\"", rest), formula));
    }

    std::string_view formula;
    std::string_view rest;
};

}  // namespace

Expression Expression::parse(std::string_view formula) {
    return Parser(formula).parse();
}

}  // namespace Pack
