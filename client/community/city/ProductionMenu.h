#pragma once

#include "client/ui/windows/tabs/Tab.h"
#include "client/ui/windows/tabs/TabMenu.h"
#include "core/time/DateTime.h"
#include "engine/data/city/InvestmentBuildingType.h"

namespace Velmor {

class Button;
class CraftRecipe;
class Image;
class InvestmentBuildingState;
class InvestmentTab;
class Label;
class ResourceCostDisplay;
class ResourceRecordDisplay;
struct InvestmentLevel;

/// A page on which the workers of a city building make something.
class ProductionTab : public Tab {
public:
    static void Describe(Type<ProductionTab>& type);

    bool IsUnlocked() const override;
    void SetBuildingType(InvestmentBuildingType productionType);

protected:
    void OnDestroy() override;

    InvestmentBuildingType BuildingType() const;
    const InvestmentLevel& Level() const;
    /// A countdown to the finish, or "Claim to receive reward" once it is there.
    void ShowFinish(DateTime finishTime);
    void Timer_OnTimerTick();
    void StopCountdown();

    Handle<Button> m_claimProductionButton;
    Handle<Button> m_sendWorkerButton;
    Handle<Label> m_productionTimerText;
    Handle<Image> m_producedResourceImg;
    Handle<Label> m_producedResourceAmountText;
    Ref<InvestmentBuildingState> m_buildingState;
    DateTime m_finishTime;
};

/// One recipe that the refinery can make, with what it costs.
class RefineryRecipeDisplay final : public Component {
public:
    static void Describe(Type<RefineryRecipeDisplay>& type);

    void SetRecipe(Ptr<const CraftRecipe> craftRecipe, std::function<void(RefineryRecipeDisplay&)> selectAction);
    void SetSelected(bool selected) const;
    void OnButtonClicked();

    Ptr<const CraftRecipe> Recipe() const { return m_craftRecipe; }

private:
    Handle<ResourceRecordDisplay> m_craftedResourceDisplay;
    Handle<Label> m_nameText;
    Handle<SceneObject> m_higlightImg;
    Handle<Transform> m_costDisplayParent;
    Handle<ResourceCostDisplay> m_costDisplayTemplate;
    Ptr<const CraftRecipe> m_craftRecipe;
    std::vector<Handle<ResourceCostDisplay>> m_instances;
    std::function<void(RefineryRecipeDisplay&)> m_selectAction;
};

/// Turns a recipe's materials into its good, with one worker and some time.
class RefineryTab final : public ProductionTab {
public:
    static void Describe(Type<RefineryTab>& type);

    bool HasNotification() const override { return false; }

    void RecipeDisplaySelected(RefineryRecipeDisplay& display);
    void SendWorkerButtonClicked();
    void ClaimButtonClicked();
    /// None while the level knows no recipe.
    Handle<RefineryRecipeDisplay> SelectedDisplay() const;

private:
    void OnShow(bool firstCall) override;
    void OnHide() override;

    void SetupRecipeDisplays(const InvestmentLevel& level);
    void UpdateUIProducing();
    void UpdateUINotProducing();

    Handle<RefineryRecipeDisplay> m_recipeDisplayTemplate;
    Handle<Transform> m_recipeDisplayParent;
    int m_recipeIndex = 0;
    int m_recipeCount = 0;
    std::vector<Handle<RefineryRecipeDisplay>> m_recipeDisplays;
};

/// Makes the level's fixed resource, with one worker and some time.
class FactoryTab final : public ProductionTab {
public:
    static void Describe(Type<FactoryTab>& type);

    bool HasNotification() const override { return false; }

    void SendWorkerButtonClicked();
    void ClaimButtonClicked();

private:
    void OnShow(bool firstCall) override;
    void OnHide() override;
};

/// The window of the tailor: what its levels do, and its refinery.
class ProductionMenu final : public TabMenu {
public:
    static constexpr const char* InvalidBuilding = "You have to use a valid buildingType to open this menu";

    static void Describe(Type<ProductionMenu>& type);

    void Setup(InvestmentBuildingType buildingType);

private:
    std::vector<Handle<Tab>> SetupMenu() override;
    void SetupSample() override { Setup(InvestmentBuildingType::Tailor); }

    Handle<InvestmentTab> m_investmentTab;
    Handle<FactoryTab> m_factoryTab;
    Handle<RefineryTab> m_refineryTab;
    Handle<ProductionTab> m_currentProductionTab;
};

} // namespace Velmor
