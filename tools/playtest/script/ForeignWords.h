#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Playtest {

/// The words of one language's texts that the texts of another never use: what a text left behind by a change from
/// the first to the second still shows. A word is what stands between a text's slots, tags and line breaks, however
/// short, such as the "j" of a French count of days.
class ForeignWords {
public:
    /// One text in both languages.
    struct Row {
        std::string key;
        std::string first;
        std::string present;
    };
    struct Found {
        std::string word;
        std::string key;  // of a text that it is from
    };

    /// Rows that read the same in both languages give no words.
    explicit ForeignWords(const std::vector<Row>& rows);

    /// The first of the words that the shown text holds: not inside a longer word, and not the suffix of an amount,
    /// such as the "m" of "1.23m" or the "e" of "1.23e8", which reads the same in every language.
    std::optional<Found> findIn(std::string_view shown) const;

private:
    struct Word {
        std::u32string word;
        std::string key;
    };
    std::vector<Word> words;
};

}  // namespace Playtest
