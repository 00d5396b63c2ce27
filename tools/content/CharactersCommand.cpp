/*
 * Draws sheets of characters into PNG files, so that parts, neighbours, customers and shopkeepers
 * can be looked over by eye. For each sheet one function lists the Sitters, each with a label, a
 * model and a function that dresses it. DrawSheet calls that function twice, first in a World that
 * serves only to count them and then in the World that draws, so it must give the same list both
 * times; the random ones start from a fixed seed for that. The sitters are then placed by
 * SheetFrame, dressed, given frames to load their parts, and captured.
 */
#include <random>

#include "client/characters/avatar/PlayerAvatarEditorMB.h"
#include "client/characters/models/CustomerModelController.h"
#include "client/designdata/BaseDataScriptableCollection.h"
#include "client/designdata/avatar/AvatarPartScriptables.h"
#include "client/designdata/avatar/AvatarSwatchScriptables.h"
#include "client/designdata/shop/CustomerPresetScriptable.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "engine/data/avatar/AvatarHairStyle.h"
#include "engine/logic/avatar/PlayerAvatarLogic.h"
#include "platform/assets/Catalogue.h"
#include "platform/assets/Scenes.h"
#include "platform/render/Bitmap.h"
#include "platform/world/Display.h"
#include "tools/content/HeadlessWorld.h"
#include "tools/content/Subcommand.h"

namespace Velmor {
namespace {

// The fixed step handed to each frame, which makes the waits in DrawSheet a matter of game time:
// 30 frames are half a second.
constexpr double FrameSeconds = 1.0 / 60;
// A cell holds one view of a sitter. With its two views a sitter takes 600 pixels across, and a
// row with its label is 340 high.
constexpr int CellPixels = 300;
constexpr int LabelPixels = 40;
/// Of the world, across a cell.
constexpr float CellWidth = 0.9f;
// In degrees, as is the field of view: how far the camera looks down.
constexpr float Tilt = 10;
constexpr float FieldOfView = 6;
/// Turns from facing the camera: the front, and three-quarters to the character's right.
constexpr std::array<float, 2> Turns{180, 215};

struct SheetOptions {
    std::filesystem::path folder;
    // Feeds both the shuffle of the customers and the random shopkeepers, each with a generator of
    // its own.
    unsigned seed = 1;
};

/// One character on the sheet: what it is called, and how it is made and dressed once it stands in its place.
struct Sitter {
    std::string label;
    // Called once for each view, so twice per sitter. It must leave what it has captured
    // unchanged, or the second view would differ from the first.
    std::function<void(const Handle<SceneObject>&)> dress;
    // The template to instantiate. The default one has to offer both the avatar editor and the
    // customer controller, since the dress functions require one or the other of it.
    std::string model = "Customer_ModelController";
};

// Goes by the order of the design data, and gives null if nothing fits.
Ptr<const AvatarSwatch> FirstSwatch(const std::function<bool(const AvatarSwatch&)>& fits) {
    return FirstOrDefault(AvatarSwatch::instances.Values(),
                          [&](const Ptr<const AvatarSwatch>& swatch) { return fits(*swatch); });
}

// An empty list of animals on a part means that it fits every kind. The result is null if the type
// has no parts or none of them fits.
Ptr<const AvatarPart> FirstPart(AvatarPartType type, AnimalPreset animal) {
    const auto parts = AvatarPart::CustomizationTypeIndexedAvatarParts.Find(type);
    return parts ? FirstOrDefault(*parts,
                                  [&](const Ptr<const AvatarPart>& part) {
                                      return part->applicableAnimalPresets.empty() ||
                                             Contains(part->applicableAnimalPresets, animal);
                                  })
                 : nullptr;
}

// The part's own default swatch goes first. Without one, the first clothes swatch made for this
// part is taken, and if there is none either, the result is null.
Ptr<const AvatarSwatch> ColourOf(const AvatarPart& part) {
    if (const Ptr<const AvatarSwatchScriptable> given = AvatarPartScriptable::Of(&part)->m_defaultSwatch) {
        return given->m_baseData;
    }
    return FirstSwatch([&](const AvatarSwatch& swatch) {
        return swatch.swatchType == SwatchType::Clothes && swatch.targetPart == part.Id;
    });
}

/// A plain figure of that kind, in the first of everything, for a part to be shown on.
Ref<PlayerAvatar> PlainFigure(AnimalPreset animal) {
    const Ref<PlayerAvatar> avatar = MakeRef<PlayerAvatar>();
    avatar->animalType = animal;
    avatar->torsoType = avatar->legType = avatar->headType = BodyType::Feminine;
    for (const AvatarPartType type :
         {AvatarPartType::Head, AvatarPartType::Hands, AvatarPartType::Torso, AvatarPartType::Legs,
          AvatarPartType::Feet, AvatarPartType::Ears, AvatarPartType::Tail}) {
        // A type without a part for this kind of figure is simply left out.
        if (const Ptr<const AvatarPart> part = FirstPart(type, animal)) {
            avatar->chosenParts[type] = {part, SwatchSetup{.baseSwatch = ColourOf(*part)}};
        }
    }
    avatar->skinSwatch =
        SwatchSetup{.baseSwatch = FirstSwatch([&](const AvatarSwatch& swatch) {
                        return swatch.swatchType == SwatchType::Skin && swatch.AnimalTypeApplicable(animal);
                    })};
    // No hair is chosen here, so the first hair swatch will do, whichever style it is meant for.
    // EveryPart reads it back to colour single pieces of hair.
    avatar->hairSwatch = SwatchSetup{
        .baseSwatch = FirstSwatch([](const AvatarSwatch& swatch) { return swatch.swatchType == SwatchType::Hair; })};
    return avatar;
}

// Hair is coloured by hair swatches instead of clothes swatches, and a random figure gets it as a
// whole style. Both EveryPart and RandomFigure need the distinction.
bool IsHair(AvatarPartType type) {
    return type == AvatarPartType::Bangs || type == AvatarPartType::MainHair || type == AvatarPartType::ExtraHair;
}

/// Every part, each on a plain figure of the first kind that it fits.
std::vector<Sitter> EveryPart() {
    std::vector<Sitter> sitters;
    for (const auto& [type, parts] : AvatarPart::CustomizationTypeIndexedAvatarParts) {
        for (const Ptr<const AvatarPart>& part : parts) {
            const AnimalPreset animal =
                part->applicableAnimalPresets.empty() ? AnimalPreset::Human : part->applicableAnimalPresets.front();
            // The captures are copies because the function runs long after the loop has moved on.
            // The figure is made inside it, so that each view gets its own.
            sitters.push_back({part->Name, [part, animal](const Handle<SceneObject>& sitter) {
                                   const Handle<PlayerAvatarEditorMB> builder = sitter->Require<PlayerAvatarEditorMB>();
                                   const Ref<PlayerAvatar> figure = PlainFigure(animal);
                                   // Every top reaches down over the legs, which would hide them.
                                   if (part->partType == AvatarPartType::Legs) {
                                       figure->chosenParts.erase(AvatarPartType::Torso);
                                   }
                                   builder->Initialize(figure);
                                   // A hair part takes the hair colour held in the builder's
                                   // state, so Initialize has to come before this line.
                                   const Ptr<const AvatarSwatch> swatch =
                                       IsHair(part->partType) ? builder->m_avatarState->hairSwatch->baseSwatch
                                                              : ColourOf(*part);
                                   builder->ApplyAvatarPart(part, swatch, true);
                               }});
        }
    }
    for (const Ptr<const AvatarHairStyle>& style : AvatarHairStyle::instances.Values()) {
        // Every style is shown on all three kinds, so ten styles would add thirty sitters.
        for (const AnimalPreset animal : {AnimalPreset::Human, AnimalPreset::Cat, AnimalPreset::Dog}) {
            sitters.push_back(
                {Format("{0} ({1})", style->Name, animal), [style, animal](const Handle<SceneObject>& sitter) {
                     const Handle<PlayerAvatarEditorMB> builder = sitter->Require<PlayerAvatarEditorMB>();
                     builder->Initialize(PlainFigure(animal));
                     // Unlike the figure's plain hair swatch, this one must be made for the style
                     // that is shown.
                     const Ptr<const AvatarSwatch> swatch = FirstSwatch([&](const AvatarSwatch& swatch) {
                         return swatch.swatchType == SwatchType::Hair && swatch.targetPart == style->Id;
                     });
                     builder->ApplyHairStyle(style, swatch, true);
                 }});
        }
    }
    return sitters;
}

std::vector<Sitter> Neighbours() {
    std::vector<Sitter> sitters;
    // Takes every model controller except the customers' and the player's. The label is the key up
    // to its first underscore, so "Baker_ModelController" would be called "Baker". These models
    // are shown as they come, with nothing to dress.
    for (const std::string& key : Catalogue::Current().KeysLabelled<Template>("models")) {
        if (key.ends_with("_ModelController") && !key.starts_with("Customer") && !key.starts_with("PlayerAvatar")) {
            sitters.push_back({key.substr(0, key.find('_')), [](const Handle<SceneObject>&) {}, key});
        }
    }
    // A new player wears the first of everything, and the first hair style.
    sitters.push_back({"a new player", [](const Handle<SceneObject>& sitter) {
                           const Handle<PlayerAvatarEditorMB> builder = sitter->Require<PlayerAvatarEditorMB>();
                           builder->Initialize(PlainFigure(AnimalPreset::Human));
                           builder->ApplyHairStyle(AvatarHairStyle::instances.Values().front(),
                                                   builder->m_avatarState->hairSwatch->baseSwatch, true);
                       }});
    return sitters;
}

// Every choice is equally likely, and an empty list gives null. The test for empty must come
// first, because size() - 1 would wrap around to a huge bound.
template <class T>
Ptr<const T> Pick(const std::vector<Ptr<const T>>& choices, std::mt19937& random) {
    return choices.empty() ? nullptr : choices[std::uniform_int_distribution<size_t>(0, choices.size() - 1)(random)];
}

std::vector<Ptr<const AvatarSwatch>> SwatchesFor(const std::function<bool(const AvatarSwatch&)>& fits) {
    return Where(AvatarSwatch::instances.Values(),
                 [&](const Ptr<const AvatarSwatch>& swatch) { return fits(*swatch); });
}

/// A shopkeeper of any kind and shape, in a random one of every garment, colour and trinket that fits it.
Ref<PlayerAvatar> RandomFigure(std::mt19937& random) {
    const Ref<PlayerAvatar> avatar = MakeRef<PlayerAvatar>();
    const std::array animals{AnimalPreset::Human, AnimalPreset::Cat, AnimalPreset::Dog};
    const std::array shapes{BodyType::Feminine, BodyType::Masculine};
    // Each draw advances the same generator, so adding, removing or reordering draws changes every
    // figure that follows for a given seed.
    avatar->animalType = animals[std::uniform_int_distribution<size_t>(0, animals.size() - 1)(random)];
    avatar->headType = shapes[random() % 2];
    avatar->torsoType = shapes[random() % 2];
    avatar->legType = shapes[random() % 2];
    for (const auto& [type, parts] : AvatarPart::CustomizationTypeIndexedAvatarParts) {
        // The hair style picked further down stands for all three types of hair.
        if (IsHair(type)) {
            continue;
        }
        const Ptr<const AvatarPart> part = Pick(
            Where(parts,
                  [&](const Ptr<const AvatarPart>& each) {
                      // Footwear is matched against the shape of the legs. With masculine legs, a
                      // shoe for the feminine shape is left out, while one of undefined shape
                      // stays.
                      const BodyType shape =
                          avatar->GetBodyTypeForPartType(type == AvatarPartType::Feet ? AvatarPartType::Legs : type);
                      return (each->applicableAnimalPresets.empty() ||
                              Contains(each->applicableAnimalPresets, avatar->animalType)) &&
                             (each->bodyShape == BodyType::Undefined || each->bodyShape == shape);
                  }),
            random);
        // A type with nothing that fits is left off the figure, and the avatar rules decide later
        // whether it can do without.
        if (!part) {
            continue;
        }
        const Ptr<const AvatarSwatch> colour =
            Pick(SwatchesFor([&](const AvatarSwatch& swatch) {
                     return swatch.swatchType == SwatchType::Clothes && swatch.targetPart == part->Id;
                 }),
                 random);
        // A part that has no clothes swatch of its own is worn without a swatch setup, not with an
        // empty one.
        avatar->chosenParts[type] = {part, colour ? std::optional(SwatchSetup{.baseSwatch = colour}) : std::nullopt};
    }
    avatar->skinSwatch = SwatchSetup{.baseSwatch = Pick(SwatchesFor([&](const AvatarSwatch& swatch) {
                                                            return swatch.swatchType == SwatchType::Skin &&
                                                                   swatch.AnimalTypeApplicable(avatar->animalType);
                                                        }),
                                                        random)};
    // The style has to be picked before its colour, which is chosen among the hair swatches made
    // for that style.
    avatar->hair = Pick(AvatarHairStyle::instances.Values(), random);
    avatar->hairSwatch = SwatchSetup{.baseSwatch = Pick(SwatchesFor([&](const AvatarSwatch& swatch) {
                                                            return swatch.swatchType == SwatchType::Hair &&
                                                                   swatch.targetPart == avatar->hair->Id;
                                                        }),
                                                        random)};
    return avatar;
}

/// Random shopkeepers that the avatar rules accept, with everything owned.
std::vector<Sitter> RandomShopkeepers(unsigned seed, int count) {
    // With everything unlocked, a figure is not refused for something the player does not own,
    // only for how it is put together.
    AvatarUnlockState everything;
    for (const auto& [type, parts] : AvatarPart::CustomizationTypeIndexedAvatarParts) {
        everything.UnlockedAvatarParts.insert(everything.UnlockedAvatarParts.end(), parts.begin(), parts.end());
    }
    for (const Ptr<const AvatarSwatch>& swatch : AvatarSwatch::instances.Values()) {
        everything.UnlockedAvatarSwatches.push_back(swatch);
    }
    for (const Ptr<const AvatarHairStyle>& style : AvatarHairStyle::instances.Values()) {
        everything.UnlockedHairStyles.push_back(style);
    }
    std::mt19937 random(seed);
    std::vector<Sitter> sitters;
    // Refused figures are replaced by new tries, up to 50 for each one wanted. For 24 shopkeepers
    // that is 1200 tries at most, after which the list may be shorter than asked.
    for (int tries = 0; CountOf(sitters) < count && tries < count * 50; ++tries) {
        const Ref<PlayerAvatar> figure = RandomFigure(random);
        if (const auto verdict = PlayerAvatarLogic::PlayerAvatarValid(*figure, everything); !verdict) {
            // DrawSheet lists the sitters twice, so each refusal is printed twice.
            fmt::print("refused: {}\n", verdict.invalidMessage);
            continue;
        }
        sitters.push_back(
            {Format("{0} {1}", CountOf(sitters) + 1, figure->animalType), [figure](const Handle<SceneObject>& sitter) {
                 const Handle<PlayerAvatarEditorMB> builder = sitter->Require<PlayerAvatarEditorMB>();
                 // Each view gets its own copy, so that the two builders do not share one figure.
                 builder->Initialize(figure->Copy());
             }});
    }
    return sitters;
}

std::vector<Sitter> Customers(unsigned seed) {
    std::vector<Ptr<const CustomerPresetScriptable>> presets;
    // The presets are found by trying the cast on every piece of design data, so their order
    // before the shuffle is that of the collection.
    for (const auto& asset : BaseDataScriptableCollection::Instance()->m_baseDataScriptables) {
        if (const auto preset = As<const CustomerPresetScriptable>(Ptr<const BaseDataScriptable>(asset))) {
            presets.push_back(preset);
        }
    }
    std::mt19937 random(seed);
    std::ranges::shuffle(presets, random);
    // The minimum keeps resize from growing a short list, which would fill it up with null
    // presets.
    presets.resize(std::min<size_t>(presets.size(), 12));
    std::vector<Sitter> sitters;
    for (const Ptr<const CustomerPresetScriptable>& preset : presets) {
        sitters.push_back({preset->Name(), [preset](const Handle<SceneObject>& sitter) {
                               sitter->Require<CustomerModelController>()->SetPreset(preset);
                           }});
    }
    return sitters;
}

/// Where the sheet's pictures fall in the world: the width and height that the camera sees, and a row's height.
struct SheetFrame {
    // The columns count sitters, and each takes two cells, hence the doubled width. Rows are
    // rounded up: 7 sitters in 3 columns give (7 + 2) / 3 = 3 rows. The height follows from the
    // picture's proportions, so that a world unit measures the same number of pixels both ways.
    SheetFrame(int count, int columns, PixelSize size)
        : rows((count + columns - 1) / columns),
          width(CellWidth * static_cast<float>(columns * 2)),
          height(width * static_cast<float>(size.height) / static_cast<float>(size.width)),
          rowHeight(height / static_cast<float>(rows)) {}

    /// Where a sitter stands, below the top of the picture.
    Vector3 Place(int column, int row) const {
        // The feet stand 12 percent of a row above its lower edge. In a sheet from DrawSheet a row
        // is 0.9 * 340 / 300 = 1.02 high, so the feet of the first row are at about -0.90. The
        // column here counts cells, not sitters. Dividing by the cosine makes up for the tilted
        // camera, which sees upright lengths shortened by that factor.
        const float feet = -(static_cast<float>(row) + 1) * rowHeight + rowHeight * 0.12f;
        return {CellWidth * (static_cast<float>(column) + 0.5f), feet / std::cos(glm::radians(Tilt)), 0};
    }

    // Fields are initialised in the order of their declaration, and height and rowHeight are
    // computed from those above them, so this order must stay.
    int rows;
    float width;
    float height;
    float rowHeight;
};

/// A camera that sees the sheet straight on, a little from above, with the top of the picture at the height of 0, and
/// the names of the sitters above them.
std::string SheetMarkup(const std::vector<Sitter>& sitters, int columns, PixelSize size, const SheetFrame& frame) {
    std::string labels;
    for (int index = 0; index < CountOf(sitters); ++index) {
        // The label spans both views of its sitter. In 5 columns, index 7 falls in column 2 of row
        // 1, which puts its label at 1200, -344. Heights count downwards from the top, so they are
        // negative.
        labels += Format(R"(<Label text="{0}" fontSize="26" color="#5d3720" align="center" anchor="top-left" )"
                         R"(size="{1},{2}" at="{3},{4}"/>)",
                         sitters[index].label, CellPixels * 2, LabelPixels, (index % columns) * CellPixels * 2,
                         -(index / columns) * (CellPixels + LabelPixels) - 4);
    }
    const Quaternion turn(glm::radians(Vector3(Tilt, 0, 0)));
    // The centre of the picture, found by going half its height down along the tilted plane of the
    // picture instead of straight down. This is what puts the upper edge at 0.
    const Vector3 middle = Vector3(frame.width / 2, 0, 0) + turn * Vector3(0, -frame.height / 2, 0);
    // Far off and narrow, so that each sitter is seen nearly straight on, as from the front of the shop.
    const float distance = frame.height / 2 / std::tan(glm::radians(FieldOfView / 2));
    // Steps back from the centre along the line of sight, by the distance at which the field of
    // view just covers the height. A picture 3.06 high needs 1.53 / tan(3°), about 29.2.
    const Vector3 eye = middle - turn * Vector3(0, 0, distance);
    // The near and far planes leave 3 units on either side of the picture's centre, and what lies
    // outside that depth is not drawn. The canvas takes the sheet's size as its reference, so the
    // labels can be placed in pixels.
    return Format(R"(<Scene>
      <Camera name="SheetCamera" perspective="true" fieldOfView="{0}" background="#fff8e6" near="{1}" far="{2}"
              position="{3},{4},{5}" rotation="{6},0,0"/>
      <Light name="Sun" rotation="45,34,0"/>
      <Canvas reference="{7},{8}">{9}</Canvas>
    </Scene>)",
                  FieldOfView, distance - 3, distance + 3, eye.x, eye.y, eye.z, Tilt, size.width, size.height, labels);
}

// Draws one sheet, with the columns counted in sitters. The function that lists them is called
// once in each World, and the number from the first call is used to index the list from the
// second.
int DrawSheet(const std::filesystem::path& content, const std::filesystem::path& file,
              const std::function<std::vector<Sitter>()>& who, int columns) {
    // The sheet's size follows from the number of sitters, which needs the design data, which needs a World.
    int count = 0;
    {
        // This World ends with the block, before the one that draws is made. Only the count
        // outlives it, as the sitters listed here refer to design data that is about to be
        // unloaded.
        HeadlessWorld counting(content);
        AtEndOfRun(BaseDataScriptableCollection::Unload);
        BaseDataScriptableCollection::LoadAndInitialize(content / "design");
        count = CountOf(who());
    }
    const int rows = (count + columns - 1) / columns;
    // For 24 shopkeepers in 6 columns this gives 4 rows, and a picture of 3600 by 1360 pixels.
    const PixelSize size{columns * CellPixels * 2, rows * (CellPixels + LabelPixels)};
    HeadlessWorld world(content, size);
    // The builders give their parts back as the World ends, and find them by their design.
    AtEndOfRun(BaseDataScriptableCollection::Unload);
    BaseDataScriptableCollection::LoadAndInitialize(content / "design");
    const std::vector<Sitter> sitters = who();
    const SheetFrame frame(count, columns, size);
    // The sheet's scene is made up at run time, so it must be in the catalogue before it can be
    // opened by name.
    Catalogue::Current().AddTemplate("CharacterSheet", SheetMarkup(sitters, columns, size, frame));
    Scenes::Open("CharacterSheet");
    world.world.RunFrame(FrameSeconds);

    std::vector<Handle<PlayerAvatarEditorMB>> builders;
    for (int index = 0; index < count; ++index) {
        for (size_t turn = 0; turn < Turns.size(); ++turn) {
            // In 5 columns, sitter 7 takes cells 4 and 5 of row 1, the front view on the left.
            const Vector3 place = frame.Place((index % columns) * 2 + static_cast<int>(turn), index / columns);
            const Handle<SceneObject> sitter = Instantiate(
                sitters[index].model, nullptr, Placement{place, Quaternion(glm::radians(Vector3(0, Turns[turn], 0)))});
            sitters[index].dress(sitter);
            // Models without a builder, which neighbours may be, have no parts to wait for.
            if (const Handle<PlayerAvatarEditorMB> builder = sitter->Find<PlayerAvatarEditorMB>()) {
                builders.push_back(builder);
            }
        }
    }
    // Waits until no builder is loading, but for 600 frames at most, which is 10 seconds of game
    // time. After that the sheet is drawn with whatever has arrived.
    for (int frame = 0;
         frame < 600 && Any(builders, [](const auto& builder) { return builder->IsLoadingParts(); }); ++frame) {
        world.world.RunFrame(FrameSeconds);
    }
    // These frames run even if the loop above had nothing to wait for, so every sheet gets half a
    // second between dressing and capture.
    for (int frame = 0; frame < 30; ++frame) {
        world.world.RunFrame(FrameSeconds);
    }
    WritePng(Display::Current().Capture(), file);
    fmt::print("{}: {} characters\n", file.native(), count);
    return EXIT_SUCCESS;
}

int DrawSheets(const std::filesystem::path& content, const SheetOptions& options) {
    std::filesystem::create_directories(options.folder);
    // The sheets are drawn one after another, each in Worlds of its own, so nothing carries over
    // from one to the next.
    const int parts = DrawSheet(content, options.folder / "characters_parts.png", EveryPart, 5);
    const int neighbours = DrawSheet(content, options.folder / "characters_neighbours.png", Neighbours, 3);
    const int customers =
        DrawSheet(content, options.folder / "characters_customers.png", [&] { return Customers(options.seed); }, 4);
    const int shopkeepers = DrawSheet(
        content, options.folder / "characters_shopkeepers.png", [&] { return RandomShopkeepers(options.seed, 24); }, 6);
    // Success is 0, so the greatest of the four is a failure as soon as one of them is.
    return std::max({parts, neighbours, customers, shopkeepers});
}

Subcommand::Run Prepare(CLI::App& command) {
    // Held jointly by this function and the one it returns, because the options are filled in only
    // when the command line is parsed.
    const auto options = std::make_shared<SheetOptions>();
    command.add_option("folder", options->folder, "Where the sheets go")->required();
    command.add_option("--seed", options->seed, "Picks the customers");
    return [options](const std::filesystem::path& contentFolder) { return DrawSheets(contentFolder, *options); };
}

const Subcommand characters("characters",
                            "Draw every avatar part on the rig, every neighbour, 12 random customers and 24 random "
                            "shopkeepers, each from the front and from three-quarters",
                            Prepare);

} // namespace
} // namespace Velmor
