/*
 * Checks two sides of the mission guides: how an element counts a requirement for crafted goods,
 * and what becomes of running elements when the object that holds them is switched off. The second
 * test builds a holder with one element that waits for its button and one that can prompt at once,
 * ties both to a mission that is really active, and lets the manager start them. The manager has
 * to refresh its missions before it updates the guides. LateButtonFilter is the switch by which
 * the test decides when the waiting element may find its button.
 */
#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/designdata/shop/CraftRecipeScriptable.h"
#include "client/missions/guide/MissionGuideManager.h"
#include "client/ui/prompts/ButtonSearchFilter.h"
#include "client/ui/prompts/Prompt.h"
#include "client/ui/prompts/PromptManager.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/resources/Inventory.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/controls/Button.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

/// Finds its button only once the test lets it.
class LateButtonFilter final : public ButtonSearchFilter {
public:
    static void Describe(Type<LateButtonFilter>& type) { type.Base<Component>(); }

    bool CanGetButton(std::string_view /*query*/, int /*index*/) const override { return found; }
    // Hands the button out whatever the flag says, so the waiting rests on CanGetButton being
    // asked first.
    Handle<Button> GetButton(std::string_view /*query*/, int /*index*/) const override { return button; }
    bool CanStillUseButton(std::string_view /*query*/, int /*index*/, const Handle<Button>& /*button*/) const override {
        return found;
    }

    bool found = false;
    Handle<Button> button;
};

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
    // The amounts below are added to what is there, so the test needs a start at zero; a resource
    // without a record counts as zero.
    ASSERT_EQ(inventory.GetRecord(goods->resource) ? inventory.GetRecord(goods->resource)->GetAmount() : 0, 0);

    EXPECT_FALSE(element->PassesResourceRequirement());
    // Three goods are more than the 2 required, but they are common, so the requirement still
    // fails.
    inventory.AddResource(CraftedItemAmount(goods->resource, 3, ItemQuality::Common));
    EXPECT_FALSE(element->PassesResourceRequirement());
    inventory.AddResource(CraftedItemAmount(goods->resource, 2, ItemQuality::Rare));
    EXPECT_TRUE(element->PassesResourceRequirement());

    // The same stock under the opposite comparison: 2 rare goods are not less than 2.
    element->m_requirementAmountType = RequirementAmountType::LessThan;
    EXPECT_FALSE(element->PassesResourceRequirement());
}

TEST_F(MissionGuideTest, ARemovedHolderTakesDownItsPromptsAndEndsItsWaits) {
    const Ref<ActiveMission> mission = MissionSaveData::Instance().MissionContainer->activeRegularMissions().at(0);
    const Handle<Button> shop = Named("ShopButton")->Require<Button>();
    const Handle<SceneObject> object = SceneObject::Create("Guides");
    const Handle<LateButtonFilter> filter = object->Add<LateButtonFilter>();
    filter->button = shop;
    const Handle<MissionGuideHolder> holder = object->Add<MissionGuideHolder>();
    const Ref<MissionGuideElement> waiting = MakeRef<MissionGuideElement>();
    waiting->m_guideType = GuideType::BlockPrompt;
    waiting->m_buttonSearchFilter = filter;
    const Ref<MissionGuideElement> prompting = MakeRef<MissionGuideElement>();
    prompting->m_guideType = GuideType::Prompt;
    prompting->m_button = shop;
    holder->m_guides.push_back(
        {.m_missionDescriptionScriptable = MissionDescriptionScriptable::Of(mission->Description()),
         .m_elements = {waiting, prompting}});
    MissionGuideManager& manager = *MissionGuideManager::Instance();
    manager.UpdateActualMissions();
    manager.UpdateMissionGuides();
    ASSERT_FALSE(waiting->IsActivated());
    ASSERT_TRUE(prompting->IsActivated());
    // Other prompts may be up already, so the later check compares with this count less one
    // instead of with zero.
    const std::size_t shown = World::FindAll<Prompt>().size();
    ASSERT_GT(shown, 0);

    object->SetActive(false);
    EXPECT_FALSE(prompting->IsActivated());
    EXPECT_EQ(World::FindAll<Prompt>().size(), shown - 1);
    // The filter answers now; an element that still waited would put its blocking prompt up at its next update.
    filter->found = true;
    // Updated by hand first, then a second of play gives a wait that is still registered its own
    // chance to run.
    waiting->PeriodicUpdate();
    RunSeconds(1);
    EXPECT_FALSE(waiting->IsActivated());
    EXPECT_FALSE(PromptManager::IsButtonCurrentBlockButton(shop));
    object->Destroy();
}

} // namespace
} // namespace Velmor
