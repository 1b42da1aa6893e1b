#include "hunt/traps/animal_lure.h"

#include "hunt/traps/trap.h"
#include "online/remote_calls.h"
#include "platform/net/network_view.h"

namespace tarvik {

void AnimalLure::OnEnable() { trap = Object().Get<Trap>(); }

bool AnimalLure::IsActive() const { return trap && !trap->CanInteract(); }

void OnlineLure::OnCreate() {
  view = Object().Get<NetworkView>();
  view->OnFromOwner(Calls::TrapAcive, this, &OnlineLure::TrapAcive);
}

void OnlineLure::SendTrapActive(bool activated) {
  // Buffered, so that clients who join later get the state too.
  view->Call(Calls::TrapAcive, CallTarget::OthersBuffered, activated);
}

}  // namespace tarvik
