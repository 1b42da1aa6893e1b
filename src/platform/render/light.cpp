/*
 * Lists a light with the current stage when enabled and removes it when disabled.
 */
#include "platform/render/light.h"

#include "platform/render/detail/stage.h"

namespace tarvik {

void Light::OnEnable() { Stage::Current().lights.push_back(this); }

void Light::OnDisable() { std::erase(Stage::Current().lights, Ref<Light>(this)); }

}  // namespace tarvik
