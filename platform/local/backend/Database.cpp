/*
 * Wraps one SQLite connection that is opened by the first transaction and dropped after an
 * IOException, so that a later transaction opens it anew. query() is the way in for statements: it
 * prepares, binds, steps through all rows and copies them out as text, and first() and execute()
 * build on it. check() turns SQLite's status codes into exceptions, on which transaction() relies
 * to undo changes.
 */
#include "platform/local/backend/Database.h"

#include "zuengine/foundation/core/Exceptions.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <utility>

namespace Platform {
namespace {

constexpr int patienceMilliseconds = 2000;  // with another game's transaction

/// SQLite would make it readable by all.
void createForOwner(const std::filesystem::path& file) {
    std::error_code ignored;  // opening it will say what is wrong
    std::filesystem::create_directories(file.parent_path(), ignored);
    // O_EXCL makes this fail if the file exists, which leaves its contents and permissions as they
    // are.
    if (const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); descriptor >= 0)
        ::close(descriptor);
}

}  // namespace

// The absolute path keeps pointing to the same file if the working directory changes before the
// first transaction.
Database::Database(std::filesystem::path file, Sql schema)
    : file(std::filesystem::absolute(file)), schema(schema), connection(nullptr, sqlite3_close_v2) {}

void Database::open() {
    createForOwner(file);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite can hand out a connection even if opening fails. It must be owned before the check,
    // which reads the message from it and may throw.
    connection.reset(opened);
    check(status);
    sqlite3_busy_timeout(opened, patienceMilliseconds);
    // The timeout above has to be set first, so that this waits for another process's lock instead
    // of failing at once.
    execute("BEGIN IMMEDIATE");
    // sqlite3_exec runs all statements of the schema, whereas query() would prepare just the
    // first.
    check(sqlite3_exec(opened, schema.text, nullptr, nullptr, nullptr));
    execute("COMMIT");
}

// Must not be nested: SQLite refuses a second BEGIN, and that failure would close the connection
// under the outer body.
void Database::transaction(const std::function<void()>& body) {
    try {
        if (!connection)
            open();
        // IMMEDIATE takes the write lock at the start, so no other process can write between what
        // `body` reads and what it then writes.
        execute("BEGIN IMMEDIATE");
        body();
        execute("COMMIT");
    } catch (const ZuEngine::IOException&) {
        connection.reset();  // rolls back, and the next transaction starts afresh
        throw;
    } catch (...) {
        // Other exceptions, such as a Refusal, say nothing against the connection, so it is kept.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::vector<Database::Row> Database::query(Sql sql, Parameters parameters) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection.get(), sql.text, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    for (int index = 1; const auto& parameter : parameters) {
        // A null pointer would bind NULL, hence the literal for empty text. SQLITE_STATIC makes no
        // copy; the parameters outlive the statement, which is finalized on return.
        if (const auto* text = std::get_if<std::string_view>(&parameter))
            check(sqlite3_bind_text64(statement, index++, text->empty() ? "" : text->data(), text->size(),
                                      SQLITE_STATIC, SQLITE_UTF8));
        else
            check(sqlite3_bind_int64(statement, index++, std::get<std::int64_t>(parameter)));
    }

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // The text must be fetched before its size, because fetching may convert the value.
            // Numbers arrive as decimal digits, which Row::integer() parses back.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.columns.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
        }
    }
    check(status);
    return rows;
}

std::optional<Database::Row> Database::first(Sql sql, Parameters parameters) {
    std::vector<Row> rows = query(sql, parameters);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

int Database::execute(Sql sql, Parameters parameters) {
    query(sql, parameters);
    // SQLite counts for the latest INSERT, UPDATE or DELETE, so the result means nothing after
    // other statements.
    return sqlite3_changes(connection.get());
}

void Database::check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw ZuEngine::IOException(fmt::format("{}: {}", file.string(), sqlite3_errmsg(connection.get())));
}

}  // namespace Platform
