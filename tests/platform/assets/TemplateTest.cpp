/*
 * Makes objects from small markup texts and checks what comes of them: filled fields, references,
 * parts with slots and styles, and the mistakes that are reported. The component types declared
 * first describe their fields and operations under the names the markup uses. One markup and its
 * matching expectations serve both a fresh tray and a clone of it, so the two are judged alike.
 * The loading tests run frames by hand, since a load is not complete when it is asked for.
 */
#include "core/Lists.h"
#include "platform/animation/Curve.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Catalogue.h"
#include "platform/assets/ContentCheck.h"
#include "platform/assets/Scenes.h"
#include "tests/support/Throws.h"
#include "tests/support/platform/WorldTest.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum class Brew { Mint, Nettle };
BOOST_DESCRIBE_ENUM(Brew, Mint, Nettle)

struct Cup : Component {
    // A single reference under Field must be bound or the check reports it, while one under
    // OptionalField may stay empty. Plain values such as the text and tint can be left out.
    static void Describe(Type<Cup>& type) {
        type.Base<Component>()
            .Field("text", &Cup::text)
            .Field("key", &Cup::key)
            .Field("tint", &Cup::tint)
            .Field("sprite", &Cup::sprite)
            .OptionalField("sound", &Cup::sound)
            .OptionalField("m_saucer", &Cup::saucer);
    }

    std::string text;
    TextKey key;
    Color tint;
    Ptr<const Sprite> sprite;
    AssetReferenceT<AudioClip> sound;
    Handle<SceneObject> saucer;
};

struct Mug final : Cup {
    static void Describe(Type<Mug>& type) { type.Base<Cup>(); }
};

struct Bell final : Component {
    static void Describe(Type<Bell>& type) { type.Base<Component>().Field("click", &Bell::click); }

    Calls click;
};

struct Serving {
    static void Describe(Type<Serving>& type) { type.Field("brew", &Serving::brew).Field("cup", &Serving::cup); }

    Brew brew = Brew::Mint;
    Handle<Cup> cup;
};

struct Tray final : Component {
    static void Describe(Type<Tray>& type) {
        type.Base<Component>()
            .Field("m_cup", &Tray::cup)
            .OptionalField("m_saucer", &Tray::saucer)
            .OptionalField("m_bell", &Tray::bell)
            .Field("m_cups", &Tray::cups)
            .Field("m_counts", &Tray::counts)
            .Field("m_servings", &Tray::servings)
            .Field("m_names", &Tray::names)
            .Field("m_steam", &Tray::steam)
            .Operation("Pour", &Tray::Pour)
            .Operation("Clear", &Tray::Clear);
    }

    // Notes whether the reference was there at waking, because fields have to be filled before
    // OnWake runs.
    void OnWake() override { hadCupAtWake = static_cast<bool>(cup); }
    // Adds instead of setting, so the order of calls shows: "Clear; Pour(3)" ends at 3, and the
    // reverse would end at 0.
    void Pour(int count) { poured += count; }
    void Clear() { poured = 0; }

    Handle<Cup> cup;
    Handle<SceneObject> saucer;
    Handle<Bell> bell;
    std::vector<Handle<Cup>> cups;
    std::vector<int> counts;
    std::vector<Serving> servings;
    OrderedMap<Brew, std::string> names;
    Curve steam;
    int poured = 0;
    bool hadCupAtWake = false;
};

std::string NameOf(const Handle<Cup>& cup) {
    return cup->Owner()->Name();
}

class Templates : public WorldTest {
protected:
    // The saucer and the serving name objects that come further down, so an '@' path has to work
    // before its target is reached. "first" is bound twice, to the single reference and to the
    // list.
    Handle<Tray> MakeFullTray() {
        return Make(R"xml(
            <Tray m_counts="[1, 2]" m_steam="linear 0:0 2:4" m_saucer="@second/saucer">
              <m_servings><Item brew="Nettle" cup="@second"/></m_servings>
              <m_names><Entry key="Nettle">stings</Entry></m_names>
              <Cup name="first" bind="m_cup m_cups" text="[a] @b $$5" tint="#ff000080" sprite="gem" rotation="30"/>
              <Mug name="second" bind="m_cups" active="false"><Object name="saucer"/></Mug>
              <Bell bind="m_bell" click="Clear; Pour(3)"/>
            </Tray>)xml")
            ->Require<Tray>();
    }

    static void ExpectFull(const Tray& tray) {
        EXPECT_TRUE(tray.hadCupAtWake);
        EXPECT_THAT(Select(tray.cups, NameOf), ElementsAre("first", "second"));
        EXPECT_TRUE(tray.cup->GetTransform()->IsWithin(*tray.GetTransform()));
        EXPECT_FALSE(tray.cups.at(1)->Owner()->IsActiveSelf());
        // A doubled dollar sign gives one, and brackets or an @ are plain characters in a text
        // field.
        EXPECT_EQ(tray.cup->text, "[a] @b $5");
        EXPECT_EQ(tray.cup->tint, *Color::Parse("#ff000080"));
        EXPECT_EQ(tray.cup->sprite->key, "gem");
        EXPECT_NEAR(tray.cup->GetTransform()->EulerAngles().z, 30, 1e-3);
        EXPECT_EQ(tray.servings.at(0).brew, Brew::Nettle);
        EXPECT_EQ(tray.servings.at(0).cup, tray.cups.at(1));
        EXPECT_EQ(tray.names.at(Brew::Nettle), "stings");
        EXPECT_THAT(tray.counts, ElementsAre(1, 2));
        // The line runs from 0 at 0 to 4 at 2, a slope of 2, so 0.5 gives 1.
        EXPECT_FLOAT_EQ(tray.steam.Evaluate(0.5f), 1);
        tray.bell->click.Invoke();
        EXPECT_EQ(tray.poured, 3);
    }

    // Each call puts its markup under the same name, so problems begin with "Checked.xml:" and a
    // Checked element inside the markup is a template including itself.
    std::vector<std::string> Check(std::string markup) {
        AddTemplate("Checked", std::move(markup));
        const ContentCheckHooks hooks{.isTextKey = [](std::string_view key) { return key == "Tea/known"; }};
        return Select(CheckTemplate(*Assets::Get<Template>("Checked"), hooks), &ContentProblem::ToString);
    }
};

TEST_F(Templates, FillFieldsOfEveryKindBeforeWaking) {
    const Handle<Tray> tray = MakeFullTray();
    ExpectFull(*tray);
    EXPECT_EQ(tray->saucer->Path(), "Test1/second/saucer");
}

TEST_F(Templates, ACopyRefersIntoItselfAndKeepsWhatLiesOutside) {
    const Handle<Tray> original = MakeFullTray();
    original->saucer = SceneObject::Create("Table");
    // The copy goes inside the original. ExpectFull asks that the cup lie within its tray, so a
    // copy still holding the original's cup would fail.
    const Handle<Tray> copy = Clone(original, original->GetTransform());
    ExpectFull(*copy);
    EXPECT_EQ(copy->saucer, original->saucer);
    EXPECT_EQ(original->poured, 0);
}

TEST_F(Templates, AFieldThatNamesATemplateHoldsADormantOriginal) {
    AddTemplate("TeaCup", R"(<Cup text="spare" m_saucer="TeaCup"/>)");
    const Handle<Cup> original = Make(R"(<Tray m_cup="TeaCup"/>)")->Require<Tray>()->cup;
    EXPECT_FALSE(original->IsActiveAndEnabled());
    EXPECT_FALSE(World::Find<Cup>(Inactive::Include));

    const Handle<Cup> copy = Clone(original, nullptr, Placement{{1, 2, 3}});
    EXPECT_TRUE(copy->IsActiveAndEnabled());
    EXPECT_EQ(copy->text, "spare");
    // A reference that names a template means its dormant original, even from within that
    // template, so cloning does not turn it to the copy as it does with '@' references.
    EXPECT_EQ(copy->saucer, original->Owner());
    EXPECT_EQ(copy->GetTransform()->Position(), Vector3(1, 2, 3));
}

TEST_F(Templates, PartsTakeParametersSlotsStylesAndEdits) {
    // The style called Cup reaches a Cup without being asked for, teaGreen goes to elements that
    // name it, and TeaSet.teaGreen supplies the title when a TeaSet does.
    AddTemplate("TeaTheme", R"(<Theme><Values teaInk="#00ff00"/><Style name="Cup" text="plain"/>
        <Style name="teaGreen" tint="$teaInk"/><Style name="TeaSet.teaGreen" title="green"/></Theme>)");
    // A parameter of "?" must be supplied from outside, here by the style. The question mark after
    // m_absent lets that binding find nothing without a mistake.
    AddTemplate("TeaSet", R"xml(
        <Part title="?" spare="" ring="Pour(2)">
          <Object>
            <Cup name="title" text="${title}!" bind="m_cup m_absent?"/>
            <Cup name="spare" if="$spare"/>
            <Object name="body"><Slot/></Object>
            <Object name="foot"><Slot name="foot"/><Bell name="bell" click="$ring"/></Object>
          </Object>
        </Part>)xml");
    // The Tray joins the part's own root. Cup a goes to the slot it names and b to the unnamed
    // one, while Edit reaches the bell already inside the part.
    const Handle<Tray> tray = Make(R"(
        <TeaSet component="Tray" style="teaGreen" position="4,5">
          <Cup name="a" bind="m_cups" style="teaGreen" slot="foot"/>
          <Cup name="b" bind="m_cups m_saucer" text="own"/>
          <Edit name="bell" bind="m_bell"/>
        </TeaSet>)")
                                  ->Require<Tray>();

    EXPECT_EQ(tray->cup->text, "green!");
    EXPECT_EQ(tray->GetTransform()->Position(), Vector3(4, 5, 0));
    EXPECT_FALSE(tray->GetTransform()->FindChild("spare"));
    EXPECT_EQ(tray->saucer->Path(), "Test1/body/b");
    // The list follows the finished tree, not the markup: body comes before foot, so b is first
    // though a was written first. Its own text also wins over the style's "plain".
    EXPECT_EQ(tray->cups.at(0)->text, "own");
    EXPECT_EQ(tray->cups.at(1)->Owner()->Path(), "Test1/foot/a");
    EXPECT_EQ(tray->cups.at(1)->text, "plain");
    EXPECT_EQ(tray->cups.at(1)->tint, (Color{0, 1, 0, 1}));
    tray->bell->click.Invoke();
    EXPECT_EQ(tray->poured, 2);
}

TEST_F(Templates, AnIncludedTemplateKeepsItsNamesAndFieldsToItself) {
    // The template shares its name with a component. Inside itself Cup means the component, and
    // elsewhere the template, or it would include itself without end.
    AddTemplate("Cup", R"(<Cup text="wrapped" m_saucer="@inner"><Object name="inner"/></Cup>)");
    const Handle<Tray> tray =
        Make(R"(<Tray><Cup bind="m_cups m_saucer"/><Cup bind="m_cups" component="Mug"/></Tray>)")->Require<Tray>();
    // The binding on the included element looks outward to the Tray, although the Cup has an
    // m_saucer as well.
    EXPECT_EQ(tray->saucer, tray->cups.at(0)->Owner());
    for (const Handle<Cup>& cup : tray->cups) {
        EXPECT_EQ(cup->saucer->GetTransform()->Parent(), cup->GetTransform());
    }
    EXPECT_TRUE(Is<Mug>(tray->cups.at(1)));
    EXPECT_EQ(tray->cups.at(1)->text, "wrapped");
}

TEST_F(Templates, TheCheckNamesEachMistakeWithItsLine) {
    // The key is passed on to a Cup inside the part, yet an unknown one is reported at the line
    // that gave it, in the markup that uses the part.
    AddTemplate("TeaPart", "<Part key='?'><Cup key='$key'/></Part>");
    const std::pair<std::string, std::string> cases[] = {
        {"<Cup>\n</Mug>", "2: Start-end tags mismatch"},
        {"<Object>\n<Teapot/></Object>", "2: There is no component or template \"Teapot\""},
        {"<Cup\n txet='a'/>", "2: There is no field \"txet\" in Transform, Cup"},
        {"<Cup\n tint='teal-ish'/>", "2: Cup: \"teal-ish\" is no colour"},
        {"<Cup\n sprite='../gem'/>", "2: There is no sprite \"../gem\""},
        {"<Cup\n sound='gem_1'/>", "2: There is no sound \"gem_1\""},
        {"<Cup\n m_saucer='Nowhere'/>", "2: Cup: There is no template \"Nowhere\""},
        {"<Cup\n m_saucer='@nowhere'/>", "2: There is no object \"@nowhere\""},
        {"<Cup\n style='nowhere'/>", "2: There is no style \"nowhere\""},
        {"<Cup\n text='$nowhere'/>", "2: There is no parameter or theme value \"$nowhere\""},
        {"<Cup\n bind='m_nowhere'/>", "2: No component here or above has a reference \"m_nowhere\""},
        {"<TeaPart\n key='Tea/unknown'/>", "2: There is no text \"Tea/unknown\""},
        {"\n<TeaPart/>", "2: TeaPart needs \"key\""},
        {"<TeaPart key='Tea/known'><Cup\n slot='lid'/></TeaPart>", "2: TeaPart has no slot \"lid\""},
        {"<Object>\n<Checked/></Object>", "2: There is no component or template \"Checked\""},
        {"<Object>\n<Bell/></Object>", "2: \"click\" of Bell does nothing"},
        {"<Bell\n click='Ring'/>", "2: No component here or above has an operation \"Ring\""},
        {"\n<Tray/>", "2: \"m_cup\" of Tray is not bound"},
        {"<Tray><Cup bind='m_cup'/>\n<Cup bind='m_cup'/></Tray>", "2: \"m_cup\" of Tray is set already"},
        {"<Tray>\n<Object bind='m_cup'/></Tray>", "2: Tray: The object \"Object\" has no Cup for \"m_cup\""},
        {"<Tray><Cup bind='m_cup'/>\n<Bell click='Pour'/></Tray>", "2: \"Pour\" has the wrong number of arguments"},
        {"<Tray><Cup bind='m_cup'/><m_servings><Item/></m_servings></Tray>", "1: \"cup\" of Serving is not bound"},
    };
    for (const auto& [markup, problem] : cases) {
        // Exactly one problem is expected, so a mistake must not set off others. Cases about a
        // Tray's Bell or Serving bind m_cup first for that reason.
        EXPECT_THAT(Check(markup), ElementsAre("Checked.xml:" + problem));
    }
    EXPECT_THAT(Check("<Tray><Cup bind='m_cup'/><Bell bind='m_bell'/><Bell click='none'/></Tray>"), IsEmpty());
    EXPECT_THAT(Check("<Cup a='1' b='2'/>"), testing::SizeIs(2));
}

TEST_F(Templates, AMistakeLeavesNoHalfMadeObject) {
    EXPECT_THROW_WITH(Make("<Object>\n<Cup sprite='nowhere'/></Object>"), ContentException, "Test1.xml:2: ");
    EXPECT_THAT(World::Roots(), IsEmpty());
}

using Loading = WorldTest;

TEST_F(Loading, CompletesInALaterFrameAndIsCounted) {
    const auto load = Assets::Load<Sprite>("gem");
    const auto missing = Assets::Load<TextAsset>("../shaders/batch");
    // A second use of gem, counted though its result is dropped: two loads less one release leave
    // 1.
    Assets::Load<Sprite>("gem");
    EXPECT_FALSE(load.IsCompleted());
    RunFrames();
    // A failed load does not throw where it was asked for; the exception waits until Result is
    // called.
    EXPECT_THROW(missing.Result(), KeyNotFoundException);
    Assets::Release(load.Result());
    EXPECT_EQ(Assets::UseCount(load.Result()), 1);
}

TEST_F(Loading, NothingIsMadeForAParentThatHasGone) {
    AddTemplate("TeaCup", "<Cup/>");
    const Handle<SceneObject> parent = SceneObject::Create("Parent");
    const auto orphan = Assets::InstantiateAsync("TeaCup", parent->GetTransform());
    parent->DestroyNow();
    RunFrames();
    // Losing the parent cancels the load; the cup is not made at the root instead.
    EXPECT_TRUE(orphan.IsCanceled());
    EXPECT_THAT(World::Roots(), IsEmpty());
}

TEST_F(Loading, ASceneReplacesTheOpenOneOnlyWhenActivated) {
    AddTemplate("Parlour", "<Scene><Cup/><Bell/></Scene>");
    AddTemplate("Garden", "<Scene><Tray m_cup='@cup'/><Mug name='cup'/></Scene>");
    Scenes::Open("Parlour");
    const Handle<Cup> cup = World::Find<Cup>();
    World::Find<Bell>()->Owner()->KeepAcrossScenes();

    const auto load = Scenes::Load("Garden");
    // The load gets its frames without touching the open scene: the old cup lives on until
    // Activate is called.
    RunFrames(2);
    EXPECT_TRUE(cup);
    EXPECT_EQ(Scenes::ActiveName(), "Parlour");

    Scenes::Activate(load.Result());
    RunFrames();
    EXPECT_FALSE(cup);
    EXPECT_TRUE(World::Find<Bell>());
    EXPECT_EQ(World::Find<Tray>()->cup, World::Find<Mug>());
    EXPECT_EQ(Scenes::ActiveName(), "Garden");
}

} // namespace
} // namespace Velmor
