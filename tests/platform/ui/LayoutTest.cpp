/*
 * Builds small canvases from markup and compares the rectangles that come out on the screen with
 * figures worked out by hand. The first tests cover a single rectangle: its attributes, the
 * scaling of its canvas and its placing from code. The next ones cover the column, row and grid,
 * each measured, then changed through its components and measured again. The last ones deal with
 * labels, whose text drives their size, and with how seldom a layout is arranged. Rectangles are
 * x, y, width and height, with y counted upwards from the bottom.
 */
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layouts.h"
#include "tests/support/platform/TouchTest.h"

namespace Velmor {
namespace {

using LayoutTest = TouchTest;

TEST_F(LayoutTest, PlacesRectanglesByTheirAttributesAndCopiesKeepThePlace) {
    // The canvas is 1080 by 1920. Margins run left, top, right, bottom: "10,20,30,40" leaves 1080
    // - 10 - 30 = 1040 by 1920 - 20 - 40 = 1860, starting at 10,40. A stretched axis ignores its
    // size, so the 300 in the fifth case has no effect, and an axis without a size fills its
    // parent, as the width does in the last.
    const std::pair<std::string, Rect> cases[] = {
        {R"(size="200")", {440, 860, 200, 200}},
        {R"(size="200,100" anchor="top-left" at="10,-20")", {10, 1800, 200, 100}},
        {R"(size="200,100" anchor="bottom-right" margin="30")", {850, 30, 200, 100}},
        {R"(stretch="both" margin="10,20,30,40")", {10, 40, 1040, 1860}},
        {R"(stretch="x" anchor="top" size="300,100" margin="40,0")", {40, 1820, 1000, 100}},
        {R"(size="200" pivot="0,0")", {540, 960, 200, 200}},
        {R"(height="100")", {0, 910, 1080, 100}},
    };
    const Handle<SceneObject> canvas = Make("<Canvas/>");
    for (const auto& [attributes, rect] : cases) {
        const Handle<UiRect> made = Make("<Group " + attributes + "/>", canvas->GetTransform())->Require<UiRect>();
        EXPECT_THAT(made->ScreenRect(), IsRect(rect.x, rect.y, rect.width, rect.height)) << attributes;
        EXPECT_EQ(Clone(made, canvas->GetTransform())->ScreenRect(), made->ScreenRect()) << attributes;
    }
}

TEST_F(LayoutTest, CanvasFitsItsReferenceSizeIntoEveryScreen) {
    Make(
        R"(<Canvas><Group name="Design" size="1080,1920"/><Group name="Corner" size="100" anchor="top-right"/></Canvas>)");
    // The smaller of the two ratios sets the scale, so the whole design fits. Here it is min(540 /
    // 1080, 1200 / 1920) = 0.5, which leaves 240 rows over, 120 of them below the design. Corner
    // hangs on the true screen edge, not on the design's.
    host.Resize({540, 1200});
    RunFrames();
    EXPECT_THAT(OnScreen("Design"), IsRect(0, 120, 540, 960));
    EXPECT_THAT(OnScreen("Corner"), IsRect(490, 1150, 50, 50));
    // Now the height is the tighter side: 1536 / 1920 = 0.8, so the design is 864 wide and starts
    // at (2048 - 864) / 2 = 592.
    host.Resize({2048, 1536});
    RunFrames();
    EXPECT_THAT(OnScreen("Design"), IsRect(592, 0, 864, 1536));
    EXPECT_THAT(OnScreen("Corner"), IsRect(1968, 1456, 80, 80));
}

TEST_F(LayoutTest, CodeMovesRectanglesByWorldPositionAnchorsAndOffsets) {
    Make(R"(<Canvas><Group name="Box" size="100" anchor="top-left"/></Canvas>)");
    const Handle<UiRect> box = Named("Box")->Require<UiRect>();
    box->SetPosition({300, 1000, 0});
    // The anchor is the top left corner at 0,1920, hence 1000 - 1920 = -920.
    EXPECT_EQ(box->AnchoredPosition(), Vector2(300, -920));

    // The anchors span 0 to 1080 across and 0 to 960 up. The offsets then move the lower left
    // corner to 10,20 and the upper right one to 1050,960.
    box->SetAnchors({0, 0}, {1, 0.5f});
    box->SetOffsetMin({10, 20});
    box->SetOffsetMax({-30, 0});
    EXPECT_THAT(box->ScreenRect(), IsRect(10, 20, 1040, 940));
}

TEST_F(LayoutTest, ColumnTakesTheSizeOfItsActiveChildren) {
    Make(R"(<Canvas><Column name="Column" anchor="bottom-left" padding="10" spacing="5">
              <Group name="A" size="200,50"/> <Group name="B" size="100,30"/> <Group name="C" height="20"/>
              <Group name="Badge" size="10" anchor="top-right" ignoreLayout="true"/>
            </Column></Canvas>)");
    // The width is the widest child plus padding, 200 + 20; the height is 50 + 30 + 20, two gaps
    // of 5 and 20 of padding. Badge ignores the layout, so it adds nothing and is placed by its
    // own anchor.
    EXPECT_THAT(OnScreen("Column"), IsRect(0, 0, 220, 130));
    EXPECT_THAT(OnScreen("B"), IsRect(60, 35, 100, 30));
    EXPECT_THAT(OnScreen("C"), IsRect(10, 10, 200, 20));
    EXPECT_THAT(OnScreen("Badge"), IsRect(210, 120, 10, 10));

    Named("A")->SetActive(false);
    Named("C")->GetTransform()->SetAsFirstSibling();
    // Without A, one gap is left: 30 + 20 + 5 + 20 = 75. C now comes first, which puts B at the
    // bottom.
    EXPECT_THAT(OnScreen("Column"), IsRect(0, 0, 120, 75));
    EXPECT_THAT(OnScreen("B"), IsRect(10, 10, 100, 30));

    Named("B")->Destroy();
    RunFrames();
    // C has no width of its own, so only the padding is left across.
    EXPECT_THAT(OnScreen("Column"), IsRect(0, 0, 20, 40));
}

TEST_F(LayoutTest, RowSharesOutSpareRoomAndTakesBackWhatIsLacking) {
    Make(R"(<Canvas><Row name="Row" anchor="bottom-left" size="700,100">
              <Group name="Fixed" width="100"/> <Group name="One" grow="1"/> <Group name="Three" grow="3"/>
              <Group name="Soft" width="200" minSize="50,0"/>
            </Row></Canvas>)");
    // Fixed and Soft take 300 of the 700. The spare 400 is shared 1 to 3, so One gets 100 and
    // Three gets 300.
    EXPECT_THAT(OnScreen("Three"), IsRect(200, 0, 300, 100));

    Named("Soft")->Require<UiRect>()->SetPreferredWidth(900);
    EXPECT_THAT(OnScreen("Fixed"), IsRect(0, 0, 100, 100));
    // The row now wants 1000 and lacks 300. Soft alone gives way, as its minimum of 50 allows,
    // while One and Three have no spare room to grow into.
    EXPECT_THAT(OnScreen("Soft"), IsRect(100, 0, 600, 100));
}

TEST_F(LayoutTest, GridWrapsByItsConstraintAndStartAxis) {
    Make(
        R"(<Canvas><GridLayout name="Grid" anchor="bottom-left" width="330" cell="100,50" spacing="10" align="top-left">
              <Group/> <Group/> <Group/> <Group name="Fourth"/> <Group/>
            </GridLayout></Canvas>)");
    // Three cells and two gaps take 320 of the 330, so the fourth child opens the second row.
    EXPECT_THAT(OnScreen("Fourth"), IsRect(0, 0, 100, 50));

    const Handle<GridLayout> grid = Named("Grid")->Require<GridLayout>();
    grid->SetConstraint(GridConstraint::FixedRowCount);
    grid->SetConstraintCount(3);
    grid->SetStartAxis(GridAxis::Vertical);
    // Three rows make 3 * 50 + 2 * 10 = 170. Filled downwards, the first column takes three
    // children and the fourth heads the second column.
    EXPECT_THAT(OnScreen("Grid"), IsRect(0, 0, 330, 170));
    EXPECT_THAT(OnScreen("Fourth"), IsRect(110, 120, 100, 50));
}

TEST_F(LayoutTest, TextWrapsInALayoutAndShrinksOrIsClippedInABox) {
    Make(R"(<Canvas><Column name="Column" width="300"><Label name="Free" fontSize="40" text="One"/></Column>
                    <Label name="Boxed" size="200,50" fontSize="40"/></Canvas>)");
    EXPECT_NEAR(OnScreen("Column").height, 50, 0.1);
    const Handle<Label> free = Named("Free")->Require<Label>();
    free->SetText("Kettles whistle wherever herons wander");
    // Three lines of 50 would be 150; the bound leaves a little for rounding.
    EXPECT_GE(OnScreen("Column").height, 149);
    EXPECT_FALSE(free->IsClipped());

    const Handle<Label> boxed = Named("Boxed")->Require<Label>();
    boxed->SetText("Kettles whistle");
    EXPECT_FALSE(boxed->IsClipped());
    boxed->SetAutoSize(false);
    EXPECT_TRUE(boxed->IsClipped());
}

TEST_F(LayoutTest, LabelsWithAKeyFollowTheTranslator) {
    const Handle<Label> label = Make(R"(<Label key="hello"/>)")->Require<Label>();
    Label::SetTranslator([](std::string_view key) { return ToUpper(key); });
    EXPECT_EQ(label->Text(), "HELLO");

    // Copied while the label still follows its key. SetText then cuts the original loose, so the
    // next translator reaches the copy alone.
    const Handle<Label> copy = Clone(label);
    label->SetText("mine");
    Label::SetTranslator([](std::string_view) { return "hej"; });
    EXPECT_EQ(label->Text(), "mine");
    EXPECT_EQ(copy->Text(), "hej");
}

// Counts how often it is asked to arrange its children, and places nothing.
struct CountingLayout final : Widget {
    static void Describe(Type<CountingLayout>& type) { type.Base<Widget>(); }

    bool ArrangesChildren() const override { return true; }
    void Arrange(Vector2) override { ++arrangements; }

    int arrangements = 0;
};

TEST_F(LayoutTest, OnlyWhatHasChangedIsLaidOutAgain) {
    Make(
        R"(<Canvas><CountingLayout name="Left"><Label name="Clock"/></CountingLayout><CountingLayout name="Right"/></Canvas>)");
    RunFrames(5);
    Named("Clock")->Require<Label>()->SetText("1");
    Named("Clock")->Require<Label>()->SetText("2");
    RunFrames(5);
    // Once for the first layout and once for both texts together, since no frame runs between the
    // two changes.
    EXPECT_EQ(Named("Left")->Require<CountingLayout>()->arrangements, 2);
    EXPECT_EQ(Named("Right")->Require<CountingLayout>()->arrangements, 1);
}

} // namespace
} // namespace Velmor
