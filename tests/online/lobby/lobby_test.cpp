/*
 * Plays the lobby through taps, with scripted players as the others online, and checks the room
 * list, quick play, kicking and the way into a level. Open sets the ui pointer and LogIn calls
 * Open, so a LobbyTest must go through one of them before it touches ui. Host adds a player with a
 * room of his own, and Rows reads the list back as text. Network results take frames to arrive,
 * hence the Settle or StepUntil between an act and its check. The later fixtures cover single
 * widgets, an angle helper and a hunt entered from the lobby.
 */
#include <gmock/gmock.h>

#include "content/templates/network_player_template.h"
#include "data/app/app_info.h"
#include "data/customization/zq_player_model.h"
#include "online/lobby/lobby_scene.h"
#include "online/lobby/zq_character_selection.h"
#include "online/network/zq_photon_extensions.h"
#include "online/remote_calls.h"
#include "online/room/zq_online_controller.h"
#include "online/room/zq_room_controller.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "support/fingers.h"
#include "support/online_hunt_test.h"
#include "support/screen_test.h"

namespace tarvik {
namespace {

namespace Properties = zq_PhotonExtensions;
using testing::ElementsAre;

class LobbyTest : public RoomTest {
 public:
  // Menu and Meadow are empty because Reaches compares nothing but the name of the active scene.
  LobbyTest() {
    Scenes::Add({"Lobby", LobbyScene::Build});
    Scenes::Add({"Menu", [] {}});
    Scenes::Add({"Meadow", [] {}});
  }

  void Open() {
    Scenes::Load("Lobby");
    Settle();
    ui = Find<zq_LobbyUI>();
  }

  // A failed ASSERT in here returns from LogIn alone, and the calling test carries on.
  void LogIn() {
    Open();
    ui->nameField->SetText("Ann");
    Tap(*this, FindByName("Connect"));
    ASSERT_TRUE(StepUntil([&] { return ui->Mode() == LobbyMode::Main; }));
  }

  /// Somebody else makes a room in the lobby.
  ScriptedPlayer& Host(const std::string& room, RoomOptions settings,
                       const char* level = "Meadow") {
    // Each call adds one more player, so the order of calls decides where a host stands in
    // players: the first is players[0].
    ScriptedPlayer& host = ConnectPlayer("Host", VersionUtil::VersionWithotPatch());
    host.JoinLobby(zq_Lobby::kLobbyName);
    Settle();
    // These two lines overwrite whatever the caller put there. A caller picks capacity, openness
    // and visibility through settings, and the level through its own argument.
    settings.properties = {{Properties::kLevelName, level}};
    settings.listedKeys = {Properties::kLevelName};
    host.JoinOrCreateRoom(room, settings);
    Settle();
    return host;
  }

  static std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const zq_RoomInfo& row : FindAll<zq_RoomInfo>()) {
      // A row reads like "Alone, 1 / 1, Full": the room's name, its players, and the text on its
      // button.
      rows.push_back(Format("{0}, {1}, {2}", row.nameText->PlainText(), row.playersText->Value(),
                            row.joinText->Value()));
    }
    return rows;
  }

  // The index follows the same FindAll order as Rows, and at() throws if there is no such row.
  void TapRow(int index) {
    Tap(*this, FindAll<zq_RoomInfo>().at(index)->Object().FindChild("Join"));
  }
  bool Reaches(const std::string& scene) {
    return StepUntil([&] { return Scenes::ActiveName() == scene; });
  }

  Ref<zq_LobbyUI> ui;
};

TEST_F(LobbyTest, DropsAnOldConnectionAndConnectsOnlyUnderAName) {
  // Ann arrives still connected to a room, so the later check that she is not connected covers
  // both the dropped connection and the refused empty name.
  EnterRoom("Old");
  Open();
  ASSERT_EQ(Scenes::ActiveName(), "Lobby");
  Tap(*this, FindByName("Connect"));
  EXPECT_EQ(ui->noticeText->Value(), "Player Name can not be empty!");
  EXPECT_FALSE(Net().IsConnected());

  // LogIn loads the lobby afresh, which also points ui at the new scene's component.
  LogIn();
  EXPECT_EQ(Net().LocalPlayer()->nickname, "Ann");
  EXPECT_FALSE(FindByName("NameWindow"));
  EXPECT_EQ(ui->serverText->PlainText(), "Connected to: New_lobby EUROPE");
  EXPECT_THAT(ui->noRoomsText->Value(), testing::StartsWith("There are no available rooms"));

  Net().Disconnect();
  EXPECT_TRUE(Reaches("Menu"));
}

TEST_F(LobbyTest, ListsOpenRoomsAndJoinsOneWithItsObjectsInTheLevel) {
  // Registered under the name that the host spawns, so that this client can build the tent when it
  // joins his room.
  Resources::AddTemplate("Tent", [](SceneObject& root) { root.Add<NetworkView>(); });
  Host("Alone", {.capacity = 1});
  const int tent = Host("Camp <color=red>", {.capacity = 4}).Spawn("Tent", {});
  Host("Closed", {.isOpen = false});
  Host("Secret", {.isVisible = false});
  LogIn();
  const zq_PhotonStatic& counts = Find<zq_PhotonStatic>();
  // Four hosts and Ann make 5. The closed and the secret room count among the 4 rooms, although
  // the list leaves them out.
  ASSERT_TRUE(StepUntil([&] { return counts.playersText->Value() == "5"; }));
  EXPECT_EQ(counts.roomsText->Value(), "4");
  EXPECT_EQ(counts.playersInLobbyText->Value(), "1");
  ASSERT_THAT(Rows(), ElementsAre("Alone, 1 / 1, Full", "Camp <color=red>, 1 / 4, Join"));
  EXPECT_EQ(ui->noRoomsText->Value(), "");

  TapRow(0);
  EXPECT_EQ(ui->noticeText->Value(), "This Room is Full");
  // The host of "Alone" connected first, so he is at the front. His leaving empties that room and
  // removes its row, which makes "Camp" row 0 for the next tap.
  players.front().LeaveRoom();
  ASSERT_TRUE(StepUntil([] { return Rows().size() == 1; }));

  TapRow(0);
  ASSERT_TRUE(Reaches("Meadow"));
  Settle();
  EXPECT_TRUE(Net().FindView(tent));
  EXPECT_TRUE(players[1].CurrentRoom()->properties.contains(""));
}

TEST_F(LobbyTest, QuickPlayTakesARoomThatOpensInTime) {
  LogIn();
  Tap(*this, FindByName("QuickPlay"));
  // One second is inside the wait of 2 that the scene sets, so Ann must take this room and not
  // make her own.
  Simulate(1);
  Host("Late", {});
  ASSERT_TRUE(Reaches("Meadow"));
  EXPECT_EQ(Net().CurrentRoom()->name, "Late");
}

TEST_F(LobbyTest, QuickPlayMakesARoomASecondAfterItsDeadline) {
  LogIn();
  Tap(*this, FindByName("QuickPlay"));
  Simulate(2.9f);
  EXPECT_FALSE(Net().InRoom());
  ASSERT_TRUE(Reaches("Meadow"));
  EXPECT_TRUE(Net().IsMaster());
  // The fallback is true, so a false here can only be a value that the new room really holds.
  EXPECT_FALSE(Properties::Get(Net().CurrentRoom(), Properties::kMasterHasSpawned, true));
}

TEST_F(LobbyTest, ReturnsFromARoomWhoseLevelIsUnknown) {
  // No scene called "Moon" is registered. Ann must get back to the network lobby without the
  // active scene changing.
  Host("Odd", {}, "Moon");
  LogIn();
  ASSERT_TRUE(StepUntil([] { return Rows().size() == 1; }));
  TapRow(0);
  ASSERT_TRUE(StepUntil([&] { return TakeLog("does not have"); }));
  EXPECT_TRUE(StepUntil([] { return Net().State() == ConnectionState::InLobby; }));
  EXPECT_EQ(Scenes::ActiveName(), "Lobby");
}

TEST_F(LobbyTest, OnlyTheMasterKicks) {
  const auto line = Row(ScreenCanvas("Screen"), "Member");
  zq_PlayerLobby& row = line.Add<zq_PlayerLobby>();
  row.nameText = Label(line, "Name");
  row.kickButton = IconButton(line, "Kick", Icon::Ban);
  // Outside a room there is nobody to list, and the row logs that.
  row.GetInfo(Net().LocalPlayer());
  EXPECT_TRUE(TakeLog("Not room for player list"));

  ScriptedPlayer& bob = AddPlayer("Bob");
  EnterRoom();
  // Bob was there before Ann entered, so he is the master. The button is hidden from her, and Kick
  // is then called directly to show that it refuses by itself too.
  row.GetInfo(Net().Master());
  EXPECT_FALSE(row.kickButton->IsActive());
  row.Kick();
  EXPECT_TRUE(TakeLog("Only Masterclient can kick players"));

  // Ann joined last, so she is at the back of Bob's list. The row still holds Bob from GetInfo
  // above, and the same Kick now removes him.
  bob.HandMasterTo(*bob.Players().back());
  Settle();
  row.Kick();
  Settle();
  EXPECT_FALSE(bob.InRoom());
}

using LobbyWidgetsTest = ScreenTest;

TEST_F(LobbyWidgetsTest, CharactersAreListedByTeamAndOneIsMarked) {
  zq_CharacterSelection& list = AddToScreen<zq_CharacterSelection>();
  list.policePanel = Column(screen, "Police");
  list.gangPanel = Column(screen, "Gang");
  list.rowTemplate = {"Row", [](SceneObject& root) {
                        zq_CharacterRowUI& row = AsRow(root).Add<zq_CharacterRowUI>();
                        row.preview = Picture(root, "Preview");
                        row.nameText = Label(root, "Name");
                        row.mark = Symbol(root, "Mark", Icon::Check);
                      }};
  // Four models give three rows: one for the police, two for the gang, and none for "Default".
  for (const char* team : {"Gang", "Police", "Default", "Gang"}) {
    SceneObject& body = SceneObject::Create("Body");
    body.tag = team;
    list.models.push_back(body.Add<zq_PlayerModel>());
  }
  Step();
  ASSERT_EQ(list.policePanel->ChildCount(), 1);
  ASSERT_EQ(list.gangPanel->ChildCount(), 2);

  const auto rows = FindAll<RowUI>();
  // Two choices in a row show that the mark moves: the first must lose it when the third is
  // chosen.
  rows[0]->Select();
  rows[2]->Select();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(rows[i]->mark->IsActive(), i == 2);
}

TEST_F(LobbyWidgetsTest, TheSpinnerFadesWithTheLoadAndTheFrameRateShows) {
  zq_LoadingEffect& effect = AddToScreen<zq_LoadingEffect>();
  effect.image = Symbol(screen, "Spinner", Icon::Spinner);
  zq_ApplicationDataManager& meter = AddToScreen<zq_ApplicationDataManager>();
  meter.frameRateText = Label(screen, "Rate");
  // The fade out comes first, so that the second pass has to bring the spinner back from 0. The
  // comparison is exact, so half a second must complete either fade.
  for (const bool loading : {false, true}) {
    effect.isLoading = loading;
    Simulate(0.5f);
    EXPECT_EQ(effect.image->color.a, loading ? 1 : 0);
  }
  // A frame at 60 a second lasts 16.7 ms, shown rounded to 17.
  EXPECT_EQ(meter.frameRateText->Value(), "60 (17ms)");
}

TEST(UtilityHelperTest, AnAngleAroundAnAxisIgnoresHeightAndHasASide) {
  // Without its height {1, 5, 0} points straight right, which is 90 degrees. {-1, -2, 1} points
  // halfway to the left, and left is negative.
  EXPECT_NEAR(zq_UtilityHelper::AngleAroundAxis(kForward, {1, 5, 0}, kUp), 90, 0.01);
  EXPECT_NEAR(zq_UtilityHelper::AngleAroundAxis(kForward, {-1, -2, 1}, kUp), -45, 0.01);
}

/// The game's own hunt, entered through the lobby rather than through the garage.
class LobbyHuntTest : public OnlineHuntTest {
 public:
  LobbyHuntTest() { Scenes::Add({"Lobby", LobbyScene::Build}); }
};

TEST_F(LobbyHuntTest, AHuntEnteredThroughTheLobbySpawnsItsHunterInTheLobbysRoom) {
  ScriptedPlayer& bob = ConnectPlayer("Bob", VersionUtil::VersionWithotPatch());
  bob.JoinLobby(zq_Lobby::kLobbyName);
  Settle();
  // The room is made in the lobby that Ann will search, so her quick play finds it instead of
  // making another.
  bob.JoinOrCreateRoom(kRoomName, roomOptions);
  Settle();
  bob.Spawn(kNetworkPlayer, {kMiddle});
  bob.SetRoomProperties({{Properties::kMasterHasSpawned, true}});

  Scenes::Load("Lobby");
  Settle();
  Find<zq_LobbyUI>()->nameField->SetText("Ann");
  Tap(*this, FindByName("Connect"));
  ASSERT_TRUE(StepUntil([] { return Find<zq_LobbyUI>()->Mode() == LobbyMode::Main; }));
  Tap(*this, FindByName("QuickPlay"));
  ASSERT_TRUE(StepUntil([] { return zq_OnlineController::Instance() && Online().m_Player; }, 20));
  EXPECT_EQ(Net().CurrentRoom()->name, kRoomName);
  EXPECT_FALSE(Shown("Connecting"));
  EXPECT_EQ(zq_RoomController::Instance()->GetPlayers().size(), 2u) << "the scores list both";

  // Bob sees her and is asked for her car, as when she comes from the garage.
  Settle();
  // Both clients know the body by the same view id, so Ann's id can be looked up among Bob's
  // objects.
  const int body = Online().m_Player->Get<NetworkView>()->ViewId();
  ASSERT_TRUE(bob.objects.contains(body));
  EXPECT_EQ(bob.objects.at(body).templatePath, kNetworkPlayer);
  EXPECT_EQ(bob.Heard(Calls::InstantiateCar).size(), 1u);
  const std::string model = Properties::GetModelNumber(Net().LocalPlayer());
  // Checked first, since two missing model numbers would also compare equal below.
  EXPECT_FALSE(model.empty());
  EXPECT_EQ(Properties::GetModelNumber(bob.FindPlayer(Net().LocalPlayer()->actor)), model);
}

}  // namespace
}  // namespace tarvik
