#pragma once

#include <memory>

namespace tarvik {

struct AnimatorGraph;

/// The motions of every character, in three layers: the legs, the arms with the chest and head,
/// and what takes the whole body (sitting and dying).
std::shared_ptr<AnimatorGraph> CharacterGraph();

}  // namespace tarvik
