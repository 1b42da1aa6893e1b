#pragma once

#include "data/locale/lang_manager.h"

namespace tarvik {

class DropDown;

/// Makes the drop-down on its object choose the language. Its options must be in the order of the
/// offered languages.
class LanguageDropDown : public Component {
 public:
  Ref<Drumo::Locale::LangManager> langManager;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnChosen(int index);

  Ref<DropDown> dropDown;
};

}  // namespace tarvik
