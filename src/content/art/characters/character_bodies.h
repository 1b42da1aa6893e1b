#pragma once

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

/// In three parts: what keeps its colours, the jacket and the trousers.
void DrawCharacter(MeshBuilder& mesh, const CharacterLooks& looks);
/// The neck and head alone, with short hair.
void DrawHead(MeshBuilder& mesh, const CharacterLooks& looks);

}  // namespace tarvik
