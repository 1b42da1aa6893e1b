/*
 * Picks random entries from the lists of each component and applies them to an image, a text or a
 * renderer, or to which of several objects is active.
 */
#include "data/presentation/random_looks.h"

#include "platform/math/random.h"
#include "platform/render/renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tarvik {
namespace {

// Relies on an upper bound that is excluded, since the size itself is no valid index.
int IndexInto(const auto& list) { return Random().Int(0, static_cast<int>(list.size())); }

}  // namespace

void RandomImage::RefreshImage() {
  if (images.empty()) return;
  const int previous = currentIndex;
  // Draws again until the index differs from the last one, which a list of one could never
  // achieve.
  do {
    currentIndex = IndexInto(images);
  } while (images.size() > 1 && currentIndex == previous);
  Object().Get<Image>()->sprite = images[currentIndex];
}

void RandomText::RefreshText() {
  Object().Get<Text>()->SetText(texts.empty() ? "" : texts[IndexInto(texts)]);
}

void RandomMaterial::OnEnable() {
  if (!materials.empty()) Object().Get<Renderer>()->SetMaterial(materials[IndexInto(materials)]);
}

void RandomSceneObject::OnEnable() {
  const int chosen = IndexInto(objects);
  for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == chosen);
}

}  // namespace tarvik
