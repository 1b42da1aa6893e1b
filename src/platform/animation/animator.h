#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animated.h"
#include "platform/animation/animator_graph.h"
#include "platform/animation/fade_stack.h"
#include "platform/animation/inverse_kinematics.h"

namespace tarvik {

/// Plays a graph of states on the objects below it, steered by named parameters. A parameter needs
/// no declaring, reads 0 until it is set, and keeps its value while the object is inactive.
class Animator : public Animated {
 public:
  // The bones that goals move; a model without them ignores its goals.
  Ref<SceneObject> chest;
  Ref<SceneObject> head;
  Arm leftArm;
  Arm rightArm;

  /// Throws when a layer is empty or a transition names a state that its layer does not have.
  Animator& SetGraph(std::shared_ptr<const AnimatorGraph> newGraph);
  /// The state that the layer is in or fading to.
  std::string_view StateName(int layer = 0) const;

  void SetFloat(std::string_view name, float value);
  /// Moves one frame's worth towards `value`, covering about two thirds in `dampSeconds`.
  void SetFloat(std::string_view name, float value, float dampSeconds);
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetBool(std::string_view name, bool value) { SetInt(name, value); }
  /// Stays set until a transition takes it or it is reset.
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  void ResetTrigger(std::string_view name) { SetBool(name, false); }

  float GetFloat(std::string_view name) const;
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  /// For a trigger too.
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

  // Goals hold for one frame. Set them in `OnInverseKinematics` of a component on this object.
  void SetLook(const LookGoal& goal) { look = goal; }
  void SetLeftHand(const HandGoal& goal) { leftHand = goal; }
  void SetRightHand(const HandGoal& goal) { rightHand = goal; }

 private:
  /// The two clips of a state that are in use, and the second one's weight.
  struct ClipPair {
    const SharedClip& first;
    const SharedClip& second;
    float share;
  };

  void Advance(float seconds) override;
  void PoseBones() override;
  ClipPair ClipsOf(const AnimatorGraph::State& state) const;
  bool Holds(const Condition& condition) const;
  void TakeTransition(const AnimatorGraph::Layer& layer, FadeStack& playing);
  void ReachGoals();

  std::shared_ptr<const AnimatorGraph> graph;
  std::vector<FadeStack> layers;
  std::map<std::string, float, std::less<>> parameters;
  bool isFresh = true;
  LookGoal look;
  HandGoal leftHand;
  HandGoal rightHand;
};

}  // namespace tarvik
