#pragma once

#include "platform/scene/component.h"

namespace tarvik {

class GarageController;
class MouseOrbitImproved;

/// On the orbit camera's target: moves it to whatever the open page is about.
class GarageView : public Component {
 public:
  enum class Subject {
    Garage,
    Vehicle,  ///< to the left of a side panel, like the hunter
    Hunter,
  };

  GarageView(GarageController& garage, MouseOrbitImproved& orbit);

  void Look(Subject newSubject);

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnInterfacePass() override;
  void Approach(float share);

  Ref<GarageController> garage;
  Ref<MouseOrbitImproved> orbit;
  float carDistance, trailerDistance;  ///< the controller's own
  Subject subject = Subject::Garage;
  float aside = 0;  ///< degrees that the camera looks to the right of its target
};

}  // namespace tarvik
