/*
 * Gives callers two popups through static references, one for messages and one for money. Each
 * fills in its texts before its panel is shown.
 */
#include "data/ui/popups.h"

#include "data/locale/lang_manager.h"
#include "platform/core/format.h"

namespace tarvik {

void UIPopup::ShowPopup(std::string_view title, std::string_view message, bool localized,
                        float time, float fadeTime) {
  if (instance) instance->Show(title, message, localized, time, fadeTime);
}

void UIPopup::Show(std::string_view newTitle, std::string_view newMessage, bool localized,
                   float time, float fadeTime) {
  title->SetText(localized ? Localized(newTitle) : std::string(newTitle));
  message->SetText(localized ? Localized(newMessage) : std::string(newMessage));
  popup->durationSeconds = time;
  popup->fadeDuration = fadeTime;
  // Comes last, since activation sets off the fade, which reads the durations set above.
  popupTransform->SetActive(true);
}

void UIPopup::OnEnable() {
  instance = this;
  popup = Object().GetInChildren<TimedPopup>(Inactive::Include);
  popupTransform->SetActive(false);
}

void UIPopup::OnDisable() {
  // Another popup may have registered since; its reference must stay.
  if (instance.Get() == this) instance = {};
}

void RewardPopup::Show(int money) {
  text->SetText(Format(money > 0 ? "+ {0}" : "- {0}", money));
  ui->Show();
}

void RewardPopup::OnCreate() {
  // Show on the panel does nothing while its object is active, so it has to begin inactive.
  ui->Object().SetActive(false);
  instance = this;
}

}  // namespace tarvik
