/*
 * Passes addresses and share content on to whoever has registered for them. `Links::Open` checks
 * an address, raises the event and then calls the opener, while `ShareSheet::Open` only raises its
 * event. Both keep their listeners in one shared `Listeners` service.
 */
#include "platform/services/sharing.h"

#include <stb_image.h>

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/render/texture.h"

namespace tarvik {
namespace {

struct Listeners {
  Event<const std::string&> link;
  Event<const ShareSheet::Content&> sheet;
  // Empty until `SetOpener` is called.
  std::function<bool(const std::string&)> opener;
};

// Spelled-out ranges do not depend on the C locale, and bytes of non-ASCII characters match none
// of them.
bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-._~").find(c) != std::string_view::npos;
}

// The percent sign is included so that text from `Links::Escape` passes. Spaces, double quotes and
// non-ASCII bytes do not.
bool MayStandInAddress(char c) {
  return IsUnreserved(c) ||
         std::string_view(":/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}

bool IsAllowed(std::string_view address) {
  const auto hasScheme = [&](std::string_view scheme) {
    return address.starts_with(scheme) && address != scheme;
  };
  return (hasScheme("http://") || hasScheme("https://") || hasScheme("mailto:")) &&
         std::ranges::all_of(address, MayStandInAddress);
}

}  // namespace

bool Links::Open(std::string_view address) {
  if (!IsAllowed(address)) {
    Log::Warning("Not a web or mail address: \"{0}\"", address);
    return false;
  }
  Log::Info("Opening {0}", address);
  const std::string accepted(address);
  OnOpen().Raise(accepted);
  const auto& opener = Service<Listeners>().opener;
  // Without an opener, an accepted address counts as opened.
  return !opener || opener(accepted);
}

void Links::SetOpener(std::function<bool(const std::string&)> opener) {
  Service<Listeners>().opener = std::move(opener);
}

Event<const std::string&>& Links::OnOpen() { return Service<Listeners>().link; }

std::string Links::Escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // The cast keeps bytes above 127 from turning negative where `char` is signed: "é" in UTF-8
    // becomes "%C3%A9".
    escaped += IsUnreserved(c) ? std::string(1, c) : Format("%{0:X2}", static_cast<uint8_t>(c));
  }
  return escaped;
}

std::shared_ptr<Texture> ShareSheet::Content::LoadImage() const {
  // stb_image converts each picture to this many channels, whatever the file holds, so the stride
  // below is right for files without alpha too.
  constexpr int kChannels = 4;
  int width = 0, height = 0;
  const std::unique_ptr<uint8_t, void (*)(void*)> pixels(
      stbi_load(imagePath.c_str(), &width, &height, nullptr, kChannels), stbi_image_free);
  if (!pixels) return nullptr;
  auto texture = std::make_shared<Texture>(width, height);
  texture->filter = Texture::Filter::Mipmapped;
  const size_t stride = static_cast<size_t>(width) * kChannels;
  for (int row = 0; row < height; ++row) {
    // Rows are stored in reverse order: in a picture 4 high, the file's top row goes to row 3 and
    // its last to row 0.
    texture->SetBlock(0, height - 1 - row, width, 1, {pixels.get() + row * stride, stride});
  }
  return texture;
}

void ShareSheet::Open(const Content& content) { OnOpen().Raise(content); }

Event<const ShareSheet::Content&>& ShareSheet::OnOpen() { return Service<Listeners>().sheet; }

}  // namespace tarvik
