#pragma once

#include "platform/assets/Hash128.h"
#include "platform/assets/Markup.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Pack {

/// What came of one source, and what went into it. The packer keeps this between runs.
struct Cooked {
    struct Output {
        std::string path;
        std::string kind;
        std::string bytes;
    };

    struct Name {
        std::string kind;
        std::string name;
        std::string complaint;  // of a mention: the error to report if nothing declares the name

        static Name mentionedAt(std::string kind, std::string name, const Platform::SourceLocation& location);
    };

    std::string cookerVersion;
    std::map<std::string, Platform::Hash128> inputs;  // see SourceTree::stateOf
    std::vector<Output> assets;
    std::vector<Output> files;
    std::vector<Name> declarations;
    std::vector<Name> mentions;

    std::string encode() const;
    /// Throws FormatException.
    static Cooked decode(std::string_view bytes);
};

}  // namespace Pack
