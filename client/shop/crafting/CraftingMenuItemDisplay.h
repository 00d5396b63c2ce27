#pragma once

#include "client/ui/lists/MenuItemDisplay.h"
#include "platform/assets/AssetReference.h"

namespace Velmor {

class Button;
class CraftRecipeRecord;
class Image;
class Label;
class MissionDescriptionScriptable;
class ResourceCostDisplay;
class ResourceRecordDisplay;
class SceneObject;
class TextLocalizer;

/// One recipe of the crafting menu: the good, its level and the way to the next, what the next level brings, what it
/// costs now, whether an order asks for it, and whether the workbench is good enough.
class CraftingMenuItemDisplay final : public MenuItemDisplay<Ref<CraftRecipeRecord>> {
public:
    static void Describe(Type<CraftingMenuItemDisplay>& type);

    /// Opens the progression window of the recipe.
    void ProgressLevelButtonClicked();
    std::string ObjectNameSuffix() const override;

    Handle<Button> m_button;

private:
    void SetItemInternal(const Ref<CraftRecipeRecord>& record) override;
    void ShowProgress(const CraftRecipeRecord& record);
    void ShowCosts(const CraftRecipeRecord& record);
    void ShowOrderMarker(const CraftRecipeRecord& record);
    void ShowLock(const CraftRecipeRecord& record);

    Handle<ResourceRecordDisplay> m_craftedResourceDisplay;
    Handle<Label> m_nameText;
    Handle<Label> m_experienceText;
    Handle<Image> m_experienceBar;
    Handle<Image> m_lvlImage;
    std::vector<AssetReference> m_lvlSprites;
    Handle<SceneObject> m_levelHolder;
    Handle<Image> m_nextLevelImgBack;
    Handle<Image> m_nextLevelImgFront;
    Handle<Transform> m_costDisplayParent;
    Handle<ResourceCostDisplay> m_costDisplayPrefab;
    std::vector<Handle<ResourceCostDisplay>> m_instances;
    Handle<Image> m_orderTypeMarker;
    AssetReference m_typeMarkerRegular;
    AssetReference m_typeMarkerBatch;
    Handle<SceneObject> m_unlockAtOverlay;
    Handle<TextLocalizer> m_unlockAtText;
    Ptr<const MissionDescriptionScriptable> m_progressionWindowBlockingMission;
};

} // namespace Velmor
