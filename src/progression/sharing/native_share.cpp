/*
 * Saves the finished frame as a picture and opens the share sheet with it, the text and the market
 * address. The overloads lead from the default text, through a routine that waits for the frame,
 * to the sheet itself.
 */
#include "progression/sharing/native_share.h"

#include "data/app/app_info.h"
#include "platform/core/log.h"
#include "platform/render/graphics.h"
#include "platform/services/sharing.h"
#include "progression/ads/ads_settings_v2.h"

namespace tarvik {

void NativeShare::Share() { Share(Format(messageFormat, kProductName)); }

void NativeShare::Share(std::string shareText) { StartRoutine(ShareScreen(std::move(shareText))); }

// Takes the text by value, since the routine goes on after its caller has returned.
Routine NativeShare::ShareScreen(std::string shareText) {
  co_await EndOfFrame();
  std::string path = Application::DataPath(SCREENSHOT_FILE_NAME);
  if (!Graphics::SaveScreenshot(path)) {
    // The text alone, rather than a picture from some time before.
    Log::Warning("Cannot write {0}", path);
    path.clear();
  }
  Share(shareText, path, Drumo::AdsSettingsV2::Instance().AppMarketURL(), kProductName,
        chooserTitle);
}

void NativeShare::Share(const std::string& shareText, const std::string& imagePath,
                        const std::string& url, const std::string& /*subject*/,
                        const std::string& title) {
  ShareSheet::Open({title, shareText + '\n' + url, imagePath});
}

}  // namespace tarvik
