/*
 * Checks what the client keeps beside the player's own progress: the written form of its save, its
 * records of customers, tips and guides, and the account's creation time. Four of the tests begin
 * with Start and change the running save through its sections, while the last loads the client
 * save alone. Time comes from the fixture's clock, so a test moves the day by hand.
 */
#include "client/frame/save/FirstTimeGuide.h"
#include "core/serial/Serializer.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/trust/TrustCharacterData.h"
#include "engine/state/customers/BaseCustomer.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/missions/MissionContainer.h"
#include "tests/client/frame/save/SaveStoreTest.h"
#include "tests/support/engine/RulesTest.h"

namespace Velmor {
namespace {

using ClientSaveTest = SaveStoreTest;

// The whole text is compared, so a renamed, reordered or dropped field fails here before it can
// make existing saves unreadable. Positions become "x,y", a time that was never set is year 1, and
// of the guide only its identifier is kept.
TEST_F(ClientSaveTest, ItsFileKeepsItsForm) {
    Start();
    ClientSave& save = SaveManager::ClientSaveInstance();
    save.m_bubblePositions[3] = {4, -5};
    save.m_promptSaveData->SetTipToNotShowAgain("tip");
    save.m_promptSaveData->AddCompletedFirstTimeGuide({"guide", ""});
    save.m_chatSaveData->UpdatemLastSeenAllianceActivityTimestamp(9);
    TrustCharacterData visitor;
    visitor.Id = 2;
    save.m_customerSaveData->CreateOrUpdateCharacterCustomer(visitor, false, true)->m_position = Point(1, 2);
    SaveManager::Save();

    EXPECT_EQ(PrintJson(ParseBson(files.Read("kw_client.dat").value()).Root(), JsonLayout::Compact),
              R"({"m_accountCreationTime":"2024-05-06T12:00:00","m_customerSaveData":{"m_customers":{},)"
              R"("m_characterCustomers":{"2":{"m_position":"1,2","m_hasEntered":true,"m_characterPresetIndex":-1}}},)"
              R"("m_promptSaveData":{"m_completedGuides":["guide"],"m_tips":{"tip":)"
              R"({"m_lastShown":"0001-01-01T00:00:00","m_dontShowThisAgain":true}}},)"
              R"("m_startFlowSaveData":{"m_lastTimeShown":"0001-01-01T00:00:00","m_buyablesLastBoughtDict":{}},)"
              R"("m_clientAllianceSaveData":{"m_lastSeenAllianceActivityTimestamp":9,)"
              R"("m_lastSeenGlobalChatActivityTimestamp":0},)"
              R"("m_hasPushedAttributionConversionData":false,"m_bubblePositions":{"3":"4,-5"}})");
}

TEST_F(ClientSaveTest, CustomersKeepTheirLookAndAreForgottenOnceTheyHaveLeft) {
    Start();
    ClientCustomerSaveData& records = ClientCustomerSaveData::Instance();
    const Ref<BaseCustomer> staying = MakeRef<BaseCustomer>();
    staying->customerId = 1;
    CustomerSaveData::Instance().customerManager->activeCustomers = {staying};
    BaseCustomer gone;
    gone.customerId = 2;
    // This customer is never among the active ones, so the save drops its record.
    records.CreateOrUpdateCustomer(gone, false);

    ClientCustomer& record = *records.CreateOrUpdateCustomer(*staying, false);
    record.m_characterPresetIndex = 7;
    record.m_position = Point(1, 1);
    // The first entry forgets position (1, 1). The second call finds the mark already set and
    // leaves (2, 2) alone, so repeating it does not lose where the customer stands.
    record.SetHasEntered(true);
    EXPECT_FALSE(record.m_position);
    record.m_position = Point(2, 2);
    record.SetHasEntered(true);
    EXPECT_EQ(record.m_position, Point(2, 2));

    // True begins the visit anew: the mark and the position go, but preset 7 stays, so the
    // customer comes back looking the same.
    records.CreateOrUpdateCustomer(*staying, true);
    SaveManager::Save();
    EXPECT_FALSE(records.GetCustomer(gone));
    EXPECT_FALSE(record.HasEntered() || record.m_position);
    EXPECT_EQ(records.GetCustomer(*staying)->m_characterPresetIndex, 7);
}

TEST_F(ClientSaveTest, ATipIsShownOnceInALocalDay) {
    Start();
    ClientGuideSaveData& guides = ClientGuideSaveData::Instance();
    // The hour passes local midnight but not that of UTC: noon UTC is 23:00 here, and an hour
    // later it is 00:00. A rule that counted UTC days would still hide the tip.
    clock.SetUtcOffset(TimeSpan::FromHours(11));
    guides.TriggerTipAsShown("shown");
    guides.SetTipToNotShowAgain("never");
    EXPECT_FALSE(guides.ShouldShowTip("shown"));
    clock.Advance(TimeSpan::FromHours(1));
    EXPECT_TRUE(guides.ShouldShowTip("shown"));
    EXPECT_FALSE(guides.ShouldShowTip("never"));
}

TEST_F(ClientSaveTest, AGuideWhoseSkipMissionIsDoneIsRecordedAsCompleted) {
    Start();
    AddDesign<MissionDescription>(50, "skip");
    ClientGuideSaveData& guides = ClientGuideSaveData::Instance();
    MissionContainer& missions = *MissionSaveData::Instance().MissionContainer;
    EXPECT_FALSE(guides.HasCompletedFirstTimeGuide({.m_identifier = "guide", .m_skipMission = "skip"}, missions));
    missions.AddCompletedMission(50, clock.UtcNow(), clock.UtcNow(), MissionDescription::GetInstance(50), false);
    EXPECT_TRUE(guides.HasCompletedFirstTimeGuide({.m_identifier = "guide", .m_skipMission = "skip"}, missions));
    // Without a skip mission, only the record left by the call before can make this guide
    // completed, so asking also writes.
    EXPECT_TRUE(guides.HasCompletedFirstTimeGuide({.m_identifier = "guide"}, missions));
    EXPECT_FALSE(guides.HasCompletedFirstTimeGuide({.m_identifier = "other"}, missions));
}

// There is no Start here: the time is set before a client save is loaded, and the load has to take
// it over.
TEST_F(ClientSaveTest, ACreationTimeThatComesEarlyWaitsForTheSave) {
    ClientSave::SetAccountCreationTime(DateTime::Utc(2020, 1, 2));
    SaveManager::LoadClientSaveFromDisk();
    EXPECT_EQ(SaveManager::ClientSaveInstance().m_accountCreationTime, DateTime::Utc(2020, 1, 2));
}

} // namespace
} // namespace Velmor
