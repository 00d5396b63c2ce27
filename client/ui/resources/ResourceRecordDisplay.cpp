/*
 * Counts a label up or down to what the player holds of one resource. SetResource chooses the icon
 * and record, and Follow subscribes to that record or waits for its creation. Record events pass
 * through Refresh, which works out where the count starts, to UpdateUIInternal, which runs it and
 * remembers where it ended. SetText formats each number and colours it by the storage limit. In
 * manual mode gains are held back until UpdateUIManually.
 */
#include "client/ui/resources/ResourceRecordDisplay.h"

#include "client/designdata/ResourceScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/frame/save/SaveManager.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/resources/ItemQualityVisuals.h"
#include "client/ui/resources/ResourceTexts.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "core/Format.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/resources/Inventory.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

constexpr Color OverCapGreen{0.55f, 1, 0.4f, 1};

} // namespace

void ResourceRecordDisplay::Describe(Type<ResourceRecordDisplay>& type) {
    type.Base<AmountDisplay>()
        .Field("m_resourceScriptable", &ResourceRecordDisplay::m_resourceScriptable)
        .Field("m_itemQuality", &ResourceRecordDisplay::m_itemQuality)
        .OptionalField("m_image", &ResourceRecordDisplay::m_image)
        .Field("m_manualAddUpdate", &ResourceRecordDisplay::m_manualAddUpdate)
        .Field("m_bigNumberFormating", &ResourceRecordDisplay::m_bigNumberFormating)
        .Operation("OnDisplayClicked", &ResourceRecordDisplay::OnDisplayClicked)
        .Operation("PrintCurrentAmountAndMaxAmount", &ResourceRecordDisplay::PrintCurrentAmountAndMaxAmount);
}

void ResourceRecordDisplay::SetResource(Ptr<const Resource> newResource, Ref<ResourceRecord> record) {
    m_targetedResource = newResource;
    ShowIcon();
    // The subscriptions already fit, so a redraw is enough. Refresh(0) starts and ends the count
    // on the same number.
    if (m_record && m_record->resource == newResource) {
        return Refresh(0);
    }
    ManuallyUpdateCurrentAmount();
    // The inventory may have no record yet either; Follow then waits for one.
    Follow(record ? record : ResourceSaveData::Instance().inventory->GetRecord(newResource));
}

void ResourceRecordDisplay::SetResourceWithQuality(Ptr<const Resource> resource, ItemQuality itemQuality,
                                                   Ref<ResourceRecord> record) {
    // Must come first, because SetResource draws the quality and counts the amount by it.
    m_itemQuality = itemQuality;
    SetResource(resource, std::move(record));
}

// Starts from the last amount counted to, so it makes up for all gains held back. With 100 shown
// and gains of 20 and 30 skipped, it counts from 100 to 150.
void ResourceRecordDisplay::UpdateUIManually() {
    UpdateUIInternal(RecordAmount(), m_oldAmount);
}

void ResourceRecordDisplay::UpdateUIInternal(int currentAmount, int oldAmount) {
    CountChange(oldAmount, currentAmount);
    m_oldAmount = currentAmount;
}

void ResourceRecordDisplay::OnDisplayClicked() {
    // Calls a copy, so the callback may replace or clear m_onDisplayClicked while it runs.
    if (const auto callback = m_onDisplayClicked) {
        callback(*this);
    }
}

// A resource must have been set, since its name is read without a test.
void ResourceRecordDisplay::PrintCurrentAmountAndMaxAmount() {
    const Storage storage = GetStorage();
    const Rect text = m_amountText->ScreenRect();
    TooltipManager::PositionMessage(
        Format("<sprite name={0}>  {1} / {2}", m_targetedResource->Name, storage.held, storage.cap),
        {text.Center().x, text.Min().y}, {.pivot = PivotPreset::TopLeft});
}

void ResourceRecordDisplay::OnStart() {
    // With no preset name the display stays unbound until its owner calls SetResource.
    if (!m_resourceScriptable.empty()) {
        SetResource(Resource::instances[m_resourceScriptable]);
    }
}

void ResourceRecordDisplay::OnDestroy() {
    // Gives back the sprite that ShowIcon had ContentLoader put on the image.
    ContentLoader::ReleaseSprite(m_image);
}

// On return to the application the counter catches up with the record, including gains held back
// in manual mode.
void ResourceRecordDisplay::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && SaveManager::Loaded()) {
        UpdateUIManually();
    }
}

void ResourceRecordDisplay::SetText(int amount) {
    if (m_amountText) {
        const Storage storage = GetStorage();
        m_amountText->SetText(m_bigNumberFormating ? AbbreviateAmount(amount) : GroupThousands(std::max(0, amount)));
        // The colour goes by what is really stored, not by the running number, so it can change
        // before the count arrives. Exactly full is still white: with a cap of 100, 100 is white
        // and 101 green.
        m_amountText->SetColor(storage.cap && storage.held > *storage.cap ? OverCapGreen : Color::White);
    }
}

void ResourceRecordDisplay::ShowIcon() {
    const auto& assets = ResourceScriptable::Instances;
    const AssetReference& sprite =
        (m_resourceScriptable.empty() ? assets[*m_targetedResource] : assets[m_resourceScriptable])->m_spriteRef;
    if (m_image) {
        ContentLoader::SetSprite(sprite, m_image);
    }
    ItemQualityVisuals::ShowIfDue(m_itemQualityVisual, *m_targetedResource, m_itemQuality, m_image, sprite);
}

// Undoes the subscriptions to the old record before m_record is replaced, as they can't be found
// through the field afterwards. While no record exists, the creation event is the sole source of
// news.
void ResourceRecordDisplay::Follow(Ref<ResourceRecord> record) {
    Inventory::OnRecordCreated.Remove(this, &ResourceRecordDisplay::OnRecordCreated);
    if (m_record) {
        m_record->OnResourceAdded.Remove(this, &ResourceRecordDisplay::OnResourceAdded);
        m_record->OnResourceRemoved.Remove(this, &ResourceRecordDisplay::OnResourceRemoved);
        m_record->OnResourceRefunded.Remove(this, &ResourceRecordDisplay::OnResourceRefunded);
    }
    m_record = std::move(record);
    if (m_record) {
        m_record->OnResourceAdded.Add(this, &ResourceRecordDisplay::OnResourceAdded);
        m_record->OnResourceRemoved.Add(this, &ResourceRecordDisplay::OnResourceRemoved);
        m_record->OnResourceRefunded.Add(this, &ResourceRecordDisplay::OnResourceRefunded);
    } else {
        Inventory::OnRecordCreated.Add(this, &ResourceRecordDisplay::OnRecordCreated);
    }
    Refresh(0);
}

// Takes the change that has just happened and counts from the amount before it. With 120 held
// after a gain of 20, it counts from 100 to 120. The subtraction is done in double because in int
// it could overflow; Saturate brings the result back into range.
void ResourceRecordDisplay::Refresh(int change) {
    const int amount = RecordAmount();
    UpdateUIInternal(amount, Saturate<int>(static_cast<double>(amount) - change));
}

int ResourceRecordDisplay::RecordAmount() const {
    // Crafted items are held per quality, so their total would be wrong for a display bound to one
    // quality.
    if (const auto crafted = As<CraftedItemRecord>(m_record)) {
        return crafted->GetQualityAmount(m_itemQuality);
    }
    return m_record ? m_record->GetAmount() : 0;
}

// Gives what fills the storage and how much fits, for the colour and the tooltip. For crafted
// items both numbers belong to the whole craft category, so held can differ from RecordAmount,
// which the counter itself shows. An empty cap means that no limit applies.
ResourceRecordDisplay::Storage ResourceRecordDisplay::GetStorage() const {
    // A count is also finished when its scene goes, and by then the save may be gone.
    if (!m_record || !SaveManager::Loaded()) {
        return {};
    }
    const Inventory& inventory = *ResourceSaveData::Instance().inventory;
    const ResourceLimitContainer& limits = *inventory.resourceLimitContainer;
    const Resource& resource = *m_record->resource;
    // Anything but a crafted item is treated as NONE, so it drops out of the switch to the rule
    // for plain resources.
    switch (resource.type == ResourceType::CraftedItem ? resource.CraftingCategory() : CraftCategory::NONE) {
        case CraftCategory::Alchemy: return {limits.alchemyCurrentAmount, limits.alchemyContainerAmount};
        case CraftCategory::Arcana: return {limits.arcaneCurrentAmount, limits.arcaneContainerAmount};
        case CraftCategory::Jewelry: return {limits.trinketCurrentAmount, limits.trinketContainerAmount};
        case CraftCategory::NONE: break;
    }
    // Materials have a cap in every case, silver just when the inventory has an alliance. Other
    // resources get none and so never turn green.
    const bool isCapped =
        resource.type == ResourceType::Material || (resource.Name == ResourceNames::Silver && inventory.alliance);
    return {m_record->GetAmount(),
            isCapped ? std::optional(limits.GetMaxAmount(&resource, inventory.alliance)) : std::nullopt};
}

void ResourceRecordDisplay::OnRecordCreated(ResourceRecord& record, int) {
    // Records of other resources are created through the same event. Follow also ends this
    // subscription once the right one has come.
    if (record.resource == m_targetedResource) {
        Follow(Keep(&record));
    }
}

void ResourceRecordDisplay::OnResourceAdded(ResourceRecord&, int amount) {
    // Manual mode holds back real gains; an addition of zero or less is still shown at once.
    if (!m_manualAddUpdate || amount <= 0) {
        Refresh(amount);
    }
}

void ResourceRecordDisplay::OnResourceRemoved(ResourceRecord&, int amount) {
    // The amount removed arrives as a positive number. Negated, it makes Refresh start higher: 90
    // left after spending 30 counts from 120 down to 90. Manual mode does not delay this.
    Refresh(-amount);
}

void ResourceRecordDisplay::OnResourceRefunded(ResourceRecord& record, int amount) {
    // Shows a floating "+5" for a refund of 5 and leaves the counter as it is.
    FlyingRewardManager::ShowFloatingReward(GetTransform(), *record.resource, Format("+{0}", amount));
}

} // namespace Velmor
