#include "platform/storage/detail/database.h"

#include <sqlite3.h>

#include <filesystem>

#include "platform/core/log.h"

namespace tarvik {
namespace {

namespace fs = std::filesystem;

/// Long enough for a copy of the game that is closing to let go of the file.
constexpr int kLockWaitMilliseconds = 300;

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

int Bind(sqlite3_stmt* statement, int place, const Database::Cell& cell) {
  if (auto* whole = std::get_if<int64_t>(&cell))
    return sqlite3_bind_int64(statement, place, *whole);
  if (auto* real = std::get_if<double>(&cell)) return sqlite3_bind_double(statement, place, *real);
  if (auto* text = std::get_if<std::string>(&cell)) {
    return sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_STATIC,
                               SQLITE_UTF8);
  }
  return sqlite3_bind_null(statement, place);
}

Database::Cell CellAt(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
      return int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: {
      const unsigned char* text = sqlite3_column_text(statement, column);
      return std::string(text, text + sqlite3_column_bytes(statement, column));
    }
    default:
      return nullptr;
  }
}

/// Renames the file and its journal, sparing what was set aside before, and gives the new name.
std::string SetAside(const std::string& path) {
  std::string aside = path + ".damaged";
  for (int count = 2; fs::exists(aside); ++count) aside = Format("{0}.damaged-{1}", path, count);
  for (const char* part : {"-wal", ""}) {
    std::error_code failure;
    if (fs::exists(path + part)) fs::rename(path + part, aside + part, failure);
    if (failure) {
      throw FatalError(
          Format("{0} is damaged and cannot be set aside: {1}", path, failure.message()));
    }
  }
  return aside;
}

}  // namespace

Database Database::OpenOrReplace(const std::string& path,
                                 const std::function<void(Database&)>& load) {
  const auto open = [&] {
    Database database(path);
    database.Transaction([&] { load(database); });
    return database;
  };
  try {
    return open();
  } catch (const DamagedDatabase& damage) {
    Log::Warning("{0}. It is kept as {1}; starting afresh.", damage.what(), SetAside(path));
    return open();
  }
}

Database::Database(std::string file) : path(std::move(file)), connection(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(path.c_str(), &opened);
  connection.reset(opened);
  Check(result);
  if (sqlite3_db_readonly(opened, "main")) Check(SQLITE_READONLY);
  sqlite3_busy_timeout(opened, kLockWaitMilliseconds);
  // Readers keep a copy in memory, so a second writer would have its progress overwritten.
  Run("PRAGMA locking_mode = EXCLUSIVE");
  // A commit then survives a kill without waiting for the disk, which would cost a frame.
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA synchronous = NORMAL");
  if (Run("PRAGMA integrity_check") != std::vector<Row>{{"ok"}}) Check(SQLITE_CORRUPT);
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Cell> parameters) {
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr));
  const Statement statement(prepared, sqlite3_finalize);
  int place = 0;
  for (const Cell& parameter : parameters) Check(Bind(prepared, ++place, parameter));

  std::vector<Row> rows;
  int result;
  while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
      row.push_back(CellAt(prepared, column));
    }
  }
  Check(result);
  return rows;
}

void Database::Transaction(const std::function<void()>& write) {
  Run("BEGIN IMMEDIATE");
  try {
    write();
    Run("COMMIT");
  } catch (...) {
    // Unchecked: some failures have rolled back already, and the first error is the one to tell.
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::Check(int result) const {
  switch (result) {
    case SQLITE_OK:
    case SQLITE_DONE:
      return;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      throw FatalError(Format("{0} is locked. Is the game running already?", path));
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      throw DamagedDatabase(Format("{0} is damaged: {1}", path, sqlite3_errstr(result)));
    case SQLITE_ERROR:  // Our statements are sound, so its tables are not the ones we made.
      throw DamagedDatabase(Format("{0} is damaged: {1}", path, sqlite3_errmsg(connection.get())));
    default:
      throw FatalError(
          Format("Progress cannot be saved to {0}: {1}", path, sqlite3_errstr(result)));
  }
}

}  // namespace tarvik
