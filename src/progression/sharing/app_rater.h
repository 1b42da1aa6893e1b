#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace tarvik {

class Button;
class GUIGroup;
class Toggle;

/// Asks how the player likes the game: a happy one is offered the store's page, an unhappy one a
/// letter to its makers.
class AppRater : public Component {
 public:
  Ref<GUIGroup> mainUI;
  int rateTreshold = 2;  ///< the most stars that count as unhappy
  Ref<Button> emailButton;
  Ref<Button> rateButton;
  std::string email;

  /// The enabled one, or none.
  static Ref<AppRater> Instance() { return instance; }

  void OnRatingChanged(int rating);
  void OpenMarketPage();
  void SendEmail();
  void Show();
  void Hide();

 private:
  void OnEnable() override { instance = this; }
  void OnDisable() override { instance = nullptr; }

  static inline Ref<AppRater> instance;
};

/// Makes a row of stars of the toggles below it: a tap lights all up to that one. It is dark again
/// each time it is enabled.
class RatingBar : public Component {
 public:
  using IntegerEvent = Event<int>;

  IntegerEvent onRatingChanged;  ///< the number of stars

  /// `index` is the last lit star's, from 0.
  void ChangeRating(int index);
  void CleanRating() { ChangeRating(-1); }

 private:
  void OnEnable() override;

  std::vector<Ref<Toggle>> toggles;
  bool changinRating = false;
};

}  // namespace tarvik
