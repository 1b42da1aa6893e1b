/*
 * Runs a program of the build next to the test and talks to it over one socket pair, which is both
 * its standard input and output; its standard error goes to a file. ReadLine and Wait both take
 * output through ReadMore into unread, so lines that arrive during Wait are kept. Once Wait has
 * set status the process is reaped, and its pid is no longer used.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace tarvik {
namespace {

// Ten minutes for each wait on output, not for the whole run: whatever arrives starts it anew.
constexpr int kPatienceMilliseconds = 10 * 60 * 1000;

int Checked(int result, const char* call) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), call);
  return result;
}

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry; ++entry) entries.push_back(*entry);
  for (const std::string& change : changes) {
    // Without an equals sign, find gives npos, so name is the whole text and the variable is only
    // removed. NAME= sets it to empty.
    const std::string name = change.substr(0, change.find('='));
    std::erase_if(entries, [&](const std::string& entry) { return entry.starts_with(name + "="); });
    if (change != name) entries.push_back(change);
  }
  return entries;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

std::string BuildPath(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments,
                           std::vector<std::string> environment) {
  arguments.insert(arguments.begin(), BuildPath(program));
  environment = EnvironmentWith(environment);
  // The pointers lead into the two vectors, which must not change before execve.
  const std::vector<char*> argv = Pointers(arguments), envp = Pointers(environment);
  const int errors =
      Checked(open(folder.Write("errors", "").c_str(), O_WRONLY | O_CLOEXEC), "open");
  int ends[2];
  Checked(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), "socketpair");

  pid = Checked(fork(), "fork");
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A group of its own: when the shell that ran the tests goes, the system continues and hangs up
    // every stopped process in the group that it leaves without a parent, which would end a server
    // that a test holds stopped.
    setpgid(0, 0);
    dup2(ends[1], STDIN_FILENO);
    dup2(ends[1], STDOUT_FILENO);
    dup2(errors, STDERR_FILENO);
    execve(argv[0], argv.data(), envp.data());
    // Reached only when execve fails. _exit leaves without flushing the buffers copied from the
    // test.
    _exit(127);
  }
  // If the test kept this end open too, it would never see the end of the program's output.
  close(ends[1]);
  close(errors);
  channel = ends[0];
}

ChildProcess::~ChildProcess() {
  if (!status) {
    Signal(SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  close(channel);
}

void ChildProcess::WriteLine(const std::string& line) {
  // A program that has gone shows itself by the end of its output, not here.
  const std::string whole = line + '\n';
  send(channel, whole.data(), whole.size(), MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::ReadLine() {
  size_t end;
  while ((end = unread.find('\n')) == std::string::npos) {
    if (!ReadMore()) return std::nullopt;
  }
  std::string line = unread.substr(0, end);
  unread.erase(0, end + 1);
  return line;
}

bool ChildProcess::ReadMore() {
  pollfd readable{channel, POLLIN, 0};
  if (Checked(poll(&readable, 1, kPatienceMilliseconds), "poll") == 0) {
    throw std::runtime_error("The program does not answer. " + Errors());
  }
  char buffer[16384];
  const ssize_t count = read(channel, buffer, sizeof buffer);
  if (count > 0) unread.append(buffer, count);
  return count > 0;
}

std::string ChildProcess::Errors() const {
  std::ifstream file(folder.Path() + "/errors");
  return {std::istreambuf_iterator<char>(file), {}};
}

bool ChildProcess::IsRunning() const {
  siginfo_t ended{};
  // WNOWAIT leaves an ended program for Wait to reap; si_pid stays 0 while it runs.
  return !status && waitid(P_PID, pid, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && !ended.si_pid;
}

void ChildProcess::Signal(int number) {
  // A reaped pid may already belong to another process.
  if (!status) kill(pid, number);
}

int ChildProcess::Wait() {
  if (status) return *status;
  // Output is drained before waitpid, since a program blocked on a full socket would never exit.
  shutdown(channel, SHUT_WR);
  while (ReadMore()) continue;
  int outcome = 0;
  Checked(waitpid(pid, &outcome, 0), "waitpid");
  // An end by SIGKILL, number 9, gives 137.
  status = WIFEXITED(outcome) ? WEXITSTATUS(outcome) : 128 + WTERMSIG(outcome);
  return *status;
}

}  // namespace tarvik
