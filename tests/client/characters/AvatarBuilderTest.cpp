/*
 * Checks how an avatar builder dresses a figure: parts load over several frames, are shared
 * between builders through one static cache, and are given back when the last user goes. The
 * fixture writes a small design to disk, loads it, and registers a template for each model. A test
 * then makes a builder, applies a preset or single parts, settles until nothing is loading, and
 * compares what the scene shows, what the avatar's record says and how many loads are held. The
 * last two tests cover the choice of idle actions.
 */
#include "client/characters/avatar/AvatarPartModel.h"
#include "client/characters/avatar/PlayerAvatarEditorMB.h"
#include "client/characters/avatar/PlayerAvatarIdleStateBehaviour.h"
#include "client/designdata/BaseDataScriptableCollection.h"
#include "client/designdata/avatar/AvatarPartScriptables.h"
#include "client/designdata/avatar/AvatarSwatchScriptables.h"
#include "client/designdata/shop/CustomerPresetScriptable.h"
#include "core/Format.h"
#include "engine/logic/avatar/PlayerAvatarLogic.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Template.h"
#include "platform/rig/BoneSkin.h"
#include "platform/rig/Rig.h"
#include "platform/scene/Log.h"
#include "tests/support/Scratch.h"
#include "tests/support/client/ClientTest.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// People and cat folk of a few parts each, made of the rig's own test models.
constexpr std::string_view Design = R"({
  "shared": {"startUnlocked": true},
  "AvatarPart head_h": {"id": 10, "partType": "Head", "applicableAnimalPresets": ["Human"], "mesh": "P_human_head"},
  "AvatarPart head_c": {"id": 11, "partType": "Head", "applicableAnimalPresets": ["Cat"], "mesh": "P_cat_head"},
  "AvatarPart hands_h": {"id": 20, "partType": "Hands", "applicableAnimalPresets": ["Human"], "mesh": "P_human_hands"},
  "AvatarPart hands_c": {"id": 21, "partType": "Hands", "applicableAnimalPresets": ["Cat"], "mesh": "P_cat_paws"},
  "AvatarPart shirt": {"id": 30, "partType": "Torso", "bodyShape": "Feminine", "mesh": "P_torso_shirt"},
  "AvatarPart tunic": {"id": 31, "partType": "Torso", "bodyShape": "Masculine", "mesh": "P_torso_tunic"},
  "AvatarPart trousers": {"id": 40, "partType": "Legs", "mesh": "P_legs_trousers"},
  "AvatarPart shoes": {"id": 50, "partType": "Feet", "mesh": "P_feet_shoes"},
  "AvatarPart slippers": {"id": 52, "partType": "Feet", "bodyShape": "Feminine", "mesh": "P_feet_shoes"},
  "AvatarPart ears_c": {"id": 60, "partType": "Ears", "applicableAnimalPresets": ["Cat"], "mesh": "P_cat_ears"},
  "AvatarPart tail_c": {"id": 70, "partType": "Tail", "applicableAnimalPresets": ["Cat"], "mesh": "P_cat_tail"},
  "AvatarPart short": {"id": 80, "partType": "MainHair", "mesh": "P_human_hair_short"},
  "AvatarPart lost": {"id": 90, "partType": "Hat", "mesh": "P_nowhere"},
  "AvatarPart crown": {"id": 91, "partType": "Hat", "mesh": "P_human_hair_short"},
  "AvatarPart bare": {"id": 92, "partType": "Hat", "mesh": null},
  "AvatarHairStyle short": {"id": 5, "humanHairPreset": {"mainHair": "short"}, "animalHairPreset": {}},
  "SkinSwatch pale": {"id": 1, "applicableAnimalPresets": ["Human"], "main": {"midtone": "#f0c0a0"}},
  "SkinSwatch tabby": {"id": 2, "applicableAnimalPresets": ["Cat"], "startUnlocked": false, "main": {"midtone": "#c08040"}},
  "SkinSwatch snow": {"id": 3, "applicableAnimalPresets": ["Cat"], "main": {"midtone": "#f8f4f0"}},
  "HairSwatch brown": {"id": 4, "hairStyle": "short", "main": {"midtone": "#804020"}},
  "ClothesSwatch blue": {"id": 5, "avatarPart": "shirt", "main": {"midtone": "#4080ff"}},
  "ClothesSwatch gloves_h": {"id": 6, "avatarPart": "hands_h", "main": {"midtone": "#ffffff"}},
  "ClothesSwatch gloves_c": {"id": 7, "avatarPart": "hands_c", "main": {"midtone": "#ff8080"}},
  "CustomerPreset one": {"identifier": 1, "preset": {"animalType": "Human", "torsoType": "Feminine", "legType": "Feminine",
    "headType": "Feminine", "skinSwatch": {"baseSwatch": "pale"}, "hair": "short", "hairSwatch": {"baseSwatch": "brown"},
    "chosenParts": [{"avatarPart": "head_h"}, {"avatarPart": "shirt", "chosenSwatch": {"baseSwatch": "blue"}},
                    {"avatarPart": "trousers"}]}},
  "CustomerPreset two": {"identifier": 2, "preset": {"animalType": "Human", "torsoType": "Masculine", "legType": "Feminine",
    "headType": "Feminine", "skinSwatch": {"baseSwatch": "pale"}, "hair": "short",
    "chosenParts": [{"avatarPart": "head_h"}, {"avatarPart": "tunic"}, {"avatarPart": "trousers"}]}}
})";

// Four views of a builder are compared, and they can differ on purpose: Shown reads the scene and
// gives a template's name, Worn reads the record and gives a design name, UsesOf counts the loads
// that are held, and CacheHolds looks in the cache that all builders share.
class AvatarBuilderTest : public ClientTest {
protected:
    AvatarBuilderTest() {
        scratch.Write("design/avatar.json", Design);
        BaseDataScriptableCollection::LoadAndInitialize(scratch / "design");
        // "human_head" becomes the template "P_human_head", the name that the design's meshes use.
        // "P_nowhere" is left out, because a test needs a mesh that cannot be found.
        for (const char* model : {"human_head", "cat_head", "human_hands", "cat_paws", "torso_shirt", "torso_tunic",
                                  "legs_trousers", "feet_shoes", "cat_ears", "cat_tail", "human_hair_short"}) {
            AddTemplate(std::string("P_") + model, Format(R"(<AvatarPartModel model="{0}"/>)", model));
        }
        Load({"EventSystemController"});
    }
    ~AvatarBuilderTest() override {
        // The base class is destroyed after this body, so without the reset the builders in the
        // world would outlive the design data that their parts come from.
        world.reset();
        BaseDataScriptableCollection::Unload();
    }

    Handle<PlayerAvatarEditorMB> MakeBuilder() {
        return Make(R"(<CharacterRig component="PlayerAvatarEditorMB" m_initializeUsingSaveFile="false"/>)")
            ->Require<PlayerAvatarEditorMB>();
    }
    // Returns when the parts are loaded, so a test that wants to act in the middle of loading
    // calls InitializeWithCustomerPreset itself.
    void Dress(const Handle<PlayerAvatarEditorMB>& builder, std::string_view preset) {
        builder->InitializeWithCustomerPreset(GetAsset<CustomerPresetScriptable>(preset));
        RunUntil([&] { return !builder->IsLoadingParts(); });
    }
    void Settle(const Handle<PlayerAvatarEditorMB>& builder) {
        RunUntil([&] { return !builder->IsLoadingParts(); });
    }

    static Ptr<const AvatarPart> Part(std::string_view name) {
        return GetAsset<AvatarPartScriptable>(name)->m_baseData;
    }
    static Ptr<const AvatarSwatch> Swatch(std::string_view name) {
        return GetAsset<AvatarSwatchScriptable>(name)->m_baseData;
    }
    /// How many loads of the part's mesh are held, or -1 while it has never been loaded.
    static int UsesOf(std::string_view templateKey) {
        const Ptr<const Template> found = Assets::Find<Template>(templateKey);
        // 0 differs from -1: the template has been loaded and is still known, but nobody holds it
        // any more.
        return found ? Assets::UseCount(found) : -1;
    }
    static std::string Shown(const Handle<PlayerAvatarEditorMB>& builder, AvatarPartType type) {
        const Handle<SceneObject> shown = builder->ShownPart(type);
        return shown ? shown->Name() : "";
    }
    // A part may be worn and show nothing: the hat "bare" has no mesh, so Worn gives "bare" while
    // Shown gives an empty string.
    static std::string Worn(const PlayerAvatar& avatar, AvatarPartType type) {
        const Ptr<const ChosenAvatarPart> chosen = avatar.chosenParts.Find(type);
        return chosen ? chosen->avatarPart->Name : "";
    }
    // `id` is the part's id in the design, such as 30 for the shirt. A type that the cache has no
    // entry for gives false as well.
    static bool CacheHolds(AvatarPartType type, int id) {
        const auto ofType = PlayerAvatarEditorMB::Cache().Find(type);
        return ofType && ofType->contains(id);
    }

    ScratchFolder scratch;
};

TEST_F(AvatarBuilderTest, SharedPartsLoadOnceAndGoBackWithTheLastBuilder) {
    const Handle<PlayerAvatarEditorMB> first = MakeBuilder();
    const Handle<PlayerAvatarEditorMB> second = MakeBuilder();
    first->InitializeWithCustomerPreset(GetAsset<CustomerPresetScriptable>("one"));
    // Started before the first builder has settled, so both ask for the same head and trousers
    // while these may still be loading. Two requests must end as one held load.
    second->InitializeWithCustomerPreset(GetAsset<CustomerPresetScriptable>("two"));
    Settle(first);
    Settle(second);
    EXPECT_EQ(UsesOf("P_human_head"), 1);
    EXPECT_EQ(UsesOf("P_legs_trousers"), 1);
    EXPECT_EQ(Shown(first, AvatarPartType::Torso), "P_torso_shirt");
    EXPECT_EQ(Shown(second, AvatarPartType::Torso), "P_torso_tunic");
    EXPECT_EQ(Shown(first, AvatarPartType::MainHair), "P_human_hair_short");

    // Tried on and taken off again: the second builder still holds the shirt until it goes.
    second->ApplyAvatarPart(Part("shirt"), nullptr, false);
    // With `false` the record is left alone, as when a player tries something on. The builder
    // wears the tunic again but has used the shirt.
    second->ApplyAvatarPart(Part("tunic"), nullptr, false);
    Settle(second);
    first->Owner()->Destroy();
    // Destroy, unlike DestroyNow, takes effect as frames run, so the counts are read after them.
    RunFrames();
    EXPECT_EQ(UsesOf("P_human_head"), 1);
    // The first builder, which wore the shirt, is gone. The one load left is held for the second,
    // which shows the tunic by now.
    EXPECT_EQ(UsesOf("P_torso_shirt"), 1);
    EXPECT_TRUE(CacheHolds(AvatarPartType::Torso, 30));

    second->Owner()->Destroy();
    RunFrames();
    for (const char* key :
         {"P_human_head", "P_torso_shirt", "P_torso_tunic", "P_legs_trousers", "P_human_hair_short"}) {
        EXPECT_EQ(UsesOf(key), 0) << key;
    }
    // A type may keep its entry in the cache, as long as no part is left in it.
    for (const auto& ofType : PlayerAvatarEditorMB::Cache().Values()) {
        EXPECT_TRUE(ofType.empty());
    }
    EXPECT_THAT(complaints, testing::IsEmpty());

    // A part that was given back loads afresh.
    const Handle<PlayerAvatarEditorMB> third = MakeBuilder();
    Dress(third, "one");
    EXPECT_EQ(UsesOf("P_human_head"), 1);
    EXPECT_EQ(Shown(third, AvatarPartType::Head), "P_human_head");
}

TEST_F(AvatarBuilderTest, ABuilderDestroyedWhileItsPartsLoadGivesThemBack) {
    const Handle<PlayerAvatarEditorMB> builder = MakeBuilder();
    builder->InitializeWithCustomerPreset(GetAsset<CustomerPresetScriptable>("one"));
    // If everything had loaded at once, the destruction below would not fall into the loading and
    // the test would show nothing.
    ASSERT_TRUE(builder->IsLoadingParts());
    // The builder goes at once, with its loads still under way. The frames after it let them
    // arrive with no builder to receive them.
    builder->Owner()->DestroyNow();
    RunFrames(5);
    EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
    // Expects 0 and not -1: the head did load, and was then given back.
    EXPECT_EQ(UsesOf("P_human_head"), 0);
    EXPECT_FALSE(CacheHolds(AvatarPartType::Head, 10));
}

TEST_F(AvatarBuilderTest, TheLastChoiceOfATypeWinsWhateverLoadsFirst) {
    const Handle<PlayerAvatarEditorMB> builder = MakeBuilder();
    Dress(builder, "two");
    // The shirt has to load; the tunic is there already, so it shows at once, and the shirt must not follow it.
    builder->ApplyAvatarPart(Part("shirt"), nullptr, true);
    builder->ApplyAvatarPart(Part("tunic"), nullptr, true);
    EXPECT_EQ(Shown(builder, AvatarPartType::Torso), "P_torso_tunic");
    Settle(builder);
    // A few more frames, in which a late shirt would still have time to replace the tunic.
    RunFrames(3);
    EXPECT_EQ(Shown(builder, AvatarPartType::Torso), "P_torso_tunic");
    EXPECT_EQ(Worn(*builder->m_avatarState, AvatarPartType::Torso), "tunic");

    // The part shown already stays, and the record changes only when asked to.
    builder->ApplyAvatarPart(Part("shirt"), Swatch("blue"), true);
    Settle(builder);
    // Neither this call nor the next names a colour. The first must not touch the record, and the
    // second writes to it but keeps the blue already chosen for the same part.
    builder->ApplyAvatarPart(Part("shirt"), nullptr, false);
    EXPECT_EQ(Shown(builder, AvatarPartType::Torso), "P_torso_shirt");
    EXPECT_EQ(builder->m_avatarState->chosenParts.At(AvatarPartType::Torso).chosenSwatch->baseSwatch->Name, "blue");
    builder->ApplyAvatarPart(Part("shirt"), nullptr, true);
    EXPECT_EQ(Shown(builder, AvatarPartType::Torso), "P_torso_shirt");
    EXPECT_EQ(builder->m_avatarState->chosenParts.At(AvatarPartType::Torso).chosenSwatch->baseSwatch->Name, "blue");
}

TEST_F(AvatarBuilderTest, HumanToCatAndBack) {
    const Handle<PlayerAvatarEditorMB> builder = MakeBuilder();
    Dress(builder, "one");
    // Coloured gloves make the change to a cat replace both the part and its colour, since
    // gloves_h belongs to hands_h alone.
    builder->ApplyAvatarPart(Part("hands_h"), Swatch("gloves_h"), true);
    builder->ApplyAvatarPart(Part("shoes"), nullptr, true);
    Settle(builder);
    // A reference to the record itself, used to the end of the test, so it follows the changes
    // that the builder makes in place.
    const PlayerAvatar& avatar = *builder->m_avatarState;

    builder->SetAnimalType(AnimalPreset::Cat);
    Settle(builder);
    EXPECT_EQ(avatar.animalType, AnimalPreset::Cat);
    using enum AvatarPartType;
    // Head and hands change because theirs are for humans, ears and tail are added because the
    // design has them for cats, and shoes and shirt stay because they name no animal.
    for (const auto& [type, part, shown] : {std::tuple{Head, "head_c", "P_cat_head"},
                                            {Hands, "hands_c", "P_cat_paws"},
                                            {Feet, "shoes", "P_feet_shoes"},
                                            {Ears, "ears_c", "P_cat_ears"},
                                            {Tail, "tail_c", "P_cat_tail"},
                                            {Torso, "shirt", "P_torso_shirt"}}) {
        EXPECT_EQ(Worn(avatar, type), part) << EnumName(type);
        EXPECT_EQ(Shown(builder, type), shown) << EnumName(type);
    }
    // The paws take their own colour, not the first of their type, and the skin the first one a cat starts with.
    EXPECT_EQ(avatar.chosenParts.At(Hands).chosenSwatch->baseSwatch->Name, "gloves_c");
    // "tabby" stands before "snow" in the design, but it does not start unlocked.
    EXPECT_EQ(avatar.skinSwatch->baseSwatch->Name, "snow");
    // The hair style has a main hair for humans and an empty preset for animals, so a cat shows
    // none.
    EXPECT_EQ(Shown(builder, MainHair), "");
    // An empty message means a valid avatar. The unlock state is a fresh one, so the change may
    // not pick anything that a player has to unlock first.
    EXPECT_EQ(PlayerAvatarLogic::PlayerAvatarValid(avatar, AvatarUnlockState()).invalidMessage, "");
    const Handle<Rig> rig = builder->Require<Rig>();
    // The child hung last is the one that the cat's tail has just brought.
    const Handle<Transform> hung = rig->TailAttachment()->Child(rig->TailAttachment()->ChildCount() - 1);
    EXPECT_EQ(hung->Owner()->Name(), "TailRoot");
    EXPECT_TRUE(hung->Owner()->IsActiveInHierarchy());

    builder->SetAnimalType(AnimalPreset::Human);
    Settle(builder);
    EXPECT_FALSE(avatar.chosenParts.contains(Ears) || avatar.chosenParts.contains(Tail));
    EXPECT_EQ(Shown(builder, Ears), "");
    EXPECT_EQ(Shown(builder, Tail), "");
    // The tail's root hangs from the rig's attachment and not from the part's own copy, so hiding
    // the copy alone would leave it in sight.
    EXPECT_FALSE(hung->Owner()->IsActiveInHierarchy());
    EXPECT_EQ(Shown(builder, Head), "P_human_head");
    EXPECT_EQ(Shown(builder, MainHair), "P_human_hair_short");
    EXPECT_EQ(avatar.skinSwatch->baseSwatch->Name, "pale");

    // And back once more: the copies made the first time come back.
    builder->SetAnimalType(AnimalPreset::Cat);
    Settle(builder);
    EXPECT_EQ(Shown(builder, Tail), "P_cat_tail");
    EXPECT_TRUE(hung->Owner()->IsActiveInHierarchy());
    // Six copies from the human (head, hands, shirt, trousers, shoes, hair) and four from the cat
    // (head, paws, ears, tail). An eleventh would mean that the second change made a part anew.
    // Hidden copies are inactive, so the search has to include those.
    EXPECT_EQ(builder->FindAllInChildren<AvatarPartModel>(Inactive::Include).size(), 10U);
}

TEST_F(AvatarBuilderTest, BackToHumanBeforeTheCatsPartsHaveLoadedKeepsThemOff) {
    const Handle<PlayerAvatarEditorMB> builder = MakeBuilder();
    Dress(builder, "one");
    builder->SetAnimalType(AnimalPreset::Cat);
    // Ensures that the change back comes while the cat's parts are on their way. When they arrive,
    // the ears and the tail must find that they are no longer wanted.
    ASSERT_TRUE(builder->IsLoadingParts());
    builder->SetAnimalType(AnimalPreset::Human);
    Settle(builder);
    const PlayerAvatar& avatar = *builder->m_avatarState;
    for (const AvatarPartType type : {AvatarPartType::Ears, AvatarPartType::Tail}) {
        EXPECT_FALSE(avatar.chosenParts.contains(type)) << EnumName(type);
        EXPECT_EQ(Shown(builder, type), "") << EnumName(type);
    }
    EXPECT_EQ(Shown(builder, AvatarPartType::Head), "P_human_head");
}

TEST_F(AvatarBuilderTest, EmptyingTheCacheTakesEveryCopyOffEveryBuilder) {
    const Handle<PlayerAvatarEditorMB> human = MakeBuilder();
    const Handle<PlayerAvatarEditorMB> cat = MakeBuilder();
    Dress(human, "one");
    Dress(cat, "one");
    // Dressed as a human first, this builder has used parts of both kinds, and some of its copies
    // are hidden by now.
    cat->SetAnimalType(AnimalPreset::Cat);
    Settle(cat);
    ASSERT_EQ(Shown(cat, AvatarPartType::Tail), "P_cat_tail");
    // A static call that is given no builder, yet it has to reach the copies on both of them.
    PlayerAvatarEditorMB::DestroyAllInstancesAndReleaseAllAssets();
    RunFrames();
    for (const Handle<PlayerAvatarEditorMB>& builder : {human, cat}) {
        // Counts inactive skins too, since a hidden copy left behind would refer to a mesh that
        // has been given back.
        EXPECT_THAT(builder->FindAllInChildren<BoneSkin>(Inactive::Include), testing::IsEmpty());
    }
    // Not even empty entries for the types may remain, which is stricter than what is asked after
    // the last builder goes.
    EXPECT_TRUE(PlayerAvatarEditorMB::Cache().empty());
    EXPECT_EQ(UsesOf("P_cat_tail"), 0);
    EXPECT_EQ(UsesOf("P_human_head"), 0);
}

TEST_F(AvatarBuilderTest, TheFirstLegChoiceKeepsTheFeetAndLaterOnesSwapThoseOfAnotherShape) {
    const Handle<PlayerAvatarEditorMB> builder = MakeBuilder();
    const Ref<PlayerAvatar> avatar = MakeRef<PlayerAvatar>();
    avatar->animalType = AnimalPreset::Human;
    builder->Initialize(avatar);
    builder->ApplyAvatarPart(Part("slippers"), nullptr, true);
    // The slippers are feminine and the shoes name no shape. The first choice, masculine, leaves
    // the slippers on although they do not match; feminine suits them; the second masculine one
    // swaps them for the shoes.
    for (const auto& [legs, feet] : {std::pair{BodyType::Masculine, "slippers"},
                                     {BodyType::Feminine, "slippers"},
                                     {BodyType::Masculine, "shoes"}}) {
        builder->SetBodyShapeLegs(legs);
        Settle(builder);
        EXPECT_EQ(avatar->legType, legs);
        EXPECT_EQ(Worn(*avatar, AvatarPartType::Feet), feet) << EnumName(legs);
    }
    EXPECT_EQ(Worn(*avatar, AvatarPartType::Legs), "trousers");
    // Slippers and shoes share this mesh, so the scene cannot tell them apart. The record checked
    // in the loop does that.
    EXPECT_EQ(Shown(builder, AvatarPartType::Feet), "P_feet_shoes");
}

TEST_F(AvatarBuilderTest, APartBoneNamedAfterARigBoneWithAnUnderscoreBindsToTheFirstOfThatName) {
    // The bones "Spine_" and "Head_" should find the rig's "Spine" and "Head", while "Tailbone"
    // has no partner there. It sits in a skin of its own, so that its failure can be told from the
    // success of the other.
    AddTemplate("P_odd", R"(<Object>
      <Object name="Spine_"/> <Object name="Head_"/> <Object name="Tailbone"/>
      <Object name="Face" component="BoneSkin" bones="[@Head_, @Spine_]" rootBone="@Spine_"/>
      <Object name="Trail" component="BoneSkin" bones="[@Tailbone]"/>
    </Object>)");
    scratch.Write("design/odd.json", R"({"AvatarPart odd": {"id": 99, "partType": "Head", "mesh": "P_odd"}})");
    // The design is loaded again from the same folder, which now holds the new file beside the
    // first.
    BaseDataScriptableCollection::Unload();
    BaseDataScriptableCollection::LoadAndInitialize(scratch / "design");
    const Handle<PlayerAvatarEditorMB> builder =
        Make(R"(<Object component="PlayerAvatarEditorMB" m_initializeUsingSaveFile="false"
                        m_rigBones="[@Spine, @Head, @Head2]">
                  <Object name="Spine"/> <Object name="Head"/> <Object name="Head2"/>
                </Object>)")
            ->Require<PlayerAvatarEditorMB>();
    // Renamed only now, because the markup's references need distinct names. The rig then has two
    // bones called "Head", at index 1 and 2.
    builder->Owner()->GetTransform()->FindChild("Head2")->Owner()->SetName("Head");
    builder->Initialize(MakeRef<PlayerAvatar>());
    builder->ApplyAvatarPart(Part("odd"), nullptr, false);
    Settle(builder);

    const Handle<SceneObject> copy = builder->ShownPart(AvatarPartType::Head);
    ASSERT_TRUE(copy);
    const Handle<BoneSkin> face = copy->GetTransform()->FindChild("Face")->Owner()->Require<BoneSkin>();
    // The skin lists its head before its spine, and that order must survive: index 1, then 0.
    // Index 2 would mean that the later "Head" had won.
    EXPECT_THAT(face->Bones(), ElementsAre(builder->m_rigBones[1], builder->m_rigBones[0]));
    EXPECT_EQ(face->RootBone(), builder->m_rigBones[0]);
    const Handle<BoneSkin> trail = copy->GetTransform()->FindChild("Trail")->Owner()->Require<BoneSkin>();
    // With no match the skin keeps the bone that it came with, and the log names it.
    EXPECT_EQ(trail->Bones().front()->Owner()->Name(), "Tailbone");
    EXPECT_THAT(logged, testing::Contains(R"(Unable to map bone "Tailbone" to target rig, canceling.)"));
}

TEST_F(AvatarBuilderTest, WhatCannotBeShownIsSkipped) {
    const Handle<PlayerAvatarEditorMB> builder = MakeBuilder();
    // No skin and no hair colour, a mesh that is not there, and a clothes colour that is no clothes.
    builder->Initialize(MakeRef<PlayerAvatar>());
    builder->ApplyAvatarPart(Part("head_h"), nullptr, true);
    builder->ApplyAvatarPart(Part("lost"), nullptr, true);
    Settle(builder);
    RunFrames(3);
    EXPECT_EQ(Shown(builder, AvatarPartType::Head), "P_human_head");
    EXPECT_EQ(Shown(builder, AvatarPartType::Hat), "");
    EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
    // Exactly one complaint, about the missing mesh. The missing skin and hair colours must pass
    // without any.
    EXPECT_THAT(complaints, ElementsAre(HasSubstr("P_nowhere")));

    // "snow" is a skin colour. The shirt is still shown, and the record takes the swatch as given.
    builder->ApplyAvatarPart(Part("shirt"), Swatch("snow"), true);
    Settle(builder);
    EXPECT_EQ(Shown(builder, AvatarPartType::Torso), "P_torso_shirt");
    EXPECT_EQ(builder->m_avatarState->chosenParts.At(AvatarPartType::Torso).chosenSwatch->baseSwatch->Name, "snow");

    // Nothing here fits a dog folk: the figure keeps what it has.
    builder->SetAnimalType(AnimalPreset::Dog);
    Settle(builder);
    EXPECT_EQ(builder->m_avatarState->animalType, AnimalPreset::Dog);
    EXPECT_EQ(Shown(builder, AvatarPartType::Head), "P_human_head");
    EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
}

TEST_F(AvatarBuilderTest, APartWithoutAMeshTakesOffTheOneOfItsType) {
    const Handle<PlayerAvatarEditorMB> builder = MakeBuilder();
    Dress(builder, "one");
    // The crown borrows the hair's mesh, so a hat is in place that can be taken off.
    builder->ApplyAvatarPart(Part("crown"), nullptr, true);
    Settle(builder);
    EXPECT_EQ(Shown(builder, AvatarPartType::Hat), "P_human_hair_short");
    builder->ApplyAvatarPart(Part("bare"), nullptr, true);
    // Looked at without settling: there is no mesh to wait for, so the crown has to go within the
    // call itself.
    EXPECT_EQ(Shown(builder, AvatarPartType::Hat), "");
    EXPECT_EQ(Worn(*builder->m_avatarState, AvatarPartType::Hat), "bare");
    builder->Owner()->Destroy();
    RunFrames();
    EXPECT_THAT(complaints, testing::IsEmpty());
}

TEST_F(AvatarBuilderTest, NoHairStyleTakesTheHairOff) {
    const Handle<PlayerAvatarEditorMB> builder = MakeBuilder();
    Dress(builder, "one");
    ASSERT_EQ(Shown(builder, AvatarPartType::MainHair), "P_human_hair_short");
    // No style means null in the record as well, because the last argument asks for the choice to
    // be kept.
    builder->ApplyHairStyle(nullptr, nullptr, true);
    EXPECT_EQ(Shown(builder, AvatarPartType::MainHair), "");
    EXPECT_FALSE(builder->m_avatarState->hair);
    EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
}

TEST(PlayerAvatarIdleStateBehaviour, AnIdleActionRepeatsOnlyAfterSixDrawsOfIt) {
    struct Case {
        int previous;
        std::vector<int> draws;
        int drawn;
        size_t used;
    };
    // After 4, the draws 4, 4, 2 give 2 on the third, and six draws of 4 let the 4 through on the
    // sixth. The 5 behind them must stay unused, and `at` throws if more is drawn than a case
    // offers.
    for (const Case& test :
         {Case{0, {4, 4}, 4, 1}, {4, {4, 4, 2, 3}, 2, 3}, {4, {1}, 1, 1}, {4, {4, 4, 4, 4, 4, 4, 5}, 4, 6}}) {
        size_t used = 0;
        const int drawn =
            PlayerAvatarIdleStateBehaviour::DrawIdleAction(test.previous, [&] { return test.draws.at(used++); });
        EXPECT_EQ(drawn, test.drawn) << test.previous;
        EXPECT_EQ(used, test.used) << test.previous;
    }
}

TEST_F(AvatarBuilderTest, TheIdleStatePicksAnotherActionEachTimeItIsEntered) {
    const Handle<SceneObject> rig = Make(R"(<CharacterRig component="PlayerAvatarIdleStateBehaviour"/>)");
    const Handle<Animator> animator = rig->Require<Rig>()->GetAnimator();
    const Handle<PlayerAvatarIdleStateBehaviour> idle = rig->Require<PlayerAvatarIdleStateBehaviour>();
    std::vector<int> actions;
    animator->OnStateEntered.Add(this, [&](const std::string& state) {
        if (state == "Idle") {
            actions.push_back(idle->IdleAction());
        }
    });
    RunSeconds(60);
    // Six entries give at least five neighbouring pairs to compare.
    ASSERT_GE(actions.size(), 6U);
    for (size_t index = 0; index < actions.size(); ++index) {
        EXPECT_GE(actions[index], 1);
        EXPECT_LE(actions[index], 6);
    }
    int repeats = 0;
    for (size_t index = 1; index < actions.size(); ++index) {
        repeats += actions[index] == actions[index - 1] ? 1 : 0;
    }
    // A repeat needs six equal draws in a row. If the six actions are equally likely, that is 1 in
    // 6^6 = 46,656 for each entry, so none is expected within a minute.
    EXPECT_EQ(repeats, 0);
}

} // namespace
} // namespace Velmor
