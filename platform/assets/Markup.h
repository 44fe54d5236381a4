#pragma once

#include "zuengine/foundation/core/Exceptions.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

ZU_EXCEPTION(ContentException, ZuEngine::FormatException, "The content is broken.");

/// A place in a source file.
struct SourceLocation {
    std::shared_ptr<const std::string> file;
    int line = 0;                                  // 0: the file as a whole
    std::shared_ptr<const SourceLocation> usedAt;  // for a place inside a kit piece, where the piece was used

    static SourceLocation of(std::string file, int line = 0);

    /// Throws ContentException: "file:line: reason", then a line for each use that led here.
    [[noreturn]] void fail(std::string_view reason) const;
    std::string describe(std::string_view reason) const;

    /// Runs the work, and gives this place to any failure that has none yet.
    template <class Work>
    void blame(Work&& work) const {
        try {
            work();
        } catch (const ContentException&) {
            throw;
        } catch (const std::exception& failure) {
            fail(failure.what());
        }
    }
};

/// An XML element that remembers where it was written. An attribute is one with only a name and a text.
struct Markup {
    std::string name;
    std::string text;
    std::vector<Markup> attributes;
    std::vector<Markup> children;
    SourceLocation location;

    /// The one root element of a document. Throws ContentException.
    static Markup parse(std::string_view xml, std::string file);

    /// The compact form in which documents are shipped.
    std::string encode() const;
    static Markup decode(std::string_view bytes);

    /// Null if there is none of that name.
    const Markup* attribute(std::string_view wanted) const;
    std::string attributeOr(std::string_view wanted, std::string_view fallback = {}) const;
    const std::string& requiredAttribute(std::string_view wanted) const;

    /// Classes are written with a capital; nodes, kit pieces and fields are not.
    bool namesClass() const { return !name.empty() && name.front() >= 'A' && name.front() <= 'Z'; }

    [[noreturn]] void fail(std::string_view reason) const { location.fail(reason); }
};

/// The words of a text, which blanks or commas separate.
std::vector<std::string_view> splitWords(std::string_view text);

/// The trimmed parts between the separators; none for a blank text.
std::vector<std::string_view> splitAt(std::string_view text, char separator);

/// " (did you mean ...?)" if one of the names is close to the wrong one, else nothing.
std::string suggestion(std::string_view wrong, const std::vector<std::string>& names);

}  // namespace Platform
