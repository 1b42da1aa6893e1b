#pragma once

namespace tarvik {

class GameController;
struct HuntScreen;
struct HuntSite;

/// The lesson of a level that has one. It sleeps unless the garage has asked for it.
void AddGuidedHunt(const HuntSite& site, GameController& game, const HuntScreen& screen);

}  // namespace tarvik
