#pragma once

namespace tarvik {

/// Adds each car and trailer of the catalog as it drives in a level, alone or in a room: "Cars/" or
/// "Trailers/" and its id.
void RegisterVehicleTemplates();

}  // namespace tarvik
