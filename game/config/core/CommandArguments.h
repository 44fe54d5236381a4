#pragma once

#include "game/Prelude.h"
#include "zuengine/foundation/helpers/EnumExtension.h"
#include "zuengine/foundation/numbers/BigInteger.h"

#include <string>
#include <vector>

namespace Kestin::Orvale {

/// The arguments of a command in a table cell, read by position. One that is missing or cannot be read throws.
struct CommandArguments {
    const std::string& text(int index) const;
    int integer(int index) const;
    float number(int index) const;
    /// A duration, such as "30m".
    int seconds(int index) const;
    /// A whole number of any size and without a sign. It may have a point and an exponent, as in "2.5e9".
    BigInteger amount(int index) const;

    /// An enumerator, by its exact name or its number.
    template <DescribedEnum E>
    E member(int index) const {
        const E value = EnumExtension::parseAsEnum<E>(text(index));
        if (!isEnumDefined(value))
            throw ArgumentException(formatText("'{0}' is not a value of {1}.", text(index), typeName(typeid(E))));
        return value;
    }

    std::vector<std::string> texts;
};

}  // namespace Kestin::Orvale
