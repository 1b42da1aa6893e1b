#pragma once

namespace tarvik {

class Gpu;
class Material;
struct Lighting;

/// Draws the dome, stars, sun, moon and clouds in one call, behind all that is drawn already.
void DrawSky(Gpu& gpu, const Material& sky, const Lighting& lighting);

}  // namespace tarvik
