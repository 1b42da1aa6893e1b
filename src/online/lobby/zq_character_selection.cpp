/*
 * Builds one row for each character of a team, and keeps a single row marked. Rows start unmarked,
 * and selecting one raises its event, which leads to Mark.
 */
#include "online/lobby/zq_character_selection.h"

#include "data/customization/zq_player_model.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tarvik {

void zq_CharacterRowUI::GetInfo(const zq_PlayerModel& model) {
  nameText->SetText(model.ModelName);
  preview->sprite = model.Sprite();
  SetMarked(false);
}

void zq_CharacterSelection::OnStart() {
  for (const zq_PlayerModel& model : models) {
    if (model.Team() == Team::Default) continue;
    // Default has been skipped above, so whatever isn't Police goes to the gang's panel.
    const Ref<SceneObject> panel = model.Team() == Team::Police ? policePanel : gangPanel;
    zq_CharacterRowUI& row = Instantiate(rowTemplate, panel).Get<zq_CharacterRowUI>();
    row.GetInfo(model);
    row.onSelected.Add(this, [this, &row] { Mark(row); });
    rows.push_back(row);
  }
}

void zq_CharacterSelection::Mark(const RowUI& selected) {
  // Compares addresses, so marking one row clears all the others in the same pass, across both
  // panels.
  for (RowUI& row : rows) row.SetMarked(&row == &selected);
}

}  // namespace tarvik
