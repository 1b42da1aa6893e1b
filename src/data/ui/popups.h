#pragma once

#include <string_view>

#include "data/ui/timed_popup.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tarvik {

/// The scene's message popup. The timed popup below it needs `autoShow`.
class UIPopup : public Component {
 public:
  Ref<SceneObject> popupTransform;
  Ref<Text> title;
  Ref<Text> message;

  /// The enabled one, or none.
  static Ref<UIPopup> Instance() { return instance; }
  /// `Show` on the scene's popup, if it has one.
  static void ShowPopup(std::string_view title, std::string_view message, bool localized,
                        float time, float fadeTime);
  /// With `localized` the texts are ids of the language document. Times are in seconds.
  void Show(std::string_view newTitle, std::string_view newMessage, bool localized, float time,
            float fadeTime);

 private:
  void OnEnable() override;
  void OnDisable() override;

  static inline Ref<UIPopup> instance;
  Ref<TimedPopup> popup;
};

/// Shows what a catch is worth.
class RewardPopup : public Component {
 public:
  Ref<TimedPopup> ui;
  Ref<Text> text;

  static Ref<RewardPopup> Instance() { return instance; }
  void Show(int money);

 private:
  void OnCreate() override;

  static inline Ref<RewardPopup> instance;
};

/// Lets others find the picture of a dialog.
class DialogHolder : public Component {
 public:
  Ref<Image> image;
};

}  // namespace tarvik
