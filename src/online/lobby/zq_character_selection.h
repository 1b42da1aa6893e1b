#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tarvik {

class Image;
class Text;
class zq_PlayerModel;

/// A line of a list, with a mark for being the selected one.
class RowUI : public Component {
 public:
  Ref<Text> nameText;
  Ref<SceneObject> mark;
  Event<> onSelected;

  void Select() { onSelected.Raise(); }
  void SetMarked(bool marked) { mark->SetActive(marked); }
};

/// A line that shows a character.
class zq_CharacterRowUI : public RowUI {
 public:
  Ref<Image> preview;

  void GetInfo(const zq_PlayerModel& model);
};

/// Lists the bodies of the two teams. Selecting one marks its row, and chooses nothing.
class zq_CharacterSelection : public Component {
 public:
  std::vector<Ref<zq_PlayerModel>> models;  ///< those of neither team are left out
  Template rowTemplate;                     ///< with a `zq_CharacterRowUI`
  Ref<SceneObject> policePanel;
  Ref<SceneObject> gangPanel;

 private:
  void OnStart() override;
  void Mark(const RowUI& selected);

  std::vector<Ref<RowUI>> rows;
};

}  // namespace tarvik
