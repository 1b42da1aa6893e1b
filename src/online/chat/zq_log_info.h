#pragma once

#include <string>

#include "platform/math/color.h"

namespace tarvik {

/// One line of the online log.
struct zq_LogInfo {
  static constexpr Color kPlain{1, 1, 1, 0.9f};

  std::string m_Sender = "None";
  std::string m_Message;
  Color m_Color = kPlain;
  bool isLocalMessage = false;  ///< shown on this client only, rather than to the room

  zq_LogInfo(std::string sender, std::string message, Color color, bool isLocal)
      : m_Sender(std::move(sender)),
        m_Message(std::move(message)),
        m_Color(color),
        isLocalMessage(isLocal) {}
  zq_LogInfo(std::string sender, std::string message, bool isLocal)
      : zq_LogInfo(std::move(sender), std::move(message), kPlain, isLocal) {}
  zq_LogInfo(std::string message, Color color, bool isLocal)
      : zq_LogInfo("[Server]", std::move(message), color, isLocal) {}
  zq_LogInfo(std::string message, bool isLocal) : zq_LogInfo(std::move(message), kPlain, isLocal) {}
};

}  // namespace tarvik
