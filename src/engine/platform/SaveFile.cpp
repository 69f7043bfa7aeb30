#include "engine/platform/SaveFile.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

constexpr const char* kExtension = ".db";
// The files that SQLite keeps beside a database hold its latest changes, and move with it.
constexpr const char* kFileSuffixes[] = {"-wal", "-journal", ""};

struct SqliteError : std::runtime_error {
    explicit SqliteError(sqlite3* database)
        : std::runtime_error(sqlite3_errmsg(database)), code(sqlite3_errcode(database)) {}

    bool IsDamage() const {
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR ||
               code == SQLITE_CANTOPEN;
    }

    int code;
};

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr));
        statement.reset(prepared);
    }

    // What is bound must outlive the next Step.
    void Bind(int index, int value) { Check(sqlite3_bind_int(Get(), index, value)); }
    void Bind(int index, float value) { Check(sqlite3_bind_double(Get(), index, value)); }
    void Bind(int index, const std::string& value) {
        Check(sqlite3_bind_text64(Get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    // True while there is a row; after the last one the statement can be run again.
    bool Step() {
        const int code = sqlite3_step(Get());
        if (code == SQLITE_ROW) return true;
        if (code != SQLITE_DONE) throw SqliteError(database);
        sqlite3_reset(Get());
        return false;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(Get(), column));
        if (!text) return {};
        return {text, static_cast<std::size_t>(sqlite3_column_bytes(Get(), column))};
    }

    // What is neither an int nor a float comes as text, for its reader to judge.
    PreferenceValue Value(int column) const {
        const int type = sqlite3_column_type(Get(), column);
        if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(Get(), column));
        if (type == SQLITE_INTEGER && std::in_range<int>(sqlite3_column_int64(Get(), column))) {
            return sqlite3_column_int(Get(), column);
        }
        return Text(column);
    }

private:
    sqlite3_stmt* Get() const { return statement.get(); }

    void Check(int code) const {
        if (code != SQLITE_OK) throw SqliteError(database);
    }

    sqlite3* database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement{nullptr, sqlite3_finalize};
};

}  // namespace

void SaveFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

SaveFile::SaveFile(const std::string& folder) : lock(folder), stem(folder + "/save") {}

void SaveFile::Open() {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open((stem + kExtension).c_str(), &opened);
    std::unique_ptr<sqlite3, Closer> owner(opened);
    if (code != SQLITE_OK) throw SqliteError(opened);
    database = std::move(owner);
    // Without a shared-memory file to create, a save can be read even when the disk is full.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
}

void SaveFile::Execute(const char* sql) {
    if (sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw SqliteError(database.get());
    }
}

std::optional<PreferenceMap> SaveFile::Read() {
    PreferenceMap entries;
    if (!std::filesystem::exists(stem + kExtension)) return entries;
    try {
        Open();
        // A first launch may have ended before its first commit.
        if (!Statement(database.get(), "SELECT 1 FROM sqlite_schema").Step()) return entries;
        {
            // Damage that still lets the rows be read would make every later commit fail.
            Statement check(database.get(), "PRAGMA integrity_check(1)");
            if (!check.Step() || check.Text(0) != "ok") return std::nullopt;
        }
        Statement rows(database.get(), "SELECT key, value FROM preferences");
        while (rows.Step()) entries.emplace(rows.Text(0), rows.Value(1));
        return entries;
    } catch (const SqliteError& error) {
        if (error.IsDamage()) return std::nullopt;
        throw std::runtime_error(fmt::format("Cannot read {}{}: {}", stem, kExtension, error.what()));
    }
}

std::string SaveFile::SetAside() {
    // Closing would otherwise write to the damaged file and delete its log.
    if (database) sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.reset();

    std::string kept;
    for (int number = 1; kept.empty() || std::filesystem::exists(kept); ++number) {
        kept = fmt::format("{}-unreadable-{}{}", stem, number, kExtension);
    }
    for (const char* suffix : kFileSuffixes) {
        const std::string file = stem + kExtension + suffix;
        if (std::filesystem::exists(file)) std::filesystem::rename(file, kept + suffix);
    }
    return kept;
}

void SaveFile::Write(const PreferenceMap& entries, std::span<const std::string> keys) {
    if (!database) Open();
    if (!isReadyToWrite) {
        // The value column has no type, so that SQLite converts nothing.
        Execute(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        isReadyToWrite = true;
    }
    try {
        Execute("BEGIN");
        Statement store(database.get(), "INSERT OR REPLACE INTO preferences VALUES(?, ?)");
        Statement erase(database.get(), "DELETE FROM preferences WHERE key = ?");
        for (const std::string& key : keys) {
            if (const auto entry = entries.find(key); entry != entries.end()) {
                store.Bind(1, key);
                std::visit([&](const auto& value) { store.Bind(2, value); }, entry->second);
                store.Step();
            } else {
                erase.Bind(1, key);
                erase.Step();
            }
        }
        Execute("COMMIT");
    } catch (const SqliteError&) {
        // Some errors end the transaction themselves, and then this fails harmlessly.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace Engine
