/*
 * Each frame `Advance` lets every layer take at most one transition, then moves its fades and
 * phases on. `PoseBones` mixes the playing states layer by layer, applies the result and only then
 * reaches for goals. `layers` runs parallel to the graph's layers, and the last entry of each
 * stack is the state that the layer is in. All layers share one map of parameters, which steers
 * conditions, blends and speeds.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace tarvik {
namespace {

int IndexOfState(const AnimatorGraph::Layer& layer, const std::string& name) {
  const auto found = std::ranges::find(layer.states, name, &AnimatorGraph::State::name);
  if (found == layer.states.end()) throw std::invalid_argument("No animator state named " + name);
  return static_cast<int>(found - layer.states.begin());
}

void Validate(const AnimatorGraph::Layer& layer) {
  if (layer.states.empty()) throw std::invalid_argument("An animator layer has no state");
  for (const AnimatorGraph::Transition& transition : layer.transitions) {
    if (!transition.from.empty()) IndexOfState(layer, transition.from);
    IndexOfState(layer, transition.to);
  }
}

bool IsTrigger(const Condition& condition) { return condition.test == Condition::Test::Triggered; }

}  // namespace

Animator& Animator::SetGraph(std::shared_ptr<const AnimatorGraph> newGraph) {
  // Checked before anything changes, so a graph that throws leaves the old one playing. It also
  // means that `TakeTransition` looks up only names that exist.
  std::ranges::for_each(newGraph->layers, Validate);
  graph = std::move(newGraph);
  layers.assign(graph->layers.size(), {});
  // Gives each layer its first state at once, because `TakeTransition` reads the last entry
  // without asking whether there is one.
  for (FadeStack& playing : layers) playing.Start(0, 0);
  isFresh = true;
  return *this;
}

std::string_view Animator::StateName(int layer) const {
  const int state = layers.at(layer).Current();
  return graph->layers[layer].states[state].name;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (const auto found = parameters.find(name); found != parameters.end()) {
    found->second = value;
  } else {
    parameters.emplace(name, value);
  }
}

void Animator::SetFloat(std::string_view name, float value, float dampSeconds) {
  // The exponent makes the pace independent of the frame rate: with 0.1 s of damping, one frame of
  // 0.02 s covers 0.18 of the way, and so do two of 0.01 s.
  const float share = dampSeconds > 0 ? 1 - std::exp(-Time::Delta() / dampSeconds) : 1;
  SetFloat(name, Lerp(GetFloat(name), value, share));
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = parameters.find(name);
  return found == parameters.end() ? 0 : found->second;
}

void Animator::Advance(float seconds) {
  for (size_t i = 0; i < layers.size(); ++i) {
    const AnimatorGraph::Layer& layer = graph->layers[i];
    // Taken before time moves on, so a new state already plays this frame's seconds.
    TakeTransition(layer, layers[i]);
    layers[i].AdvanceFade(seconds);
    for (FadeStack::Entry& entry : layers[i].entries) {
      const AnimatorGraph::State& state = layer.states[entry.motion];
      const float played = state.speedBy.empty() ? seconds : seconds * GetFloat(state.speedBy);
      const ClipPair clips = ClipsOf(state);
      // Both clips of a blend share one phase, which keeps them in step. Halfway between clips of
      // 1 s and 0.6 s, 0.03 s adds 0.04, between 0.03 and 0.05. A state without clips counts plain
      // seconds, so its transitions' `after` is in seconds too. The phase is not wrapped and can
      // count several loops.
      entry.phase += clips.first ? Lerp(clips.first->PhaseStep(played),
                                        clips.second->PhaseStep(played), clips.share)
                                 : played;
    }
  }
  // Cleared after the loop, so that every layer can leave its first state without a fade.
  isFresh = false;
}

void Animator::PoseBones() {
  for (size_t i = 0; i < layers.size(); ++i) {
    for (const FadeStack::Entry& entry : layers[i].entries) {
      const ClipPair clips = ClipsOf(graph->layers[i].states[entry.motion]);
      // A weight of 0.5 with a share of 0.25 splits into 0.375 and 0.125.
      skeleton.Mix(Object(), clips.first, entry.phase, entry.weight * (1 - clips.share));
      skeleton.Mix(Object(), clips.second, entry.phase, entry.weight * clips.share);
    }
    skeleton.EndLayer();
  }
  skeleton.Apply();
  ReachGoals();
}

// The pair refers to clips inside the graph, so it must not outlive it. With points at 0, 2 and 5,
// a value of 3 gives the clips at 2 and 5 and a share of a third. Beyond either end both are the
// end clip.
Animator::ClipPair Animator::ClipsOf(const AnimatorGraph::State& state) const {
  if (state.blend.empty()) return {state.clip, state.clip, 0};
  const float value = GetFloat(state.blendBy);
  const auto next =
      std::ranges::upper_bound(state.blend, value, {}, &AnimatorGraph::BlendPoint::value);
  const AnimatorGraph::BlendPoint& below = next == state.blend.begin() ? *next : next[-1];
  const AnimatorGraph::BlendPoint& above = next == state.blend.end() ? below : *next;
  return {below.clip, above.clip, InverseLerp(below.value, above.value, value)};
}

bool Animator::Holds(const Condition& condition) const {
  const float value = GetFloat(condition.parameter);
  switch (condition.test) {
    case Condition::Test::Equal:
      return value == condition.value;
    case Condition::Test::Greater:
      return value > condition.value;
    case Condition::Test::Less:
      return value < condition.value;
    case Condition::Test::NotEqual:
    // A trigger's `value` is 0, so the shared test below reads as "is set".
    case Condition::Test::Triggered:
      break;
  }
  return value != condition.value;
}

void Animator::TakeTransition(const AnimatorGraph::Layer& layer, FadeStack& playing) {
  const FadeStack::Entry now = playing.entries.back();
  const std::string& current = layer.states[now.motion].name;
  const auto applies = [&](const AnimatorGraph::Transition& transition) {
    const bool leadsFromHere =
        transition.from.empty()
            ? transition.to != current || std::ranges::any_of(transition.when, IsTrigger)
            : transition.from == current;
    // A negative speed parameter makes the phase fall below 0, and its size still counts as
    // played.
    return leadsFromHere && std::abs(now.phase) >= transition.after &&
           std::ranges::all_of(transition.when, [this](const Condition& c) { return Holds(c); });
  };
  const auto taken = std::ranges::find_if(layer.transitions, applies);
  if (taken == layer.transitions.end()) return;

  // Layers run in order on the same parameters, so a trigger taken here is gone for the layers
  // after this one.
  for (const Condition& condition : taken->when) {
    if (IsTrigger(condition)) ResetTrigger(condition.parameter);
  }
  // Nobody has seen the first state of a fresh graph, so there is nothing to fade from.
  playing.Start(IndexOfState(layer, taken->to), isFresh ? 0 : taken->fade);
}

void Animator::ReachGoals() {
  const Ref<SceneObject> reaching[] = {chest,        head,           leftArm.upper,  leftArm.lower,
                                       leftArm.hand, rightArm.upper, rightArm.lower, rightArm.hand};
  bool canReach = false;
  for (const Ref<SceneObject>& bone : reaching) {
    if (!bone) continue;
    skeleton.Include(*bone);
    canReach = true;
  }
  // Without any of these bones the components are not asked for goals at all.
  if (!canReach) return;

  Object().Notify([](Component& component) {
    if (component.IsActiveAndEnabled()) component.OnInverseKinematics();
  });
  // The exchange empties each goal as it is used, so one that is not set again lapses. Hands come
  // last, since turning the chest would carry along arms that hang below it.
  TurnToLook(Object(), chest, head, std::exchange(look, {}));
  PlaceHand(Object(), rightArm, std::exchange(rightHand, {}));
  PlaceHand(Object(), leftArm, std::exchange(leftHand, {}));
}

}  // namespace tarvik
