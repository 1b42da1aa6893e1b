#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/scene/scene_object.h"

/// Things known by a path, so that assets and peers can name them: templates, textures, clips.
/// Each is made when it is first asked for and then held for the run.
namespace tarvik::Resources {

void AddUntyped(std::type_index type, std::string path,
                std::function<std::shared_ptr<void>()> make);
std::shared_ptr<void> LoadUntyped(std::type_index type, std::string_view path);

template <class T>
void Add(std::string path, std::function<std::shared_ptr<T>()> make) {
  AddUntyped(typeid(T), std::move(path), std::move(make));
}

/// Null when no `T` has that path.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
  return std::static_pointer_cast<T>(LoadUntyped(typeid(T), path));
}

/// The template's objects are named after the last part of the path.
void AddTemplate(std::string path, std::function<void(SceneObject&)> build);
/// Empty when no template has that path.
Template LoadTemplate(std::string_view path);

}  // namespace tarvik::Resources
