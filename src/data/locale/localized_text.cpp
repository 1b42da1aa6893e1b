/*
 * Keeps a text control showing the translation of its id. It applies the text when enabled, or at
 * the start if no manager was there yet, and again whenever the language event is raised.
 * `LocalizedTextFormat` fills in its arguments just once, at the start.
 */
#include "data/locale/localized_text.h"

#include <utility>

#include "data/locale/lang_manager.h"
#include "platform/core/format_texts.h"

namespace tarvik {
namespace Drumo::Locale {
namespace {

/// A size this small cannot be meant for reading: it asks for the text to fill its rectangle.
constexpr float kLargestUnsetFontSize = 8;
constexpr float kFillingFontSize = 2;

}  // namespace

void LocalizedText::SetTextID(std::string newId) {
  id = std::move(newId);
  ApplyLocalizedText();
}

void LocalizedText::ApplyLocalizedText() { ApplyLocalizedText(LangManager::CurrentLanguage()); }

void LocalizedText::ApplyLocalizedText(Language language) {
  const Ref<LangManager> manager = LangManager::Instance();
  if (id.empty() || !manager) return;
  // With no translation at all, the control keeps the text it has.
  if (const std::optional<std::string> text = manager->Get(id, language)) SetText(*text);
}

void LocalizedText::OnEnable() {
  Text::OnEnable();
  LangManager::onLanguageChanged().Add(
      this, [](LocalizedText& text, Language language) { text.ApplyLocalizedText(language); });
  waitForStart = !LangManager::Instance();
  if (!waitForStart) ApplyLocalizedText();
}

void LocalizedText::OnStart() {
  Text::OnStart();
  if (std::exchange(waitForStart, false)) ApplyLocalizedText();
  // A size of 8 becomes 2 with best fit switched on, while 9 stays as it is.
  if (!bestFit && fontSize <= kLargestUnsetFontSize) {
    fontSize = kFillingFontSize;
    bestFit = true;
  }
}

void LocalizedText::OnDisable() {
  LangManager::onLanguageChanged().RemoveAll(this);
  Text::OnDisable();
}

}  // namespace Drumo::Locale

void LocalizedTextFormat::OnStart() {
  Object().Get<Text>()->SetText(FormatTexts(Localized(formatId), args));
}

}  // namespace tarvik
