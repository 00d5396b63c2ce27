
/*
 * Loads a sample page, brings its controls into the states a player would cause, and then checks
 * at two screen shapes that no label is hidden or clipped, saving a picture of each.
 */
#include "core/Files.h"
#include "platform/desktop/Process.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/InputField.h"
#include "platform/world/Display.h"
#include "tests/support/platform/TouchTest.h"

namespace Velmor {
namespace {

using SampleTest = TouchTest;

/// Leaves its pictures beside the built content, to be looked at.
TEST_F(SampleTest, EveryTextIsShownWholeFromANarrowPhoneToATablet) {
    Make(ReadWholeFile(KETTLEWICK_SOURCE_DIR "/tests/platform/ui/Sample.xml"));
    RunFrames(20);
    // The press and the key are not released, so both pictures show a held control and a focused
    // field.
    Press(MiddleOf("Held"));
    RunFrames(5);
    Named("Field")->Require<InputField>()->Focus();
    PressKey(HostKey::Left, true);
    // One tall and one wide shape, so that the canvas is limited by its width and then by its
    // height.
    for (const PixelSize size : {PixelSize{720, 1600}, PixelSize{1400, 1050}}) {
        host.Resize(size);
        RunFrames();
        for (const Handle<Label>& label : World::FindAll<Label>()) {
            EXPECT_TRUE(label->IsShown() && !label->IsClipped()) << label->Text();
        }
        WritePng(Display::Current().Capture(),
                 FindContentFolder().parent_path() / Format("widgets-{0}.png", size.width));
    }
}

} // namespace
} // namespace Velmor
