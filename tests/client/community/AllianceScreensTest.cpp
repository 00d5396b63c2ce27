/*
 * Plays the alliance windows inside a started game and checks what they show against the alliance
 * in the save data. Tests change that alliance first, then show a window, run frames until it
 * exists and no window is loading, and read the scene by object name. Rules that need no window,
 * such as the display name and the texts of a big order, are asked for directly. Two tests enter
 * the city by touch instead, and one of these also stops and starts the game to see how a stored
 * alliance comes back.
 */
#include "client/community/alliance/AllianceBigOrderDisplay.h"
#include "client/community/alliance/AllianceMenu.h"
#include "client/community/alliance/AlliancePopups.h"
#include "client/community/alliance/SearchAlliancePopup.h"
#include "client/community/city/InvestmentTabMenu.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/ui/windows/WindowManager.h"
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/data/resources/Resource.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/resources/Inventory.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "tests/support/client/GameTest.h"
#include "tests/support/engine/TestDesign.h"

namespace Velmor {
namespace {

class AllianceScreensTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    // Looked up anew at each call, since a restart loads another alliance: a reference kept from
    // before QuitGame() must not be used after StartGame().
    Alliance& Current() { return *AllianceSaveData::Instance().alliance; }

    Ref<AllianceMember> AddMember(int playerId, const std::string& name, AllianceMemberStatus status) {
        const Ref<AllianceMember> member = Current().AddNewMember(playerId, name, SaveManager::SaveInstance(), {});
        member->accessControll = status;
        return member;
    }

    /// Goes to the city and opens the town hall's window by touch.
    void OpenTownHall() {
        TapOn("CityButton");
        // The scene's name alone is not enough: the loader may still be showing over the city, so
        // both conditions have to hold.
        RunUntil(
            [] { return SceneLoader::CurrentSceneName() == SceneLoader::CITY_SCENE && !SceneLoader::IsShowing(); });
        AwaitInput();
        WindowManager::HideCurrent();
        RunSeconds(1);
        TapOn("TownHall/Building");
        RunUntil([] { return WindowManager::GetExistingWindow<InvestmentTabMenu>(true) != nullptr; });
        RunSeconds(1);
    }
};

TEST_F(AllianceScreensTest, AnAllianceWithoutANameShowsThePlayersAndKeepsTheOneGiven) {
    ASSERT_EQ(Current().Name, "");
    EXPECT_EQ(AllianceDisplayName(Current()), PlayerSettings::PlayerName() + " Alliance");
    Current().Name = "Kettle Club";
    EXPECT_EQ(AllianceDisplayName(Current()), "Kettle Club");
}

TEST_F(AllianceScreensTest, AdminsComeFirstAndOnlyTheyMayRemoveOthers) {
    // The same member gives both answers: alone they run the alliance, and once Hazel is there as
    // an admin they no longer do. The right has to be worked out again when members change, not
    // kept from an earlier answer.
    const Ref<AllianceMember> own = OwnMember(Current());
    EXPECT_TRUE(RunsAlliance(Current(), own)) << "Alone, the player runs their alliance";
    AddMember(7, "Hazel", AllianceMemberStatus::ADMIN);
    AddMember(8, "Bram", AllianceMemberStatus::NONE);
    EXPECT_FALSE(RunsAlliance(Current(), own));

    WindowManager::Show<AllianceMenu>();
    RunUntil([] { return WindowManager::GetExistingWindow<AllianceMenu>(true) && !WindowManager::IsLoadingWindow(); });
    RunSeconds(1);
    std::vector<std::string> names;
    for (const Handle<AllianceMemberDisplay>& row : Named("AllianceMenu")->FindAllInChildren<AllianceMemberDisplay>()) {
        if (row->Owner()->IsActiveInHierarchy()) {
            names.push_back(row->Item()->playerName);
        }
    }
    // Hazel joined after the player, so her place at the top comes from her status and not from
    // the order of joining.
    EXPECT_EQ(names.front(), "Hazel");
    EXPECT_TRUE(Shows("Leave")) << "With others, the player may leave";
    EXPECT_FALSE(Named("Rename")->IsActiveSelf()) << "Only an admin renames";
}

TEST_F(AllianceScreensTest, AnAdminIsAskedBeforeAMemberIsRemoved) {
    OwnMember(Current())->accessControll = AllianceMemberStatus::ADMIN;
    AddMember(8, "Bram", AllianceMemberStatus::NONE);
    WindowManager::Show<AllianceMenu>();
    RunUntil([] { return WindowManager::GetExistingWindow<AllianceMenu>(true) && !WindowManager::IsLoadingWindow(); });
    RunSeconds(1);
    EXPECT_TRUE(Named("Rename")->IsActiveSelf());

    TapOn("Kick");
    RunUntil([] { return Shows("Bram has brought 0 building tokens"); });
    // Hiding the popup stands for turning the question down. The tap on its own must have removed
    // nobody, so Bram is looked for both in the alliance and on the screen.
    Named("KickPopup")->Require<AllianceKickPopup>()->Hide();
    RunSeconds(1);
    EXPECT_FALSE(Named("KickPopup")->IsActiveSelf());
    EXPECT_TRUE(Current().GetMember(8));
    EXPECT_TRUE(Shows("Bram"));
}

TEST_F(AllianceScreensTest, TheSearchTakesOneToTwentyCharactersThatAreNotAllSpaces) {
    WindowManager::Show<SearchAlliancePopup>();
    RunUntil([] {
        return WindowManager::GetExistingWindow<SearchAlliancePopup>(true) && !WindowManager::IsLoadingWindow();
    });
    const Handle<SearchAlliancePopup> popup = WindowManager::GetExistingWindow<SearchAlliancePopup>(true);
    const Handle<Button> search = Named("SearchButton")->Require<Button>();
    // Both edges of the length are tried: 20 characters pass and 21 do not. The accented text
    // takes two bytes for each letter in UTF-8 and so is well over 20 bytes, yet it is allowed,
    // which means that characters are counted and not bytes.
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {"   ", false},
        {"a", true},
        {std::string(20, 'x'), true},
        {std::string(21, 'x'), false},
        {"éééééééééééééééééééé", true},
    };
    for (const auto& [text, allowed] : cases) {
        // The handler is called directly with the text, and no frame runs before the check, so the
        // button has to be updated within the call.
        popup->OnInputFieldChanged(text);
        EXPECT_EQ(search->IsInteractable(), allowed) << text;
    }
}

TEST_F(AllianceScreensTest, TheRenameStartsDisabledOnTheNameShownEvenBeforeTheAllianceHasOne) {
    ASSERT_EQ(Current().Name, "");
    WindowManager::Show<AllianceMenu>();
    RunUntil([] { return WindowManager::GetExistingWindow<AllianceMenu>(true) && !WindowManager::IsLoadingWindow(); });
    const Handle<AllianceNamePopup> popup = Named("NamePopup")->Require<AllianceNamePopup>();
    const Handle<Button> confirm = Named("ConfirmName")->Require<Button>();
    // This is the made-up name, not the stored one, which is empty. If the popup compared the text
    // with the stored name, the untouched field would pass for a change and the button would be
    // enabled.
    const std::string shown = PlayerSettings::PlayerName() + " Alliance";
    popup->Show();
    EXPECT_EQ(Named("NameField")->Require<InputField>()->Text(), shown);
    EXPECT_FALSE(confirm->IsInteractable()) << "The name shown is the name it has";
    const std::pair<std::string, bool> cases[] = {{shown, false}, {"  ", false}, {"Kettle Club", true}};
    for (const auto& [text, allowed] : cases) {
        popup->OnInputFieldChanged(text);
        EXPECT_EQ(confirm->IsInteractable(), allowed) << text;
    }
}

TEST_F(AllianceScreensTest, AFoundAllianceWithoutANameIsNotCalledAfterThePlayer) {
    WindowManager::Show<SearchAlliancePopup>();
    RunUntil([] {
        return WindowManager::GetExistingWindow<SearchAlliancePopup>(true) && !WindowManager::IsLoadingWindow();
    });
    Named("SearchField")->Require<InputField>()->SetText("Kettle");
    WindowManager::GetExistingWindow<SearchAlliancePopup>(true)->OnSearchConfirmClicked();
    RunUntil([] { return Shows("Kettle_FAKE"); });
    const Handle<JoinAllianceDisplay> card = Named("SearchAlliancePopup")->FindInChildren<JoinAllianceDisplay>();
    ASSERT_TRUE(card);

    const Ref<Alliance> other = Alliance::CreateNewAlliance();
    other->Id = Current().Id + 1;
    card->SetItem(other, {});
    EXPECT_EQ(card->Owner()->FindInChildren<Label>()->Text(), "");
    // A clone is a different object with the same data, so the card must know the player's
    // alliance by what it holds and not by its address.
    const Ref<Alliance> own = Current().DeepClone();
    card->SetItem(own, {});
    EXPECT_EQ(card->Owner()->FindInChildren<Label>()->Text(), PlayerSettings::PlayerName() + " Alliance");
}

TEST_F(AllianceScreensTest, ABigOrderNamesItsClaimerAndWhatThePlayerHolds) {
    AddMember(7, "Hazel", AllianceMemberStatus::NONE);
    const auto good = std::ranges::find_if(Resource::instances.Values(), [](const Ptr<const Resource>& resource) {
        return resource->type == ResourceType::CraftedItem;
    });
    ASSERT_NE(good, Resource::instances.Values().end());
    const int goodId = (*good)->Id;
    AllianceBigOrder order;
    // The order asks for the Common quality while the stock added below is Rare. The two are still
    // shown as 2, so the stock line counts a good by its id across qualities.
    order.cost = Amount(goodId, 3, ItemQuality::Common);
    EXPECT_EQ(AllianceBigOrderDisplay::StockText(order), "0") << "A good never held";
    ResourceSaveData::Instance().inventory->AddResource(Amount(goodId, 2, ItemQuality::Rare));
    EXPECT_EQ(AllianceBigOrderDisplay::StockText(order), "2");
    order.cost = ResourceAmount(Resource::GetInstanceOrDefaultByString("gem"), 3);
    EXPECT_EQ(AllianceBigOrderDisplay::StockText(order), "") << "Currencies have no stock line";

    order.claimedByPlayer = 7;
    EXPECT_EQ(AllianceBigOrderDisplay::ClaimerName(order), "Hazel");
    order.claimedByPlayer = 99;
    EXPECT_EQ(AllianceBigOrderDisplay::ClaimerName(order), "") << "A member who has left";
    order.claimedByPlayer = PlayerSettings::PlayerID();
    EXPECT_EQ(AllianceBigOrderDisplay::ClaimerName(order), "you");
}

// The city cannot be opened on a stored alliance that lacks a part: it is set aside and written back as it came, and
// the player plays on an alliance of their own, as with none stored.
TEST_F(AllianceScreensTest, AStoredAllianceThatLacksABatchOfOrdersIsSetAsideAndTheCityOpensOnThePlayersOwn) {
    std::erase_if(Current().batchOrders, [](const Ref<AllianceBatchOrder>& batch) {
        return batch->buildingType == InvestmentBuildingType::TownHall;
    });
    Current().Name = "Broken Gate";
    const SerializerSettings settings = JsonDefaultSettings::GetDefaultSettings();
    // The text is taken before the game quits and compared later with the alliance set aside,
    // written with the same settings, so a field dropped or changed on the way shows up as a
    // difference.
    const std::string stored = ToJson(Current(), settings);
    QuitGame();
    // Emptied between the two runs, so that the single complaint expected below can only come from
    // the second start.
    complaints.clear();
    StartGame();

    EXPECT_TRUE(Current().IsWhole());
    EXPECT_NE(Current().Name, "Broken Gate");
    ASSERT_TRUE(AllianceSaveData::Instance().setAside);
    EXPECT_EQ(ToJson(*AllianceSaveData::Instance().setAside, settings), stored);
    EXPECT_THAT(complaints, testing::ElementsAre(testing::HasSubstr("lacks a part")));
    OpenTownHall();
    EXPECT_FALSE(World::FindAll<AllianceBigOrderDisplay>().empty());
    EXPECT_THAT(TakeExceptions(), testing::IsEmpty());

    RestartGame();
    ASSERT_TRUE(AllianceSaveData::Instance().setAside);
    EXPECT_EQ(ToJson(*AllianceSaveData::Instance().setAside, settings), stored) << "It was not written as it came";
}

TEST_F(AllianceScreensTest, ABigOrderCardKeepsItsFaceInTheMiddleUntilItIsChosen) {
    OpenTownHall();
    const std::vector<Handle<AllianceBigOrderDisplay>> cards = World::FindAll<AllianceBigOrderDisplay>();
    ASSERT_GE(cards.size(), 2U);
    // From the card's top to its first line, and from its last shown line to its foot.
    const auto margins = [](const AllianceBigOrderDisplay& card) {
        // Screen y grows upwards, so YMax() is the top edge. With a card from 100 to 300 and a
        // face from 140 to 280, the top margin is 20 and the bottom one 40: more than 20 and less
        // than 2.5 times 20, which is accepted.
        const Rect outer = Cast<UiRect>(card.GetTransform())->ScreenRect();
        Rect face = Cast<UiRect>(card.GetTransform()->FindChild("Cost"))->ScreenRect();
        for (const char* line : {"ItemName", "Held", "Reward"}) {
            const Handle<Transform> child = card.GetTransform()->FindChild(line);
            // A line that is switched off still has a rectangle, and counting it would stretch the
            // face over room that looks empty.
            if (child->Owner()->IsActiveSelf()) {
                face = face.Union(Cast<UiRect>(child)->ScreenRect());
            }
        }
        return std::pair{outer.YMax() - face.YMax(), face.y - outer.y};
    };
    for (const Handle<AllianceBigOrderDisplay>& card : cards) {
        const auto [top, bottom] = margins(*card);
        EXPECT_GT(bottom, top) << "Room is kept below the face for the buttons of a chosen card.";
        EXPECT_LT(bottom, 2.5F * top) << "An unchosen card is not left half empty.";
    }
}

} // namespace
} // namespace Velmor
