/*
 * Fills a furniture card from an offer: name, price, picture, effect, number placed, and the state
 * that decides which parts show and whether the button works. SetItemInternal writes the texts,
 * lets StateOf work out the state from the save, and ends in ShowState, which switches the parts
 * of the card. StateOf also gives the number of unplaced pieces, which travels through m_amount to
 * the label. A card locked by player level listens for the next level-up and then fills itself
 * again. Sprites set through ContentLoader are released when their component is destroyed.
 */
#include "client/shop/menus/FurnitureShopItemDisplay.h"

#include "client/designdata/shop/ShopObjectScriptables.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/shop/menus/ShopSave.h"
#include "client/ui/resources/ResourceCostDisplay.h"
#include "client/ui/text/GeneralLocalizations.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "core/Lists.h"
#include "engine/data/shop/ShopContainerData.h"
#include "engine/logic/buyables/BuyableLogic.h"
#include "engine/logic/shop/ShopBuyableLogic.h"
#include "engine/state/player/PlayerData.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

using State = FurnitureShopItemDisplay::DisplayState;

/// How many copies the player's level allows: the requirements, in order, up to the first that is above it.
int CopiesWithinLevel(const ShopObjectData& piece, int playerLevel) {
    // The levels are taken to rise along the list. With requirements 1, 3, 5, 8 and a player at
    // level 5, the first one above is 8 at index 3, so 3 copies are allowed; at level 8 nothing is
    // above, the index is negative and all 4 count.
    const int first = FindIndex(piece.playerLevelRequirement, [&](int level) { return level > playerLevel; });
    return first < 0 ? CountOf(piece.playerLevelRequirement) : first;
}

} // namespace

void FurnitureEffectDisplay::Describe(Type<FurnitureEffectDisplay>& type) {
    type.Base<Component>()
        .Field("m_rewardImage", &FurnitureEffectDisplay::m_rewardImage)
        .Field("m_amountText", &FurnitureEffectDisplay::m_amountText);
}

void FurnitureEffectDisplay::SetEffect(const ShopObjectData& shopObject) {
    ContentLoader::SetSprite(IShopObjectDataScriptable::Instances[shopObject]->GetEffectSpriteRef(), m_rewardImage);
    switch (shopObject.GetPlaceableType()) {
        case PlaceableType::Module:
            Log::Error(Format("Should not get here! type: {0}", shopObject.GetPlaceableType()));
            return;
        case PlaceableType::MainFloor: {
            const FurnitureType type = shopObject.GetFurnitureType();
            if (ContainerTypeHelpers::IsContainer(type)) {
                // A container shows the capacity for the highest level among the owned ones that
                // are not placed; with none waiting it falls back to level 1.
                const Ref<UpgradableShopObject> best = ShopSave::Furniture().GetHighestLevelShopContainer(
                    type, FurnitureInventory::PlacedStatus::NonPlaced);
                const int level = best ? best->upgradeLevel : 1;
                m_amountText->SetText(ToText(ShopContainerData::instance->GetCapacityLevels(type)->at(level)));
                return;
            }
            if (ContainerTypeHelpers::IsWorkbench(type)) {
                m_amountText->SetText("Image:?? Workbench");
                return;
            }
            break;
        }
        default: break;
    }
    // Main-floor pieces that are neither container nor workbench end up here, as do the placeable
    // types that have no case above.
    m_amountText->SetText(ToText(shopObject.prestige));
}

void FurnitureEffectDisplay::OnDestroy() {
    ContentLoader::ReleaseSprite(m_rewardImage);
}

void FurnitureShopItemDisplay::Describe(Type<FurnitureShopItemDisplay>& type) {
    using Display = FurnitureShopItemDisplay;
    type.Base<MenuItemDisplay<>>()
        .Field("m_nameText", &Display::m_nameText)
        .Field("m_image", &Display::m_image)
        .Field("m_lockedText", &Display::m_lockedText)
        .Field("m_amountText", &Display::m_amountText)
        .Field("m_amountTextParent", &Display::m_amountTextParent)
        .Field("m_effectDisplay", &Display::m_effectDisplay)
        .Field("m_costDisplay", &Display::m_costDisplay)
        .Field("m_button", &Display::m_button)
        .Field("m_unlockedImage", &Display::m_unlockedImage)
        .Field("m_lockedImage", &Display::m_lockedImage)
        .Field("m_inInventoryImage", &Display::m_inInventoryImage);
}

// The first match in the chain decides, but two checks after it outrank it: Hidden replaces
// whatever was chosen, and InInventory replaces even Hidden. A limited piece with three level
// requirements, three bought and two placed is first MaxedOut, but the one left over makes it
// InInventory with a count of 1.
State FurnitureShopItemDisplay::StateOf(const ShopObjectBuyable& offer, int& inInventory) {
    const Ptr<const ShopObjectData> piece = offer.shopObjectData;
    const FurnitureInventory& furniture = ShopSave::Furniture();
    const int bought = furniture.BoughtCount(piece);
    const int playerLevel = ShopSave::PlayerLevel();
    State state = State::Open;
    // The list has one level for each copy, so its length is also the largest number that can be
    // bought.
    if (piece->HasLimit() && bought >= CountOf(piece->playerLevelRequirement)) {
        state = State::MaxedOut;
    } else if (piece->HasPlayerLevelRequirement(bought) && playerLevel < piece->CurrentPlayerLevelRequirement(bought)) {
        // The number bought picks the requirement, so a piece may be open for its first copy and
        // locked for the next.
        state = State::PlayerLevelLocked;
    } else if (piece->HasInvestmentBuildingLevelRequirement() &&
               ShopSave::TownHallLevel() < piece->investmentBuildingLevelRequirement) {
        state = State::InvestmentBuildingLocked;
    } else if (!ShopObjectBuyableLogic::CanBuyShopObject(&offer, playerLevel, ShopSave::TownHallLevel(), furniture,
                                                         ShopSave::Purse(), ShopSave::Purchases()) &&
               BuyableLogic::CanRemoveResource(&offer, ShopSave::Purchases(), ShopSave::Purse())) {
        // Lack of money alone does not lock a piece: this is reached only when the logic refuses
        // although the price can be paid. A piece that is merely too dear stays Open.
        state = State::GenericLocked;
    }
    if (piece->startState == ShopState::Hidden) {
        state = State::Hidden;
    }
    // Owned pieces can always be placed, a hidden object's too.
    inInventory = bought - furniture.PlacedCount(piece);
    if (inInventory > 0) {
        state = State::InInventory;
    }
    return state;
}

std::string FurnitureShopItemDisplay::ObjectNameSuffix() const {
    return m_item->shopObjectData->ToString();
}

void FurnitureShopItemDisplay::OnDestroy() {
    ContentLoader::ReleaseSprite(m_image);
}

void FurnitureShopItemDisplay::SetItemInternal(const Ptr<const ShopObjectBuyable>& sob) {
    const ShopObjectData& piece = *sob->shopObjectData;
    displayState = State::Open;
    m_nameText->SetText(LocalizationExtensions::GetLocalizedShopObject(piece));
    m_costDisplay->SetCost(sob->Cost(ShopSave::Purchases()));
    ContentLoader::SetSprite(IShopObjectDataScriptable::Instances[piece]->GetDisplaySpriteRef(), m_image);
    m_effectDisplay->SetEffect(piece);

    const FurnitureInventory& furniture = ShopSave::Furniture();
    const int placed = furniture.PlacedCount(&piece);
    if (piece.HasLimit()) {
        m_amountTextParent->SetActive(true);
        // With one placed and three allowed at this level, the text is "1/3".
        m_amountText->SetText(Format("{0}/{1}", placed, CopiesWithinLevel(piece, ShopSave::PlayerLevel())));
    } else {
        // A piece without a limit shows a bare count, and nothing while none is placed.
        m_amountTextParent->SetActive(placed > 0);
        m_amountText->SetText(ToText(placed));
    }
    // This also sets m_amount, so it has to run before ShowState, which passes that number on.
    displayState = StateOf(*sob, m_amount);
    // One subscription for as long as the entry lives, however often it is filled.
    PlayerData::OnLevelUp.RemoveAll(this);
    if (displayState == State::PlayerLevelLocked) {
        PlayerData::OnLevelUp.Add(this, &FurnitureShopItemDisplay::OnPlayerLevelup);
    }
    ShowState();
}

void FurnitureShopItemDisplay::ShowState() {
    // Everything goes off first, because each state below only turns on what it needs and the card
    // may have shown another state before.
    m_unlockedImage->SetActive(false);
    m_lockedImage->SetActive(false);
    m_inInventoryImage->SetActive(false);
    m_lockedText->Owner()->SetActive(false);
    m_effectDisplay->Owner()->SetActive(false);
    m_costDisplay->Owner()->SetActive(false);
    const ShopObjectData& piece = *m_item->shopObjectData;
    switch (displayState) {
        case State::Open:
            m_unlockedImage->SetActive(true);
            m_effectDisplay->Owner()->SetActive(true);
            m_costDisplay->Owner()->SetActive(true);
            break;
        case State::PlayerLevelLocked:
            SetLockedState(GeneralLocalizations::UnlocksAtPlayerLevel(
                piece.CurrentPlayerLevelRequirement(ShopSave::Furniture().BoughtCount(&piece))));
            break;
        case State::InvestmentBuildingLocked:
            SetLockedState(LocalizationExtensions::GetUnlocksAtLevel(InvestmentBuildingType::Carpenter,
                                                                     piece.investmentBuildingLevelRequirement));
            break;
        case State::GenericLocked:
            m_lockedImage->SetActive(true);
            m_effectDisplay->Owner()->SetActive(true);
            m_costDisplay->Owner()->SetActive(true);
            break;
        case State::InInventory: SetInInventoryState(m_amount); break;
        case State::Hidden: SetHiddenState(""); break;
        case State::MaxedOut: SetLockedState(GeneralLocalizations::MaxCaps()); break;
        case State::Event: break;
    }
    // An Open piece may still cost more than the player has; its button works all the same, and
    // the shortage is dealt with when buying.
    m_button->SetInteractable(displayState == State::Open || displayState == State::InInventory);
}

void FurnitureShopItemDisplay::SetLockedState(const std::string& text) {
    m_lockedImage->SetActive(true);
    m_lockedText->Owner()->SetActive(true);
    m_lockedText->SetText(text);
}

void FurnitureShopItemDisplay::SetInInventoryState(int amount) {
    m_effectDisplay->Owner()->SetActive(true);
    m_inInventoryImage->SetActive(true);
    m_lockedText->Owner()->SetActive(true);
    m_lockedText->SetText(Format("<sprite name=inventory> {0}", amount));
}

void FurnitureShopItemDisplay::SetHiddenState(const std::string& text) {
    SetLockedState(GeneralLocalizations::LockedCaps() + " " + text);
}

void FurnitureShopItemDisplay::OnPlayerLevelup(int /*currentLevel*/) {
    PlayerData::OnLevelUp.RemoveAll(this);
    // The refill comes after the removal: SetItemInternal subscribes again if the level is still
    // too low, and a removal afterwards would undo that. The stored click action is passed along
    // so that the card keeps it.
    SetItem(m_item, m_clickAction);
}

} // namespace Velmor
