#pragma once

#include "platform/scene/component.h"

/// The days of the daily bonus, one kind for each sort of gift. An id that no catalog has gives
/// nothing, and the day still counts.
namespace tarvik {

class Image;
class Text;

class TimedBonusStage : public Component {
 public:
  Event<> onEarned;
  // One of these shows at a time.
  Ref<SceneObject> earn;    ///< the claim button
  Ref<SceneObject> earned;  ///< the mark of a claimed day
  Ref<SceneObject> dayText;

  /// Hands the gift over, if it is on offer.
  void Earn();
  virtual void SetAvailable(bool available, bool claimed);

 private:
  virtual void OnEarn() = 0;
};

class MoneyTimedBonus : public TimedBonusStage {
 public:
  int money = 500;
  Ref<Text> moneyText;

 private:
  void OnEnable() override;
  void OnEarn() override;
};

class CarTimedBonusStage : public TimedBonusStage {
 public:
  std::string carId;

 private:
  void OnEarn() override;
};

class GunTimedBonusStage : public TimedBonusStage {
 public:
  Ref<Image> image;
  Ref<Text> nameText;
  std::string gunId;

 private:
  void OnEnable() override;
  void OnEarn() override;
};

class TrailerTimedBonusStage : public TimedBonusStage {
 public:
  Ref<Image> image;
  Ref<Text> nameText;
  std::string trailerId;

 private:
  void OnEnable() override;
  void OnEarn() override;
};

}  // namespace tarvik
