/*
 * Renders each sound and measures its samples, then checks that the list of sounds and the
 * resource loader agree. IsLoop decides from the path which rule applies to a clip's ends, and
 * Steepest supplies the measure for loops.
 */
#include "content/sound/sounds.h"

#include <cmath>
#include <numeric>
#include <set>

#include "platform/scene/resources.h"
#include "support/engine_test.h"

namespace tarvik {
namespace {

using SoundsTest = EngineTest;

bool IsLoop(std::string_view path) {
  return path.ends_with("Loop") || path.starts_with("Sounds/Ambience") ||
         path.starts_with("Sounds/Music");
}

/// The largest step between two neighbouring samples in a stretch.
float Steepest(const AudioClip::Samples& samples, size_t from, size_t count) {
  // The stretch needs at least one sample; 200 samples give 199 steps, none of which reaches
  // outside it.
  float steepest = 0;
  for (size_t i = from + 1; i < from + count; ++i)
    steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
  return steepest;
}

TEST_F(SoundsTest, EverySoundIsAudibleUnclippedAndHasNoClickAtItsEnds) {
  for (const Sounds::Path path : Sounds::All()) {
    SCOPED_TRACE(path);
    const AudioClip::Samples samples = Sounds::Load(path)->Render();
    const double count = samples.size();
    const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / count;
    // The samples multiplied by themselves and averaged give the mean square; its root is the
    // loudness, held between 0.01 and 0.25.
    const double power =
        std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / count;
    EXPECT_LT(std::abs(mean), 0.005);
    EXPECT_GT(std::sqrt(power), 0.01);
    EXPECT_LT(std::sqrt(power), 0.25);
    EXPECT_LT(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 1);

    // Takes the first and last 200 samples, so a clip must be at least that long.
    const float around =
        std::max(Steepest(samples, 0, 200), Steepest(samples, samples.size() - 200, 200));
    if (IsLoop(path)) {
      // A loop jumps from its last sample to its first. That jump may be no steeper than the steps
      // around it, or it would be heard as a click.
      EXPECT_LE(std::abs(samples.front() - samples.back()), around);
    } else {
      EXPECT_NEAR(samples.front(), 0, 1e-3);
      EXPECT_NEAR(samples.back(), 0, 1e-3);
    }
  }
}

TEST_F(SoundsTest, EachIsOneResourceAndAnUnknownPathIsRefused) {
  Sounds::Register();
  const std::vector<Sounds::Path> paths = Sounds::All();
  EXPECT_EQ(std::set(paths.begin(), paths.end()).size(), paths.size());
  const auto coins = Resources::Load<AudioClip>("Sounds/Coins");
  // Both ways of loading must give the same clip, not two equal ones.
  EXPECT_EQ(coins, Sounds::Load(Sounds::kCoins));
  EXPECT_THROW(Sounds::Load("Sounds/Kazoo"), std::invalid_argument);
}

}  // namespace
}  // namespace tarvik
