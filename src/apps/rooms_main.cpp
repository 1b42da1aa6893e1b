/*
 * Runs the room server as a process: it reads the options, starts listening, and serves in short
 * slices until a signal or a long idle spell ends the loop. The signal handler only sets a flag,
 * which the loop reads between slices.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "platform/core/errors.h"
#include "rooms/room_server.h"

namespace {

volatile std::sig_atomic_t isStopping = 0;

void StopOnSignals() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP})
    std::signal(signal, [](int) { isStopping = 1; });
  // The reader of the log may go away before the players do.
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tarvik;

  Rooms::ServerOptions options;
  // `std::endl` flushes each line, so a reader at the other end of a pipe gets it at once.
  options.log = [](const std::string& line) { std::cout << line << std::endl; };
  double idleLimit = 0;
  bool detach = false;

  CLI::App command("Tarvik's room server", "tarvik-rooms");
  command.add_option("--listen", options.address, "The address to listen on; 0.0.0.0 for all")
      ->type_name("ADDRESS")
      ->capture_default_str();
  command.add_option("--port", options.port, "The UDP port; 0 picks a free one")
      ->type_name("N")
      ->capture_default_str();
  command.add_option("--idle-exit", idleLimit, "End after this long without a client")
      ->type_name("SECONDS")
      ->check(CLI::PositiveNumber);
  command.add_flag("--detach", detach, "Go on in the background once listening");
  CLI11_PARSE(command, argc, argv);

  StopOnSignals();
  try {
    Rooms::RoomServer server(options);
    options.log("listening on " + server.Address());
    // `daemon` points the standard streams at /dev/null, so it comes after the address is printed
    // and after any failure to listen could be reported.
    if (detach && daemon(0, 0) != 0) throw FatalError("cannot go into the background");
    while (!isStopping && (idleLimit == 0 || server.IdleTime() < idleLimit)) server.Serve(50);
  } catch (const FatalError& error) {
    std::cerr << "tarvik-rooms: " << error.what() << '\n';
    return 1;
  }
}
