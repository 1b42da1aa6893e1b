/*
 * Holds a picture as four bytes a pixel, bottom row first, with memory taken at the first write.
 * Until then reads answer with the fill colour. Every write makes sure of the memory and then
 * notes its rows as changed, so that the span of rows to send stays known.
 */
#include "platform/render/texture.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace tarvik {
namespace {

void Pack(Color color, uint8_t* bytes) {
  // The test also turns a channel that is not a number into 0. Adding 0.5 rounds: 0.5 becomes 128.
  for (float channel : {color.r, color.g, color.b, color.a}) {
    *bytes++ = channel > 0 ? static_cast<uint8_t>(std::min(channel, 1.f) * 255 + 0.5f) : 0;
  }
}

int Inside(int position, int size, Texture::Wrap wrap) {
  // `%` keeps the sign, hence the second round: -1 in a size of 4 gives -1, then 3.
  return wrap == Texture::Wrap::Repeat ? (position % size + size) % size
                                       : std::clamp(position, 0, size - 1);
}

}  // namespace

// Sizes are at least 1, so wrapping never divides by zero and clamping has a valid range.
Texture::Texture(int width, int height, Color fill, std::string name)
    : name(std::move(name)), width(std::max(width, 1)), height(std::max(height, 1)), fill(fill) {}

Color Texture::Pixel(int x, int y) const {
  if (bytes.empty()) return fill;
  const uint8_t* pixel = &bytes[4 * (Inside(y, height, wrap) * width + Inside(x, width, wrap))];
  return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

Color Texture::Sample(Vec2 uv) const {
  // Converting such a value to a whole number further down would be undefined.
  if (!IsFinite({uv, 0})) return fill;
  uv = wrap == Wrap::Repeat ? glm::fract(uv) : glm::clamp(uv, 0.f, 1.f);
  // Pixel centres lie at halves: in a width of 4, u 0.5 gives 1.5, an even blend of pixels 1 and
  // 2. Near the edges x may be -1 or x + 1 the width, which `Pixel` wraps or clamps.
  const Vec2 point = uv * Vec2(width, height) - 0.5f;
  const Vec2 part = glm::fract(point);
  const int x = static_cast<int>(std::floor(point.x));
  const int y = static_cast<int>(std::floor(point.y));
  return Lerp(Lerp(Pixel(x, y), Pixel(x + 1, y), part.x),
              Lerp(Pixel(x, y + 1), Pixel(x + 1, y + 1), part.x), part.y);
}

void Texture::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  Allocate();
  Pack(color, &bytes[4 * (y * width + x)]);
  MarkRows(y, y + 1);
}

void Texture::Paint(const std::function<Color(Vec2)>& paint) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      SetPixel(x, y, paint((Vec2(x, y) + 0.5f) / Vec2(width, height)));
    }
  }
}

void Texture::SetBlock(int x, int y, int blockWidth, int blockHeight,
                       std::span<const uint8_t> rgba) {
  if (blockWidth <= 0 || blockHeight <= 0) return;
  const size_t rowSize = 4 * static_cast<size_t>(blockWidth);
  // Checked before anything is written, so a refused block leaves the texture as it was.
  if (x < 0 || y < 0 || x + blockWidth > width || y + blockHeight > height ||
      rgba.size() < rowSize * blockHeight) {
    throw std::out_of_range("The block does not fit the texture " + name);
  }
  Allocate();
  for (int row = 0; row < blockHeight; ++row) {
    std::copy_n(&rgba[row * rowSize], rowSize, &bytes[4 * ((y + row) * width + x)]);
  }
  MarkRows(y, y + blockHeight);
}

bool Texture::SavePng(const std::string& path) const {
  std::ofstream file(path, std::ios::binary);
  if (!file) return false;
  std::vector<uint8_t> topDown(4 * width * height);
  for (int y = 0; y < height; ++y) {
    // PNG starts with the top row, so the rows are turned over.
    for (int x = 0; x < width; ++x) Pack(Pixel(x, height - 1 - y), &topDown[4 * (y * width + x)]);
  }
  const auto write = [](void* stream, void* data, int size) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), size);
  };
  // Flushing brings out a write error that buffering would hide.
  return stbi_write_png_to_func(write, &file, width, height, 4, topDown.data(), 4 * width) &&
         file.flush();
}

void Texture::Allocate() {
  if (!bytes.empty()) return;
  bytes.resize(4 * width * height);
  // New bytes are zero, which already serves as `kClear`.
  if (fill == kClear) return;
  for (size_t at = 0; at < bytes.size(); at += 4) Pack(fill, &bytes[at]);
}

void Texture::MarkRows(int from, int to) {
  // An empty span is replaced, not widened; otherwise the first change, at row 5, would count from
  // row 0. Rows 5 and then 2 give the span 2 to 6, with the untouched rows between.
  changedFrom = changedTo > changedFrom ? std::min(changedFrom, from) : from;
  changedTo = std::max(changedTo, to);
}

}  // namespace tarvik
