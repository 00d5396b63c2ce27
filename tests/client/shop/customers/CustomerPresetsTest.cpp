/*
 * Checks that customer presets turn into avatars and back without loss, and that a swatch survives
 * the trip between its editor and engine forms. The fixture starts a game so that the shared
 * design data can be read. Each preset found there becomes an avatar, which is applied to a fresh
 * preset and turned into an avatar again for comparison. Bare input is covered too: an avatar
 * without parts and a swatch without patterns.
 */
#include "client/designdata/BaseDataScriptableCollection.h"
#include "client/designdata/avatar/AvatarSwatchScriptables.h"
#include "client/designdata/shop/CustomerPresetScriptable.h"
#include "engine/data/avatar/AvatarSwatch.h"
#include "tests/support/client/GameTest.h"

namespace Velmor {
namespace {

class CustomerPresetsTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    static std::vector<Ptr<const CustomerPresetScriptable>> Presets() {
        std::vector<Ptr<const CustomerPresetScriptable>> presets;
        // The collection mixes asset types, and a cast that gives null drops the asset.
        for (const auto& asset : BaseDataScriptableCollection::Instance()->m_baseDataScriptables) {
            if (const auto preset = As<const CustomerPresetScriptable>(Ptr<const BaseDataScriptable>(asset))) {
                presets.push_back(preset);
            }
        }
        return presets;
    }
};

TEST_F(CustomerPresetsTest, ALookTakenFromAnAvatarGivesTheSameAvatarBack) {
    const std::vector<Ptr<const CustomerPresetScriptable>> presets = Presets();
    // With no presets the loop below would pass without having checked anything.
    ASSERT_FALSE(presets.empty());
    for (const Ptr<const CustomerPresetScriptable>& shipped : presets) {
        const Ref<PlayerAvatar> avatar = shipped->ToPlayerAvatar();
        CustomerPresetScriptable copy;
        copy.ApplyPlayerAvatar(*avatar);
        // Both sides are dereferenced, so the avatars are compared by value and not by pointer.
        EXPECT_EQ(*copy.ToPlayerAvatar(), *avatar) << shipped->Name();
        EXPECT_EQ(copy.m_preset.m_chosenParts.size(), shipped->m_preset.m_chosenParts.size()) << shipped->Name();
        EXPECT_EQ(copy.m_preset.m_hair, shipped->m_preset.m_hair) << shipped->Name();
    }

    CustomerPresetScriptable bare;
    bare.ApplyPlayerAvatar(PlayerAvatar{});
    EXPECT_TRUE(bare.ToPlayerAvatar()->chosenParts.empty());
    EXPECT_FALSE(bare.m_preset.m_skinSwatch.m_baseSwatch) << "No swatch gives an empty one";
}

TEST_F(CustomerPresetsTest, ASwatchWithOnlyAColourKeepsNoPatternsEitherWay) {
    const Ptr<const AvatarSwatchScriptable> colour = AvatarSwatchScriptable::First();
    // Neither decal is set here, so both must come out empty in the engine form and again after
    // the way back.
    const SwatchSetup engine = CustomerPresetScriptable::ApplySwatchToEngineClass({.m_baseSwatch = colour});
    EXPECT_EQ(engine.baseSwatch, colour->m_baseData);
    EXPECT_FALSE(engine.primaryDecal);
    EXPECT_FALSE(engine.secondaryDecal);
    const EditorSwatchSetup editor = CustomerPresetScriptable::ApplySwatchToEditorClass(engine);
    EXPECT_EQ(editor.m_baseSwatch, colour);
    EXPECT_FALSE(editor.m_primaryDecal);
    EXPECT_FALSE(editor.m_secondaryDecal);
}

} // namespace
} // namespace Velmor
