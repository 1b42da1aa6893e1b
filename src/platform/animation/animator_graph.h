#pragma once

#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"

namespace tarvik {

/// A test of one of an animator's parameters.
struct Condition {
  enum class Test { Equal, NotEqual, Greater, Less, Triggered };

  std::string parameter;
  Test test;
  float value = 0;

  static Condition Is(std::string name, int value) {
    return {std::move(name), Test::Equal, static_cast<float>(value)};
  }
  static Condition IsNot(std::string name, int value) {
    return {std::move(name), Test::NotEqual, static_cast<float>(value)};
  }
  static Condition Above(std::string name, float value) {
    return {std::move(name), Test::Greater, value};
  }
  static Condition Below(std::string name, float value) {
    return {std::move(name), Test::Less, value};
  }
  /// The transition that it lets through resets the trigger.
  static Condition Triggered(std::string name) { return {std::move(name), Test::Triggered}; }
};

/// What an `Animator` plays and when: layers of states, and the transitions between them.
///
///     AnimatorGraph::Layer gun;
///     gun.states = {{"Idle", idle}, {"Fire", kick}};
///     gun.transitions = {{.to = "Fire", .when = {Condition::Triggered("fire")}, .fade = 0},
///                        {.from = "Fire", .to = "Idle", .after = 1}};
///     model.Add<Animator>().SetGraph(AnimatorGraph::Of({gun}));
struct AnimatorGraph {
  struct BlendPoint {
    float value;
    SharedClip clip;
  };

  /// One clip, or a blend of several kept in step, or neither: then the layers below show.
  struct State {
    std::string name;
    SharedClip clip = nullptr;
    std::string blendBy = {};            ///< the parameter that chooses among `blend`
    std::vector<BlendPoint> blend = {};  ///< by rising value
    std::string speedBy = {};            ///< a parameter that scales its speed
  };

  /// The first in the list that applies is taken.
  struct Transition {
    std::string from = {};  ///< empty for any state; only a trigger restarts the current one
    std::string to;
    std::vector<Condition> when = {};  ///< all must hold
    float after = 0;                   ///< least share of the state that must have played
    float fade = 0.15f;                ///< seconds
  };

  /// A layer starts in its first state, and overrides those before it on just the bones that its
  /// clips move: arms and chest can aim while the legs walk.
  struct Layer {
    std::vector<State> states;
    std::vector<Transition> transitions = {};
  };

  std::vector<Layer> layers;

  static std::shared_ptr<const AnimatorGraph> Of(std::vector<Layer> layers) {
    return std::make_shared<AnimatorGraph>(AnimatorGraph{std::move(layers)});
  }
};

}  // namespace tarvik
