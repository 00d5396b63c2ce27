#pragma once

#include <optional>
#include <string>

#include "engine/data/city/InvestmentBuildingType.h"
#include "engine/protocol/BaseValidationData.h"

namespace Velmor {

class AllianceBigOrder;

/// An investment in a city building. The client does not send it.
struct InvestmentValidationData final : BaseValidationData {
    static void Describe(Type<InvestmentValidationData>& type);

    InvestmentValidationData() = default;
    InvestmentValidationData(InvestmentBuildingType buildingType, int gold, int gems)
        : BuildingType(buildingType), Gold(gold), Gems(gems) {}

    InvestmentBuildingType BuildingType = InvestmentBuildingType::None;
    int Gold = 0;
    int Gems = 0;
};

/// Completes, claims, releases or switches a big order.
struct AllianceBigOrderValidationData final : BaseValidationData {
    static void Describe(Type<AllianceBigOrderValidationData>& type);

    AllianceBigOrderValidationData() = default;
    AllianceBigOrderValidationData(int bigOrderInGameId, InvestmentBuildingType investmentBuildingType)
        : bigOrderInGameId(bigOrderInGameId), investmentBuildingType(investmentBuildingType) {}
    AllianceBigOrderValidationData(const AllianceBigOrder& bigOrder, InvestmentBuildingType buildingType);

    int bigOrderInGameId = 0;
    InvestmentBuildingType investmentBuildingType = InvestmentBuildingType::None;
};

/// The alliance to join.
struct AllianceIdValidationData final : BaseValidationData {
    static void Describe(Type<AllianceIdValidationData>& type);

    AllianceIdValidationData() = default;
    explicit AllianceIdValidationData(int allianceId) : allianceId(allianceId) {}

    int allianceId = 0;
};

/// Whether others may join without asking.
struct AllianceJoinSettingsData final : BaseValidationData {
    static void Describe(Type<AllianceJoinSettingsData>& type);

    AllianceJoinSettingsData() = default;
    explicit AllianceJoinSettingsData(bool autojoin) : autojoin(autojoin) {}

    bool autojoin = false;
};

/// The name for the player's alliance, or for the one that the action makes.
struct ChangeNameAllianceData final : BaseValidationData {
    static void Describe(Type<ChangeNameAllianceData>& type);

    ChangeNameAllianceData() = default;
    explicit ChangeNameAllianceData(std::string name) : name(std::move(name)) {}

    std::string name;
};

/// The name of a new alliance. The client does not send it.
struct CreateAllianceData final : BaseValidationData {
    static void Describe(Type<CreateAllianceData>& type);

    CreateAllianceData() = default;
    explicit CreateAllianceData(std::string name) : name(std::move(name)) {}

    std::string name;
};

/// A search, or without a name a request for suggestions. The answer is a bare list of alliances.
struct SearchAllianceData final : BaseValidationData {
    static void Describe(Type<SearchAllianceData>& type);

    SearchAllianceData() = default;
    explicit SearchAllianceData(int allianceToSkip, std::optional<std::string> searchName = std::nullopt)
        : allianceToSkip(allianceToSkip), searchName(std::move(searchName)) {}

    int allianceToSkip = 0;
    std::optional<std::string> searchName;
};

/// The member to remove.
struct KickAllianceData final : BaseValidationData {
    static void Describe(Type<KickAllianceData>& type);

    KickAllianceData() = default;
    explicit KickAllianceData(int playerIdToKick) : playerIdToKick(playerIdToKick) {}

    int playerIdToKick = 0;
};

} // namespace Velmor
