/*
 * Checks that a guide's requirement for crafted goods looks at their quality as well as their
 * number, by adding goods to the player's inventory step by step and asking the guide element
 * after each.
 */
#include "client/designdata/shop/CraftRecipeScriptable.h"
#include "client/missions/MissionGuideManager.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/resources/Inventory.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

class MissionGuideTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }
};

TEST_F(MissionGuideTest, ACraftedGoodsRequirementCountsOnlyGoodsOfItsQuality) {
    const Ref<MissionGuideElement> element = MakeRef<MissionGuideElement>();
    element->m_craftedItemRequirement = {
        .m_amount = 2, .m_quality = ItemQuality::Rare, .m_originalRecipe = CraftRecipeScriptable::First()};
    const std::optional<CraftedItemAmount> goods = element->m_craftedItemRequirement.CreateCraftedItemCost();
    ASSERT_TRUE(goods);
    Inventory& inventory = *ResourceSaveData::Instance().inventory;
    // Starts from none of these goods; a missing record counts as 0.
    ASSERT_EQ(inventory.GetRecord(goods->resource) ? inventory.GetRecord(goods->resource)->GetAmount() : 0, 0);

    EXPECT_FALSE(element->PassesResourceRequirement());
    // Three are more than the 2 required, but they are Common and the requirement is for Rare.
    inventory.AddResource(CraftedItemAmount(goods->resource, 3, ItemQuality::Common));
    EXPECT_FALSE(element->PassesResourceRequirement());
    inventory.AddResource(CraftedItemAmount(goods->resource, 2, ItemQuality::Rare));
    EXPECT_TRUE(element->PassesResourceRequirement());

    // The test is now for fewer than 2, and the 2 Rare ones held are not fewer.
    element->m_requirementAmountType = RequirementAmountType::LessThan;
    EXPECT_FALSE(element->PassesResourceRequirement());
}

} // namespace
} // namespace Velmor
