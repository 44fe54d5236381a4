#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace Platform {

/// An SQLite file that only its owner can read, and that other processes may be using too. It is opened by the first
/// transaction. Failures are IOExceptions that name the file.
class Database {
public:
    /// A statement's text is a literal: values can get in only as bound parameters.
    struct Sql {
        consteval Sql(const char* text) : text(text) {}

        const char* text;
    };

    using Parameters = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

    /// The columns of one result row. Null reads as the empty text and as 0.
    struct Row {
        const std::string& text(std::size_t column) const { return columns.at(column); }
        std::int64_t integer(std::size_t column) const { return text(column).empty() ? 0 : std::stoll(text(column)); }

        std::vector<std::string> columns;
    };

    /// `schema` runs whenever the file is opened.
    Database(std::filesystem::path file, Sql schema);

    /// Keeps all of the changes that `body` makes, or none if it throws. Statements run only inside one.
    void transaction(const std::function<void()>& body);

    std::vector<Row> query(Sql sql, Parameters parameters = {});
    std::optional<Row> first(Sql sql, Parameters parameters = {});
    /// Gives the number of rows that were changed.
    int execute(Sql sql, Parameters parameters = {});

private:
    void open();
    void check(int status) const;

    std::filesystem::path file;
    Sql schema;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace Platform
