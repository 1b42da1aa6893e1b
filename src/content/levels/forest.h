#pragma once

namespace tarvik {

/// Builds the first level: a square kilometre of wooded hills round a lake, in the morning sun.
void BuildForest();

}  // namespace tarvik
