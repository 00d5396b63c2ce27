/*
 * Checks how the colour buttons of the avatar editor behave when tapped, bought and shown again.
 * Each test starts a game, builds buttons from a small markup template and hands each one a sub
 * tab, a swatch and a callback that records what was put on. Taps go straight to OnClick, while
 * the purchase in the first test runs through the window that the second tap opens. Results are
 * read back from the button, its named child images, the silver in the save and the avatar's
 * unlock state.
 */
#include "client/characters/avatar/AvatarEditorItemButtons.h"
#include "client/characters/avatar/AvatarEditorSubTab.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Lists.h"
#include "engine/data/avatar/AvatarSwatch.h"
#include "engine/data/resources/Resource.h"
#include "engine/logic/buyables/OfferBuyableLogic.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/player/PlayerAvatar.h"
#include "engine/state/resources/Inventory.h"
#include "platform/ui/Image.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

// The names after @ match the children declared below, and the tests look up Premium and Prompt by
// those same names, so a rename has to be made in every place.
constexpr const char* ColorButton = R"(
<Image sprite="white_round" component="Button AvatarEditorColorButton" click="none" size="120" m_background="@."
       m_previewSprite="@Preview" m_nameText="@Name" m_premiumBackground="@Premium" m_buyableButton="@Prompt"
       m_resourcCostDisplay="@Price">
  <Image name="Preview" sprite="white_round" size="80"/>
  <Label name="Name"/>
  <Image name="Premium" sprite="white_round" size="20"/>
  <Image name="Prompt" sprite="white_round" size="20"/>
  <Label name="Price" component="ResourceAmountTextDisplay" m_amountText="@."/>
</Image>)";

class AvatarItemButtonsTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        canvas = Make("<Canvas/>");
    }

    // Buttons given the same subTab share one selection. Whatever their sub tab, they report into
    // the same wearing field, so the last report wins.
    Handle<AvatarEditorColorButton> MakeButton(Handle<AvatarEditorSubTab> subTab, Ptr<const AvatarSwatch> swatch) {
        const Handle<AvatarEditorColorButton> button =
            Make(ColorButton, canvas->GetTransform())->Require<AvatarEditorColorButton>();
        button->Setup(subTab, swatch, [this](Ptr<const AvatarSwatch> worn) { wearing = worn; });
        return button;
    }

    static Ptr<const AvatarCustomizationBuyable> Offer() {
        return AvatarCustomizationBuyable::swatchBuyables.Values().front();
    }
    static int Silver() {
        return ResourceSaveData::Instance().inventory->GetAmount(Resource::GetInstanceOrDefaultByString("silver"));
    }
    static Ptr<const AvatarSwatch> Swatch(int id) {
        return FirstOrDefault(AvatarSwatch::instances.Values(), [id](auto each) { return each->Id == id; });
    }

    Handle<SceneObject> canvas;
    Ptr<const AvatarSwatch> wearing;
};

TEST_F(AvatarItemButtonsTest, ATapDressesASecondOffersAndABoughtItemLosesItsSaleMarks) {
    // Offer() takes front() of the values, which needs at least one element, so the table is
    // checked before the first use.
    ASSERT_FALSE(AvatarCustomizationBuyable::swatchBuyables.empty());
    const Ptr<const AvatarSwatch> swatch = Swatch(Offer()->targetId);
    const Handle<AvatarEditorSubTab> subTab =
        Make("<Object component=\"AvatarEditorSubTab\"/>")->Require<AvatarEditorSubTab>();
    const Handle<AvatarEditorColorButton> button = MakeButton(subTab, swatch);
    EXPECT_TRUE(button->IsBuyable());
    Inventory& inventory = *ResourceSaveData::Instance().inventory;
    // Taking away exactly what is there and then adding 1000 gives a known balance whatever a new
    // game starts with: 250, say, goes to 0 and then to 1000.
    inventory.RemoveResource(ResourceAmount(Resource::GetInstanceOrDefaultByString("silver"), Silver()));
    inventory.AddResource(ResourceAmount(Resource::GetInstanceOrDefaultByString("silver"), 1000));

    button->OnClick();
    EXPECT_EQ(wearing, swatch) << "Worn at once, though not owned";
    EXPECT_TRUE(button->IsSelected());
    // After the first tap the prompt to buy is on and the premium mark is off, though nothing has
    // been paid yet.
    EXPECT_TRUE(Named("Prompt")->Require<Image>()->IsEnabled());
    EXPECT_FALSE(Named("Premium")->Require<Image>()->IsEnabled());

    // The item is now selected and still for sale, so this tap asks for the purchase window, which
    // may take some frames to appear.
    button->OnClick();
    RunUntil(
        [] { return static_cast<bool>(WindowManager::GetExistingWindow<AvatarCustomizationBuyableWindow>(true)); });

    RunSeconds(1);
    TapOn("Buy");
    RunUntil([&] { return !button->IsBuyable(); });
    // From a balance of 1000, an offer that costs 300 must leave 700.
    EXPECT_EQ(Silver(), 1000 - Offer()->baseCost.amount);
    EXPECT_TRUE(Contains(PlayerAvatarSaveData::Instance().avatarUnlockState->UnlockedAvatarSwatches, swatch));
    // Earlier the image component was checked; here the whole object must be inactive.
    EXPECT_FALSE(Named("Premium")->IsActiveSelf());
    RunSeconds(1);
    EXPECT_FALSE(WindowManager::IsShowing()) << "The window closes once bought";
    EXPECT_EQ(wearing, swatch);
}

TEST_F(AvatarItemButtonsTest, SelectingAnotherItemOfTheTabDeselectsTheFirst) {
    const Handle<AvatarEditorSubTab> subTab =
        Make("<Object component=\"AvatarEditorSubTab\"/>")->Require<AvatarEditorSubTab>();
    std::vector<Ptr<const AvatarSwatch>> swatches;
    for (const Ptr<const AvatarSwatch>& swatch : AvatarSwatch::instances.Values()) {
        // The offers are keyed by swatch id, so this keeps swatches without one. A swatch with an
        // offer would ask for the purchase window on its second tap.
        if (!AvatarCustomizationBuyable::swatchBuyables.contains(swatch->Id)) {
            swatches.push_back(swatch);
        }
    }
    ASSERT_GE(swatches.size(), 2u);
    const Handle<AvatarEditorColorButton> first = MakeButton(subTab, swatches[0]);
    const Handle<AvatarEditorColorButton> second = MakeButton(subTab, swatches[1]);
    first->OnClick();
    first->OnClick();
    EXPECT_FALSE(first->IsBuyable());
    EXPECT_TRUE(first->IsSelected()) << "A second tap on an owned item keeps it selected";
    second->OnClick();
    EXPECT_FALSE(first->IsSelected());
    EXPECT_TRUE(second->IsSelected());
    EXPECT_EQ(wearing, swatches[1]);
}

TEST_F(AvatarItemButtonsTest, AnItemListedOnTwoPagesIsNoLongerForSaleOnTheOtherOnceBought) {
    const Ptr<const AvatarSwatch> swatch = Swatch(Offer()->targetId);
    const Handle<AvatarEditorSubTab> shirts =
        Make("<Object component=\"AvatarEditorSubTab\"/>")->Require<AvatarEditorSubTab>();
    const Handle<AvatarEditorSubTab> jackets =
        Make("<Object component=\"AvatarEditorSubTab\"/>")->Require<AvatarEditorSubTab>();
    const Handle<AvatarEditorColorButton> onShirts = MakeButton(shirts, swatch);
    const Handle<AvatarEditorColorButton> onJackets = MakeButton(jackets, swatch);
    onJackets->Owner()->SetActive(false);

    // Redeem unlocks the swatch in the save without window or payment, and then only onShirts is
    // told. onJackets has to find out by itself when its object becomes active again.
    AvatarCustomizationBuyableLogic::Redeem(Offer(), *PlayerAvatarSaveData::Instance().avatarUnlockState);
    onShirts->BuyablePurchaseSuccess(Offer());
    ASSERT_TRUE(onJackets->IsBuyable()) << "Hidden, the other page has not looked yet";
    onJackets->Owner()->SetActive(true);
    EXPECT_FALSE(onJackets->IsBuyable());
    // Both buttons have a child called Premium, so the search starts at onJackets. Inactive
    // objects are included because the mark is expected to be switched off.
    for (const Handle<Image>& image : onJackets->Owner()->FindAllInChildren<Image>(Inactive::Include)) {
        if (image->Owner()->Name() == "Premium") {
            EXPECT_FALSE(image->Owner()->IsActiveSelf()) << "Its sale mark has gone too";
        }
    }
}

} // namespace
} // namespace Velmor
