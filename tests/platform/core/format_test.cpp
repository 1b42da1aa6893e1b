/*
 * Compares formatted text with the expected text, first for valid patterns, then for broken ones,
 * which come back unchanged instead of throwing.
 */
#include "platform/core/format.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

// Ties go away from zero, so 2.5 gives 3 and -2.5 gives -3. 2.675 gives 2.68 although its binary
// value lies slightly below the tie. A result of zero loses its minus sign, and braces inside an
// argument are not filled again.
TEST(Format, FillsAndRoundsHalfAwayFromZero) {
  const std::pair<std::string, std::string> cases[] = {
      {Format("{1} get {0}", 150, "Ann"), "Ann get 150"},
      {Format("{0:00}:{1:00}", 1, 5), "01:05"},
      {Format("{0:00}", -5), "-05"},
      {Format("{0:0} {1:0} {2:0}", 0.5f, 2.5f, -2.5f), "1 3 -3"},
      {Format("{0:0.0}km", 1.25f), "1.3km"},
      {Format("{0:0.00}", 2.675), "2.68"},
      {Format("{0:0.0}", 99.96f), "100.0"},
      {Format("{0:0.0}", -0.04f), "0.0"},
      {Format("{0:0.##} {1:0.##}", 1.5f, 2), "1.5 2"},
      {Format("{0:F2} {1:D3} {2:X2}", 3, 7, 11), "3.00 007 0B"},
      {Format("{0} {1} {2}", 45.5f, 45.f, 0.1f), "45.5 45 0.1"},
      {Format("{{{0}}}", true), "{True}"},
      {Format("{0}", "{1}"), "{1}"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, ABadFormatGivesItsOwnText) {
  for (const char* format : {"{1}", "{", "a } b", "{x}", "{0:?}", "{}", "{0} {0", "{-1}"}) {
    EXPECT_EQ(Format(format, 1), format);
  }
}

}  // namespace
}  // namespace tarvik
