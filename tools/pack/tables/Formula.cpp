/*
 * Evaluates parsed formulas against a growing list of names. A formula's text is parsed once and
 * kept, then its tree is walked: literals give themselves, names are looked up from the newest
 * back, and calls go to a built-in, a special form or a defined function. A defined function adds
 * its parameters to the same list and removes them when it ends. Truth is a number, 0 for false
 * and anything else for true.
 */
#include "tools/pack/tables/Formula.h"

#include "platform/assets/Markup.h"
#include "tools/pack/tables/Expression.h"
#include "zuengine/foundation/core/Exceptions.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ranges>
#include <span>
#include <unordered_map>

namespace Pack {

namespace {

using Number = long double;
using Numbers = std::span<const Number>;

// Limits how deeply defined functions may nest, so that endless recursion ends in an error and not
// in a stack overflow. Built-ins do not count.
constexpr int deepestCalls = 100;

template <class... Arguments>
[[noreturn]] void fail(fmt::format_string<Arguments...> reason, Arguments&&... arguments) {
    throw ZuEngine::FormatException(fmt::format(reason, std::forward<Arguments>(arguments)...));
}

std::string written(Number number, std::chars_format format, int precision) {
    std::array<char, 64> buffer;
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, format, precision).ptr};
}

// Rounds to a number of leading digits. For 1234 and 2 digits, the logarithm rounds down to 3, the
// unit is 10^(3 + 1 - 2) = 100, and 12.34 rounds to 12, giving 1200. Zero has no logarithm and is
// returned early.
Number significant(Numbers x) {
    if (x[0] == 0)
        return 0;
    const Number unit = std::pow(10.0L, std::floor(std::log10(std::abs(x[0]))) + 1 - x[1]);
    return std::round(x[0] / unit) * unit;
}

struct BuiltIn {
    std::size_t arity;  // 0: any
    Number (*apply)(Numbers);
};

// The return type turns a comparison into 1 or 0. In clamp the upper bound is applied last, so it
// wins if the bounds cross.
#define OF_X(formula) [](Numbers x) -> Number { return formula; }
const std::unordered_map<std::string_view, BuiltIn> builtIns{
    {"+", {2, OF_X(x[0] + x[1])}},           {"-", {2, OF_X(x[0] - x[1])}},
    {"*", {2, OF_X(x[0] * x[1])}},           {"/", {2, OF_X(x[0] / x[1])}},
    {"%", {2, OF_X(std::fmod(x[0], x[1]))}}, {"^", {2, OF_X(std::pow(x[0], x[1]))}},
    {"<", {2, OF_X(x[0] < x[1])}},           {"<=", {2, OF_X(x[0] <= x[1])}},
    {">", {2, OF_X(x[0] > x[1])}},           {">=", {2, OF_X(x[0] >= x[1])}},
    {"not", {1, OF_X(x[0] == 0)}},           {"min", {0, OF_X(std::ranges::min(x))}},
    {"max", {0, OF_X(std::ranges::max(x))}}, {"clamp", {3, OF_X(std::min(std::max(x[0], x[1]), x[2]))}},
    {"floor", {1, OF_X(std::floor(x[0]))}},  {"ceil", {1, OF_X(std::ceil(x[0]))}},
    {"round", {1, OF_X(std::round(x[0]))}},  {"abs", {1, OF_X(std::abs(x[0]))}},
    {"sqrt", {1, OF_X(std::sqrt(x[0]))}},    {"ln", {1, OF_X(std::log(x[0]))}},
    {"log10", {1, OF_X(std::log10(x[0]))}},  {"significant", {2, significant}},
};
#undef OF_X

void checkArity(const Expression& call, std::size_t arity) {
    if (call.arguments.size() != arity)
        fail("{} takes {} values, not {}", call.name, arity, call.arguments.size());
}

}  // namespace

Number numberOf(const Term& term) {
    if (const auto* text = std::get_if<std::string>(&term))
        fail("'{}' is not a number", *text);
    return std::get<Number>(term);
}

std::string textOf(const Term& term) {
    if (const auto* text = std::get_if<std::string>(&term))
        return *text;
    const Number number = std::get<Number>(term);
    if (std::abs(number) < 1e15L) {
        // From 1e9 up a fraction is rounded away: 2.5 stays "2.5", but 1234567890.6 becomes
        // "1234567891".
        const bool isWhole = number == std::round(number) || std::abs(number) >= 1e9L;
        return isWhole ? std::to_string(std::llround(number)) : written(number, std::chars_format::general, 9);
    }
    // The last digits of a power differ from one maths library to the next, so they are left out.
    constexpr int decimals = 14;
    // For 1.5e15 this gives "1.50000000000000e+15". Without the mark and the point, 15 digits
    // remain, and exponent 15 less 14 decimals adds one zero. The exponent is at least 15 here, so
    // the count of zeros is never negative.
    std::string digits = written(number, std::chars_format::scientific, decimals);
    const std::size_t mark = digits.find('e');
    const int exponent = std::stoi(digits.substr(mark + 1));
    digits.erase(mark).erase(digits.find('.'), 1);
    return digits.append(exponent - decimals, '0');
}

Term termOf(std::string_view word) {
    Number number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up, so "12abc" stays a text. So does "inf", which from_chars
    // would accept as a number.
    const bool isNumber = error == std::errc() && end == word.data() + word.size() && std::isfinite(number);
    return isNumber ? Term(number) : Term(std::string(word));
}

void Formulas::define(std::string name, Term value) {
    names.push_back({.name = std::move(name), .value = std::move(value)});
}

// The body is parsed now, so a malformed one fails at its definition, but an unknown name in it
// shows only when a call reaches it. The pointer stays good because cached expressions are never
// dropped.
void Formulas::defineFunction(std::string name, std::vector<std::string> parameters, std::string_view body) {
    names.push_back({.name = std::move(name), .parameters = std::move(parameters), .body = &parsed(body)});
}

Term Formulas::evaluate(std::string_view formula) {
    // An evaluation that threw leaves the depth raised, so each one from outside starts afresh.
    // Inner steps use the overload for expressions, which keeps the count.
    callDepth = 0;
    return evaluate(parsed(formula));
}

// A doubled brace stands for one brace, so "{{{1+1}}}" becomes "{2}". The first closing brace ends
// a formula, even inside a quoted text.
std::string Formulas::fillIn(std::string_view text) {
    std::string filled;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (letter != '{' && letter != '}') {
            filled += letter;
        } else if (at + 1 < text.size() && text[at + 1] == letter) {
            filled += text[at++];
        } else {
            const std::size_t end = text.find('}', at);
            if (letter == '}' || end == text.npos)
                fail("a brace has no partner in \"{}\"", text);
            filled += textOf(evaluate(text.substr(at + 1, end - at - 1)));
            at = end;
        }
    }
    return filled;
}

// A formula that fails to parse is not stored. The result lives on the heap and keeps its address
// as the cache grows, which function bodies depend on.
const Expression& Formulas::parsed(std::string_view formula) {
    auto found = cache.find(formula);
    if (found == cache.end())
        found = cache.emplace(formula, std::make_shared<Expression>(Expression::parse(formula))).first;
    return *found->second;
}

// Goes backwards so that the newest name wins. Constants and functions are kept apart: a constant
// does not hide a function of the same name.
const Formulas::Name* Formulas::find(std::string_view name, bool isFunction) const {
    for (const Name& candidate : names | std::views::reverse) {
        if (candidate.name == name && (candidate.body != nullptr) == isFunction)
            return &candidate;
    }
    return nullptr;
}

Term Formulas::evaluate(const Expression& expression) {
    if (expression.kind == Expression::Kind::Literal)
        return expression.literal;
    if (expression.kind == Expression::Kind::Call)
        return call(expression);
    if (const Name* constant = find(expression.name, false))
        return constant->value;
    std::vector<std::string> known;
    for (const Name& name : names)
        known.push_back(name.name);
    fail("there is no constant \"{}\"{}", expression.name, Platform::suggestion(expression.name, known));
}

Term Formulas::call(const Expression& expression) {
    const std::string_view name = expression.name;
    const auto& arguments = expression.arguments;
    const auto holds = [&](std::size_t index) { return numberOf(evaluate(arguments[index])) != 0; };

    // Built-ins come first, so a defined function with one of their names is not reached. Their
    // arguments are all evaluated and must be numbers. The check for a finite result is what
    // catches 1 / 0 or the root of a negative number.
    if (const auto builtIn = builtIns.find(name); builtIn != builtIns.end()) {
        if (builtIn->second.arity != 0)
            checkArity(expression, builtIn->second.arity);
        std::vector<Number> numbers;
        numbers.reserve(arguments.size());
        for (const Expression& argument : arguments)
            numbers.push_back(numberOf(evaluate(argument)));
        const Number result = builtIn->second.apply(numbers);
        if (!std::isfinite(result))
            fail("\"{}\" has no finite value here", name);
        return result;
    }

    // These take texts too, or leave alone the values that they do not need.
    if (name == "==" || name == "!=")
        return static_cast<Number>((evaluate(arguments[0]) == evaluate(arguments[1])) == (name == "=="));
    if (name == "and" || name == "or") {
        checkArity(expression, 2);
        // The second side is evaluated only if the first has not settled the answer, so "x != 0
        // and 1 / x > 2" works for x = 0.
        return static_cast<Number>(name == "and" ? holds(0) && holds(1) : holds(0) || holds(1));
    }
    if (name == "if") {
        checkArity(expression, 3);
        // Evaluates just the chosen branch, which is what lets a recursive function come to an
        // end.
        return evaluate(arguments[holds(0) ? 1 : 2]);
    }
    if (name == "pick") {
        // Counts from 0 after the place itself: pick(1, 'a', 'b') reads argument 2 and gives 'b'.
        // A fraction is cut off.
        const Number place = numberOf(evaluate(arguments[0]));
        if (place < 0 || place + 1 >= arguments.size())
            fail("pick has no value at {}", textOf(place));
        return evaluate(arguments[static_cast<std::size_t>(place) + 1]);
    }

    const Name* function = find(name, true);
    if (!function)
        fail("there is no function \"{}\"", name);
    return callDefined(*function, expression);
}

// Names are found by when they were defined, not by where, so a body also sees the parameters of
// the functions that called it.
Term Formulas::callDefined(const Name& function, const Expression& expression) {
    checkArity(expression, function.parameters.size());
    // All arguments are evaluated before any parameter is defined. Otherwise, in f(y, x) with
    // parameters x and y, the new x would already hide the caller's x.
    std::vector<Term> values;
    for (const Expression& argument : expression.arguments)
        values.push_back(evaluate(argument));
    if (++callDepth > deepestCalls)
        fail("{} calls itself too deeply", function.name);
    // Removes the parameters on an exception too. The names are in a deque, so adding to its end
    // leaves the reference to the function valid.
    const Scope scope(*this);
    for (std::size_t index = 0; index < values.size(); ++index)
        define(function.parameters[index], std::move(values[index]));
    Term result = evaluate(*function.body);
    --callDepth;
    return result;
}

}  // namespace Pack
