#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/event.h"

namespace tarvik {

class Texture;

/// Web and mail addresses, which other programs open.
namespace Links {

/// Anything but a well-formed http, https or mailto address is logged and refused, and so is one
/// that the system's opener cannot open.
bool Open(std::string_view address);
/// How the system opens an address, and whether it could. The window sets it.
void SetOpener(std::function<bool(const std::string&)> opener);
/// The addresses that were accepted, before the opener has them. A program without an opener, such
/// as one without a window, starts nothing.
Event<const std::string&>& OnOpen();
/// Percent-encodes a text for use inside an address.
std::string Escape(std::string_view text);

}  // namespace Links

/// Offers the player a picture with a text, to pass on.
namespace ShareSheet {

struct Content {
  std::string title;
  std::string text;
  std::string imagePath;  ///< a PNG file

  /// Null when the file cannot be read.
  std::shared_ptr<Texture> LoadImage() const;
};

void Open(const Content& content);
/// For the screen that shows it.
Event<const Content&>& OnOpen();

}  // namespace ShareSheet
}  // namespace tarvik
