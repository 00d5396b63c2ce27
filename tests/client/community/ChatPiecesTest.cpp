/*
 * Checks the smaller parts of the chat without opening its window: size tags in posts, the badge's
 * text, the age of a post, and the loading of avatars. The first three are plain calls with inputs
 * and the text expected for them. The avatar tests fetch from a listener in the same process, so
 * their loops run client frames and poll the listener in turn. What it answers is read from the
 * fixture at each request, and each request is recorded for later checks.
 */
#include <thread>

#include "client/community/chat/ActivityElement.h"
#include "client/community/chat/ChatUtilities.h"
#include "client/community/chat/OpenChatButton.h"
#include "platform/net/HttpMessage.h"
#include "platform/render/Bitmap.h"
#include "platform/services/CommunityImages.h"
#include "platform/services/Service.h"
#include "platform/text/RichText.h"
#include "platform/ui/Image.h"
#include "tests/support/Scratch.h"
#include "tests/support/client/ClientTest.h"
#include "tests/support/net/LoopbackListener.h"

namespace Velmor {
namespace {

using namespace std::chrono_literals;

TEST(ChatTextTest, ASizeTagAboveTheLargestComesDownToItAndAnythingElseStays) {
    // The cap is 50 and the label's own size 40, so +10 and +25% both come to 50 and stay, while
    // +11 comes to 51 and +30% to 52 and are replaced by 50. A number too long for an integer is
    // capped like the rest, and a tag without its closing bracket is left as it is.
    const std::pair<std::string, std::string> cases[] = {
        {"<size=200>big</size>", "<size=50>big</size>"},
        {"<size=99999999999>huge", "<size=50>huge"},
        {"<size=99999999999999999999999999999999>", "<size=50>"},
        {"<size=50>just</size> <size=12>small", "<size=50>just</size> <size=12>small"},
        {"<size=200>a<size=200>b<size=300>c", "<size=50>a<size=50>b<size=50>c"},
        {"<size=+80>up", "<size=50>up"},
        {"<size=150%>", "<size=50>"},
        // A relative size is capped as what it comes to in the label of 40.
        {"<size=+50>up", "<size=50>up"},
        {"<size=+11>up", "<size=50>up"},
        {"<size=+10>up</size>", "<size=+10>up</size>"},
        {"<size=+30%>up", "<size=50>up"},
        {"<size=+25%>up", "<size=+25%>up"},
        {"<size=-10>down", "<size=-10>down"},
        // The label reads the whole number, as a float.
        {"<size=1e4>x", "<size=50>x"},
        {"<size=1e2>x", "<size=50>x"},
        {"<size=+1e4>x", "<size=50>x"},
        {"<size=0.5e4>x", "<size=50>x"},
        {"<size=\"1e4\">x", "<size=50>x"},
        {"<size=1e4 >x", "<size=50>x"},
        {"<size=4e1>x", "<size=4e1>x"},
        {"<size=1e4 <size=1e4>x", "<size=1e4 <size=50>x"},
        {"<size=abc>no number", "<size=abc>no number"},
        {"<size=900 and never closed", "<size=900 and never closed"},
        {"<size=><size=", "<size=><size="},
        {"plain text, no tags", "plain text, no tags"},
        {"", ""},
    };
    constexpr float LabelSize = 40;
    for (const auto& [text, capped] : cases) {
        EXPECT_EQ(ActivityElement::CapTextSizes(text, 50, LabelSize), capped) << text;
        // Reads the result back with the parser for rich text, so that both agree on what a tag
        // means. A factor of 1 and an offset of 10 give 40 * 1 + 10 = 50, the most that is
        // allowed.
        for (const TextFormat& format : RichText::Parse(capped, nullptr).formats) {
            EXPECT_LE(LabelSize * format.sizeFactor + format.sizeOffset, 50) << text;
        }
    }
}

TEST(ChatTextTest, TheBadgeCountsToTenAndThenSaysThereAreMore) {
    EXPECT_EQ(OpenChatButton::BadgeText(1), "1");
    EXPECT_EQ(OpenChatButton::BadgeText(10), "10");
    EXPECT_EQ(OpenChatButton::BadgeText(11), "10+");
    EXPECT_EQ(OpenChatButton::BadgeText(5000), "10+");
}

class ChatTimesTest : public ClientTest {};

TEST_F(ChatTimesTest, SaysHowLongAgoAPostWasWritten) {
    const int64_t now = (clock.UtcNow().Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // Units are cut down to whole ones: 90 minutes are 5400 seconds and give 1 hour. Exactly 14
    // days still count in weeks, but 15 give a date. A time 30 seconds ahead of the clock reads
    // like one 30 seconds past.
    const std::pair<int64_t, std::string> cases[] = {
        {0, "0 seconds ago"},       {1, "one second ago"},       {59, "59 seconds ago"},
        {100, "a minute ago"},      {44 * 60, "44 minutes ago"}, {60 * 60, "an hour ago"},
        {90 * 60, "1 hours ago"},   {23 * 3600, "23 hours ago"}, {30 * 3600, "yesterday"},
        {3 * 86400, "3 days ago"},  {8 * 86400, "one week ago"}, {14 * 86400, "2 weeks ago"},
        {15 * 86400, "04/21/2024"}, {-30, "30 seconds ago"},
    };
    for (const auto& [ago, text] : cases) {
        EXPECT_EQ(ChatUtilities::ConvertTimestampToTimeAgoString(now - ago), text) << ago;
    }
    // A peer's time may be anything at all.
    EXPECT_EQ(ChatUtilities::ConvertTimestampToTimeAgoString(INT64_MAX), "12/31/9999");
    EXPECT_EQ(ChatUtilities::ConvertTimestampToTimeAgoString(INT64_MIN), "01/01/0001");
}

/// The avatars come from addresses that other players give.
class CommunityImagesTest : public ClientTest {
protected:
    // Gives an empty text for a picture that arrived and the error's message otherwise. Waiting on
    // the task alone would hang, because the listener answers only when this loop polls it.
    std::string FailureOf(const std::string& url) {
        const Task<TextureRef> task = images->Download(url);
        while (!task.IsCompleted()) {
            RunFrames();
            server.Poll();
            std::this_thread::sleep_for(200us);
        }
        return task.Error() ? MessageOf(task.Error()) : "";
    }

    ScratchFolder scratch;
    WireAnswer answer;
    std::vector<ReceivedRequest> received;
    // Declared after the answer and the list it uses, so they are built before it and destroyed
    // after it.
    LoopbackListener server{[this](const ReceivedRequest& request) {
        received.push_back(request);
        return answer;
    }};
    Ref<CommunityImages> images = CommunityImages::MakeLocal();
};

TEST_F(CommunityImagesTest, FetchesOnlyHttpAndHttpsAddresses) {
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/a.png", "/etc/passwd",
                            "data:image/png;base64,AAAA", "", "http://", "https//example.com/a.png"}) {
        EXPECT_FALSE(CommunityImages::IsFetchable(url)) << url;
        // No frame is run and the listener is not polled, so the refusal has to come from the
        // address alone.
        EXPECT_THROW(images->Download(url).Result(), ArgumentException) << url;
    }
    EXPECT_TRUE(CommunityImages::IsFetchable("https://example.com/a.png"));
    EXPECT_TRUE(CommunityImages::IsFetchable(server.Address() + "avatar.png"));
}

TEST_F(CommunityImagesTest, ShowsAPictureSendsNoCredentialAndRefusesOneTooLarge) {
    WritePng(Bitmap::Blank({8, 8}), scratch / "avatar.png");
    answer = WireAnswer::Ok(scratch.Read("avatar.png"));
    EXPECT_EQ(FailureOf(server.Address() + "avatar.png"), "");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Header("authorization"), "");
    EXPECT_EQ(received[0].Header("cookie"), "");

    answer = WireAnswer::Ok(std::string(CommunityImages::MaxImageBytes + 1, 'x'));
    EXPECT_NE(FailureOf(server.Address() + "big.png"), "");
    answer = WireAnswer::Ok("not a picture at all");
    EXPECT_NE(FailureOf(server.Address() + "bad.png"), "");
    answer = {.code = 404, .reason = "Not Found"};
    EXPECT_NE(FailureOf(server.Address() + "gone.png"), "");
}

TEST_F(CommunityImagesTest, APictureOfMorePixelsThanAnAvatarNeedsIsRefusedBeforeItIsDecoded) {
    // A few kilobytes on the wire, and four megabytes once decoded.
    WritePng(Bitmap::Blank({1024, 1025}), scratch / "tall.png");
    answer = WireAnswer::Ok(scratch.Read("tall.png"));
    // The message is checked because a picture that failed to decode would give an error as well.
    EXPECT_THAT(FailureOf(server.Address() + "tall.png"), testing::HasSubstr("too large"));
}

TEST_F(CommunityImagesTest, AnAddressThatGaveNoPictureIsNotAskedAgainInTheRun) {
    Service<CommunityImages>::Provide(images);
    answer = {.code = 404, .reason = "Not Found"};
    const std::string url = server.Address() + "gone.png";
    const auto showAvatar = [&] {
        const Handle<TextureImage> avatar = SceneObject::Create("Avatar")->Add<TextureImage>();
        avatar->StartRoutine(ChatUtilities::DownloadTextureAndDisplay(url, avatar));
    };
    // The posts of one player on a page, and then those of the next page.
    showAvatar();
    // Both avatars ask before any answer has come, so the second has to share the first one's
    // request and its complaint.
    showAvatar();
    for (int frame = 0; frame < 2000 && complaints.empty(); ++frame) {
        RunFrames();
        server.Poll();
        std::this_thread::sleep_for(200us);
    }
    ASSERT_EQ(complaints.size(), 1u);
    showAvatar();
    RunFrames(5);
    // Gives a second request the chance to be seen, had one been sent.
    server.Poll();
    EXPECT_EQ(received.size(), 1u);
    EXPECT_EQ(complaints.size(), 1u);

    // A row that showed another player's face is reused for a post of this player.
    WritePng(Bitmap::Blank({8, 8}), scratch / "face.png");
    answer = WireAnswer::Ok(scratch.Read("face.png"));
    const Handle<TextureImage> reused = SceneObject::Create("Avatar")->Add<TextureImage>();
    reused->StartRoutine(ChatUtilities::DownloadTextureAndDisplay(server.Address() + "face.png", reused));
    for (int frame = 0; frame < 2000 && !reused->GetTexture(); ++frame) {
        RunFrames();
        server.Poll();
        std::this_thread::sleep_for(200us);
    }
    ASSERT_TRUE(reused->GetTexture());
    // The address is already known to have failed, so no answer will come to replace the picture.
    // The old face has to be cleared all the same, or the post would show another player.
    reused->StartRoutine(ChatUtilities::DownloadTextureAndDisplay(url, reused));
    RunFrames(5);
    EXPECT_FALSE(reused->GetTexture()) << "The face of the post before stays";
}

} // namespace
} // namespace Velmor
