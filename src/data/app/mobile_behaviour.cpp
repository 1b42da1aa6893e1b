#include "data/app/mobile_behaviour.h"

#include "platform/input/input.h"

namespace tarvik {

void MobileBehaviour::OnFrame() {
  if (Input::WasReleased(Key::Back)) OnBackPressed();
}

}  // namespace tarvik
