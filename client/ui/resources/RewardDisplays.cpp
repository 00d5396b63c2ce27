/*
 * Fills the labels and icons of entries that show a resource, a board item or energy. ThingDisplay
 * holds the bindings and the shared writing steps, each of which skips what the template left
 * unbound. The final classes choose the wording and, where their owner may ask for it later, keep
 * the reward. Unlike the cost displays, they show what they are given and don't follow the
 * inventory.
 */
#include "client/ui/resources/RewardDisplays.h"

#include "client/designdata/ResourceScriptable.h"
#include "client/designdata/board/GridItemScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/ui/resources/ItemQualityVisuals.h"
#include "client/ui/resources/ResourceTexts.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "core/Format.h"
#include "engine/state/board/items/GridItem.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

constexpr std::string_view EnergySprite = "energy";

// Labels are optional in the template, so an unbound one is passed over.
void Write(const Handle<Label>& label, std::string_view text) {
    if (label) {
        label->SetText(text);
    }
}

/// A label with nothing to say is disabled.
void WriteOrDisable(const Handle<Label>& label, std::string_view text) {
    if (label) {
        label->SetText(text);
        label->SetEnabled(!text.empty());
    }
}

} // namespace

void ThingDisplay::Describe(Type<ThingDisplay>& type) {
    type.Base<Component>()
        .OptionalField("m_amountText", &ThingDisplay::m_amountText)
        .OptionalField("m_image", &ThingDisplay::m_image)
        .OptionalField("m_nameText", &ThingDisplay::m_nameText);
}

void ThingDisplay::OnDestroy() {
    // Pairs with ContentLoader::SetSprite in ShowIcon.
    ContentLoader::ReleaseSprite(m_image);
}

void ThingDisplay::ShowAmount(std::string_view text) const {
    Write(m_amountText, text);
}

void ThingDisplay::ShowName(const Resource& resource) const {
    // Tested here and not through Write, so that no name is looked up for a label that isn't
    // there.
    if (m_nameText) {
        m_nameText->SetText(LocalizationExtensions::GetLocalizedName(resource));
    }
}

void ThingDisplay::ShowName(const GridItemData& item) const {
    if (m_nameText) {
        m_nameText->SetText(LocalizationExtensions::GetLocalizedName(item));
    }
}

void ThingDisplay::ShowIcon(const AssetReference& spriteRef) const {
    if (m_image) {
        ContentLoader::SetSprite(spriteRef, m_image);
    }
}

void ThingDisplay::ShowIcon(const Resource& resource) const {
    // The entry is read before the image is tested, so the resource needs one in
    // ResourceScriptable even when no icon is bound.
    ShowIcon(ResourceScriptable::Instances[resource]->m_spriteRef);
}

void ResourceAmountDisplay::Describe(Type<ResourceAmountDisplay>& type) {
    type.Base<ThingDisplay>();
}

void ResourceAmountDisplay::SetAmount(const ResourceAmount& amount, std::optional<int> totalAmount) {
    const Resource& resource = *amount.resource;
    m_resourceAmount = amount;
    if (amount.IsCraftedItemAmount()) {
        m_itemQuality = amount.quality;
    }
    ShowName(resource);
    ShowIcon(resource);
    // A total given for anything but a crafted item is ignored.
    const bool showsTotal = totalAmount && resource.type == ResourceType::CraftedItem;
    // With a total of 5, a crafted amount of 1500 reads "5/1 500"; otherwise it is "x1 500".
    ShowAmount((showsTotal ? Format("{0}/", totalAmount) : "x") + GroupThousands(amount.amount));
    ItemQualityVisuals::ShowIfDue(m_itemQualityVisual, resource, m_itemQuality, m_image,
                                  ResourceScriptable::Instances[resource]->m_spriteRef);
}

void ResourceAmountTextDisplay::Describe(Type<ResourceAmountTextDisplay>& type) {
    type.Base<ThingDisplay>().Field("m_prefix", &ResourceAmountTextDisplay::m_prefix);
}

// Keeps nothing of the amount, hence const. The number is not grouped: 1500 stays "1500" here,
// where ResourceAmountDisplay writes "1 500".
void ResourceAmountTextDisplay::SetAmount(const ResourceAmount& newAmount) const {
    ShowName(*newAmount.resource);
    ShowAmount(m_prefix + IconAndAmount(newAmount.resource->Name, newAmount.amount));
}

void GridItemDisplay::Describe(Type<GridItemDisplay>& type) {
    type.Base<ThingDisplay>();
}

void GridItemDisplay::SetAmount(const GridItemReward& newAmount) const {
    ShowName(*newAmount.gridItem);
    // The count is written even for a single item, unlike in MissionRewardDisplay.
    ShowAmount(Format("x{0}", newAmount.amount));
}

void MissionRewardDisplay::Describe(Type<MissionRewardDisplay>& type) {
    type.Base<ThingDisplay>().OptionalField("m_amountTextWithTextSprite",
                                            &MissionRewardDisplay::m_amountTextWithTextSprite);
}

// A crafted item gets the separate picture and a bare number. Any other resource gets its icon
// inside the text of the second label, and the picture's object is switched off. Both labels are
// written each time, so an entry used again for the other kind keeps no old text.
void MissionRewardDisplay::SetReward(const ResourceAmount& newReward) {
    const Resource& resource = *newReward.resource;
    const bool hasPicture = resource.type == ResourceType::CraftedItem;
    m_resourceReward = newReward;
    if (hasPicture) {
        ShowIcon(resource);
    }
    if (m_image) {
        m_image->Owner()->SetActive(hasPicture);
    }
    WriteOrDisable(m_amountText, hasPicture ? ToText(newReward.amount) : "");
    WriteOrDisable(m_amountTextWithTextSprite, hasPicture ? "" : IconAndAmount(resource.Name, newReward.amount));
    ShowName(resource);
}

void MissionRewardDisplay::SetReward(Ptr<const GridItemData> newReward) {
    m_gridItemReward = newReward;
    ShowIcon(GridItemScriptable::Instances[*newReward]->GetUIAssetReferenceSprite());
    // Wipes a count left by an earlier reward; the overload with an amount relies on this.
    ShowAmount("");
    ShowName(*newReward);
}

void MissionRewardDisplay::SetReward(Ptr<const GridItemData> newReward, int amount) {
    SetReward(newReward);
    // A single item shows no number, while three read "x3".
    if (amount > 1) {
        ShowAmount(Format("x{0}", amount));
    }
}

// Energy carries its icon inside the text, yet goes into the plain amount label. The label for
// inline icons is emptied so that no earlier resource stays beside it.
void MissionRewardDisplay::SetEnergyReward(int energyAmount) {
    ShowAmount(GetEnergyReward(energyAmount));
    Write(m_amountTextWithTextSprite, "");
}

std::string MissionRewardDisplay::GetReward(const ResourceAmount& newReward) {
    // The getter also stores, so ResourceReward() answers for rewards that are listed in a line
    // and never drawn here.
    m_resourceReward = newReward;
    // The tab sets this piece apart from the next one in the line.
    return IconAndAmount(newReward.resource->Name, newReward.amount) + "\t";
}

std::string MissionRewardDisplay::GetEnergyReward(int energyAmount) {
    m_energyAmount = energyAmount;
    return IconAndAmount(EnergySprite, energyAmount);
}

} // namespace Velmor
