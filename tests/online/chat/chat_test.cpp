#include "data/save/player_info.h"
#include "hunt/events/event_manager.h"
#include "hunt/hud/fps_canvas.h"
#include "online/chat/chat_ui.h"
#include "online/chat/online_log.h"
#include "online/room/zq_room_controller.h"
#include "platform/input/input.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/text.h"
#include "support/fingers.h"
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

TEST_F(Talk, TheChatTakesTheKeysAsItOpensUntilReturnSaysTheLineOrEscapeLeavesIt) {
  PlayerInfo::SetTrapsCount(3);
  Begin();
  const Peer bob = Admit("Bob");
  ChatUI& chat = Find<ChatUI>();
  const Toggle& lamp = Game().fpsCanvas->flashLightToggle;
  // Clicked, the view takes the pointer for looking round, and the chat gives it back.
  InputFeed::MouseMove(ScreenCenter(Game().fpsCanvas->controls->FindChild("Aim")), {0, 0});
  Strike(*this, Key::MouseLeft);
  ASSERT_TRUE(Input::IsPointerCaptured());

  Strike(*this, Key::Y);
  EXPECT_FALSE(Input::IsPointerCaptured());
  TypeOnKeys(*this, "mark the trail");
  EXPECT_EQ(chat.messageField->Value(), "mark the trail");
  EXPECT_FALSE(lamp.IsOn());
  EXPECT_EQ(PlayerInfo::TrapsCount(), 3);
  EXPECT_FALSE(Shown("TrapTimer/Text"));
  Strike(*this, Key::Return);
  Settle();
  EXPECT_EQ(bob->Heard(Calls::Chat), (std::vector{std::tuple(std::string("mark the trail"), 1)}));
  EXPECT_FALSE(chat.IsChatVisible());

  // Left, the field gives the keys back to the hunt, and the chat stays open.
  Strike(*this, Key::Y);
  TypeOnKeys(*this, "oops");
  Strike(*this, Key::Escape);
  EXPECT_FALSE(chat.messageField->IsEditing());
  EXPECT_EQ(chat.messageField->Value(), "");
  EXPECT_TRUE(chat.IsChatVisible());
  EXPECT_FALSE(Shown("Pause/Panel/Header/Title"));
  Strike(*this, Key::L);
  EXPECT_TRUE(lamp.IsOn());
  EXPECT_EQ(bob->Heard(Calls::Chat).size(), 1);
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
