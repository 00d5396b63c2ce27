/*
 * Checks how long voices last, on a silent device whose clock the test moves and on OpenAL in real
 * time. The fixture picks OpenAL's null driver before a device is opened and takes two clips from
 * the content folder. In the real-time tests PlayOut keeps updating the device while a voice
 * plays, and bounds on the elapsed time tell whether it ended when it should.
 */
#include <chrono>
#include <thread>

#include "core/Errors.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/audio/OpenAlDevice.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/desktop/Process.h"
#include "tests/support/Scratch.h"

namespace Velmor {
namespace {

class AudioDeviceTest : public testing::Test {
protected:
    /// Plays the device in real time, and gives the seconds that passed.
    static double PlayOut(AudioDevice& device, VoiceId voice) {
        const auto start = std::chrono::steady_clock::now();
        std::chrono::duration<double> passed{};
        // Gives up after a minute, so that a voice that does not end fails its test instead of
        // hanging it.
        while (device.IsPlaying(voice) && passed.count() < 60) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            device.Update();
            passed = std::chrono::steady_clock::now() - start;
        }
        return passed.count();
    }

    ScratchVariable driver{"ALSOFT_DRIVERS", "null"};
    AudioLibrary library{FindContentFolder()};
    // The clips are references into the library, which has to be declared before them.
    const AudioClip& click = library.Get("click");
    const AudioClip& music = library.Get("island_morning");
};

TEST_F(AudioDeviceTest, ASilentVoiceLastsAsLongAsItWouldBeHeard) {
    double now = 100;
    SilentAudioDevice device([&] { return now; });
    const VoiceId plain = device.Play(music);
    const VoiceId hurried = device.Play(music);
    const VoiceId looped = device.Play(click, {.loop = true});
    now += music.LengthSeconds() * 0.5;
    // Half the music is left and takes a quarter of its length at pitch 2, so this voice ends at
    // 0.75, between the looks at 0.74 and 0.76.
    device.Adjust(hurried, {.pitch = 2});
    now += music.LengthSeconds() * 0.24;
    EXPECT_TRUE(device.IsPlaying(hurried));
    now += music.LengthSeconds() * 0.02;
    EXPECT_FALSE(device.IsPlaying(hurried));
    EXPECT_TRUE(device.IsPlaying(plain));
    now += music.LengthSeconds() * 0.25;
    device.Update();
    EXPECT_FALSE(device.IsPlaying(plain));
    EXPECT_TRUE(device.IsPlaying(looped));
}

TEST_F(AudioDeviceTest, HundredsOfVoicesOverlapAndEndOnTheirOwn) {
    // On a busy machine the mixer falls behind and then hurries, so only the time since its start is a sure bound.
    const auto opened = std::chrono::steady_clock::now();
    const auto device = OpenAlDevice::TryOpen();
    ASSERT_TRUE(device);
    std::vector<VoiceId> looped(300);
    std::ranges::generate(looped, [&] { return device->Play(click, {.loop = true}); });
    // At half pitch the clip lasts two lengths, and the bound of 1.5 below leaves some room.
    const VoiceId once = device->Play(click, {.pitch = 0.5f});
    EXPECT_LT(PlayOut(*device, once), 60);
    EXPECT_GT(std::chrono::steady_clock::now() - opened, std::chrono::duration<double>(1.5 * click.LengthSeconds()));
    EXPECT_TRUE(std::ranges::all_of(looped, [&](VoiceId voice) { return device->IsPlaying(voice); }));
    device->Stop(looped[0]);
    // Adjusting a stopped voice must not start it again.
    device->Adjust(looped[0], {});
    EXPECT_FALSE(device->IsPlaying(looped[0]));
}

TEST_F(AudioDeviceTest, MusicIsStreamedToItsEndOrRoundAgainEvenAfterAStall) {
    // A file called .au with no header is read as 8,000 one-byte samples a second.
    const ScratchFolder folder;
    folder.Write("hum.au", std::string(80'000, 'U'));
    const AudioClip tenSeconds("hum", folder / "hum.au");
    const auto device = OpenAlDevice::TryOpen();
    ASSERT_TRUE(device);
    const VoiceId looped = device->Play(tenSeconds, {.pitch = 8, .loop = true});
    const VoiceId once = device->Play(tenSeconds, {.pitch = 8});
    // Ten seconds at pitch 8 take 1.25, and nothing updates the device during this pause. Had the
    // voice run on, 1.05 seconds would be left, so more than 1.1 shows that it waited.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_THAT(PlayOut(*device, once), testing::AllOf(testing::Gt(1.1), testing::Lt(60)));
    EXPECT_TRUE(device->IsPlaying(looped));
}

TEST_F(AudioDeviceTest, AClipThatIsNotSoundThrows) {
    const ScratchFolder folder;
    folder.Write("noise.ogg", "not a sound");
    EXPECT_THROW(AudioDevice::Open([] { return 0.0; })->Play({"noise", folder / "noise.ogg"}), IOException);
    EXPECT_THROW(library.Get("../effects/click"), KeyNotFoundException);
}

} // namespace
} // namespace Velmor
