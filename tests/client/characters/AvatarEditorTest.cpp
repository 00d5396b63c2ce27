/*
 * Checks the avatar editor from its page tables up to saving. The table test needs no game; the
 * others enter the editor scene through a shared fixture, which finds the builder and the menu and
 * waits for the avatar's parts to load. Edits go into the builder's own avatar, and the saved
 * avatar changes only once an accepted one has gone through, so many tests compare the two.
 * Changing parts takes time, so tests wait for the builder to finish loading before relying on the
 * result.
 */
#include "client/characters/avatar/AvatarEditorItemButtons.h"
#include "client/characters/avatar/AvatarEditorMenus.h"
#include "client/characters/avatar/AvatarEditorScene.h"
#include "client/characters/avatar/AvatarEditorSubTab.h"
#include "client/characters/avatar/PlayerAvatarEditorMB.h"
#include "client/characters/profile/PlayerNamePopup.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/ui/camera/TargetCamera.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/tabs/TabButton.h"
#include "core/Errors.h"
#include "core/Files.h"
#include "core/Lists.h"
#include "engine/data/avatar/AvatarPart.h"
#include "engine/data/avatar/AvatarSwatch.h"
#include "engine/save/SaveSections.h"
#include "engine/state/player/PlayerAvatar.h"
#include "platform/ui/controls/Toggle.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

using namespace AvatarEditorTabStateExtension;
using enum AvatarEditorSubTabState;

// Uses plain TEST because the lookups are free functions that need no running game.
TEST(AvatarEditorTabStatesTest, EachPageBelongsToItsGroupAndListsItsKind) {
    struct Row {
        AvatarEditorSubTabState state;
        AvatarSuperTabState superTab;
        AvatarPartType partType;
        bool parts;
        bool colours;
    };
    // A page lists parts or colours or neither, but not both. Clothes colour pages still name a
    // part type: ClothesTorsoColor gives Torso with parts false and colours true, while
    // RaceSkinColor has no part type at all.
    const std::vector<Row> rows{
        {RaceAnimalType, AvatarSuperTabState::Race, AvatarPartType::Undefined, false, false},
        {RaceSkinColor, AvatarSuperTabState::Race, AvatarPartType::Undefined, false, true},
        {BodyType, AvatarSuperTabState::Body, AvatarPartType::Undefined, false, false},
        {BodyTails, AvatarSuperTabState::Body, AvatarPartType::Tail, true, false},
        {HeadEars, AvatarSuperTabState::Head, AvatarPartType::Ears, true, false},
        {HairBangsColor, AvatarSuperTabState::Hair, AvatarPartType::Undefined, false, true},
        {HairMain, AvatarSuperTabState::Hair, AvatarPartType::MainHair, true, false},
        {MakeupLipstick, AvatarSuperTabState::Makeup, AvatarPartType::Undefined, false, false},
        {ClothesTorsoJackets, AvatarSuperTabState::ClothesTorso, AvatarPartType::Torso, true, false},
        {ClothesTorsoColor, AvatarSuperTabState::ClothesTorso, AvatarPartType::Torso, false, true},
        {ClothesLegsColor, AvatarSuperTabState::ClothesLegs, AvatarPartType::Legs, false, true},
        {ClothesFeetColor, AvatarSuperTabState::ClothesFeet, AvatarPartType::Feet, false, true},
        {ClothesHandsAccessories, AvatarSuperTabState::ClothesHands, AvatarPartType::HandAccessory, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Format("{0}", row.state));
        EXPECT_EQ(ToSuperType(row.state), row.superTab);
        EXPECT_EQ(AvatarTabToPartType(row.state), row.partType);
        EXPECT_EQ(IsPartTypeTab(row.state), row.parts);
        EXPECT_EQ(IsColorTab(row.state), row.colours);
    }
    // Walks the values from 0 through LastSubTabState, so a colour page added or lost outside the
    // table changes the count. The table itself holds five of the six.
    int colourTabs = 0;
    for (int value = 0; value <= LastSubTabState; ++value) {
        colourTabs += IsColorTab(static_cast<AvatarEditorSubTabState>(value)) ? 1 : 0;
    }
    EXPECT_EQ(colourTabs, 6);
    // The first two lookups answer Undefined for 31 and -1. AvatarTabToSwatch is stricter: it
    // throws for a page that has no colours, such as the shirts.
    EXPECT_EQ(ToSuperType(static_cast<AvatarEditorSubTabState>(31)), AvatarSuperTabState::Undefined);
    EXPECT_EQ(AvatarTabToPartType(static_cast<AvatarEditorSubTabState>(-1)), AvatarPartType::Undefined);
    EXPECT_EQ(AvatarTabToSwatch(HairMainColor), (Swatch{SwatchType::Hair, SwatchSubType::HairMain}));
    EXPECT_EQ(AvatarTabToSwatch(ClothesLegsColor), (Swatch{SwatchType::Clothes, SwatchSubType::ClothesLegs}));
    EXPECT_THROW(AvatarTabToSwatch(ClothesTorsoShirts), InvalidOperationException);
}

class AvatarEditorTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        Enter(SceneLoader::AVATAREDITOR_SCENE);
    }

    // Fetches the builder and the menu anew on each call, because a newly loaded scene has its
    // own. The ASSERT needs a function returning void and leaves only this one when it fails, so a
    // caller carries on. The final wait keeps tests from editing an avatar whose parts are still
    // loading.
    void Enter(const std::string& scene) {
        SceneLoader::LoadScene(AssetReference(scene));
        AwaitInput();
        ASSERT_EQ(SceneLoader::CurrentSceneName(), scene);
        builder = Named("Avatar")->Require<PlayerAvatarEditorMB>();
        menu = Named("EditorMenu")->Require<AvatarEditorSuperMenu>();
        RunUntil([&] { return !builder->IsLoadingParts(); });
    }

    /// Opens the menu at the group's page.
    Handle<AvatarEditorSubTab> OpenPage(AvatarSuperTabState group, AvatarEditorSubTabState page) {
        // Input waits while the camera moves to the page.
        const auto settle = [&] {
            RunUntil([] { return !TargetCamera::Instance()->IsMoving(); });
            RunSeconds(1);
        };
        // Edit is tapped only when the menu is closed, so a test can call this repeatedly to move
        // between pages.
        if (!menu->Owner()->IsActiveSelf()) {
            TapOn("Edit");
            settle();
        }
        // Button names are built from the enum names: ClothesTorso gives "ClothesTorsoTabButton",
        // and its page ClothesTorsoColor gives "ClothesTorsoColorButton".
        TapOn(Format("{0}TabButton", group));
        settle();
        const Handle<AvatarEditorSubMenu> pages = menu->SuperTab(group)->SubMenu();
        // A group may already be on the wanted page, and then no second tap is made.
        if (pages->CurrentTab() != pages->SubTab(page)) {
            TapOn(Format("{0}Button", page));
        }
        RunFrames(2);
        return pages->SubTab(page);
    }

    // A page keeps buttons for swatches it currently hides, so the list is cut down to the active
    // ones, in button order. The cast is unchecked and holds because these are colour buttons,
    // whose items are swatches.
    static std::vector<Ptr<const AvatarSwatch>> Shown(const Handle<AvatarEditorSubTab>& page) {
        std::vector<Ptr<const AvatarSwatch>> shown;
        for (const Handle<AvatarEditorColorButton>& button : page->SwatchButtons()) {
            if (button->Owner()->IsActiveSelf()) {
                shown.push_back(static_cast<const AvatarSwatch*>(button->Item()));
            }
        }
        return shown;
    }

    // The avatar being edited, by reference: it changes with each edit, so a test that needs an
    // earlier state must copy it.
    PlayerAvatar& Record() const { return *builder->m_avatarState; }
    // The avatar in the save, also by reference. Comparing it with a copy taken earlier shows
    // whether anything was saved.
    static const PlayerAvatar& Saved() { return *PlayerAvatarSaveData::Instance().playerAvatar; }

    Handle<PlayerAvatarEditorMB> builder;
    Handle<AvatarEditorSuperMenu> menu;
};

TEST_F(AvatarEditorTest, TheColourPageFollowsTheGarmentWorn) {
    const Handle<AvatarEditorSubTab> shirts = OpenPage(AvatarSuperTabState::ClothesTorso, ClothesTorsoShirts);
    std::vector<Ptr<const AvatarPart>> visible;
    // A shirt's button is active exactly when the shirt has no body shape of its own or fits the
    // avatar's torso type. The active ones are collected to choose a new shirt from.
    for (const Handle<AvatarEditorPartButton>& button : shirts->PartButtons()) {
        const auto* part = static_cast<const AvatarPart*>(button->Item());
        EXPECT_EQ(button->Owner()->IsActiveSelf(),
                  part->bodyShape == BodyType::Undefined || part->bodyShape == Record().torsoType)
            << part->Name;
        if (button->Owner()->IsActiveSelf()) {
            visible.push_back(part);
        }
    }
    ASSERT_GE(visible.size(), 2u) << "Something to change into";
    // With at least two visible shirts, one of them must differ from the one worn.
    const Ptr<const AvatarPart> other = FirstOrDefault(
        visible, [&](auto part) { return part != Record().chosenParts[AvatarPartType::Torso].avatarPart; });
    const Handle<AvatarEditorPartButton> button =
        FirstOrDefault(shirts->PartButtons(), [&](const auto& each) { return each->Item() == other.Get(); });
    // Calls the button's handler directly, so the test does not depend on where the button lies on
    // screen. The garment is compared once loading is over.
    button->OnClick();
    RunUntil([&] { return !builder->IsLoadingParts(); });
    EXPECT_EQ(Record().chosenParts[AvatarPartType::Torso].avatarPart, other);

    const Handle<AvatarEditorSubTab> colours = OpenPage(AvatarSuperTabState::ClothesTorso, ClothesTorsoColor);
    const auto shown = Shown(colours);
    ASSERT_FALSE(shown.empty());
    // This loop shows that no foreign swatch is listed, and the count after it that none is left
    // out. Together they make the page's list the full set of clothes swatches for the new shirt.
    for (const Ptr<const AvatarSwatch>& swatch : shown) {
        EXPECT_EQ(swatch->targetPart, other->Id) << swatch->Name;
    }
    EXPECT_EQ(CountOf(shown), CountOf(Where(AvatarSwatch::instances.Values(), [&](auto swatch) {
                  return swatch->targetPart == other->Id && swatch->swatchType == SwatchType::Clothes;
              })));
}

TEST_F(AvatarEditorTest, APageForNewcomersListsOnlyWhatEveryoneStartsWithWhateverThePlayerOwns) {
    std::vector<Ptr<const AvatarPart>> hats = AvatarPart::CustomizationTypeIndexedAvatarParts[AvatarPartType::Hat];
    const Ptr<const AvatarPart> forSale = FirstOrDefault(hats, [](auto part) { return !part->startUnlocked; });
    ASSERT_TRUE(forSale);
    // The player now owns a hat that not everyone starts with. The newcomers' page must still
    // leave it out, which tells "owned" apart from "unlocked from the start".
    PlayerAvatarSaveData::Instance().avatarUnlockState->UnlockedAvatarParts.push_back(forSale);
    // The first pass expects starter hats only, the second every hat, including those the player
    // doesn't own.
    for (const bool newcomers : {true, false}) {
        SCOPED_TRACE(newcomers);
        const Handle<SceneObject> canvas = Make(Format(R"(
<Canvas>
  <Group name="Page" component="AvatarEditorSubTab" m_buttonTemplate="AvatarEditorPartButton"
         m_buttonColorTemplate="AvatarEditorColorButton" m_buttonHairTemplate="AvatarEditorHairButton"
         m_buttonSpawnTransform="@Page/Items" m_hideNonStarterItems="{0}">
    <Row name="Items"/>
  </Group>
</Canvas>)",
                                                       newcomers ? "true" : "false"));
        const Handle<AvatarEditorSubTab> page = canvas->FindInChildren<AvatarEditorSubTab>();
        // The page is set up by hand with the fixture's builder, as it stands outside the editor's
        // menu.
        page->Setup(nullptr, ClothesHeadHats, builder);
        std::vector<const void*> listed;
        for (const Handle<AvatarEditorPartButton>& button : page->PartButtons()) {
            listed.push_back(button->Item());
        }
        std::vector<const void*> expected;
        for (const Ptr<const AvatarPart>& hat : hats) {
            if (hat->startUnlocked || !newcomers) {
                expected.push_back(hat.Get());
            }
        }
        // Comparing the vectors whole checks order and duplicates as well as membership.
        EXPECT_EQ(listed, expected) << "In the order of the design";
        canvas->Destroy();
    }
}

TEST_F(AvatarEditorTest, TheKindTogglesChangeTheFigureAndOnlyTheBodyMenuHidesItsTails) {
    OpenPage(AvatarSuperTabState::Race, RaceAnimalType);
    const Handle<AvatarEditorSubMenu> body = menu->SuperTab(AvatarSuperTabState::Body)->SubMenu();
    // Reads the button's state afresh on each call, so one lambda serves before and after every
    // change.
    const auto tailsButton = [&] { return body->SubTab(BodyTails)->m_tabButton->Owner()->IsActiveSelf(); };
    // The rest depends on starting as a human: otherwise tapping Cat might change nothing, and the
    // tail checks would prove little.
    ASSERT_EQ(Record().animalType, AnimalPreset::Human);
    EXPECT_TRUE(Named("Human")->Require<Toggle>()->IsOn()) << "It starts at the avatar's kind";
    // Becoming a cat puts a tail among the chosen parts, and going back to human removes it again.
    TapOn("Cat");
    RunUntil([&] { return !builder->IsLoadingParts(); });
    EXPECT_EQ(Record().animalType, AnimalPreset::Cat);
    EXPECT_TRUE(Record().chosenParts.contains(AvatarPartType::Tail));
    TapOn("Human");
    EXPECT_EQ(Record().animalType, AnimalPreset::Human);
    EXPECT_FALSE(Record().chosenParts.contains(AvatarPartType::Tail)) << "The tail comes off";
    EXPECT_TRUE(tailsButton()) << "Toggles on another menu leave the tails page as it was made";

    // Told directly, the Body menu hides its tails button for a human and shows it for a dog. The
    // dog comes last so that the button is visible for the next check.
    body->AnimalTypeSet(AnimalPreset::Human);
    EXPECT_FALSE(tailsButton());
    body->AnimalTypeSet(AnimalPreset::Dog);
    EXPECT_TRUE(tailsButton());
    // The same call on the Race menu must leave the Body menu's button alone, even though the kind
    // given is human.
    const Handle<AvatarEditorSubMenu> race = menu->SuperTab(AvatarSuperTabState::Race)->SubMenu();
    race->AnimalTypeSet(AnimalPreset::Human);
    EXPECT_TRUE(tailsButton());
}

TEST_F(AvatarEditorTest, AnUnownedItemIsRefusedAndNothingIsSent) {
    // Looks for a hat that has to be unlocked; unlike the newcomers test, nothing here adds it to
    // the player's parts.
    const Ptr<const AvatarPart> forSale =
        FirstOrDefault(AvatarPart::CustomizationTypeIndexedAvatarParts[AvatarPartType::Hat],
                       [](auto part) { return !part->startUnlocked; });
    ASSERT_TRUE(forSale);
    // A copy, since Saved returns a reference and would otherwise be compared with itself.
    const PlayerAvatar before = Saved();
    // Puts the hat on through the builder instead of a page button, so the refusal has to come
    // when the avatar is accepted.
    builder->ApplyAvatarPart(forSale, nullptr, true);
    RunUntil([&] { return !builder->IsLoadingParts(); });
    TapOn("Accept");
    // Allows time for a wrongly accepted avatar to be saved or to leave the scene before checking
    // that neither happened.
    RunSeconds(1);
    EXPECT_TRUE(Shows("Invalid Avatar Parts!"));
    EXPECT_EQ(SceneLoader::CurrentSceneName(), SceneLoader::AVATAREDITOR_SCENE);
    EXPECT_EQ(Saved(), before);
}

TEST_F(AvatarEditorTest, TheSaveGetsTheAvatarAsItWasSentNotAsItWasEditedAfter) {
    // Picks a skin that suits the avatar's kind and differs from the current one, so that the edit
    // makes a visible difference to the save.
    const Ptr<const AvatarSwatch> skin = FirstOrDefault(AvatarSwatch::instances.Values(), [&](auto swatch) {
        return swatch->swatchType == SwatchType::Skin && swatch->AnimalTypeApplicable(Record().animalType) &&
               swatch != Record().skinSwatch->baseSwatch;
    });
    builder->ApplySkinSwatch(skin);
    // Copies the avatar as it stands at the moment of sending, because Record keeps following
    // later edits.
    const PlayerAvatar sent = Record();
    // The handler is called directly and no frame is run by the test before the next edit, so that
    // edit falls between sending and saving.
    Named("Overview")->Require<AvatarEditorOverview>()->AcceptButtonPressed();
    // The player goes on editing while the answer is on its way.
    const Ptr<const AvatarSwatch> later = FirstOrDefault(AvatarSwatch::instances.Values(), [&](auto swatch) {
        return swatch->swatchType == SwatchType::Skin && swatch->AnimalTypeApplicable(Record().animalType) &&
               swatch != skin;
    });
    builder->ApplySkinSwatch(later);
    // Arriving in the shop is the sign that the avatar was accepted. The save must then hold the
    // first skin and not the later one.
    RunUntil([] { return SceneLoader::CurrentSceneName() == SceneLoader::SHOP_SCENE; });
    EXPECT_EQ(Saved(), sent);
    EXPECT_EQ(Saved().skinSwatch->baseSwatch, skin);
}

TEST_F(AvatarEditorTest, WithANamePopupTheAvatarIsSentOnlyOnceTheNameIsConfirmed) {
    // The shipped editor asks for no name; this one does.
    std::string scene = ReadWholeFile(KETTLEWICK_SOURCE_DIR "/content/scenes/AvatarEditorScene.xml");
    // The scene is made from the shipped markup by text replacement: the overview gets a reference
    // to the popup. Should the marker text ever be missing from the file, find returns npos and
    // replace throws, which ends the test here.
    const std::string overview = R"(component="AvatarEditorOverview")";
    scene.replace(scene.find(overview), overview.size(), overview + R"( m_playerNamePopup="@NamePopup")");
    // Swaps the last closing tag, 8 characters long, for a canvas with the popup and a new closing
    // tag. The popup starts inactive, and allowing the same name lets the test confirm without
    // typing.
    scene.replace(scene.rfind("</Scene>"), 8, R"(
  <Canvas order="20">
    <CommunityPopup name="NamePopup" title="Profile/profile_renameTitle" component="PlayerNamePopup" active="false"
                    m_allowConfirmOnSameName="true">
      <Image name="NameField" sprite="well" component="InputField" bind="PlayerNamePopup.m_inputField"
             stretch="x" height="120">
        <Label style="heading" stretch="both" align="left"/>
      </Image>
      <Button slot="footer" name="ConfirmName" bind="PlayerNamePopup.m_confirmNameButton" style="primary"
              text="General/button_confirm" click="ConfirmButtonPressed"/>
    </CommunityPopup>
  </Canvas>
</Scene>)");
    AddTemplate("NamingAvatarEditorScene", scene);
    // The second Enter replaces the fixture's handles, so the edits below go to the avatar in this
    // scene.
    Enter("NamingAvatarEditorScene");
    const PlayerAvatar before = Saved();
    const Ptr<const AvatarSwatch> skin = FirstOrDefault(AvatarSwatch::instances.Values(), [&](auto swatch) {
        return swatch->swatchType == SwatchType::Skin && swatch->AnimalTypeApplicable(Record().animalType) &&
               swatch != Record().skinSwatch->baseSwatch;
    });
    builder->ApplySkinSwatch(skin);

    TapOn("Accept");
    RunUntil([] { return Named("NamePopup")->IsActiveInHierarchy(); });
    // Closes the popup without confirming. The save and the scene must both stay as they were.
    Named("NamePopup")->Require<PlayerNamePopup>()->Hide();
    RunSeconds(1);
    EXPECT_EQ(Saved(), before) << "Nothing is sent without a name";
    EXPECT_EQ(SceneLoader::CurrentSceneName(), "NamingAvatarEditorScene");

    // Accept has to work again after the popup was dismissed, with the edited skin still in place.
    TapOn("Accept");
    RunUntil([] { return Named("NamePopup")->IsActiveInHierarchy(); });
    // Once it has come in.
    RunSeconds(1);
    TapOn("ConfirmName");
    RunUntil([] { return SceneLoader::CurrentSceneName() == SceneLoader::SHOP_SCENE; });
    EXPECT_EQ(Saved().skinSwatch->baseSwatch, skin);
}

TEST_F(AvatarEditorTest, DraggingRightTurnsTheAvatarTheNegativeWay) {
    const Handle<Transform> avatar = builder->GetTransform();
    // Gives the turn since the start, wrapped to between -180 and 180, so passing 0 degrees does
    // no harm. From 0 to 315: 315 + 540 = 855, which leaves 135 after dividing by 360, and 135 -
    // 180 = -45.
    const auto turn = [&, before = avatar->EulerAngles().y] {
        return std::fmod(avatar->EulerAngles().y - before + 540.f, 360.f) - 180.f;
    };
    // Over the scene, above the buttons.
    Drag({540, 700}, {640, 900});
    RunFrames(2);
    // The drag goes 100 sideways and 200 vertically. At 0.45 degrees per unit only the 100 counts,
    // giving -45.
    EXPECT_NEAR(turn(), -100 * 0.45f, 0.5f) << "Only the sideways drag counts";
    // A purely vertical drag must leave the earlier -45 as it is.
    Drag({540, 700}, {540, 400});
    RunFrames(2);
    EXPECT_NEAR(turn(), -100 * 0.45f, 0.5f);
    TapOn("Edit");
    // The drag starts on the menu. Were its 200 units counted, the turn would reach -135.
    Drag(MiddleOf("Pages"), MiddleOf("Pages") + Vector2(200, 0));
    RunFrames(2);
    EXPECT_NEAR(turn(), -100 * 0.45f, 0.5f) << "A drag on the menu turns nothing";
}

TEST_F(AvatarEditorTest, ASecondSetOfCameraPointsIsAMistake) {
    // The editor scene already holds one set, which is what makes the next one a duplicate.
    EXPECT_TRUE(AvatarEditorCameraPositions::Instance());
    Make("<Object component=\"AvatarEditorCameraPositions\" m_fullViewPosition=\"@.\" m_fullViewMenuPosition=\"@.\"/>");
    // The error doesn't come out of Make as a throw; the test support collects it, and it is read
    // here.
    const std::vector<std::string> thrown = TakeExceptions();
    ASSERT_FALSE(thrown.empty());
    EXPECT_THAT(thrown.front(), testing::HasSubstr("More than one AvatarEditorCameraPositions instantiated!"));
}

} // namespace
} // namespace Velmor
