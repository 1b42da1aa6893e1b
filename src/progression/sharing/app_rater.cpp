/*
 * Turns a tap on a row of stars into a rating, and a rating into the choice between writing an
 * email and opening the store page.
 */
#include "progression/sharing/app_rater.h"

#include "data/app/app_info.h"
#include "data/ui/gui_group.h"
#include "platform/core/format.h"
#include "platform/services/sharing.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/toggle.h"
#include "progression/ads/ads_settings_v2.h"

namespace tarvik {

void AppRater::OnRatingChanged(int rating) {
  // With a threshold of 2, one or two stars show the email button and three or more the other; 0
  // hides both.
  emailButton->Object().SetActive(rating > 0 && rating <= rateTreshold);
  rateButton->Object().SetActive(rating > 0 && rating > rateTreshold);
}

void AppRater::OpenMarketPage() { Links::Open(Drumo::AdsSettingsV2::Instance().AppMarketURL()); }

void AppRater::SendEmail() {
  const std::string subject = Format("{0} v{1}", kProductName, Application::Version());
  // The subject contains spaces, which a URL cannot hold unescaped.
  Links::Open(Format("mailto:{0}?subject={1}", email, Links::Escape(subject)));
}

void AppRater::Show() { mainUI->Show(); }
void AppRater::Hide() { mainUI->Hide(); }

void RatingBar::OnEnable() {
  toggles = Object().GetAllInChildren<Toggle>();
  for (int index = 0; index < std::ssize(toggles); ++index) {
    // Without this, a bar enabled a second time would handle each tap twice.
    toggles[index]->onValueChanged.Clear();
    toggles[index]->onValueChanged.Add(this, [index](RatingBar& self) {
      if (!self.changinRating) self.ChangeRating(index);
    });
  }
  CleanRating();
}

void RatingBar::ChangeRating(int index) {
  // Set here rather than by the tap, or putting a lit star out would count as a tap on it.
  changinRating = true;
  // Listeners hear the rating before the stars change. An index of 2 reports 3 and lights the
  // first three; -1 reports 0 and darkens them all.
  onRatingChanged.Raise(index + 1);
  for (int star = 0; star < std::ssize(toggles); ++star) toggles[star]->SetOn(star <= index);
  changinRating = false;
}

}  // namespace tarvik
