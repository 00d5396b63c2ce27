/*
 * Shows a resource lying on the board and moves it into the inventory when tapped. Click checks
 * the room, CollectOrAsk decides by rank whether to take the item, ask first or leave it to the
 * guide, and Collect does the taking. What is left is read back from the item's own amount, which
 * lets one item be taken in several parts. Collect changes the local state first and passes the
 * item to validation afterwards, so no input block is needed here.
 */
#include "client/merge/items/GridCollectableMB.h"

#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemTemplates.h"
#include "client/merge/items/GridItemViewKind.h"
#include "client/merge/windows/ConfirmPopupWindow.h"
#include "client/missions/guide/GeneralGuideSettings.h"
#include "client/server/wrappers/BoardValidation.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/effects/FlyingRewardParameters.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/locks/GuideHelper.h"
#include "client/ui/prompts/PromptManager.h"
#include "client/ui/sound/SoundManager.h"
#include "client/ui/text/GeneralLocalizations.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "engine/data/board/items/SpecialItemData.h"
#include "engine/data/resources/Resource.h"
#include "engine/logic/board/GridCollectableLogic.h"
#include "engine/save/CraftSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/resources/ResourceAmount.h"
#include "engine/state/resources/ResourceRecord.h"
#include "platform/assets/Authoring.h"
#include "platform/render/Material.h"
#include "platform/scene/Log.h"
#include "platform/ui/controls/Button.h"
#include "platform/world/ParticleEmitter.h"
#include "platform/world/SpriteRenderer.h"

namespace Velmor {
namespace {

const GridItemViewKind Kind(GridCollectableData::GridCollectableCreatedEvent, TypeOf<GridCollectableMB>);

/// From this share of the top rank on, taking an item that could still be merged is worth a question.
constexpr float ValuableRank = 0.6f;

Inventory& Store() {
    return *ResourceSaveData::Instance().inventory;
}

// Points to the craft button only when it exists and at least one craft slot is empty, as the hint
// would lead nowhere otherwise.
void PointAtCrafting() {
    const Handle<MainUIHelper> hud = MainUIHelper::Instance();
    if (hud && hud->m_craftButton && Any(CraftSaveData::Instance().craftSlots, &CraftSlot::Empty)) {
        PromptManager::AddPrompt(hud->m_craftButton->Require<Button>(), {.lifeTime = 3});
    }
}

} // namespace

void GridCollectableMB::Describe(Type<GridCollectableMB>& type) {
    type.Base<GridItemMB>();
}

void GridCollectableMB::OnStart() {
    // An item that can still be merged starts with neither prompt nor amount; Collect adds them
    // later if they become due.
    if (!m_gridItem->Mergable()) {
        ShowTapPrompt();
        ShowAmountOfMaterial();
    }
}

void GridCollectableMB::ShowTapPrompt() {
    // Collect may come here again after each partial pick-up; the prompt that is already there is
    // left alone.
    if (m_tapPrompt) {
        return;
    }
    Provide(m_tapPrompt, Templates().m_gridItemUI_TapPrompt).DoScaleTween(*m_spriteRenderer, SpriteReference());
    if (Contains(std::array{"gold", "gem", "expansionorb"}, m_gridItem->MergeType())) {
        m_tapPrompt->m_glimmerParticle->Play();
    }
}

void GridCollectableMB::Click(GridTileItems& gridTileItems, WorkManager& workerManager) {
    GridItemMB::Click(gridTileItems, workerManager);
    Log::Info(Format("{0} Click!", Owner()->Name()));
    const ResourceAmount content = Collectable()->collectableResources;
    // This test and CanCollect are separate questions: a tap can show the message that the store
    // is full and still go on to collect.
    if (!Store().CanAddResource({content})) {
        TooltipManager::GlobalMessage(TooltipLocalizations::MaterialFull());
        PointAtCrafting();
    }
    if (Collectable()->CanCollect(Store())) {
        CollectOrAsk();
        return;
    }
    // A resource that was never stored may have no record, and the log then counts it as 0.
    const Ref<ResourceRecord> held = Store().GetRecord(content);
    Log::Warning(Format("Cannot collect {0} of resource {1}. You already have {2} of {3}.", content.amount,
                        content.resource, held ? held->GetAmount() : 0,
                        Store().resourceLimitContainer->MaterialMaxAmount()));
    // Nothing could be taken. The bubble shows the amount here for each kind of resource, and also
    // on a mergeable item that had none so far.
    DisplayAmountBubble(content.amount);
    GeneralGuideSettings::MaterialCapacityReached();
}

void GridCollectableMB::CollectOrAsk() {
    // The top rank is tested first, because its share of 1 would otherwise lead to the question.
    // With a top rank of 10, rank 7 gives 0.7 and asks, while rank 5 gives 0.5 and goes to the
    // guide, which may refuse the pick-up.
    const int topRank = m_gridItem->componentData->mergeMaxRank;
    if (m_gridItem->Rank() == topRank) {
        Collect();
    } else if (static_cast<float>(m_gridItem->Rank()) / static_cast<float>(topRank) > ValuableRank) {
        // The popup can stay open longer than the item exists, so the callback holds a handle and
        // tests it; confirming after the item has gone does nothing.
        const auto collect = [self = Handle(this)] {
            if (self) {
                self->Collect();
            }
        };
        WindowManager::Show<ConfirmPopupWindow>(
            [collect, icon = Board::IconOf(*m_gridItem->componentData)](ConfirmPopupWindow& window) {
                window.Setup(collect, icon, GeneralLocalizations::ConfirmAction(),
                             GeneralLocalizations::ConfirmPickup(), GeneralLocalizations::Confirm());
            });
    } else if (GuideHelper::TryToPickUpGridCollectable(*this)) {
        Collect();
    }
}

void GridCollectableMB::Collect() {
    // Held locally because the item is still needed for validation after the view may have been
    // destroyed.
    const Ref<GridCollectable> item = Collectable();
    const int before = item->collectableResources.amount;
    const bool removed =
        GridCollectableLogic::CollectItem(item, Store(), Board::Items(), Board::Missions(), Board::RewardParameters())
            .removed;
    // The amount taken is the difference across CollectItem: 5 before and 2 after give a reward of
    // "+3", and the bubble of a material then shows 2. No difference means no sound and no flying
    // reward.
    if (const int change = before - item->collectableResources.amount; change > 0) {
        const Resource& resource = *item->RewardResource();
        SoundManager::Play(Templates().m_collectSound);
        FlyingRewardManager::ShowFloatingReward(GetTransform(), resource, Format("+{0}", change));
        FlyingRewardManager::ShowReward(resource, GetTransform(), change,
                                        {.parameterType = ParameterType::MergeMap, .waitForTargetToBeActive = true});
        ShowAmountOfMaterial();
    }
    // An item that stays may have lost its ability to merge through the pick-up, and then needs
    // the prompt that OnStart withheld.
    if (removed) {
        DestroyGridItemMB();
    } else if (!item->Mergable()) {
        ShowTapPrompt();
    }
    GridCollectibleValidation::CollectItem(*item);
}

void GridCollectableMB::DisplayAmountBubble(int currentAmount) {
    Provide(m_amountBubble, Templates().m_gridItemUI_CollectableAmountBubble).SetAmount(currentAmount);
}

void GridCollectableMB::ShowAmountOfMaterial() {
    // Only materials carry a standing amount; other resources leave without a bubble here.
    if (const ResourceAmount left = Collectable()->collectableResources;
        left.resource->type == ResourceType::Material) {
        DisplayAmountBubble(left.amount);
    }
}

} // namespace Velmor
