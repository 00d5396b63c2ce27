#include <cstdio>

#include "client/community/alliance/AllianceBigOrderDisplay.h"
#include "client/community/alliance/AllianceMenu.h"
#include "client/community/city/CityMenu.h"
#include "client/community/city/InvestmentBuildingMB.h"
#include "client/community/city/InvestmentTab.h"
#include "client/community/city/InvestmentTabMenu.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/server/ValidationRequestCallbackHandler.h"
#include "core/serial/Serializer.h"
#include "engine/base/StateEvent.h"
#include "engine/data/city/InvestmentLevels.h"
#include "engine/logic/city/CityLogic.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/save/PlayerSave.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/city/Alliance.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/desktop/OffscreenHost.h"
#include "platform/desktop/Process.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/World.h"
#include "platform/services/files/MemoryFileStore.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/ReadAnswer.h"
#include "tests/fuzz/ShippedRules.h"

namespace Velmor {
namespace {

/// A run of the game with the player's settings, which an arriving alliance is noted in. It lasts as long as the
/// process.
struct Run {
    Run() {
        // As the game's own start sets them.
        SaveData<>::ThrowErrorIfStaticInstanceUsed = false;
        CallEventState::CallEvents = true;
        PlayerSettings::Init();
    }

    OffscreenHost host;
    MemoryFileStore files;
    SilentAudioDevice audio{FrameTime::Monotonic};
    World world{{host, files, audio, FindContentFolder()}};
};

/// What the city's buildings, their pages and the big orders' cards read of the alliance.
void ShowCity(const Alliance& alliance, const Inventory& inventory) {
    const bool multiplayer = alliance.MultiplayerAlliance();
    for (const Ref<InvestmentBuildingState>& building : CityMenu::Buildings()) {
        const InvestmentBuildingType type = building->BuildingType();
        const int level = building->CurrentLevel();
        InvestmentBuildingMB::ProgressionFill(*building);
        InvestmentBuildingMB::HoldsOpenClaim(alliance, type);
        InvestmentTabMenu::BarLevels(type, level);
        const Ptr<const InvestmentLevel> current = building->CurrentLevelData();
        InvestmentTab::BoostRows(type, current->Reward, {}, multiplayer, 0);
        if (!building->MaxLevelReached()) {
            building->TownHallCapReached();
            const Ptr<const InvestmentLevel> next = building->NextLevelData();
            InvestmentTabMenu::TokenBarFill(level, building->TotalBuildingTokens(), current->PointCost,
                                            next->PointCost);
            InvestmentTab::BoostRows(type, next->Reward, {}, multiplayer, 0);
        }
        if (const Ref<AllianceBatchOrder> batch = alliance.GetBatchOrder(type)) {
            for (const Ref<AllianceBigOrder>& order : batch->LiveOrders()) {
                AllianceBigOrderDisplay::StockText(*order);
                AllianceBigOrderDisplay::ClaimerName(*order);
                order->CanComplete(inventory, 1);
                CityLogic::CanAffordCompleteBigOrder(*order, inventory);
            }
        }
    }
}

/// What the alliance's window reads of its members.
void ShowMembers(const Alliance& alliance) {
    AllianceDisplayName(alliance);
    const Ref<AllianceMember> own = OwnMember(alliance);
    RunsAlliance(alliance, own);
    for (const Ref<AllianceMember>& member : alliance.members) {
        TotalBuildingTokens(*member);
    }
}

} // namespace

/// Reads one body as an answer that carries the alliance, installs the alliance as the game does when an answer
/// arrives, and shows the city and the alliance as their screens do.
void Fuzz(std::string_view input) {
    [[maybe_unused]] static const Run* const run = new Run;
    const ShippedRules rules;
    const std::optional<Document> body = ParseBody(input);
    if (!body) {
        return;
    }
    const Ref<BaseResponse> answer = ReadAnswer<BaseResponse>(body->Root());
    if (!answer || !answer->alliance) {
        return;
    }
    const Ref<PlayerSave> save = PlayerSave::CreateNewSaveClient(0);
    if (!ShippedRules::TryInstall(save)) {
        return;
    }
    // A player new to the game in an alliance of their own, who is told of no alliance that they leave.
    const Ref<Alliance> own = Alliance::CreateNewAlliance();
    own->AddNewMember(1, "Ada", *save, {});
    save->allianceData->SetAlliance(own);
    PlayerSettings::SetAllianceID(-1);
    try {
        ValidationRequestCallbackHandler::ApplyAlliance(answer->alliance);
    } catch (const std::exception& error) {
        // The game logs it, and goes on with what was installed.
        std::fprintf(stderr, "%s\n", error.what());
    }
    const Alliance& alliance = *AllianceSaveData::Instance().alliance;
    ShowCity(alliance, *ResourceSaveData::Instance().inventory);
    ShowMembers(alliance);
}

} // namespace Velmor
