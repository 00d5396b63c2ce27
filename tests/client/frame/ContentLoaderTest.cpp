/*
 * Exercises the loading of sprites into an image: which of several requests wins, when its
 * callback runs and how many uses of a sprite are left. A request takes some frames to finish, so
 * the tests run frames between asking and checking. The use counts show that a sprite is given
 * back when it is replaced or released, or when its image is destroyed.
 */
#include "client/frame/assets/ContentLoader.h"
#include "client/frame/scenes/SceneLoader.h"
#include "platform/assets/Assets.h"
#include "platform/ui/Image.h"
#include "tests/support/client/ClientTest.h"

namespace Velmor {
namespace {

class ContentLoaderTest : public ClientTest {
protected:
    // Looking the sprite up here adds no use of its own, or the counts of 0 below could not be
    // met.
    static int Uses(std::string_view key) { return Assets::UseCount(Assets::Get<Sprite>(key)); }
    // Empty for a disabled image as well as for one without a sprite, so one comparison checks
    // both.
    std::string Shown() const { return image->IsEnabled() && image->GetSprite() ? image->GetSprite()->key : ""; }

    const Handle<Image> image = Make("<Canvas><Image/></Canvas>")->FindInChildren<Image>();
};

TEST_F(ContentLoaderTest, OnlyTheNewestRequestIsShownAndCalledBack) {
    // With 0 the second request comes before any frame has run, with 1 after the first has had a
    // frame to get under way.
    for (const int framesBetween : {0, 1}) {
        std::string calledBack;
        ContentLoader::SetSprite("gem", image, true, [&] { calledBack += "gem"; });
        RunFrames(framesBetween);
        ContentLoader::SetSprite("silver", image, false, [&] { calledBack += "silver"; });
        EXPECT_FALSE(image->IsEnabled());
        RunFrames(4);

        EXPECT_EQ(Shown(), "silver");
        EXPECT_EQ(calledBack, "silver");
        EXPECT_EQ(Uses("gem"), 0);
        // Still 1 in the second round, although the image held silver from the first.
        EXPECT_EQ(Uses("silver"), 1);
    }
}

TEST_F(ContentLoaderTest, AskingForWhatIsShownOnlyEnablesTheImage) {
    ContentLoader::SetSprite("gem", image);
    RunFrames(4);
    image->SetEnabled(false);
    ContentLoader::SetSprite("gem", image);
    EXPECT_EQ(Shown(), "gem");
    RunFrames(4);
    EXPECT_EQ(Uses("gem"), 1);

    ContentLoader::ReleaseSprite(image);
    EXPECT_EQ(Uses("gem"), 0);
}

TEST_F(ContentLoaderTest, ReleasingCancelsARequestAndLeavesAForeignSpriteAlone) {
    // This sprite is set without the loader, so releasing must end the request for gem but leave
    // silver in place.
    image->SetSprite(Assets::Get<Sprite>("silver"));
    ContentLoader::SetSprite("gem", image, false);
    ContentLoader::ReleaseSprite(image);
    RunFrames(4);
    EXPECT_EQ(Shown(), "silver");
    EXPECT_EQ(Uses("gem"), 0);
}

TEST_F(ContentLoaderTest, ADestroyedImageHoldsNothing) {
    ContentLoader::Init();
    // The two images cover two moments: one is destroyed with its sprite loaded, the other soon
    // after asking.
    const Handle<Image> loading = Clone(image);
    ContentLoader::SetSprite("gem", image);
    RunFrames(4);
    ContentLoader::SetSprite("silver", loading);
    RunFrames();
    image->Owner()->DestroyNow();
    loading->Owner()->DestroyNow();
    RunFrames(4);
    SceneLoader::OnSceneLoadedPermanent->Raise();
    EXPECT_EQ(Uses("gem") + Uses("silver"), 0);
}

TEST_F(ContentLoaderTest, AKeyThatNamesNothingIsReported) {
    ContentLoader::SetSprite({}, image);
    EXPECT_THAT(complaints, testing::ElementsAre(testing::HasSubstr("null or invalid")));

    // The empty key is reported at once, but an unknown one only fails while loading, so frames
    // have to run first.
    ContentLoader::SetSprite("no_such_sprite", image);
    RunFrames(4);
    EXPECT_THAT(TakeExceptions(), testing::ElementsAre(testing::HasSubstr("no_such_sprite")));
    EXPECT_FALSE(image->GetSprite());
}

} // namespace
} // namespace Velmor
