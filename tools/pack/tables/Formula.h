#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Pack {

/// What a formula gives. The wide float reaches any sum of money that the game will see.
using Term = std::variant<long double, std::string>;

/// Throws FormatException if it is a text.
long double numberOf(const Term& term);
/// A whole number comes out as plain digits, of which 15 are significant.
std::string textOf(const Term& term);
/// A number if the word reads as one.
Term termOf(std::string_view word);

struct Expression;

/// The formulas of table sources (see docs/tables.md), and the names that they can use. Everything throws
/// FormatException for a formula that is malformed or has no finite value.
class Formulas {
public:
    /// Forgets, when it ends, the names that were given since it began.
    class Scope {
    public:
        explicit Scope(Formulas& formulas) : formulas(formulas), size(formulas.names.size()) {}
        Scope(const Scope&) = delete;
        ~Scope() { formulas.names.resize(size); }

    private:
        Formulas& formulas;
        std::size_t size;
    };

    // A name hides an earlier one.
    void define(std::string name, Term value);
    void defineFunction(std::string name, std::vector<std::string> parameters, std::string_view body);

    Term evaluate(std::string_view formula);
    long double number(std::string_view formula) { return numberOf(evaluate(formula)); }
    /// The text with each "{formula}" replaced by its value.
    std::string fillIn(std::string_view text);

private:
    struct Name {
        std::string name;
        Term value;
        std::vector<std::string> parameters;
        const Expression* body = nullptr;  // of a function
    };

    const Expression& parsed(std::string_view formula);
    const Name* find(std::string_view name, bool isFunction) const;
    Term evaluate(const Expression& expression);
    Term call(const Expression& expression);
    Term callDefined(const Name& function, const Expression& expression);

    std::deque<Name> names;
    std::map<std::string, std::shared_ptr<const Expression>, std::less<>>
        cache;  // a curve's formula runs a thousand times
    int callDepth = 0;
};

}  // namespace Pack
