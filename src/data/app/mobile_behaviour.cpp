/*
 * Waits for the key's release, and skips it if typing was on at the press.
 */
#include "data/app/mobile_behaviour.h"

#include "platform/input/input.h"

namespace tarvik {

void MobileBehaviour::OnFrame() {
  if (Input::WasPressed(Key::Back)) endedTyping = Input::IsTyping();
  if (Input::WasReleased(Key::Back) && !endedTyping) OnBackPressed();
}

}  // namespace tarvik
