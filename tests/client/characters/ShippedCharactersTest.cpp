/*
 * Builds the character models that ship with the game and checks that they are complete: starter
 * clothes, editor parts, customer looks and neighbours. A figure is made from its markup name, its
 * builder gets an avatar record, and RunUntil waits for the parts to load before any is inspected.
 * Three tests also check that skins hang on the figure's own rig. Most failures would show as a
 * missing part or a wrong name or colour, and the list of complaints must stay empty wherever a
 * test checks it.
 */
#include "client/characters/avatar/AvatarEditorTabStates.h"
#include "client/characters/avatar/PlayerAvatarEditorMB.h"
#include "client/characters/models/CustomerModelController.h"
#include "client/designdata/BaseDataScriptableCollection.h"
#include "client/designdata/avatar/AvatarPartScriptables.h"
#include "client/designdata/shop/CustomerPresetScriptable.h"
#include "client/designdata/trust/TrustCharacterDataScriptable.h"
#include "core/Lists.h"
#include "engine/data/avatar/AvatarHairStyle.h"
#include "engine/data/avatar/AvatarSwatch.h"
#include "engine/logic/avatar/PlayerAvatarLogic.h"
#include "engine/save/SaveSections.h"
#include "platform/assets/Assets.h"
#include "platform/rig/BoneSkin.h"
#include "platform/rig/Rig.h"
#include "platform/world/MeshRenderer.h"
#include "tests/support/client/PlayerTest.h"

namespace Velmor {
namespace {

using ShippedCharactersTest = PlayerTest;

/// Every skin of the figure follows the rig's bones, or a tail's below the rig's tail attachment.
void ExpectOnItsRig(const Handle<SceneObject>& figure) {
    // Only the first bone of each skin is tested. From there the loop climbs through the parents
    // until it meets a bone of the rig or the tail attachment. A tail's own bones are not in the
    // rig's list, but the climb from them ends at the attachment. Reaching the root without a
    // match leaves onRig false, and the check names the figure and the skin.
    const Handle<Rig> rig = figure->Require<Rig>();
    for (const Handle<BoneSkin>& skin : figure->FindAllInChildren<BoneSkin>()) {
        bool onRig = false;
        for (Handle<Transform> above = skin->Bones().front(); above && !onRig; above = above->Parent()) {
            onRig = std::ranges::find(rig->Bones(), above) != rig->Bones().end() || above == rig->TailAttachment();
        }
        EXPECT_TRUE(onRig) << figure->Name() << " " << skin->Owner()->Name();
    }
}

TEST_F(ShippedCharactersTest, ANewPlayerIsDressedInTheStarterClothesOnTheRig) {
    // This refers to the saved avatar itself, so its address can be compared with that of the
    // builder's state further down.
    const PlayerAvatar& saved = *PlayerAvatarSaveData::Instance().playerAvatar;
    EXPECT_EQ(
        PlayerAvatarLogic::PlayerAvatarValid(saved, *PlayerAvatarSaveData::Instance().avatarUnlockState).invalidMessage,
        "");
    const Handle<SceneObject> figure = Make(R"(<PlayerAvatar_ModelController/>)");
    const Handle<PlayerAvatarEditorMB> builder = figure->Require<PlayerAvatarEditorMB>();
    // The state pointer is tested first because it may still be empty in the first frames, when
    // "no parts are loading" could also be true simply because nothing has begun.
    RunUntil([&] { return builder->m_avatarState && !builder->IsLoadingParts(); });
    // The builder works on a copy until the player accepts an edit.
    EXPECT_NE(builder->m_avatarState.Get(), &saved);
    EXPECT_EQ(*builder->m_avatarState, saved);
    for (const auto& [type, shown] : {std::pair{AvatarPartType::Torso, "AvatarPart_apron"},
                                      {AvatarPartType::Legs, "AvatarPart_breeches"},
                                      {AvatarPartType::Feet, "AvatarPart_boots"},
                                      {AvatarPartType::Head, "AvatarPart_head_human"},
                                      {AvatarPartType::Hands, "AvatarPart_hands_human"},
                                      {AvatarPartType::MainHair, "AvatarPart_hair_bob"}}) {
        ASSERT_TRUE(builder->ShownPart(type)) << EnumName(type);
        EXPECT_EQ(builder->ShownPart(type)->Name(), shown);
    }
    EXPECT_FALSE(builder->ShownPart(AvatarPartType::Hat));
    ExpectOnItsRig(figure);
    // The skin, the garments and the hair take their colours, and the brows that of the hair.
    for (const auto& [type, material, colour] : {std::tuple{AvatarPartType::Head, "Skin", "F3C6A2"},
                                                 {AvatarPartType::Head, "Brows", "8A4B28"},
                                                 {AvatarPartType::Hands, "Skin", "F3C6A2"},
                                                 {AvatarPartType::Torso, "C_Torso", "7B52C7"},
                                                 {AvatarPartType::Legs, "C_Legs", "6F4A2E"},
                                                 {AvatarPartType::Feet, "C_Feet", "C08A4A"},
                                                 {AvatarPartType::MainHair, "Hair", "8A4B28"}}) {
        // Every material slot of every renderer under the part is searched, hidden ones included,
        // and the midtone colour is collected wherever the material's name matches. One part can
        // hold several such materials: the head has both "Skin" and "Brows".
        std::vector<std::string> found;
        for (const Handle<MeshRenderer>& renderer :
             builder->ShownPart(type)->FindAllInChildren<MeshRenderer>(Inactive::Include)) {
            for (size_t index = 0; index < renderer->MaterialCount(); ++index) {
                if (renderer->SharedMaterial(index).Name() == material) {
                    found.push_back(renderer->SharedMaterial(index).GetColor("_MidtoneColor").ToHexRgb());
                }
            }
        }
        // Each() also passes on an empty list, so the next check requires at least one match.
        // Without it, a renamed material would go unnoticed.
        EXPECT_THAT(found, testing::Each(std::string(colour))) << EnumName(type) << " " << material;
        EXPECT_THAT(found, testing::Not(testing::IsEmpty())) << EnumName(type) << " " << material;
    }
    EXPECT_THAT(complaints, testing::IsEmpty());
}

TEST_F(ShippedCharactersTest, APartWithoutAColourYetShowsItsOwn) {
    const Handle<PlayerAvatarEditorMB> builder =
        Make(R"(<Customer_ModelController/>)")->Require<PlayerAvatarEditorMB>();
    // The record is empty and the swatch passed below is null, so nothing supplies a colour for
    // the skin.
    builder->Initialize(MakeRef<PlayerAvatar>());
    builder->ApplyAvatarPart(AvatarPart::instances["head_human"], nullptr, true);
    RunUntil([&] { return !builder->IsLoadingParts(); });
    const Handle<MeshRenderer> face = builder->ShownPart(AvatarPartType::Head)->FindInChildren<MeshRenderer>();
    ASSERT_EQ(face->SharedMaterial(0).Name(), "Skin");
    // This differs from the F3C6A2 that the starter avatar's skin takes, so a colour from that
    // record would be noticed here.
    EXPECT_EQ(face->SharedMaterial(0).GetColor("_MidtoneColor").ToHexRgb(), "F4CBA4");
}

TEST_F(ShippedCharactersTest, EveryKindOfPartTheEditorOffersIsWornAgainFromTheRecord) {
    // A cat wears a part of every kind that the editor's pages list, each other than the one it starts with.
    const Handle<PlayerAvatarEditorMB> editor =
        Make(R"(<PlayerAvatar_ModelController/>)")->Require<PlayerAvatarEditorMB>();
    RunUntil([&] { return editor->m_avatarState && !editor->IsLoadingParts(); });
    editor->SetAnimalType(AnimalPreset::Cat);
    editor->ApplyHairStyle(AvatarHairStyle::instances["long"], nullptr, true);
    std::vector<std::pair<AvatarPartType, Ptr<const AvatarPart>>> chosen;
    // LastSubTabState is itself a page, hence the <=. Each number is cast to a page and then
    // turned into the type of part that the page lists.
    for (int page = 0; page <= AvatarEditorTabStateExtension::LastSubTabState; ++page) {
        const auto state = static_cast<AvatarEditorSubTabState>(page);
        const AvatarPartType type = AvatarEditorTabStateExtension::AvatarTabToPartType(state);
        // The hair's page lists styles, which the record holds apart from its parts.
        if (!AvatarEditorTabStateExtension::IsPartTypeTab(state) || type == AvatarPartType::MainHair ||
            std::ranges::any_of(chosen, [&](const auto& each) { return each.first == type; })) {
            // A type that several pages share is handled once. Applying a second part of the same
            // type would replace the first, and the entry already in chosen would no longer match
            // what is worn.
            continue;
        }
        const Ptr<const ChosenAvatarPart> worn = editor->m_avatarState->chosenParts.Find(type);
        const Ptr<const AvatarPart> part = FirstOrDefault(
            AvatarPart::CustomizationTypeIndexedAvatarParts.At(type), [&](const Ptr<const AvatarPart>& candidate) {
                // A candidate needs a mesh, must fit a cat and must differ from the part worn now.
                // An empty list of animals means that the part fits all of them. If "boots" are
                // worn, the first other fitting pair is taken, so a part that was never applied
                // cannot pass as the old one.
                return AvatarPartScriptable::Of(candidate)->m_mesh.IsValid() &&
                       (candidate->applicableAnimalPresets.empty() ||
                        Contains(candidate->applicableAnimalPresets, AnimalPreset::Cat)) &&
                       (!worn || worn->avatarPart != candidate);
            });
        ASSERT_TRUE(part) << EnumName(type);
        editor->ApplyAvatarPart(part, nullptr, true);
        chosen.emplace_back(type, part);
    }
    // The loop skips pages without complaint, so this makes sure that enough types were really
    // tried.
    ASSERT_GE(chosen.size(), 10U);
    RunUntil([&] { return !editor->IsLoadingParts(); });

    const Handle<PlayerAvatarEditorMB> again = Make(R"(<Customer_ModelController/>)")->Require<PlayerAvatarEditorMB>();
    // The second figure gets a copy, so it is dressed from the record alone and shares no state
    // with the editor.
    again->Initialize(editor->m_avatarState->Copy());
    RunUntil([&] { return !again->IsLoadingParts(); });
    for (const Handle<PlayerAvatarEditorMB>& figure : {editor, again}) {
        for (const auto& [type, part] : chosen) {
            const Handle<SceneObject> shown = figure->ShownPart(type);
            ASSERT_TRUE(shown) << EnumName(type) << " " << part->Name;
            // A shown part carries the key of its mesh as its name, which ties the object in the
            // scene to the part that was chosen.
            EXPECT_EQ(shown->Name(), AvatarPartScriptable::Of(part)->m_mesh.Key()) << EnumName(type);
        }
        ASSERT_TRUE(figure->ShownPart(AvatarPartType::MainHair));
        // The style applied was "long", yet on this cat with its chosen parts the hair shown must
        // be the tuft. The name to expect therefore cannot be read off the style's key.
        EXPECT_EQ(figure->ShownPart(AvatarPartType::MainHair)->Name(), "AvatarPart_hair_tuft");
    }
    // One figure is destroyed before the complaints are read, so trouble while taking it down is
    // caught too.
    again->Owner()->Destroy();
    RunFrames();
    EXPECT_THAT(complaints, testing::IsEmpty());
}

TEST_F(ShippedCharactersTest, NoTwoCustomerLooksAreAlikeAndEachDressesWhole) {
    std::vector<Ptr<const CustomerPresetScriptable>> presets;
    for (const auto& asset : BaseDataScriptableCollection::Instance()->m_baseDataScriptables) {
        // The collection mixes many kinds of design data; the cast gives null for those that are
        // not customer presets, and they are skipped.
        if (const auto preset = As<const CustomerPresetScriptable>(Ptr<const BaseDataScriptable>(asset))) {
            presets.push_back(preset);
        }
    }
    ASSERT_GE(presets.size(), 12U);
    // Customers may wear what a player would have to buy.
    AvatarUnlockState everything;
    // PlayerAvatarValid takes the unlocked items as well as the look. With everything unlocked, a
    // message can no longer be about ownership, only about the look itself.
    everything.UnlockedAvatarParts = AvatarPart::instances.Values();
    everything.UnlockedAvatarSwatches = AvatarSwatch::instances.Values();
    everything.UnlockedHairStyles = AvatarHairStyle::instances.Values();
    for (size_t one = 0; one < presets.size(); ++one) {
        // Starting at one + 1 compares each pair once and no preset with itself: 12 presets give
        // 66 pairs. The avatars are dereferenced, so their contents are compared and not their
        // addresses.
        for (size_t other = one + 1; other < presets.size(); ++other) {
            EXPECT_NE(*presets[one]->ToPlayerAvatar(), *presets[other]->ToPlayerAvatar())
                << presets[one]->Name() << " " << presets[other]->Name();
        }
    }
    for (const Ptr<const CustomerPresetScriptable>& preset : presets) {
        const Handle<SceneObject> figure = Make(R"(<Customer_ModelController/>)");
        figure->Require<CustomerModelController>()->SetPreset(preset);
        const Handle<PlayerAvatarEditorMB> builder = figure->Require<PlayerAvatarEditorMB>();
        RunUntil([&] { return !builder->IsLoadingParts(); });
        const PlayerAvatar& look = *builder->m_avatarState;
        // Every part in the record must have an object on the figure. A part that failed to load
        // would otherwise leave a gap that the rig check below cannot see, since it visits only
        // skins that exist.
        for (const auto& [type, chosen] : look.chosenParts) {
            EXPECT_TRUE(builder->ShownPart(type)) << preset->Name() << " " << EnumName(type);
        }
        ExpectOnItsRig(figure);
        EXPECT_EQ(PlayerAvatarLogic::PlayerAvatarValid(look, everything).invalidMessage, "") << preset->Name();
    }
    EXPECT_THAT(complaints, testing::IsEmpty());
}

TEST_F(ShippedCharactersTest, EachNeighbourHasAModelOnTheRig) {
    for (const Ptr<const TrustCharacterDataScriptable>& character : TrustCharacterDataScriptable::Instances.Values()) {
        const std::string name = character->m_baseData->screenName;
        // The markup name is built from the character's screen name, so "Ann" would need a model
        // called Ann_ModelController. Changing a screen name in the data therefore also calls for
        // a renamed model.
        const Handle<SceneObject> figure = Make(Format("<{0}_ModelController/>", name));
        const Handle<CharacterModelController> model = figure->Require<CharacterModelController>();
        EXPECT_TRUE(model->m_realAnimatorController && model->m_cutsceneAnimatorController) << name;
        // The neck joint is what SetNeckLookAt turns, and the model complains when it is null, so
        // each neighbour must have one set, together with both animators.
        EXPECT_TRUE(model->m_neckJoint && model->m_animator && model->m_tailAnimator) << name;
        EXPECT_GE(figure->FindAllInChildren<BoneSkin>().size(), 8U) << name;
        ExpectOnItsRig(figure);
        // This asks only whether the portrait's key is known to the assets; the picture itself is
        // not loaded here.
        EXPECT_TRUE(Assets::Has(character->m_portraitRef.Key())) << name;
    }
    EXPECT_THAT(complaints, testing::IsEmpty());
}

} // namespace
} // namespace Velmor
