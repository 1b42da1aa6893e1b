#pragma once

namespace tarvik {

/// The scene that is shown while another one loads: dusk over wooded ridges that drift past.
void BuildPreloader();

}  // namespace tarvik
