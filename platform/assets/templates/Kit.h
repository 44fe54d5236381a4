#pragma once

#include "platform/assets/Markup.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// The pieces and constants that templates are put together from, and their expansion into plain nodes and
/// components. The game ships only the result. Failures are ContentExceptions.
class Kit {
public:
    /// The document at an asset path, if there is one.
    using IncludeReader = std::function<std::optional<Markup>(const std::string& path)>;

    /// Takes the <define> and <constants> elements of a <kit>.
    void add(const Markup& kit);

    /// The document's root with every piece, include, parameter, condition and repeat worked out.
    Markup expand(const Markup& document, const IncludeReader& readInclude = {}) const;

private:
    class Expansion;

    /// False for an element that is not a definition.
    bool tryDefine(const Markup& element);

    std::map<std::string, Markup, std::less<>> pieces;
    std::map<std::string, Markup, std::less<>> constants;
    const Kit* outer = nullptr;  // for a file's own definitions, the shared ones
};

}  // namespace Platform
