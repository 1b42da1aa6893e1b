#include "hunt/events/event_manager.h"
#include "online/chat/chat_ui.h"
#include "online/chat/online_log.h"
#include "online/room/zq_room_controller.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/text.h"
#include "support/online_hunt_test.h"

namespace tarvik {
namespace {

using Talk = OnlineHuntTest;

TEST_F(Talk, ALineIsCreditedToItsTrueSenderAndCountedUntilItIsRead) {
  Begin();
  const Peer bob = Admit("Bob");
  ChatUI& chat = Find<ChatUI>();
  for (int line = 1; line <= 100; ++line)
    bob->Call(RoomView(), Calls::Chat, CallTarget::AllViaServer, std::to_string(line), 1);
  Settle();
  EXPECT_EQ(chat.newMessagesText->Value(), "99+");

  chat.SetChatVisible(true);
  Settle();
  EXPECT_FALSE(Shown("Unread"));
  EXPECT_EQ(chat.chatPreviewContainer->ChildCount(), ChatUI::MaxVisibleMessages);
  EXPECT_EQ(Shown("Newest/Line/Name"), "Bob : ");
  EXPECT_EQ(Shown("Newest/Line/Text"), "100");
}

TEST_F(Talk, BlanksAreNotSentAndHerOwnLinesAreNotUnreadAndASaidLineClosesTheChat) {
  Begin();
  const Peer bob = Admit("Bob");
  ChatUI& chat = Find<ChatUI>();
  chat.chatToggle->SetOn(true);
  for (const char* text : {"   ", "Hello"}) {
    EXPECT_TRUE(chat.IsChatVisible()) << "before " << text;
    chat.messageField->SetText(text);
    chat.Send();
    EXPECT_EQ(chat.messageField->Value(), "");
    EXPECT_FALSE(chat.sendButton->interactable);
    Simulate(1.1f);
  }
  EXPECT_FALSE(chat.IsChatVisible());
  EXPECT_FALSE(chat.chatToggle->IsOn());
  EXPECT_EQ(bob->Heard(Calls::Chat), (std::vector{std::tuple(std::string("Hello"), 1)}));
  EXPECT_TRUE(chat.sendButton->interactable);
  EXPECT_FALSE(Shown("Unread"));
}

TEST_F(Talk, WhatPeersWriteIsShownAsOneShortLineWithoutMarkup) {
  Begin();
  const std::string shout = "<color=red>\n" + std::string(3000, 'A');
  const Peer bob = Admit(shout, StartOf(1));
  bob->Call(RoomView(), Calls::Chat, CallTarget::All, shout, bob.Actor());
  bob->Call(RoomView(), Calls::RpcSyncMessage, CallTarget::All, shout, shout, "purple");
  Settle();

  std::map<std::string, int> places;
  for (SceneObject& root : RootObjects()) {
    for (Text& text : root.GetAllInChildren<Text>(Inactive::Include)) {
      if (text.Value().find("<color=red>") == std::string::npos) continue;
      ++places[text.Object().name];
      EXPECT_FALSE(text.markup) << text.Object().Path();
      EXPECT_EQ(text.Value().find('\n'), std::string::npos) << text.Object().Path();
      EXPECT_LE(text.Value().size(), text.Object().name == "Text" ? 120 : 26)
          << text.Object().Path();
    }
  }
  // The tag and the scores, the chat's preview and its list, and the log.
  EXPECT_EQ(places, (std::map<std::string, int>{{"Name", 4}, {"Sender", 1}, {"Text", 3}}));
}

TEST_F(Talk, TheLogSharesWhatIsNotLocalAndKeepsFiveLinesForEightSeconds) {
  Begin();
  const Peer bob = Admit("Bob");
  for (int line = 0; line < 6; ++line) EventManager::OnLogMessage({"Mine", kRed, true});
  EventManager::OnLogMessage({"Ours", kYellow, false});
  Simulate(7.5f);
  using Line = std::tuple<std::string, std::string, std::string>;
  EXPECT_EQ(bob->Heard(Calls::RpcSyncMessage), std::vector{Line("[Server]", "Ours", "FFEB04")});
  EXPECT_EQ(FindAll<zq_LogText>().size(), 5);
  Simulate(0.6f);
  EXPECT_TRUE(FindAll<zq_LogText>().empty());
}

}  // namespace
}  // namespace tarvik
