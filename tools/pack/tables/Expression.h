#pragma once

#include "tools/pack/tables/Formula.h"

#include <string>
#include <string_view>
#include <vector>

namespace Pack {

/// A parsed formula. An operator is a call of the function that has its sign for a name.
struct Expression {
    enum class Kind { Literal, Name, Call };

    Kind kind;
    std::string name;
    Term literal;
    std::vector<Expression> arguments;

    /// Throws FormatException.
    static Expression parse(std::string_view formula);
};

}  // namespace Pack
