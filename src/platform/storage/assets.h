#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The files of the assets folder, by their names below it. What cannot be read raises a
/// `FatalError` that names it.
namespace tarvik::Assets {

/// A file or a folder.
bool Exists(std::string_view name);
std::string ReadText(std::string_view name);
/// The files directly in `folder` that end in `extension` (".xml"), in order of their names.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace tarvik::Assets
