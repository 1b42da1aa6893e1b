#pragma once

#include <map>

#include "hunt/wildlife/animal_type.h"
#include "platform/scene/component.h"

namespace tarvik {

class Animal;
class Image;
class Text;

/// One kind's row in the tally.
class SessionStatsItem : public Component {
 public:
  AnimalType animal = AnimalType::Hare;
  Ref<Image> icon;
  Ref<Text> count;
  Ref<Text> total;
};

/// The tally of this hunt, for the kinds that have a row below it.
class SessionStats : public Component {
 public:
  using StringEvent = Event<const std::string&>;

  struct AnimalStat {
    int count = 0;
    int totalReward = 0;
  };

  Ref<Text> totalText;
  StringEvent onTotalUpdate;

  int Total = 0;

  void UpdateStatsGUI();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnAnimalPickedUp(Animal& animal);

  std::map<AnimalType, AnimalStat> animals;
  std::vector<Ref<SessionStatsItem>> items;
};

}  // namespace tarvik
