/*
 * Reads the string files of every language, checks them against each other and against the
 * settings assets, and encodes one table with a row for each key. English is the reference: its
 * keys, file names, placeholders and tags are what the other languages must match. A malformed
 * line stops the work at once, while faults between languages are gathered and thrown together.
 * The rows are built only after all checks have passed, and that step relies on it.
 */
#include "game/config/core/ConfigDataLoader.h"
#include "game/config/core/TableKind.h"
#include "game/config/format/TableFile.h"
#include "game/config/text/LocalizationInfo.h"
#include "tools/pack/core/Cooker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>

// The strings of all languages become the localisation table. See docs/tables.md.
namespace Pack {

namespace {

using namespace Kestin::Orvale;

// Keeps the place of each text, so that checks made after reading can still point to its line.
struct Entry {
    std::string text;
    SourceLocation location;
};

using Language = std::map<std::string, Entry>;

/// The placeholders and the tags of a text, which a translation may move about but must keep.
std::multiset<std::string> marksOf(const Entry& entry) {
    const std::string& text = entry.text;
    std::multiset<std::string> marks;
    // The character after the last one may be read here: a string gives a null character at its
    // size, which matches no case below.
    for (auto at = text.find_first_of("{}<"); at != text.npos; at = text.find_first_of("{}<", at + 1)) {
        if (text[at] == '<') {
            // A tag runs to the next ">" with no "<" between and no blank at its start, so "a < b"
            // and "<3" are plain text. Tags count each time. The search goes on inside the tag, so
            // "<color={0}>" gives both itself and "{0}".
            if (const auto end = text.find_first_of("<>", at + 1);
                end != text.npos && text[end] == '>' && text[at + 1] != ' ')
                marks.insert(text.substr(at, end + 1 - at));
        } else if (text[at + 1] == text[at]) {
            // Steps over the second brace of a pair, which would otherwise be taken for the start
            // of a placeholder.
            ++at;
        } else {
            const auto end = text.find('}', at);
            if (text[at] == '}' || end == text.npos || !std::isalnum(static_cast<unsigned char>(text[at + 1])))
                entry.location.fail("a brace belongs to no placeholder; double it to show it");
            // Once each: a translation may well repeat one.
            if (const auto placeholder = text.substr(at, end + 1 - at); !marks.contains(placeholder))
                marks.insert(placeholder);
            at = end;
        }
    }
    return marks;
}

// Adds one file to its language. The map is shared by all files of that language, so a key
// repeated in another file is caught too.
void readStrings(CookJob& job, const std::string& file, Language& language) {
    std::istringstream lines(job.read(file));
    SourceLocation location = job.locate(file);
    for (std::string whole; std::getline(lines, whole);) {
        ++location.line;
        const std::string_view line = trimmed(whole);
        if (line.empty() || line.starts_with('#'))
            continue;
        // Only the first equals sign divides the line, so a text may contain more of them.
        const auto equals = line.find('=');
        const std::string key(trimmed(line.substr(0, equals)));
        if (equals == line.npos || key.empty())
            location.fail("a line reads: Key = text");
        // Trimming drops blanks at the ends, so a text that needs them is quoted: " and " in
        // quotes loses the quotes and keeps its blanks, while "Hello" in quotes keeps the quotes.
        std::string_view text = trimmed(line.substr(equals + 1));
        if (text.empty())
            location.fail(fmt::format("\"{}\" has no text", key));
        // Quotes that protect no blank are part of what is said.
        if (text.size() > 2 && text.starts_with('"') && text.ends_with('"') &&
            (text[1] == ' ' || text[text.size() - 2] == ' '))
            text = text.substr(1, text.size() - 2);
        // The text is copied because the view points into the line buffer, which the next line
        // overwrites. On a duplicate the first entry stays, so the message can name its file.
        const auto [entry, isNew] = language.try_emplace(key, Entry{std::string(text), location});
        if (!isNew)
            location.fail(fmt::format("\"{}\" is already in {}", key, *entry->second.location.file));
        // Called for its check of the braces alone, so a bad one is reported while reading and
        // cannot throw later during the comparison.
        marksOf(entry->second);
    }
}

std::string_view fileNameOf(const Entry& entry) {
    const std::string_view path = *entry.location.file;
    // A path without a slash comes back whole, since npos + 1 is 0.
    return path.substr(path.rfind('/') + 1);
}

// Reports at most one fault for each English key, the first that applies: missing, in the wrong
// file, or with other marks. The second loop finds the keys that English lacks.
void compare(const Language& english, const Language& other, std::string_view name, std::vector<std::string>& faults) {
    for (const auto& [key, original] : english) {
        const auto translation = other.find(key);
        if (translation == other.end())
            faults.push_back(original.location.describe(fmt::format("\"{}\" is missing in {}", key, name)));
        else if (fileNameOf(translation->second) != fileNameOf(original))
            // Each language keeps the files of English, so that a change to one English file is one file to follow.
            faults.push_back(translation->second.location.describe(
                fmt::format("\"{}\" belongs in {}, as in English", key, fileNameOf(original))));
        else if (const auto marks = marksOf(original); marks != marksOf(translation->second))
            faults.push_back(translation->second.location.describe(fmt::format(
                "\"{}\" must have the placeholders and tags of the English text: [{}]", key, fmt::join(marks, " "))));
    }
    for (const auto& [key, entry] : other) {
        if (!english.contains(key))
            faults.push_back(entry.location.describe(fmt::format("\"{}\" is not in English", key)));
    }
}

/// Words that the game's English never says, each with the one that it says: the code and the keys still call the
/// lamplighters agents, and a text written from them does too easily.
constexpr std::pair<std::string_view, std::string_view> unsaidWords[]{{"agent", "lamplighter"}};

/// Every English text says the game's own words, in the singular and the plural, in any case.
void checkWords(const Language& english, std::vector<std::string>& faults) {
    const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    for (const auto& [key, entry] : english) {
        std::string lower = entry.text;
        // Changes letters one for one, so a position found here also fits the original text, which
        // the message quotes in its own case.
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        for (const auto& [unsaid, said] : unsaidWords) {
            for (auto at = lower.find(unsaid); at != lower.npos; at = lower.find(unsaid, at + 1)) {
                auto end = at + unsaid.size();
                // Takes in a plural "s" before the test for the word's end. "Agents" is found
                // whole, while "reagent" is passed over because a letter stands before the match.
                end += end < lower.size() && lower[end] == 's';
                if ((at == 0 || !isLetter(lower[at - 1])) && (end == lower.size() || !isLetter(lower[end]))) {
                    faults.push_back(entry.location.describe(fmt::format("\"{}\" says \"{}\": the game's word is {}",
                                                                         key, entry.text.substr(at, end - at), said)));
                    // One fault for each word and text is enough.
                    break;
                }
            }
        }
    }
}

/// The keys of the languages that a settings asset lists, each with where it is listed; English alone without the
/// asset, as the game then offers.
std::map<std::string, SourceLocation> listedLanguages(CookJob& job, const std::string& file, std::string_view list,
                                                      std::string_view attribute) {
    std::map<std::string, SourceLocation> listed;
    if (!job.exists(file)) {
        listed.emplace("English", job.locate(file));
        return listed;
    }
    // The root is a named variable of the loop so that it outlives the walk over its children; a
    // temporary would be gone before the first step.
    for (const Markup root = job.readMarkup(file); const Markup& field : root.children) {
        if (field.name == list) {
            for (const Markup& language : field.children)
                listed.emplace(language.requiredAttribute(attribute), language.location);
        }
    }
    return listed;
}

/// Every language has strings and is offered with its fonts.
void checkOffered(CookJob& job, const std::map<const LanguageColumn*, Language>& languages,
                  std::vector<std::string>& faults) {
    const std::string settingsFile = "assets/ZuLanguageSettings.xml";
    const std::string fontsFile = "assets/ZuRichTextFontSetting.xml";
    const auto offered = listedLanguages(job, settingsFile, "settings", "key");
    const auto withFonts = listedLanguages(job, fontsFile, "settings", "language");
    // The font check stands apart from the other two, so one listed language can be reported both
    // for its strings and for its fonts.
    for (const auto& [key, location] : offered) {
        const LanguageColumn* column = LanguageColumn::of(key);
        if (!column)
            faults.push_back(location.describe(fmt::format("\"{}\" is not a language key", key)));
        else if (!languages.contains(column))
            faults.push_back(
                location.describe(fmt::format("{} is offered but has no strings in strings/{}", key, key)));
        if (!withFonts.contains(key))
            faults.push_back(location.describe(fmt::format("{} has no fonts in {}", key, fontsFile)));
    }
    // Goes through the language keys themselves, so a language that the settings do not list is
    // looked at too. The lookup compares addresses and needs the same column objects that the
    // string files were stored under.
    for (const LanguageColumn& column : LanguageColumn::all()) {
        if (!languages.contains(&column))
            faults.push_back(job.locate("strings").describe(
                fmt::format("{} has no strings, and every language key needs them", column.languageKey)));
    }
    for (const auto& [column, language] : languages) {
        if (!offered.contains(std::string(column->languageKey)))
            faults.push_back(job.locate(fmt::format("strings/{}", column->languageKey))
                                 .describe(fmt::format("{} has strings but is not offered: list it in {}",
                                                       column->languageKey, settingsFile)));
    }
}

void cookStrings(CookJob& job) {
    std::map<const LanguageColumn*, Language> languages;
    for (const auto& file : job.list(job.source(), "")) {
        const auto folders = splitAt(file, '/');
        // For "strings/English/menu.txt" the second part, "English", picks the language.
        const LanguageColumn* column = LanguageColumn::of(folders[1]);
        if (!column || !file.ends_with(".txt"))
            job.locate(file).fail("strings belong in <language key>/<feature>.txt");
        readStrings(job, file, languages[column]);
    }

    // The first language column is taken as English. References into a map stay valid, so the loop
    // below can recognise it by address.
    const Language& english = languages[&LanguageColumn::all().front()];
    std::vector<std::string> faults;
    for (const auto& [column, language] : languages) {
        if (&language != &english)
            compare(english, language, column->languageKey, faults);
    }
    checkWords(english, faults);
    checkOffered(job, languages, faults);
    // Joins all faults into one exception, a line each, so that a single run shows everything
    // there is to correct.
    if (!faults.empty())
        throw ContentException(fmt::format("{}", fmt::join(faults, "\n")));

    std::vector<LocalizationInfo> rows;
    // The map is sorted, so the rows come out in the order of their keys, whatever order the files
    // were read in.
    for (const auto& [key, entry] : english) {
        job.declare("text key", key);
        LocalizationInfo& row = rows.emplace_back(LocalizationInfo{.key = key});
        // The lookup cannot fail here, because a key missing from any language has already been
        // reported as a fault. The column holds a pointer to the row's member for its language.
        for (const auto& [column, language] : languages)
            row.*column->text = language.at(key).text;
    }
    const TableKind& table = *TableKind::of("LocalizationInfo");
    job.addFile(fmt::format("{}/{}", ConfigDataLoader::folder, table.byteFileName()),
                TableFile::encode(table.listType, &rows));
}

// The variable exists so that its initialiser registers the cooker for the "strings" folder when
// the program starts; its value is not read.
[[maybe_unused]] const bool added = Cooker::add({.folder = "strings", .cook = cookStrings});

}  // namespace

}  // namespace Pack
