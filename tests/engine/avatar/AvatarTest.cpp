/*
 * Checks which avatar requests are refused and with which message. Most tests start from one
 * request that is accepted, then change a copy of it or the catalogue behind it and compare the
 * text. A request is first parsed, which turns its Ids into designs, and the parsed value is then
 * validated against the unlock state. Catalogue edits stay in force until the end of a test, so
 * the order of the steps within it matters. The last two tests leave requests aside and look at
 * the catalogue's indexes and at material names.
 */
#include "core/Lists.h"
#include "engine/data/avatar/AvatarHairStyle.h"
#include "engine/data/avatar/AvatarSwatch.h"
#include "engine/logic/avatar/PlayerAvatarLogic.h"
#include "engine/logic/avatar/PlayerAvatarValidationDataExtensions.h"
#include "engine/protocol/requests/AvatarRequests.h"
#include "tests/support/engine/RulesTest.h"

namespace Velmor {
namespace {

using Request = PlayerAvatarValidationData;

/// A catalogue in which each part's Id is the number of its kind, and everything starts unlocked.
class Avatar : public RulesTest {
protected:
    static constexpr int Torso = 4;
    static constexpr int Feet = 7;
    static constexpr int Skin = 1;
    static constexpr int Blond = 2;
    static constexpr int RedShirt = 3;

    Avatar() {
        // The order counts, because tests reach parts by position: ChosenParts[0] is Torso (Id 4)
        // and ChosenParts[1] is Hands (Id 5).
        for (const int id : {4, 5, 6, 7, 8, 10}) {
            const auto kind = static_cast<AvatarPartType>(id);
            AddDesign<AvatarPart>(id, EnumName(kind), [&](AvatarPart& part) {
                part.partType = kind;
                part.startUnlocked = true;
            });
            Wear(id);
        }
        bob.startUnlocked = true;
        AddSwatch(Skin, "skin", {SwatchType::Skin}, 0);
        // What targetPart refers to depends on the swatch type: a hair swatch names a hair style,
        // here 20, and a clothes swatch names a part, here 4.
        AddSwatch(Blond, "blond", {SwatchType::Hair}, bob.Id);
        AddSwatch(RedShirt, "red", {SwatchType::Clothes, SwatchSubType::ClothesTorso}, Torso);

        request.AnimalType = AnimalPreset::Human;
        request.ChosenParts[0].avatarSwatchId = RedShirt;
        request.SkinSwatchId = Skin;
        request.HairStyleId = bob.Id;
        request.HairSwatchId = Blond;
        // Torso and legs differ on purpose, so a part with a body shape shows which of the two it
        // is compared with.
        request.TorsoType = request.HeadType = BodyType::Feminine;
        request.LegType = BodyType::Masculine;
    }

    static void AddSwatch(int id, const std::string& name, Swatch kind, int target) {
        AvatarSwatch& swatch = AddDesign<AvatarSwatch>(id, name);
        swatch.swatchType = kind.swatchType;
        swatch.swatchSubType = kind.swatchSubType;
        swatch.targetPart = target;
        swatch.startUnlocked = true;
    }

    // Hands out the registered design itself, so a change made through it is seen by each later
    // Refusal in the same test.
    static AvatarPart& Part(int id) { return Edit(AvatarPart::GetInstance(id)); }
    static AvatarSwatch& Colour(int id) { return Edit(AvatarSwatch::GetInstance(id)); }
    void Wear(int partId) { request.ChosenParts.emplace_back().avatarPartId = partId; }

    /// Why the request is refused once it has been changed so. Empty if it is not.
    std::string Refusal(const std::function<void(Request&)>& change = [](Request&) {}) const {
        // The change is made to a copy, so one check does not affect the next. A test that wants a
        // lasting change edits request directly.
        Request changed = request;
        change(changed);
        const auto parsed = PlayerAvatarValidationDataExtensions::TryParsePlayerAvatarValidationData(changed);
        // A request that fails to parse never reaches validation, so its message is the parser's
        // own and the unlock state plays no part in it.
        return parsed ? PlayerAvatarLogic::PlayerAvatarValid(*parsed.value, unlocks).invalidMessage
                      : parsed.invalidMessage;
    }

    // A member initialiser registers the style before the constructor body runs, which reads
    // bob.Id for the blond swatch and the request.
    AvatarHairStyle& bob = AddDesign<AvatarHairStyle>(20, "bob");
    Request request;
    AvatarUnlockState unlocks;
};

TEST_F(Avatar, UnknownIdsAreRefused) {
    EXPECT_EQ(Refusal(), "");
    EXPECT_EQ(Refusal([](Request& r) { r.ChosenParts[1].avatarPartId = 99; }),
              "Could not parse avatar part. Avatar Part Error: Avatar part Id 99 does not exist in base data.");
    EXPECT_EQ(Refusal([](Request& r) { r.ChosenParts[1].avatarSwatchId = 99; }),
              "Could not parse avatar part. Avatar Part Error: Could not parse avatar part (Id 5) swatch. Swatch parse "
              "error: Avatar swatch Id 99 does not exist in base data..");
    EXPECT_EQ(
        Refusal([](Request& r) { r.SkinSecondaryDecalId = 99; }),
        "Could not parse skin swatch. Swatch error: Avatar swatch secondary decal Id 99 does not exist in base data..");
    EXPECT_EQ(Refusal([](Request& r) { r.HairStyleId = 0; }), "Avatar hair style Id 0 does not exist in base data.");
    // Not every Id without a design is refused: a hair swatch of -1 passes, while a hair style of
    // 0 does not.
    EXPECT_EQ(Refusal([](Request& r) { r.HairSwatchId = -1; }), "");
}

TEST_F(Avatar, AnIncompleteFigureIsRefused) {
    EXPECT_EQ(Refusal([](Request& r) { r.LegType = BodyType::Undefined; }), "Invalid legType Undefined");
    EXPECT_EQ(Refusal([](Request& r) { r.SkinSwatchId = 0; }), "Avatar does not have a skin swatch.");
    // This shortens request itself, so the check below runs without the part of Id 10. The
    // expected text ends in a separator because one follows each missing kind.
    request.ChosenParts.pop_back();
    EXPECT_EQ(Refusal([](Request& r) { r.AnimalType = AnimalPreset::Cat; }),
              "Avatar does not have all necessary parts specified. Missing part types: Head, Tail, ");
}

TEST_F(Avatar, PartsMustFitTheFigure) {
    // A second Torso part, worn after the first and without startUnlocked being set here, does not
    // lead to a refusal.
    AddDesign<AvatarPart>(30, "locked_coat").partType = AvatarPartType::Torso;
    Wear(30);
    EXPECT_EQ(Refusal(), "");

    // Feet are held against LegType. The request has Masculine legs and Feminine head and torso,
    // so a Feminine pair of feet fails.
    Part(Feet).bodyShape = BodyType::Feminine;
    EXPECT_EQ(Refusal(),
              "Feet avatar part Feet (Id: 7) is not applicable with chosen Legs type Masculine (part type: Feminine).");
    // The feet still do not fit, so this message also shows that the torso's animal type is
    // reported before them.
    Part(Torso).applicableAnimalPresets = {AnimalPreset::Dog};
    EXPECT_EQ(Refusal(), "Avatar part Torso (Id: 4) is not applicable with chosen animal type Human.");
}

TEST_F(Avatar, ColoursMustFitWhatTheyColour) {
    EXPECT_EQ(Refusal([](Request& r) { r.ChosenParts[1].avatarSwatchId = RedShirt; }),
              "Chosen avatar part swatch red (Id: 3) for avatar part Hands (Id: 5) is of partType Torso when it should "
              "be Hands.");
    EXPECT_EQ(Refusal([](Request& r) { r.HairSwatchId = Skin; }),
              "Chosen hair style swatch skin (Id: 1) is not of type Hair (swatch type: Skin)");
    // The hair swatch has to be of type Hair, but a swatch of another type is accepted as skin.
    EXPECT_EQ(Refusal([](Request& r) { r.SkinSwatchId = Blond; }), "");

    // The edits from here on add up and each new message displaces the one before. That fixes the
    // order of the reports: part swatches first, then the hair swatch, then the skin swatch.
    Colour(Skin).applicableAnimalPresets = {AnimalPreset::Cat};
    EXPECT_EQ(Refusal(), "Chosen skin swatch skin (Id: 1) is not applicable with chosen animal type Human");
    // The chosen style has Id 20, so a swatch aimed at 21 no longer belongs to it.
    Colour(Blond).targetPart = 21;
    EXPECT_EQ(Refusal(), "Chosen hair style swatch blond (Id: 2)");
    // The subtype still says torso, so this shows that a matching kind is not enough: the target
    // must be the very part worn, 4 and not 30.
    Colour(RedShirt).targetPart = 30;
    EXPECT_EQ(Refusal(),
              "Chosen avatar part swatch red (Id: 3) for avatar part Torso (Id: 4) does not have chosen avatar part "
              "Torso (Id: 4) as its target.");
}

TEST_F(Avatar, EverythingWornMustBeOwned) {
    // Takes one design through both states: refused once it no longer starts unlocked, accepted
    // again once it is in the player's list. It leaves the request valid, which the next call
    // relies on. Only the end of the message is compared, since its beginning depends on the
    // design.
    const auto needsUnlocking = [&](auto& design, auto& unlocked, const std::string& listName) {
        design.startUnlocked = false;
        EXPECT_THAT(Refusal(), testing::EndsWith(" does not start unlocked and is not in player's " + listName + "."));
        unlocked.push_back(&design);
        EXPECT_EQ(Refusal(), "");
    };
    needsUnlocking(Part(Feet), unlocks.UnlockedAvatarParts, "UnlockedAvatarParts");
    needsUnlocking(bob, unlocks.UnlockedHairStyles, "UnlockedHairStyles");
    // The three swatches share one list, so adding one must not unlock the others.
    for (const int swatch : {Skin, Blond, RedShirt}) {
        needsUnlocking(Colour(swatch), unlocks.UnlockedAvatarSwatches, "UnlockedAvatarSwatches");
    }
}

TEST_F(Avatar, TheCatalogueIndexesPartsByKindAndHairByStyle) {
    const Ptr<const AvatarPart> fringe =
        &AddDesign<AvatarPart>(40, "fringe", [](AvatarPart& part) { part.partType = AvatarPartType::Bangs; });
    const auto withFringe = [&](AvatarHairStyle& style) {
        style.animalHairPreset = HairPreset{fringe, nullptr, nullptr};
    };
    AddDesign<AvatarHairStyle>(21, "first", withFringe);
    AddDesign<AvatarHairStyle>(22, "second", withFringe);

    // Both styles use the same fringe, and the one registered last, 22, holds the entry. Code that
    // looks a style up by its hair part therefore finds only one of them.
    EXPECT_EQ(AvatarHairStyle::hairPartToPresetDict[*fringe]->Id, 22);
    EXPECT_THAT(AvatarPart::CustomizationTypeIndexedAvatarParts.At(AvatarPartType::Bangs),
                testing::ElementsAre(fringe));
}

TEST_F(Avatar, MaterialsAndSwatchesTellWhatTheyColour) {
    EXPECT_EQ(AvatarSwatch::MaterialNameToData("Tail"), MaterialData{SwatchType::Skin});
    // A name without a match gives an empty MaterialData, whereas Co below throws, so a caller has
    // to be ready for both.
    EXPECT_EQ(AvatarSwatch::MaterialNameToData("skin"), MaterialData{});
    EXPECT_EQ(AvatarSwatch::MaterialNameToData("C_Legs"),
              (MaterialData{SwatchType::Clothes, SwatchSubType::ClothesLegs}));
    EXPECT_THROW_WITH(AvatarSwatch::MaterialNameToData("Co"), ArgumentException,
                      "Material name Co could not be parsed as material of type Torso.");

    Colour(Skin).swatchType = SwatchType::Eyelashes;
    EXPECT_EQ(Colour(Skin).PartType(), AvatarPartType::Head);
    // The subtype is still ClothesTorso from the constructor. Hair together with it belongs to no
    // part, so PartType throws instead of choosing one of the two.
    Colour(RedShirt).swatchType = SwatchType::Hair;
    EXPECT_THROW_WITH(Colour(RedShirt).PartType(), InvalidOperationException,
                      "Invalid swatchType: Hair and swatchSubType: ClothesTorso combo.");
}

} // namespace
} // namespace Velmor
