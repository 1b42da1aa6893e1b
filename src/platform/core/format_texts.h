#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvik {

/// `Format`, for texts whose number is known only at run time.
std::string FormatTexts(std::string_view format, const std::vector<std::string>& texts);

}  // namespace tarvik
