#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "support/engine_test.h"

namespace tarvik {

/// One of the built programs, running beside the test and never outliving it. A wait that lasts
/// minutes throws rather than hanging the run.
class ChildProcess {
 public:
  /// `program` is a name in the build folder. `environment` holds NAME=VALUE to set, NAME to unset.
  ChildProcess(const std::string& program, std::vector<std::string> arguments,
               std::vector<std::string> environment = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;

  void WriteLine(const std::string& line);
  /// The next line of its standard output; none at the end of that.
  std::optional<std::string> ReadLine();
  /// Its standard error so far.
  std::string Errors() const;

  bool IsRunning() const;
  void Signal(int number);
  /// Closes its input and waits for its exit status, or 128 plus the signal that ended it. What it
  /// printed can still be read.
  int Wait();

 private:
  bool ReadMore();

  TempFolder folder;
  pid_t pid = 0;
  int channel = -1;  ///< both its input and its output
  std::string unread;
  std::optional<int> status;
};

/// The path of a file in the build folder.
std::string BuildPath(const std::string& name);

}  // namespace tarvik
