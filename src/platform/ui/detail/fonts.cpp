/*
 * Measures and rasterizes glyphs through FreeType. Faces are opened at first use and kept until
 * the library is shut down. Measure and Kerning read unscaled font units and divide by the em, so
 * they do not depend on the pixel size that Rasterize sets on the same face.
 */
#include "platform/ui/detail/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

#include "platform/core/errors.h"

namespace tarvik {
namespace {

/// In the order of `Font`.
constexpr const char* kFiles[] = {
    "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf",
    "/usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf",
    "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf",
    "/usr/share/fonts/truetype/open-sans/OpenSans-ExtraBold.ttf",
    "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf",
};

// FreeType gives sizes and outline positions in 64ths.
constexpr float kSubpixels = 64;

}  // namespace

Fonts::Fonts() {
  if (FT_Init_FreeType(&library)) throw FatalError("The font library could not be started.");
}

// This also frees every face opened from the library.
Fonts::~Fonts() { FT_Done_FreeType(library); }

FT_Face Fonts::FaceOf(Font font) {
  const int index = static_cast<int>(font);
  if (!faces[index] && FT_New_Face(library, kFiles[index], 0, &faces[index])) {
    throw FatalError(std::string("The font ") + kFiles[index] + " cannot be read.");
  }
  return faces[index];
}

const Fonts::Metrics& Fonts::Measure(Font font, char32_t code) {
  const uint64_t key = static_cast<uint64_t>(font) << 32 | code;
  if (const auto known = metrics.find(key); known != metrics.end()) return known->second;
  const FT_Face face = FaceOf(font);
  // Entered before loading, so a glyph that fails to load is remembered with zero metrics. Later
  // insertions leave the returned reference valid.
  Metrics& measured = metrics[key];
  if (!FT_Load_Char(face, code, FT_LOAD_NO_SCALE)) {
    const FT_Glyph_Metrics& glyph = face->glyph->metrics;
    const float em = face->units_per_EM;
    // The bearing is the glyph's top, so its height is taken off for the bottom: a top of 1000 and
    // a height of 1200 give -200, below the baseline.
    measured = {glyph.horiAdvance / em,
                {glyph.horiBearingX / em, (glyph.horiBearingY - glyph.height) / em,
                 glyph.width / em, glyph.height / em}};
  }
  return measured;
}

float Fonts::Kerning(Font font, char32_t before, char32_t code) {
  const FT_Face face = FaceOf(font);
  // Starts at zero, so a failed lookup means no kerning.
  FT_Vector kerning{};
  FT_Get_Kerning(face, FT_Get_Char_Index(face, before), FT_Get_Char_Index(face, code),
                 FT_KERNING_UNSCALED, &kerning);
  return static_cast<float>(kerning.x) / face->units_per_EM;
}

Coverage Fonts::Rasterize(Font font, char32_t code, float size, float shift) {
  const FT_Face face = FaceOf(font);
  // Light hinting sharpens the horizontal strokes and leaves the widths as measured.
  const FT_Int32 hinting = font == Font::Icons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
  // At 72 dots per inch a point is a pixel, so 13.5 pixels are passed as 864.
  if (FT_Set_Char_Size(face, 0, std::lround(size * kSubpixels), 72, 72) ||
      FT_Load_Char(face, code, hinting | FT_LOAD_NO_BITMAP)) {
    return {};
  }
  const FT_GlyphSlot glyph = face->glyph;
  // Must come before rendering, while the glyph is still an outline; a shift of a third becomes 21
  // units.
  FT_Outline_Translate(&glyph->outline, std::lround(shift * kSubpixels), 0);
  if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) || !glyph->bitmap.buffer) return {};

  const int width = glyph->bitmap.width, height = glyph->bitmap.rows;
  Coverage coverage{width, height, Vec2(glyph->bitmap_left, glyph->bitmap_top - height)};
  // The bitmap is read from its last row up, since Coverage starts at the bottom; rows lie `pitch`
  // bytes apart, which need not equal the width.
  for (int row = height - 1; row >= 0; --row) {
    const uint8_t* pixels = glyph->bitmap.buffer + row * glyph->bitmap.pitch;
    coverage.alphas.insert(coverage.alphas.end(), pixels, pixels + width);
  }
  return coverage;
}

}  // namespace tarvik
