#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/math/color.h"

namespace tarvik {

/// A picture in ordinary memory, sent to the graphics card when first drawn; later only the rows
/// that changed are sent. Pixel (0, 0) and uv (0, 0) are at the bottom left. Alpha is straight.
class Texture {
 public:
  enum class Filter { Nearest, Smooth, Mipmapped };
  enum class Wrap { Clamp, Repeat };

  std::string name;
  // Read when it is first drawn.
  Filter filter = Filter::Smooth;
  Wrap wrap = Wrap::Clamp;

  /// Takes no memory for its pixels until they are written or drawn.
  Texture(int width, int height, Color fill = kClear, std::string name = {});
  Texture(Texture&&) = default;

  int Width() const { return width; }
  int Height() const { return height; }

  /// A point outside is wrapped or clamped.
  Color Pixel(int x, int y) const;
  /// Blends the four nearest pixels.
  Color Sample(Vec2 uv) const;
  /// A point outside is ignored.
  void SetPixel(int x, int y, Color color);
  /// Sets every pixel to what `paint` gives for the uv of its centre.
  void Paint(const std::function<Color(Vec2 uv)>& paint);
  /// Overwrites a block that lies inside with four bytes a pixel, bottom row first.
  void SetBlock(int x, int y, int blockWidth, int blockHeight, std::span<const uint8_t> rgba);
  /// Puts `work` off until the texture is first drawn, which in a run without a screen is never.
  void FillWhenDrawn(std::function<void(Texture&)> work) { pendingFill = std::move(work); }

  /// False when the file cannot be written.
  [[nodiscard]] bool SavePng(const std::string& path) const;

 private:
  friend class Gpu;

  void Allocate();
  void MarkRows(int from, int to);

  int width;
  int height;
  Color fill;
  std::vector<uint8_t> bytes;
  int changedFrom = 0;
  int changedTo = 0;
  std::function<void(Texture&)> pendingFill;
  std::shared_ptr<struct GpuTexture> uploaded;
};

}  // namespace tarvik
