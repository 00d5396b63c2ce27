/*
 * Builds one canvas of sound and broken elements and expects each fault as a readable line that
 * names the element by its path from the root, in the order of the tree.
 */
#include "platform/ui/LayoutFaults.h"
#include "tests/support/platform/TouchTest.h"

namespace Velmor {
namespace {

using LayoutFaultsTest = TouchTest;

TEST_F(LayoutFaultsTest, FindsClippedTextAndControlsOutOfReachButNotWhatScrolls) {
    // Edge is centred at 540 + 500 = 1040 and is 200 wide, so it reaches 1140 on a screen 1080
    // wide: lying partly outside is already a fault. Below is out of view too, but scrolling can
    // bring it in.
    const Handle<SceneObject> root = Make(R"(
        <Canvas name="Root">
          <Label name="Fits" text="Tea" size="300,80"/>
          <Label name="Tight" text="Far too many words" size="60,30"/>
          <Group name="Edge" component="Button" click="none" size="200" at="500,0"/>
          <Group name="Unused" component="Button" click="none" size="200" at="5000,0" active="false"/>
          <ScrollView name="View" size="800,400">
            <Column name="Rows" align="top">
              <Group size="100,4000"/>
              <Group name="Below" component="Button" click="none" size="200"/>
              <Group name="Wide" component="Button" click="none" size="1400,100" ignoreLayout="true"/>
            </Column>
          </ScrollView>
        </Canvas>)");
    RunFrames();
    EXPECT_THAT(FindLayoutFaults(*root),
                testing::ElementsAre("Root/Tight is too small for \"Far too many words\"",
                                     "Root/Edge lies off the screen", "Root/View/Rows/Wide lies off the screen"));
}

} // namespace
} // namespace Velmor
