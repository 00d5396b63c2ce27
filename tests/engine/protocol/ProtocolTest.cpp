/*
 * Holds the JSON of requests and answers to hand-written samples, so that a renamed, reordered or
 * dropped member shows up as a failure. TypeInfo lists the classes derived from each base; every
 * one is read from its sample into a record, written out again and compared with the sample by key
 * order and by value. The remaining tests cover what samples cannot show: how constructors fill
 * requests, what happens to absent or mistyped members, and how whole saves and engine versions
 * behave. All JSON passes through the same default settings.
 */
#include <map>

#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/base/Sequences.h"
#include "engine/data/buyables/AdReward.h"
#include "engine/protocol/requests/AdsRequests.h"
#include "engine/protocol/requests/AllianceRequests.h"
#include "engine/protocol/requests/BuyableRequests.h"
#include "engine/protocol/requests/LiveOpsRequests.h"
#include "engine/protocol/requests/PlayerRequests.h"
#include "engine/protocol/responses/MergeMapResponses.h"
#include "engine/protocol/responses/PlayerResponses.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/city/AllianceBigOrder.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "tests/support/engine/SaveTest.h"

namespace Velmor {
namespace {

using testing::HasSubstr;

/// The members of each record as the server knows them, in their order. "@" stands for a time. A row inside a record is
/// given only in part.
using Samples = std::map<std::string, std::string>;

// Keyed by class name, which has to match TypeInfo's name exactly. Entries may stand in any order
// here because the map sorts them. An empty string means that the class adds nothing to the
// members of its base. Values such as 5000000000 do not fit in 32 bits, so they catch a 64-bit id
// that is narrowed on the way. A new class derived from BaseValidationData needs an entry here, or
// the test fails.
const Samples Requests{
    {"BaseValidationData", ""},
    {"GenericValidationData", R"("id":1)"},
    {"StringValidationData", R"("text":"Wick")"},
    {"TimeValidationData", R"("time":@)"},
    {"HourOffsetValidationData", R"("hoursOffset":-3)"},
    {"ClickGridItemValidationData", R"("gridItemPosition":"1,2")"},
    {"MultipleGridItemValidationData", R"("gridItemPositions":"1,2;3,4")"},
    {"DragGridItemValidationData", R"("startPosition":"1,2","targetPosition":"3,4")"},
    {"SpawnBubbleValidationData", R"("bubbleId":1,"spawnOrigin":"1,2")"},
    {"ClaimButterflyItemValidationData", R"("butterflyId":-1,"spawnOrigin":"1,2")"},
    {"GridItemGemSpeedUpValidationData", R"("buyableId":1,"tilePos":"1,2")"},
    {"GridItemAdSpeedUpValidationData", R"("adRewardId":1,"tilePos":"1,2")"},
    {"CraftSlotGemSpeedUpValidationData", R"("buyableId":1,"slotId":5000000000)"},
    {"MergeMarketValidationData", R"("buyableId":1,"bubbleId":2)"},
    {"MergeMarketRefreshValidationData", R"("buyableId":1)"},
    {"FreeEnergyScratchValidationData", R"("boxID":99)"},
    {"AddShopPlaceableValidationData", R"("BaseDataId":1,"Position":"1,2","shopOrientation":3,"placeableType":4)"},
    {"MoveShopPlaceableValidationData", R"("from":"1,2","to":"3,4","newOrientation":1,"placeableType":2)"},
    {"RemoveShopPlaceableValidationData", R"("Tile":"1,2","placeableType":3)"},
    {"SetFloorSkinValidationData", R"("m_skinChanges":{"12":"1,2;3,4"})"},
    {"SetWallpapersValdationData", R"("m_wallpaperChanges":{"12":["1,2,3"]})"},
    {"StartCraftValidationData", R"("craftRecipeId":21)"},
    {"CompleteCraftValidationData", R"("craftSlotId":5000000000)"},
    {"UnlockNextCraftSlotValidationData", R"("isPremiumCost":true)"},
    {"ProposeOrderValidationData", R"("customerId":1,"proposedOrder":{"cost":"21,1,3","rewards":["1,40"]})"},
    {"CreateQuickOrderValidationData", R"("amountOfOrdersToCreate":2)"},
    {"DeliverMaterialValidationData", R"("materialId":11)"},
    {"DiscoverNewRecipesValidationData", ""},
    {"OpenRecipeBoxValidationData", R"("researchBoxIndex":2)"},
    {"BuyableValidationData", R"("buyableId":1)"},
    {"ShopObjectUpgradeBuyableValidationData", R"("buyableId":1,"positionOnGrid":"1,2","placeableType":4)"},
    {"UpgradeCraftedItemQualityBuyableValidationData", R"("buyableId":1,"recentlyCraftedItem":"21,1,2")"},
    {"InvestmentValidationData", R"("BuildingType":1,"Gold":2,"Gems":3)"},
    {"AllianceBigOrderValidationData", R"("bigOrderInGameId":3,"investmentBuildingType":1)"},
    {"AllianceIdValidationData", R"("allianceId":1)"},
    {"AllianceJoinSettingsData", R"("autojoin":true)"},
    {"ChangeNameAllianceData", R"("name":"Wicks")"},
    {"CreateAllianceData", R"("name":"Wicks")"},
    {"SearchAllianceData", R"("allianceToSkip":1,"searchName":"Wi")"},
    {"KickAllianceData", R"("playerIdToKick":1)"},
    {"CompleteMissionValidationData", R"("completedMissions":[1,2])"},
    {"ChallengePassRewardValidationData", R"("rewardIndex":1,"premium":true)"},
    {"MailBoxValidationData", R"("mailBoxSaveStateIdToClaim":5000000000)"},
    {"RedeemCodeValidationData", R"("redeemCode":"TEA")"},
    {"RedeemCodeValidationData_Inner", R"("redeemCode":{"Id":1,"redeemCode":"TEA"})"},
    {"RelicPackValidationData", ""},
    {"RedeemAdValidationData", R"("AdRewardId":1,"TargetPlacement":"gold","GenericIdentifier":2,"GenericPoint":"1,2")"},
    {"PlayerAvatarValidationData",
     R"("AnimalType":3,"ChosenParts":[{"avatarPartId":1,"avatarSwatchId":2,"primaryDecalId":3,"secondaryDecalId":4}],
        "SkinSwatchId":5,"SkinPrimaryDecalId":6,"SkinSecondaryDecalId":7,"HairStyleId":8,"HairSwatchId":9,
        "TorsoType":1,"LegType":2,"HeadType":0)"},
    {"LinkAccountValidationData", R"("PlayerId":1,"VerificationCode":"1234")"},
    {"PlayerLoginData", R"("EngineVersion":{"MainEngineVersion":3,"SubEngineVersion":1,"BaseDataVersion":7},
        "firstTimeName":"Wick","newlyStartedApp":true,"android":true,"ios":false)"},
    {"TutorialValidationData", ""},
};

// Stands above Answers because globals of one source file are initialised in the order of their
// definition, and Answers copies this text while it is built. The "$type" entry tells the reader
// which class to create for a member that is declared as a base class.
const std::string BoxOnBoard = R"({"$type":"Chest, KettlewickEngine","Id":5,"gridTiles":"1,2","componentData":141})";

// Follows the rules of Requests, for classes derived from BaseResponse. Rows such as "playerSave"
// show one or two members of a large object. That is enough, because keys are compared at the top
// level only, while nested values are looked up one by one.
const Samples Answers{
    {"BaseResponse", ""},
    {"SpawnedItemsResponse", R"("spawned":[)" + BoxOnBoard + "]"},
    {"OpenChestResponse", R"("spawned":[)" + BoxOnBoard + R"(],"randomed":[1,2])"},
    {"RandomedItemsResponse", R"("randomedGridItems":[1,2])"},
    {"CompletionTimeResponse", R"("completionTime":@)"},
    {"UseOtherItemResponse",
     R"("amountLeft":1.5,"completionTime":@,"spawnedGridItem":)" + BoxOnBoard + R"(,"targetUnspawnedItems":[1])"},
    {"StartHarvestResponse", R"("completionTime":@,"randomedGridItems":[1])"},
    {"StartHarvestMansionResponse", R"("completionTime":@,"stepResetTime":@,"randomedGridItems":[1])"},
    {"CollectHarvestResponse",
     R"("completionTime":@,"spawnedGridItems":[)" + BoxOnBoard + R"(],"nextRandomItemsToSpawn":[1])"},
    {"SpawnedButterfliesResponse",
     R"("butterflies":[{"ButterflyId":1}],"adButterfly":{"ButterflyId":-1},"nextSpawn":@,"lastAdButterflySpawn":@)"},
    {"MergeMarketResponse", R"("records":[{"Id":1}],"expireTime":@)"},
    {"MergeMarketRefreshPurchaseResponse",
     R"("mergeMarketRefreshBuyableInfo":{"records":[{"Id":1}],"expireTime":@,"buyable":1})"},
    {"FreeEnergyScratchResponse", R"("resourceName":"gem")"},
    {"StartCraftServerResponse", R"("previouslyCrafted":@,"completionTime":@,"craftSlotId":5000000000,
        "randomedQuality":4,"craftAmount":2,"refundCost":true)"},
    {"CompleteCraftServerResponse", R"("craftedResourceRecordId":5000000000)"},
    {"UnlockNextCraftSlotServerResponse",
     R"("craftSlot":{"Id":3,"craftedResource":21,"amount":1,"itemQuality":2,"completionTime":@})"},
    {"CreateCustomersResponse", R"("CreatedCustomers":[{"customerId":1,"currentOrderIndex":0,"orders":[
        {"$type":"Velmor.KettlewickEngine.State.Shop.Order.QuickOrder, KettlewickEngine","cost":"21,1,1"}]}])"},
    {"ProposeOrderResponse", R"("customerId":1,"proposedOrder":{"cost":"21,1,3"})"},
    {"ChatWithCustomerResponse", R"("customerIndex":2,"randomMultiplier":-1)"},
    {"ActivatedTrustOrderResponse", R"("activeTrustOrder":{"trustOrderData":1,"orderFinish":@,
        "subOrders":[{"cost":"21,2,1","orderComplete":true}]},"trustOrderResetTime":@,"trustWindow":1)"},
    {"ActivatedStoryChainResponse", R"("activeStoryOrder":{"storyChain":1,"hasEntered":true})"},
    {"NewTrustOrdersResponse", R"("TrustOrders":[1,2])"},
    {"OrderResponse", R"("orderId":[5000000000],"randomRecipeValue":[0.5])"},
    {"DeliverMaterialResponse", R"("couldDeliver":true)"},
    {"DiscoverNewRecipesResponse", R"("discoveredRecipeIds":[21])"},
    {"OpenRecipeBoxResponse", R"("unlockedCraftRecipeId":21)"},
    {"PlayerLoginResponse", R"("PlayerId":1,"currentServerTime":@,"playerName":"Wick","playerSave":{"RowVersion":7},
        "playerIdClaimUpdated":true,"getSocialToken":"x","newMissions":[1],"accountCreationTime":@)"},
    {"PlayerSaveResponse", R"("playerSave":{"RowVersion":7})"},
    {"ReadPlayerSaveResponse", R"("cachedPlayerSave":"{}","playerSave":"{ }")"},
    {"SaveMetadataResponse", R"("metadata":{"playerId":1,"name":"Wick","playerLevel":2,"accountCreation":@,
        "lastLogin":@,"saveRowVersion":5000000000})"},
    {"PlayerInitializationResponse", R"("playerId":1)"},
    {"StringResponse", R"("trimmedName":"Wick")"},
    {"StartLinkAccountResponse", R"("MaxAge":@,"VerificationCode":"1234")"},
    {"CompleteLinkAccountResponse", R"("Token":"x")"},
    {"GetDailyMissionsResponse", R"("selectedMissions":[1,2],"nextMissions":@)"},
    {"NewMissionsResponse", R"("newMissions":[1])"},
    {"InvestmentResponse",
     R"("BuildingType":1,"TotalInvestmentPoints":2,"CurrentLevel":3,"CurrentGold":4,"CurrentGems":5)"},
    {"PurchaseBuyableServerResponse", R"("buyableID":1)"},
    {"ChallengePassResponse", R"("challengePasses":[{"Id":1,"Version":2,"startTime":@}])"},
    {"DailyBuffLiveDataResponse", R"("dailyBuffLiveDatas":[{"Id":1,"daysFromStartDate":2}])"},
    {"MailBoxResponse", R"("mailBoxState":{"mailBoxSaveStates":[{"Id":1,"read":true}]})"},
    {"RedeemCodeResponse", R"("redeemCodeAmountData":{"resourceAmounts":["2,5"]})"},
    {"DebugRedeemCodeResponse", R"("redeemCodeLiveDatas":[{"Id":1,"redeemCode":"TEA"}])"},
};

// Returns the keys of the object itself, in document order and without those of nested objects.
// The views point into the document, which has to outlive them.
std::vector<std::string_view> KeysOf(Node object) {
    std::vector<std::string_view> keys;
    for (const Node member : object) {
        keys.push_back(member.Key());
    }
    return keys;
}

// Walks the sample down to its plain values and looks each one up in the written JSON by its path.
// The check runs one way: nested members that the sample leaves out are ignored, and an empty
// object or array checks nothing. For {"playerSave":{"RowVersion":7}}, only the row version is
// compared, however much the written save contains.
void ExpectEveryValueIn(Node written, Node sample) {
    if (sample.IsObject() || sample.IsArray()) {
        for (const Node child : sample) {
            ExpectEveryValueIn(written, child);
        }
        return;
    }
    // A missing path is reported as "nothing", so the failure message tells an absent member from
    // a wrong value.
    const std::optional<Node> value = written.FindPath(sample.Path());
    EXPECT_EQ(value ? PrintJson(*value) : "nothing", PrintJson(sample)) << sample.Path();
}

class ProtocolTest : public SaveTest {
protected:
    /// A record that is read from the sample writes the same keys and values again.
    void ExpectRoundTrip(const TypeInfo& type, std::string_view members) const {
        // Many types run through one test, so each failure has to carry the name of its type.
        SCOPED_TRACE(type.Name());
        // Every "@" becomes the same quoted time, so a sample cannot use that character for
        // anything else. The half second in the time also checks that fractions survive the round
        // trip.
        const Document sample = ParseJson("{" + JoinStrings(Split(members, '@'), R"("2025-03-10T12:00:00.5Z")") + "}");
        // The class is known only at run time, through its TypeInfo, so the record is held as a
        // void pointer and the type is passed along again for writing.
        const std::shared_ptr<void> record = Reader(settings).ReadObject(sample.Root(), type);
        Writer written(settings);
        written.WriteRecord(type, record.get());

        // Order counts here as well as presence. A value member forgotten in the sample is still
        // written with its default, as "SRV":0 is elsewhere in these tests, and so breaks the
        // comparison.
        EXPECT_EQ(KeysOf(written.Root()), KeysOf(sample.Root()));
        ExpectEveryValueIn(written.Root(), sample.Root());
    }

    /// Holds the base and every class derived from it to its sample.
    void ExpectRoundTrips(const TypeInfo& base, const std::string& envelope, const Samples& samples) const {
        // IsA also holds for the base itself, which is why each sample list has an entry for it.
        const auto family = Where(TypeInfo::All(), [&](const TypeInfo* type) { return type->IsA(base); });
        // Compares in order, so TypeInfo::All has to yield the types sorted by name, as the map
        // does. The assertion leaves this method on a mismatch, before at() below could throw for
        // a type without a sample.
        ASSERT_THAT(Select(family, &TypeInfo::Name),
                    testing::ElementsAreArray(Select(samples, &Samples::value_type::first)));
        for (const TypeInfo* type : family) {
            const std::string& members = samples.at(type->Name());
            // The members of the base come first in the written JSON, so the envelope goes in
            // front. The comma is added only when members follow, as a trailing one would spoil
            // the JSON.
            ExpectRoundTrip(*type, members.empty() ? envelope : envelope + "," + members);
        }
    }

    template <class Record>
    std::string Json(const Record& record) const {
        return ToJson(record, settings);
    }

    const SerializerSettings settings = JsonDefaultSettings::GetDefaultSettings();
};

TEST_F(ProtocolTest, EveryRequestHasTheServersKeys) {
    // The envelope holds the two members that every request inherits. The record on the next line
    // is checked by itself, without the envelope, because it does not derive from
    // BaseValidationData and so has no place in Requests.
    ExpectRoundTrips(TypeOf<BaseValidationData>(), R"("SRV":5000000000,"UTC":-3)", Requests);
    ExpectRoundTrip(TypeOf<AppsFlyerData>(), R"("jsonMessage":"{}")");
}

TEST_F(ProtocolTest, EveryAnswerHasTheServersKeys) {
    // A complete alliance is written into the envelope, so its values are compared in every
    // answer. The Id is set to 4 so that it can be told from a default.
    const Ref<Alliance> alliance = Alliance::CreateNewAlliance();
    alliance->Id = 4;
    ExpectRoundTrips(TypeOf<BaseResponse>(),
                     R"("status":2,"DebugMessage":"x","alliance":)" + Json(alliance) + R"(,"rowVersion":7)", Answers);
}

TEST_F(ProtocolTest, ARequestHeldAsItsBaseIsWrittenWholeWithoutATypeName) {
    // The pointer is of the base type, yet the members of the actual class must appear, after the
    // inherited ones and without "$type". GenericPoint was not given and is left out, while the
    // zeros of SRV and UTC are written.
    const Ref<BaseValidationData> request = MakeRef<RedeemAdValidationData>(1, "gold", 2);
    EXPECT_EQ(Json(request), R"({"SRV":0,"UTC":0,"AdRewardId":1,"TargetPlacement":"gold","GenericIdentifier":2})");
}

TEST_F(ProtocolTest, RequestsTakeTheirValuesFromTheGamesObjects) {
    // The shelf keeps a pointer to its design, so the design is declared first and outlives it.
    const MainFloorShopObject design;
    UpgradableShopObject shelf(&design);
    shelf.positionOnGrid = {1, 2};
    // Position and placeable type come from the shelf, and only the buyable id is passed in. A
    // substring is matched because the inherited members stand in front.
    EXPECT_THAT(Json(ShopObjectUpgradeBuyableValidationData(7, shelf)),
                HasSubstr(R"("buyableId":7,"positionOnGrid":"1,2","placeableType":4)"));
    EXPECT_EQ(AllianceBigOrderValidationData(AllianceBigOrder(7), InvestmentBuildingType::Bank).bigOrderInGameId, 7);
    EXPECT_EQ(GridItemAdSpeedUpValidationData({1, 2}, AdReward::GetInstanceOrEmpty(7)).adRewardId, 7);

    RedeemCodeValidationData typed("TEA");
    typed.SetSaveRowVersion(9);
    typed.SetHoursOffsetFromUTC(5);
    // The inner request takes over the row version 9 but not the hour offset 5, so UTC stays 0.
    // The null code is left out altogether.
    EXPECT_EQ(Json(RedeemCodeValidationData_Inner(typed, nullptr)), R"({"SRV":9,"UTC":0})");

    save->tutorialSaveData->AddCompletedTutorial("merge");
    // A completed tutorial adds nothing to the JSON: the request carries the inherited members
    // alone.
    EXPECT_EQ(Json(TutorialValidationData(*save->tutorialSaveData)), R"({"SRV":0,"UTC":0})");
}

TEST_F(ProtocolTest, AnAnswerWithoutAStatusIsNoSuccess) {
    const auto answer = FromJson<Ref<OpenChestResponse>>("{}", settings);
    // An answer without a status must not pass for OK, so the default is an error value. Members
    // that are missing from the JSON stay empty.
    EXPECT_EQ(answer->status, ResponseStatus::UNKNOWN_UNHANDLEDERROR);
    EXPECT_FALSE(answer->randomed || answer->alliance || answer->rowVersion);
    EXPECT_EQ(OpenChestResponse(ResponseStatus::VALIDATIONERROR, "Locked").ToString(), "VALIDATIONERROR\nLocked");
}

TEST_F(ProtocolTest, AnAnswerWithAValueOfTheWrongKindIsAnError) {
    // Four mismatches: a word that is no status, a number where a list belongs, a "$type" that is
    // no grid item, and a list in place of the whole object. Each must throw rather than give a
    // half-filled answer.
    for (const char* json :
         {R"({"status":"fine"})", R"({"spawned":7})", R"({"spawned":[{"$type":"Alliance"}]})", "[]"}) {
        EXPECT_THROW(FromJson<Ref<SpawnedItemsResponse>>(json, settings), JsonException) << json;
    }
}

TEST_F(ProtocolTest, AWholeSaveTravelsInAnAnswer) {
    const auto answer = FromJson<Ref<PlayerSaveResponse>>(Json(PlayerSaveResponse(ResponseStatus::OK, save)), settings);
    // The save that was read is initialised before it is compared with the one in use.
    answer->playerSave->Init();
    EXPECT_EQ(JsonOf(answer->playerSave), JsonOf(save));

    // The save that was read is a separate object, so the new version sets the two apart: 0 in the
    // original and 8 in the copy. This shows which argument ends up in which member. Both are held
    // as JSON text, with a space after each colon, and not as nested objects.
    answer->playerSave->RowVersion = 8;
    const ReadPlayerSaveResponse both(ResponseStatus::OK, save, answer->playerSave);
    EXPECT_THAT(both.playerSave, HasSubstr(R"("RowVersion": 0)"));
    EXPECT_THAT(both.cachedPlayerSave, HasSubstr(R"("RowVersion": 8)"));
}

TEST(EngineVersionTest, OnlyTheSubVersionMayDifferBetweenCompatibleVersions) {
    // Equality needs all three numbers to match. Compatibility ignores the middle one, so 3.2.7
    // fits 3.1.7 while 3.1.8 and 4.1.7 do not. An absent version is neither equal nor compatible.
    const EngineVersion version{3, 1, 7};
    EXPECT_EQ(version.ToString(), "3.1.7");
    EXPECT_TRUE(version.Equals(EngineVersion{3, 1, 7}) && version.CompatibleWith(EngineVersion{3, 2, 7}));
    EXPECT_FALSE(version.Equals(EngineVersion{3, 2, 7}) || version.Equals(std::nullopt));
    EXPECT_FALSE(version.CompatibleWith(EngineVersion{3, 1, 8}) || version.CompatibleWith(EngineVersion{4, 1, 7}) ||
                 version.CompatibleWith(std::nullopt));
}

} // namespace
} // namespace Velmor
