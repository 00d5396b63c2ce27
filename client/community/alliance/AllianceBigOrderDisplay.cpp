/*
 * Draws one big order as a card and keeps its stock line current while the card is enabled.
 * Setting an item leads to UpdateImageStates, which fills in the texts and picks the pictures from
 * two facts: whether the order is claimed and whether it is completed. EnableDisplay has to come
 * before that, because a card that is not visible only switches its object off. While enabled, the
 * card also listens to every resource that is added and then redraws just the parts that depend on
 * the inventory. The listener is removed on disabling and on destruction.
 */
#include "client/community/alliance/AllianceBigOrderDisplay.h"

#include "client/frame/settings/PlayerSettings.h"
#include "client/ui/resources/RewardDisplays.h"
#include "client/ui/text/CatalogueText.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/text/TextLocalizer.h"
#include "engine/data/resources/Resource.h"
#include "engine/save/AllianceSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/city/Alliance.h"
#include "engine/state/resources/CraftedItemRecord.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/ResourceRecord.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

const CatalogueText<> SelfSuffix{"City", "city_claimedBy_selfSuffix"};

const Inventory& PlayersInventory() {
    return *ResourceSaveData::Instance().inventory;
}

// The check covers the object itself. A caller that passes the owner of an image or a text needs
// that image or text to be set, as it is dereferenced first.
void SetShown(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

void AllianceBigOrderDisplay::Describe(Type<AllianceBigOrderDisplay>& type) {
    type.Base<MenuItemDisplay<>>()
        .OptionalField("m_parent", &AllianceBigOrderDisplay::m_parent)
        .OptionalField("m_cardImage", &AllianceBigOrderDisplay::m_cardImage)
        .Field("m_resourceDisplay", &AllianceBigOrderDisplay::m_resourceDisplay)
        .OptionalField("m_ressourceImage", &AllianceBigOrderDisplay::m_ressourceImage)
        .Field("m_amountText", &AllianceBigOrderDisplay::m_amountText)
        .Field("m_inventoryAmountText", &AllianceBigOrderDisplay::m_inventoryAmountText)
        .OptionalField("m_tokenRewardParent", &AllianceBigOrderDisplay::m_tokenRewardParent)
        .Field("m_tokenRewardText", &AllianceBigOrderDisplay::m_tokenRewardText)
        .Field("m_itemNameText", &AllianceBigOrderDisplay::m_itemNameText)
        .Field("m_completedImage", &AllianceBigOrderDisplay::m_completedImage)
        .Field("m_claimedImage", &AllianceBigOrderDisplay::m_claimedImage)
        .Field("m_overlayImage", &AllianceBigOrderDisplay::m_overlayImage)
        .Field("m_selectedObject", &AllianceBigOrderDisplay::m_selectedObject)
        .Field("m_claimedText", &AllianceBigOrderDisplay::m_claimedText)
        .Field("m_completedText", &AllianceBigOrderDisplay::m_completedText)
        .Field("m_selfClaimSprite", &AllianceBigOrderDisplay::m_selfClaimSprite)
        .Field("m_otherClaimSprite", &AllianceBigOrderDisplay::m_otherClaimSprite)
        .Field("m_textColDefault", &AllianceBigOrderDisplay::m_textColDefault)
        .Field("m_textColCanDeliver", &AllianceBigOrderDisplay::m_textColCanDeliver)
        .Operation("BigOrderCardClicked", &AllianceBigOrderDisplay::BigOrderCardClicked);
}

// Removing the listener before adding it keeps a single subscription when the card is enabled
// twice in a row. Nothing is redrawn here, so the caller follows up with an item or with
// UpdateImageStates.
void AllianceBigOrderDisplay::EnableDisplay() {
    m_visible = true;
    Owner()->SetActive(true);
    ResourceRecord::OnAnyResourceAdded.Remove(this, &AllianceBigOrderDisplay::UpdateInventoryText);
    ResourceRecord::OnAnyResourceAdded.Add(this, &AllianceBigOrderDisplay::UpdateInventoryText);
}

void AllianceBigOrderDisplay::DisableDisplay() {
    m_visible = false;
    Owner()->SetActive(false);
    ResourceRecord::OnAnyResourceAdded.Remove(this, &AllianceBigOrderDisplay::UpdateInventoryText);
}

// The event is static and outlives the card, so a listener left behind would be called on a
// destroyed object.
void AllianceBigOrderDisplay::OnDestroy() {
    ResourceRecord::OnAnyResourceAdded.Remove(this, &AllianceBigOrderDisplay::UpdateInventoryText);
}

// The parameter is not needed, since UpdateImageStates reads m_item, which must already hold the
// order.
void AllianceBigOrderDisplay::SetItemInternal(const Ref<AllianceBigOrder>&) {
    UpdateImageStates();
}

void AllianceBigOrderDisplay::SetSelected(bool selected) {
    m_selectedObject->SetActive(selected);
}

// A hidden card, or one whose list has set no click action, ignores the click.
void AllianceBigOrderDisplay::BigOrderCardClicked() {
    if (m_visible && m_clickAction) {
        Click({});
    }
}

// An empty result means that the cost has no stock line. With no record in the inventory, a
// crafted item gives "0" and other costs give nothing. With a crafted record, the count includes
// better pieces: 4 of the quality asked for and 1 above it give "5".
std::string AllianceBigOrderDisplay::StockText(const AllianceBigOrder& order) {
    const Ref<ResourceRecord> record = PlayersInventory().GetRecord(order.cost);
    const bool craftedCost = order.cost.resource && order.cost.resource->type == ResourceType::CraftedItem;
    if (!record) {
        return craftedCost ? "0" : "";
    }
    const Ref<CraftedItemRecord> crafted = As<CraftedItemRecord>(record);
    if (crafted && order.cost.IsCraftedItemAmount()) {
        return Format("{0}", crafted->GetAmountOfQualityAndAbove(order.cost.quality));
    }
    return "";
}

// The player's own claim is recognized by id, without looking at the alliance. For anyone else the
// name comes from the member list, and it is empty if there is no alliance or the claimer is no
// longer in it.
std::string AllianceBigOrderDisplay::ClaimerName(const AllianceBigOrder& order) {
    if (order.claimedByPlayer == PlayerSettings::PlayerID()) {
        return SelfSuffix();
    }
    const Ref<Alliance>& alliance = AllianceSaveData::Instance().alliance;
    const Ref<AllianceMember> member = alliance ? alliance->GetMember(order.claimedByPlayer) : nullptr;
    return member ? member->playerName : "";
}

// Needs m_item to be set. It is kept apart from UpdateImageStates so that a change in the
// inventory can refresh the number and the colour alone.
void AllianceBigOrderDisplay::ShowStockAndColour() {
    const std::string stock = StockText(*m_item);
    m_inventoryAmountText->SetText(stock);
    // The stock line's caption stands beside the number, so a cost that has none shows no caption either.
    m_inventoryAmountText->GetTransform()->Parent()->Owner()->SetActive(!stock.empty());
    // The colour follows CanComplete and not the stock number, so it is also right for costs that
    // show no stock.
    const bool canDeliver = m_item->CanComplete(PlayersInventory(), PlayerSettings::PlayerID());
    m_amountText->SetColor(canDeliver ? m_textColCanDeliver : m_textColDefault);
}

// Returning early while hidden also keeps m_item from being read, so a hidden card may have no
// order.
void AllianceBigOrderDisplay::UpdateImageStates() {
    if (!m_visible) {
        Owner()->SetActive(false);
        return;
    }
    const AllianceBigOrder& order = *m_item;
    m_tokenRewardText->SetText(Format("<sprite name=buildingtoken> x{0}", order.buildingTokensReward));
    m_resourceDisplay->SetAmount(order.cost);
    ShowStockAndColour();
    m_itemNameText->SetText(order.cost.resource ? LocalizationExtensions::GetLocalizedName(*order.cost.resource) : "");

    // A claimer of 0 means that nobody has claimed the order.
    const bool claimed = order.claimedByPlayer != 0;
    const bool completed = order.Completed();
    SetShown(m_completedImage, completed);
    SetShown(m_claimedImage->Owner(), claimed && !completed);
    SetShown(m_completedText->Owner(), completed && claimed);
    SetShown(m_claimedText->Owner(), claimed && !completed);
    const bool self = order.claimedByPlayer == PlayerSettings::PlayerID();
    // The overlay covers cards the player can no longer act on. An order claimed by the player
    // stays uncovered until it is completed, while one claimed by another member is covered at
    // once.
    SetShown(m_overlayImage, completed || (claimed && !self));
    // Completion wins over the claim, so a delivered order names its claimer in the completed text
    // only. An order completed without a claimer shows the completed image and the overlay, but no
    // name.
    if (completed && claimed) {
        m_completedText->UpdateText(ClaimerName(order));
    } else if (claimed) {
        m_claimedImage->SetSprite(self ? m_selfClaimSprite : m_otherClaimSprite);
        m_claimedText->UpdateText(ClaimerName(order));
    }
}

// Runs for every resource, whichever changed. The subscription starts in EnableDisplay, possibly
// before an order has been set, hence the check.
void AllianceBigOrderDisplay::UpdateInventoryText(ResourceRecord&, int) {
    if (m_item) {
        ShowStockAndColour();
    }
}

} // namespace Velmor
