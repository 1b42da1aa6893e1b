#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/errors.h"

struct sqlite3;

namespace tarvik {

/// A database file whose content makes no sense.
class DamagedDatabase : public FatalError {
 public:
  using FatalError::FatalError;
};

/// One SQLite file, held by this program alone for as long as it is open. Every failure is a
/// `FatalError` that names the file and says what is wrong with it.
class Database {
 public:
  using Cell = std::variant<std::nullptr_t, int64_t, double, std::string>;
  using Row = std::vector<Cell>;

  /// Opens or makes the file and runs `load`, which creates its tables and reads them. When the
  /// file is damaged, or `load` throws `DamagedDatabase`, it is set aside under another name and
  /// `load` runs again on a fresh one.
  static Database OpenOrReplace(const std::string& path,
                                const std::function<void(Database&)>& load);

  /// Runs one statement with its `?` places filled, and gives the rows it finds.
  std::vector<Row> Run(const char* sql, std::initializer_list<Cell> parameters = {});
  /// Everything that `write` runs is stored, or nothing of it.
  void Transaction(const std::function<void()>& write);

 private:
  explicit Database(std::string path);
  void Check(int result) const;

  std::string path;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace tarvik
