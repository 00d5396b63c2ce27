#pragma once

#include "engine/data/city/InvestmentBuildingType.h"
#include "platform/scene/Component.h"

namespace Velmor {

class Alliance;
class InvestmentBuildingState;
class SpriteRenderer;
class WorldButton;
class WorldLabel;

/// One building of the city: its name, its level, and how far its tokens have gone towards the next. A bookmark shows
/// while the player holds an open claim on one of its big orders.
class InvestmentBuildingMB final : public Component {
public:
    static void Describe(Type<InvestmentBuildingMB>& type);

    /// From the last level's cost to the next one's, and full at the top. Two levels of one cost give a full bar.
    static float ProgressionFill(const InvestmentBuildingState& state);
    /// Whether the player holds a claim on a big order of the building that is not yet delivered.
    static bool HoldsOpenClaim(const Alliance& alliance, InvestmentBuildingType building);

    /// Opens the production window for the tailor, and the investment window for any other. The flag does nothing.
    void OpenInvestMenu(bool openBuildingSpecificTab = false);

    InvestmentBuildingType BuildingType() const { return m_buildingType; }
    const Handle<WorldButton>& Button() const { return m_button; }

private:
    void OnStart() override;
    void OnDestroy() override;

    void ButtonReleased();
    void OnAllianceUpdated(const Ref<Alliance>& alliance);
    void UpdateLevelText(const Alliance& alliance) const;
    void UpdateBookmark(const Alliance& alliance) const;
    void UpdateNamePlate();
    void UpdateProgression(const Alliance& alliance) const;

    InvestmentBuildingType m_buildingType = InvestmentBuildingType::None;
    Handle<WorldButton> m_button;
    Handle<WorldLabel> m_nameText;
    Handle<SceneObject> m_levelBackground;
    Handle<WorldLabel> m_levelText;
    Handle<SpriteRenderer> m_bookmarkImage;
    Handle<SceneObject> m_progressBackground;
    Handle<SpriteRenderer> m_progressionFill;
    bool m_setup = false;
    Ref<Alliance> m_allianceData;
};

} // namespace Velmor
