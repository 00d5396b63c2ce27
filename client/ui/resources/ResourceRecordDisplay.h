#pragma once

#include <functional>
#include <optional>

#include "client/ui/effects/AmountDisplay.h"
#include "engine/state/resources/ResourceRecord.h"
#include "platform/assets/AssetReference.h"

namespace Velmor {

class ItemQualityVisuals;

/// A live counter of what the player holds of one resource.
class ResourceRecordDisplay final : public AmountDisplay {
public:
    static void Describe(Type<ResourceRecordDisplay>& type);

    /// Follows that record, or else the inventory's as soon as there is one.
    void SetResource(Ptr<const Resource> newResource, Ref<ResourceRecord> record = nullptr);
    void SetResourceWithQuality(Ptr<const Resource> resource, ItemQuality itemQuality, Ref<ResourceRecord> record);
    /// Counts to what is held now.
    void UpdateUIManually();
    void UpdateUIInternal(int currentAmount, int oldAmount);
    void OnDisplayClicked();
    /// Shows a tooltip with what is held and how much fits.
    void PrintCurrentAmountAndMaxAmount();

    const Ref<ResourceRecord>& Record() const { return m_record; }
    Ptr<const Resource> TargetedResource() const { return m_targetedResource; }
    const Handle<ItemQualityVisuals>& ItemQualityVisual() const { return m_itemQualityVisual; }
    const Handle<Image>& Icon() const { return m_image; }

    /// Gains are left for UpdateUIManually, which is called when their icons have flown in.
    bool m_manualAddUpdate = false;
    std::function<void(ResourceRecordDisplay&)> m_onDisplayClicked;

private:
    struct Storage {
        int held = 0;
        std::optional<int> cap;
    };

    void OnStart() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void SetText(int amount) override;

    void ShowIcon();
    void Follow(Ref<ResourceRecord> record);
    void Refresh(int change);
    int RecordAmount() const;
    Storage GetStorage() const;

    void OnRecordCreated(ResourceRecord& record, int amount);
    void OnResourceAdded(ResourceRecord& record, int amount);
    void OnResourceRemoved(ResourceRecord& record, int amount);
    void OnResourceRefunded(ResourceRecord& record, int amount);

    /// The name of the resource to show from the start, if any.
    std::string m_resourceScriptable;
    /// `None` counts every quality.
    ItemQuality m_itemQuality = ItemQuality::None;
    Handle<Image> m_image;
    bool m_bigNumberFormating = false;

    Ref<ResourceRecord> m_record;
    int m_oldAmount = 0;
    Ptr<const Resource> m_targetedResource;
    Handle<ItemQualityVisuals> m_itemQualityVisual;
};

} // namespace Velmor
