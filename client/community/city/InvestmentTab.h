#pragma once

#include <array>
#include <optional>

#include "client/ui/windows/tabs/Tab.h"
#include "engine/data/city/InvestmentBuildingType.h"
#include "platform/math/Color.h"

namespace Velmor {

class Label;
class InvestmentBuildingState;
struct CityUpgrade;

/// The page of a city building that tells what its present level does, and what the next will.
class InvestmentTab final : public Tab {
public:
    static constexpr int RowCount = 3;
    using Rows = std::array<std::optional<std::string>, RowCount>;

    /// The colours that the rows' patterns take.
    struct Palette {
        std::string boost;
        std::string uncommon;
        std::string rare;
        std::string epic;
    };

    static void Describe(Type<InvestmentTab>& type);

    /// "<#rrggbb>", for a label's rich text.
    static std::string GetColorHash(Color color);
    /// The texts of the three rows for one level, none where a row is hidden. `maxEnergy` is what the power plant's
    /// row shows.
    static Rows BoostRows(InvestmentBuildingType building, const CityUpgrade& upgrade, const Palette& palette,
                          bool multiplayer, int maxEnergy);

    bool IsUnlocked() const override { return true; }
    bool HasNotification() const override { return false; }

    void OnAllianceUpdated();
    void SetBuildingType(InvestmentBuildingType type) { m_buildingType = type; }
    void SetBuildingState(Ref<InvestmentBuildingState> state) { m_buildingState = std::move(state); }

private:
    void OnShow(bool firstCall) override;
    void OnHide() override {}

    void LevelCheck();
    void UpdateBoostTexts();
    void ShowRows(const Rows& rows, const std::vector<Handle<SceneObject>>& holders,
                  const std::vector<Handle<Label>>& identifiers) const;

    Handle<SceneObject> m_levelCapObject;
    Handle<SceneObject> m_tutorialLevelCapObject;
    Handle<Label> m_buildingDescription;
    Color m_defaultColor{1, 1, 1, 1};
    Color m_currentBoostColor{0, 0, 1, 1};
    Color m_boostColor{0, 1, 0, 1};
    Color m_uncommonColor{0, 1, 0, 1};
    Color m_rareColor{0, 0, 1, 1};
    Color m_epicColor{1, 0, 1, 1};
    Handle<Label> m_currentLevelText;
    std::vector<Handle<SceneObject>> m_currentBoostHolders;
    std::vector<Handle<Label>> m_currentIdentifiers;
    Handle<Label> m_nextLevelText;
    std::vector<Handle<SceneObject>> m_nextBoostHolders;
    std::vector<Handle<Label>> m_nextIdentifiers;
    Ref<InvestmentBuildingState> m_buildingState;
    InvestmentBuildingType m_buildingType = InvestmentBuildingType::None;
};

} // namespace Velmor
