#pragma once

#include "online/network/zq_photon_helper.h"

namespace tarvik {

class Button;
class GUIGroup;
class InputField;
class Text;
class Toggle;

/// A row or a preview of the chat.
class ChatMessageHolder : public Component {
 public:
  Ref<Text> nickname;
  Ref<Text> message;
};

/// The room's chat. Collapsed, it previews the newest messages; expanded, it lists them in the rows
/// below it; closed, it counts what has not been read.
class ChatUI : public Component {
 public:
  static constexpr int MaxVisibleMessages = 5;
  static constexpr int kLongestMessage = 120;  ///< characters

  struct ChatMessage {
    RoomPlayerPtr player;
    std::string message;
  };

  Ref<NetworkView> view;  ///< of the `zq_ChatRoom`
  Ref<GUIGroup> mainChatUI;
  Ref<GUIGroup> chatPreviewUI;
  Ref<GUIGroup> expandedChatUI;
  Ref<GUIGroup> emptyChatUI;
  Ref<GUIGroup> newMessagesUI;
  Ref<Text> newMessagesText;
  Ref<Toggle> chatToggle;
  Ref<Toggle> expandChatToggle;
  Ref<InputField> messageField;
  Ref<Button> sendButton;
  Ref<SceneObject> chatPreviewContainer;
  Template chatMessagePopupTemplate;

  bool IsChatVisible() const { return visible; }
  bool IsChatExpanded() const { return expanded; }
  void SetChatVisible(bool value);
  void SetChatExpanded(bool value);
  /// Sends what is in the field.
  void Send();
  /// A message of a player who has left is dropped.
  void Chat(const std::string& message, int playerId);

 private:
  void OnCreate() override;
  void OnStart() override { RefreshList(); }
  void OnEndEdit(const std::string& text);
  void RefreshList();
  void AddPreview(const ChatMessage& message);
  void ShowUnread();
  void ShowAreas();

  std::vector<Ref<ChatMessageHolder>> chatHolder;
  std::vector<ChatMessage> chatMessages;  ///< the oldest first; no more than the rows can show
  int newMessages = 0;
  bool visible = false;
  bool expanded = false;
};

/// Receives the chat's messages.
class zq_ChatRoom : public zq_PhotonHelper {
  void OnCreate() override;

  Ref<ChatUI> chatUI;
};

}  // namespace tarvik
