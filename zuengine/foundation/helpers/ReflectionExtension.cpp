/*
 * Turns runtime type information into readable type names, and builds parameter lists from those
 * names and the parameters' own.
 */
#include "zuengine/foundation/helpers/ReflectionExtension.h"

#include "zuengine/foundation/helpers/StringExtensionMethods.h"

#include <boost/core/demangle.hpp>

namespace ZuEngine::ReflectionExtension {

std::string getCompilableTypeName(std::type_index type) {
    std::string name = boost::core::demangle(type.name());
    // Each pass replaces one occurrence, and the loop ends because no replacement brings its
    // search text back for good: "A::B<C::D >" becomes "A.B<C.D>".
    for (const auto& [from, to] : {std::pair("::", "."), std::pair(" >", ">")})
        while (name.find(from) != std::string::npos)
            name = StringExtensionMethods::ReplaceFirst(name, from, to);
    return name;
}

std::string getParametersDeclaration(const std::vector<ParameterInfo>& parameters) {
    const auto declare = [](const ParameterInfo& parameter) {
        return getCompilableTypeName(parameter.type) + " " + parameter.name;
    };
    return StringExtensionMethods::joinString(parameters, declare, ", ");
}

}  // namespace ZuEngine::ReflectionExtension
