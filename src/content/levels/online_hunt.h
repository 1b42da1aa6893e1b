#pragma once

namespace tarvik {

class ChaseCamera;
class GameController;
struct HuntScreen;
struct HuntSite;

/// Adds what a level needs to be played in a room: the connection, the spawn points, the round, and
/// their parts of the screen.
void BuildOnlineHunt(const HuntSite& site, GameController& game, ChaseCamera& carCamera,
                     const HuntScreen& screen);

}  // namespace tarvik
