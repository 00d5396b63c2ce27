/*
 * Declares the research tab, its box and the display of a material to deliver. The tab reports
 * itself locked and does nothing when shown or hidden, and the box is plain data, so only
 * DeliverMaterialDisplay acts, on calls from its user.
 */
#pragma once

#include <functional>

#include "client/ui/windows/tabs/Tab.h"
#include "engine/data/resources/Resource.h"

namespace Velmor {

class Button;
class Image;
class Inventory;
class Label;
class SceneObject;
class CraftSaveData;

// Declared ahead because ResearchTab holds a handle to it before the class is defined.
class ResearchBoxDisplay;

/// The tab of the research screen, which never opens.
class ResearchTab final : public Tab {
public:
    static void Describe(Type<ResearchTab>& type);

    // A fixed answer that depends on no saved progress or field of the tab.
    bool IsUnlocked() const override { return false; }
    bool HasNotification() const override { return false; }
    void OnShow(bool) override {}
    void OnHide() override {}

private:
    Handle<ResearchBoxDisplay> m_researchBoxDisplay;
    Handle<Transform> m_researchBoxDisplayParent;
    Handle<Button> m_nextBoxButton;
    Handle<Button> m_prevBoxButton;
    int m_boxIndex = 0;
    std::vector<std::vector<Ptr<const Resource>>> m_deliverMaterials;
    std::vector<int> m_indices;
};

class DeliverMaterialDisplay;

/// A box of the research screen; it only holds its data.
class ResearchBoxDisplay final : public Component {
public:
    static void Describe(Type<ResearchBoxDisplay>& type);

    int InvestmentLevel = 0;
    std::vector<Ptr<const Resource>> DeliverMaterials;

private:
    Handle<Label> m_boxName;
    Handle<Button> m_openButton;
    Handle<Label> m_priceText;
    Handle<Label> m_recipesLeftText;
    Handle<DeliverMaterialDisplay> m_deliverDisplayPrefab;
    Handle<Transform> m_deliverDisplayParent;
    std::vector<Handle<DeliverMaterialDisplay>> m_deliverDisplayInstances;
    // A starting value; the field is registered in Describe under its own name.
    int m_blueprintCost = 999;
};

/// A material of the research screen, with its deliver button.
class DeliverMaterialDisplay final : public Component {
public:
    static void Describe(Type<DeliverMaterialDisplay>& type);

    // `clickAction` receives the resource given here, and may be empty for a display without an
    // action.
    void Setup(Ptr<const Resource> resource, std::function<void(Ptr<const Resource>)> clickAction);
    void UpdateUI(bool hasDelivered, int amountInInventory);

    Handle<Button> m_deliverButton;
    Handle<Image> m_materialImage;
    Handle<Image> m_checkmark;

private:
    void OnDestroy() override;

    // The resource of the latest Setup; the click action holds its own copy of the pointer.
    Ptr<const Resource> m_resource;
};

} // namespace Velmor
