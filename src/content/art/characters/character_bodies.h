#pragma once

#include <optional>

#include "content/art/characters/character_models.h"
#include "content/art/characters/wardrobe.h"

namespace tarvik {

/// What tells one character from another, whatever they wear.
struct CharacterLooks {
  const char* id;
  const char* name;
  Wardrobe::Physique physique;
  Color skin;
  Color hair;
  float jaw;  ///< 1 for an average width
  /// Hair, beard and gear.
  void (*features)(MeshBuilder&, const CharacterLooks&);
};

const CharacterLooks& LooksOf(CharacterKind kind);

/// The colours that the jacket and the trousers are dyed.
struct Dyes {
  Color jacket, trousers;
};

/// In three parts: what keeps its colours, the jacket and the trousers. With `dyes` it is all one
/// part, with those painted on.
void DrawCharacter(MeshBuilder& mesh, const CharacterLooks& looks,
                   const std::optional<Dyes>& dyes = {});
/// The neck and head alone, with short hair.
void DrawHead(MeshBuilder& mesh, const CharacterLooks& looks);

}  // namespace tarvik
