#pragma once

#include <string>
#include <typeindex>
#include <vector>

/// Types and signatures as text.
namespace ZuEngine::ReflectionExtension {

struct ParameterInfo {
    std::type_index type;
    std::string name;
};

/// The full name with dots between its parts, as in "ZuEngine.ImmutablePair<ZuEngine.IntPair, int>".
std::string getCompilableTypeName(std::type_index type);

/// As in "ZuEngine.IntPair range, int step".
std::string getParametersDeclaration(const std::vector<ParameterInfo>& parameters);

}  // namespace ZuEngine::ReflectionExtension
