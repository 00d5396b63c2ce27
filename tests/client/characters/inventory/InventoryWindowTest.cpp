/*
 * Fills the saved inventory of a started game and checks what the inventory screens list, show and
 * price from it. Stock and recipes are written straight into the save singletons, and a window is
 * opened afterwards to read that state, so the writes have to come first. The first test stays
 * below the windows and reads a group's entries as text, while the others open a menu and look at
 * its labels, icons, heights and clicks. The recipe tests empty the player's recipe list
 * beforehand, so that nothing from the starting save counts as known.
 */
#include "client/characters/inventory/InventoryMenu.h"
#include "client/characters/inventory/ProposeInventoryMenuItemDisplay.h"
#include "client/designdata/ResourceScriptable.h"
#include "client/shop/crafting/SingleCraftCardPopup.h"
#include "client/shop/customers/panel/ProposeFromInventoryMenu.h"
#include "client/ui/resources/ItemQualityVisuals.h"
#include "client/ui/resources/RewardDisplays.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/data/resources/Resource.h"
#include "engine/save/CraftSaveData.h"
#include "engine/save/CustomerSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/craft/CraftRecipeRecord.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/customers/HaggleManager.h"
#include "engine/state/resources/CraftedItemRecord.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/ResourceLimitContainer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

class InventoryWindowTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    static Inventory& inventory() { return *ResourceSaveData::Instance().inventory; }
    static Ptr<const Resource> Good(std::string_view name) { return Resource::instances[std::string(name)]; }
    // Removes the whole record, unlike RemoveResource, which takes away an amount. The silhouette
    // tests need a good without any record.
    static void Forget(std::string_view name) { inventory().resourceRecords.Remove(*Good(name)); }

    // Turns the entries into lines that can be compared, built from name, quality and amount, with
    // " locked" added when the entry is not held. Two common tonics give "mint_tonic Common 2",
    // and an unheld magepaper gives "magepaper None 0 locked".
    static std::vector<std::string> Listed(const InventoryGroupConfig& config) {
        std::vector<std::string> entries;
        for (const auto& [amount, held] : InventoryMenuGroup::EntriesOf(config.SelectResources(), config)) {
            entries.push_back(
                Format("{0} {1} {2}{3}", amount.resource->Name, amount.quality, amount.amount, held ? "" : " locked"));
        }
        return entries;
    }
};

TEST_F(InventoryWindowTest, AGroupListsEachHeldQualityAndWhatTheSwitchesAdmit) {
    inventory().AddResource(CraftedItemAmount(Good("mint_tonic"), 2, ItemQuality::Common));
    inventory().AddResource(CraftedItemAmount(Good("mint_tonic"), 1, ItemQuality::Epic));
    inventory().AddResource(CraftedItemAmount(Good("herbal_tea"), 1, ItemQuality::Common));
    // Adding and then removing the same amount leaves nothing of this good in stock, yet it has
    // passed through the inventory.
    inventory().RemoveResource(CraftedItemAmount(Good("herbal_tea"), 1, ItemQuality::Common));
    InventoryGroupConfig potions{.m_resourceType = ResourceType::CraftedItem,
                                 .m_craftCategory = Good("mint_tonic")->CraftingCategory(),
                                 .m_resourceSubType = Good("mint_tonic")->subType,
                                 .m_displayRecordsWithZeroAmount = true};
    // ElementsAre matches the full list in order, so herbal_tea must be absent even though the
    // switch for zero amounts is on. Two qualities of one good make two entries.
    EXPECT_THAT(Listed(potions), testing::ElementsAre("mint_tonic Common 2", "mint_tonic Epic 1"));

    Forget("magepaper");
    inventory().AddResource(MaterialAmount(Good("iron"), 3));
    inventory().AddResource(MaterialAmount(Good("alchemyherbs"), 2));
    // Only the switch for goods without a record is on here. The next check shows that it does not
    // bring in magepaper by itself; the switch for zero amounts has to be on as well.
    InventoryGroupConfig materials{.m_resourceType = ResourceType::Material, .m_displayResourcesWithoutRecords = true};
    EXPECT_THAT(Listed(materials), testing::Not(testing::Contains(testing::HasSubstr("magepaper"))));
    materials.m_displayRecordsWithZeroAmount = true;
    const std::vector<std::string> all = Listed(materials);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back(), "magepaper None 0 locked") << "After every held one";
}

// Opens the real window on five potion entries, then opens it again with four, to compare the
// contents and the height of the same group.
TEST_F(InventoryWindowTest, TheWindowShowsStorageSilhouettesAndKeepsItsTallestHeight) {
    Forget("magepaper");
    // Five entries: two rows of the four columns.
    for (const ItemQuality quality :
         {ItemQuality::Common, ItemQuality::Uncommon, ItemQuality::Rare, ItemQuality::Epic}) {
        inventory().AddResource(CraftedItemAmount(Good("mint_tonic"), 1, quality));
    }
    // This adds the fifth entry and brings the stock to 7, four single tonics and three draughts,
    // which is the number the capacity text shows.
    inventory().AddResource(CraftedItemAmount(Good("sleep_draught"), 3, ItemQuality::Rare));
    const auto menu = Open<InventoryMenu>();
    ASSERT_TRUE(menu);
    const InventoryGroupConfig& potions = menu->Configs().at(1);
    const int cap = inventory().resourceLimitContainer->GetMaxAmount(potions.m_craftCategory);
    EXPECT_EQ(potions.m_group->StorageCapacityText()->PlainText(), Format("7 / {0}", cap));
    const auto items = potions.m_group->ItemInstances();
    ASSERT_EQ(items.size(), 5u);
    // The visuals for a common good may be missing or merely inactive, and both count as plain.
    // The entry at index 3 is the epic tonic, since the tonics are listed in rising quality before
    // the draught.
    const Handle<ItemQualityVisuals> plain = items.at(0)->ResourceDisplay()->ItemQualityVisual();
    EXPECT_TRUE(!plain || !plain->Owner()->IsActiveSelf()) << "A common good";
    EXPECT_TRUE(items.at(3)->ResourceDisplay()->ItemQualityVisual()->Owner()->IsActiveSelf()) << "An epic good";
    // The first group keeps its capacity text hidden, in contrast to the potions group next to it.
    EXPECT_FALSE(menu->Configs().at(0).m_group->StorageCapacityText()->Owner()->IsActiveSelf());

    const InventoryGroupConfig& materials = menu->Configs().back();
    // The forgotten magepaper sorts behind the held materials, so the last item is the silhouette,
    // with a black icon and no amount.
    const auto silhouette = materials.m_group->ItemInstances().back()->ResourceDisplay();
    EXPECT_EQ(silhouette->GetResourceAmount().resource, Good("magepaper"));
    EXPECT_EQ(silhouette->Icon()->GetColor(), Color::Black);
    EXPECT_FALSE(silhouette->AmountText()->Owner()->IsActiveSelf());

    // Taken while the group has two rows. Four entries would fit into one row, so an equal height
    // after reopening shows that the group did not shrink.
    const float tall = UiRect::Of(potions.m_group->GetTransform())->PreferredHeight();
    menu->Hide();
    RunSeconds(1);
    inventory().RemoveResource(CraftedItemAmount(Good("sleep_draught"), 3, ItemQuality::Rare));
    Open<InventoryMenu>();
    // Counts active items only, because an item left over from the five shown before may still be
    // in the list but switched off. The group reference from the first opening is used again here.
    EXPECT_EQ(CountIf(potions.m_group->ItemInstances(), [](const auto& item) { return item->Owner()->IsActiveSelf(); }),
              4);
    EXPECT_EQ(UiRect::Of(potions.m_group->GetTransform())->PreferredHeight(), tall);
}

TEST_F(InventoryWindowTest, AGoodOpensItsRecipeCardWhenThePlayerKnowsTheRecipe) {
    RecipeInventory& known = *CraftSaveData::Instance().recipeInventory;
    known.playerCraftRecipes.clear();
    // Init runs after the list has been edited directly, here and again after the recipe is added,
    // so that the inventory works from the new contents.
    known.Init();
    inventory().AddResource(CraftedItemAmount(Good("mint_tonic"), 1, ItemQuality::Common));
    const auto menu = Open<InventoryMenu>();
    const auto tonic = menu->Configs().at(1).m_group->ItemInstances().front();
    tonic->OnButtonClicked();
    RunSeconds(1);
    EXPECT_FALSE(WindowManager::GetExistingWindow<SingleCraftCardPopup>(true));

    // The same item is clicked again without reopening the menu, so the recipe has to be looked up
    // at the moment of the click.
    known.playerCraftRecipes.push_back(MakeRef<CraftRecipeRecord>(CraftRecipe::instances["mint_tonic"]));
    known.Init();
    tonic->OnButtonClicked();
    RunSeconds(1);
    EXPECT_TRUE(WindowManager::GetExistingWindow<SingleCraftCardPopup>(true));
}

// Opens the proposal menu once with exactly enough energy and once with one less, while the player
// knows no recipes.
TEST_F(InventoryWindowTest, AProposedGoodIsPricedAlsoWithoutItsRecipeAndItsCostTurnsRedBelowTheEnergy) {
    RecipeInventory& known = *CraftSaveData::Instance().recipeInventory;
    known.playerCraftRecipes.clear();
    known.Init();
    inventory().AddResource(CraftedItemAmount(Good("sleep_draught"), 1, ItemQuality::Common));
    const int cost = ProposeInventoryMenuItemDisplay::ProposeCost(Good("sleep_draught"));
    HaggleManager& haggle = *CustomerSaveData::Instance().haggleManager;

    // The two values sit on either side of the limit. Energy equal to the cost still suffices, and
    // only cost - 1 turns the label red.
    for (const int energy : {cost, cost - 1}) {
        haggle.haggleEnergy = energy;
        // Stamped with the present time, so that no elapsed time is left to change the energy just
        // set.
        haggle.lastHaggleEnergyCalculation = TimeWrapper::UtcNow();
        const auto menu = Open<ProposeFromInventoryMenu>([](ProposeFromInventoryMenu& window) { window.SetItems({}); });
        ASSERT_TRUE(menu);
        const auto row = menu->Owner()->FindInChildren<ProposeInventoryMenuItemDisplay>();
        const auto labels = row->Owner()->FindAllInChildren<Label>();
        const auto price = std::ranges::find_if(
            labels, [](const auto& label) { return label->Text().starts_with("<sprite name=silver>"); });
        ASSERT_NE(price, labels.end());
        // The player has no record of this recipe, so a temporary one is built from the recipe's
        // definition to get the expected price. The cast drops the fraction, so 12.9 would be
        // shown as 12.
        const float value = CraftRecipeRecord(CraftRecipe::instances["sleep_draught"])
                                .GetGoldValue(ItemQuality::Common, *CraftSaveData::Instance().recipeBuffManager);
        EXPECT_EQ((*price)->Text(), Format("<sprite name=silver> {0}", static_cast<int>(value)));
        const auto costLabel = std::ranges::find_if(
            labels, [](const auto& label) { return label->Text().starts_with("<sprite name=haggleenergy>"); });
        ASSERT_NE(costLabel, labels.end());
        // Compares two truths, so the test fails both when red is missing and when it appears
        // although the energy suffices.
        EXPECT_EQ((*costLabel)->GetColor() == Color(1, 0, 0, 1), energy < cost) << energy;
        menu->Hide();
        RunSeconds(1);
    }
}

} // namespace
} // namespace Velmor
