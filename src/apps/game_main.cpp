/*
 * Readies the game's own data folder, engine, opening scene, window and sound in that order, then
 * gives the thread to the window's frame loop, which drives the engine from there on.
 */
#include "apps/launch.h"
#include "data/app/app_info.h"
#include "platform/audio/audio.h"
#include "platform/net/network.h"
#include "platform/scene/engine.h"
#include "platform/window/folders.h"
#include "platform/window/window.h"

int main(int argc, char** argv) {
  using namespace tarvik;
  return RunProgram(Program::Game, argc, argv, [](Launch launch) {
    if (launch.options.dataFolder.empty()) launch.options.dataFolder = Folders::UserData();
    Engine engine(launch.options);
    Net().SetPace(Pace::RealTime);
    StartGame(launch);
    Window window(kProductName, launch.fullscreen);
    Audio::OpenDevice();
    window.Run(engine);
  });
}
