#pragma once

#include <string>
#include <vector>

#include "platform/services/language.h"
#include "platform/ui/text.h"

namespace tarvik {
namespace Drumo::Locale {

/// A text widget that shows an entry of the language document, and follows a change of language.
/// An id that the document lacks leaves the text as it is.
class LocalizedText : public Text {
 public:
  explicit LocalizedText(std::string id = {}) : id(std::move(id)) {}

  const std::string& TextID() const { return id; }
  /// Shows it at once.
  void SetTextID(std::string newId);
  void ApplyLocalizedText();
  void ApplyLocalizedText(Language language);

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  std::string id;
  bool waitForStart = false;  ///< it was enabled before the scene's language manager
};

}  // namespace Drumo::Locale

/// Fills the text widget on its object from a localised format, once, when it starts.
class LocalizedTextFormat : public Component {
 public:
  std::string formatId;
  std::vector<std::string> args;

 private:
  void OnStart() override;
};

}  // namespace tarvik
