/*
 * Carries chat lines from the input field to the room and back onto the screen. Send passes the
 * text through the server to everyone, the sender included, so a player's own line appears only
 * when it comes back. zq_ChatRoom receives it and hands it to ChatUI::Chat, which stores it and
 * refreshes the rows, the previews and the unread count. Two flags, visible and expanded, decide
 * which areas show.
 */
#include "online/chat/chat_ui.h"

#include "data/ui/gui_group.h"
#include "online/network/zq_coop_utils.h"
#include "online/remote_calls.h"
#include "platform/core/log.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/text.h"

namespace tarvik {
namespace {

void Fill(ChatMessageHolder& holder, const ChatUI::ChatMessage& message) {
  holder.nickname->SetText(zq_CoopUtils::ShownName(message.player->nickname) + " : ");
  holder.message->SetText(message.message);
}

}  // namespace

void ChatUI::OnCreate() {
  // Inactive rows are included, since RefreshList switches off those without a message and they
  // must still be found.
  chatHolder = Object().GetAllInChildren<ChatMessageHolder>(Inactive::Include);
  chatToggle->SetOn(false);
  expandChatToggle->SetOn(false);
  for (GUIGroup& group : {newMessagesUI, chatPreviewUI, mainChatUI, expandedChatUI})
    group.Object().SetActive(false);
  messageField->onEndEdit.Add(this, &ChatUI::OnEndEdit);
}

void ChatUI::OnEndEdit(const std::string& text) {
  // Leaving the field by cancelling it sends nothing.
  if (!text.empty() && !messageField->WasCancelled()) Send();
}

void ChatUI::Send() {
  // Emptied first, so that the field, which ends its editing as the chat closes, has nothing more
  // to send.
  const std::string text = messageField->Value();
  messageField->SetText("");
  // A line of nothing but blanks is cleared from the field but not sent, and the chat stays open.
  if (text.find_first_not_of(" \t\r\n") != text.npos) {
    view->Call(Calls::Chat, CallTarget::AllViaServer, text, Net().LocalPlayer()->actor);
    // Said, it gives the hunt back its screen; the toggle's key opens it again.
    chatToggle->SetOn(false);
  }
  sendButton->interactable = false;
  // Drops the pending release of an earlier send, so the button rests a full second after the
  // latest one. With sends at 0 and 0.6 seconds it comes back at 1.6, not at 1.
  CancelAllCalls();
  CallAfter(1, [this] { sendButton->interactable = true; });
}

void ChatUI::Chat(const std::string& message, int playerId) {
  const RoomPlayerPtr player = Net().FindPlayer(playerId);
  if (!player) return;
  if (chatMessages.size() > chatHolder.size()) chatMessages.erase(chatMessages.begin());
  chatMessages.push_back({player, zq_CoopUtils::OneLine(message, kLongestMessage)});
  RefreshList();
  // The full list already shows the line when expanded. A closed chat still gets its preview,
  // ready for when it is opened.
  if (!expanded) AddPreview(chatMessages.back());
  // Only lines from others that arrive while the chat is closed count as unread.
  if (!player->isLocal && !visible) ++newMessages;
  ShowUnread();
}

void ChatUI::RefreshList() {
  emptyChatUI->Object().SetActive(chatMessages.empty());
  for (size_t i = 0; i < chatHolder.size(); ++i) {
    chatHolder[i]->Object().SetActive(i < chatMessages.size());
    // Rows run from the newest down: with three messages, row 0 shows message 2 and row 2 shows
    // message 0. Rows beyond that are switched off.
    if (i < chatMessages.size()) Fill(chatHolder[i], chatMessages[chatMessages.size() - 1 - i]);
  }
}

void ChatUI::AddPreview(const ChatMessage& message) {
  SceneObject& popup = Instantiate(chatMessagePopupTemplate, chatPreviewContainer);
  popup.SetSiblingIndex(0);
  Fill(popup.Get<ChatMessageHolder>(), message);
  // The newest preview sits at index 0, so those from index 5 on are the oldest.
  for (int i = MaxVisibleMessages; i < chatPreviewContainer->ChildCount(); ++i)
    chatPreviewContainer->Child(i).Destroy();
}

void ChatUI::ShowUnread() {
  newMessagesUI->SetVisible(newMessages > 0);
  // 99 is still written out; 100 becomes "99+".
  newMessagesText->SetText(newMessages < 100 ? std::to_string(newMessages) : "99+");
}

void ChatUI::SetChatVisible(bool value) {
  visible = value;
  mainChatUI->SetVisible(visible);
  // Opening the chat marks everything as read. Closing it leaves the count alone.
  if (visible) newMessages = 0;
  ShowUnread();
  ShowAreas();
}

void ChatUI::SetChatExpanded(bool value) {
  expanded = value;
  ShowAreas();
}

// The two areas exclude each other, and a closed chat hides both. The expanded flag survives
// closing, so the chat reopens in the same form.
void ChatUI::ShowAreas() {
  chatPreviewUI->SetVisible(visible && !expanded);
  expandedChatUI->SetVisible(visible && expanded);
}

void zq_ChatRoom::OnCreate() {
  chatUI = Find<ChatUI>();
  // The line is credited to whom the server says sent it, whatever it claims.
  View()->On(Calls::Chat, this,
             [this](const std::string& message, int /*playerId*/, const MessageInfo& info) {
               chatUI ? chatUI->Chat(message, info.senderActor) : Log::Error("No Chat UI");
             });
}

}  // namespace tarvik
