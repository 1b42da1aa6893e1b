#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace tarvik {

/// Shares a picture of the screen with a word on where to get the game.
class NativeShare : public Component {
 public:
  static constexpr std::string_view SCREENSHOT_FILE_NAME = "screenshot.png";

  std::string messageFormat = "Download now! Mobile game {0}";
  std::string chooserTitle = "Share with...";

  void Share();
  /// Takes the picture at the end of this frame, and shares once it is written.
  void Share(std::string shareText);
  /// The sheet has no place for the subject.
  void Share(const std::string& shareText, const std::string& imagePath, const std::string& url,
             const std::string& subject, const std::string& title);

 private:
  Routine ShareScreen(std::string shareText);
};

}  // namespace tarvik
