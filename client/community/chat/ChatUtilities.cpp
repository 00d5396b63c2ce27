/*
 * Turns post times into short English phrases, and fetches avatars through a cache shared by all
 * rows. In the cache, a null entry marks a download under way: the first routine to ask for an
 * address makes it, and later ones wait frame by frame until it is filled or removed. Failed
 * addresses are kept in a separate set, which outlasts a clearing of the cache.
 */
#include "client/community/chat/ChatUtilities.h"

#include <set>

#include "core/Format.h"
#include "core/OrderedMap.h"
#include "core/time/Clock.h"
#include "platform/scene/Log.h"
#include "platform/scene/PerRun.h"
#include "platform/services/CommunityImages.h"
#include "platform/services/Service.h"
#include "platform/ui/Image.h"

namespace Velmor::ChatUtilities {
namespace {

/// A picture that is on its way has none yet.
PerRun<OrderedMap<std::string, TextureRef>> _textureDic;
/// Addresses that gave no picture, which are not asked again in this run: every post of a player shows the same one.
PerRun<std::set<std::string>> _failedAddresses;

constexpr int64_t Minute = 60;
constexpr int64_t Hour = 60 * Minute;
constexpr int64_t Day = 24 * Hour;
constexpr int64_t Week = 7 * Day;

std::string ShortDate(DateTime date) {
    return Format("{0:02}/{1:02}/{2:04}", date.Month(), date.Day(), date.Year());
}

/// A pooled row may still show the face of the post it showed before.
void ShowNoPicture(const Handle<TextureImage>& image) {
    if (image) {
        image->SetTexture({});
    }
}

} // namespace

std::string ConvertTimestampToTimeAgoString(int64_t unixSeconds) {
    // The seconds are clamped before they are multiplied, so that an extreme value from the
    // service neither overflows nor leaves the range of DateTime.
    const DateTime created(DateTime::UnixEpochTicks +
                               std::clamp<int64_t>(unixSeconds, -DateTime::UnixEpochTicks / TimeSpan::TicksPerSecond,
                                                   DateTime::MaxTicks / TimeSpan::TicksPerSecond) *
                                   TimeSpan::TicksPerSecond,
                           DateTimeKind::Utc);
    // The absolute value lets a post dated slightly ahead of this device's clock read as past: 30
    // seconds ahead gives "30 seconds ago".
    const TimeSpan ago = TimeSpan::FromTicks(std::abs((Clock::Current().UtcNow() - created).Ticks()));
    const int64_t seconds = ago.Ticks() / TimeSpan::TicksPerSecond;
    if (seconds > 2 * Week) {
        return ShortDate(created);
    }
    if (seconds < Minute) {
        return ago.Seconds() == 1 ? "one second ago" : Format("{0} seconds ago", ago.Seconds());
    }
    if (seconds < 2 * Minute) {
        return "a minute ago";
    }
    // From 45 minutes on the phrase is rounded up to an hour, so 44 minutes is the highest count
    // shown.
    if (seconds < 45 * Minute) {
        return Format("{0} minutes ago", ago.Minutes());
    }
    if (seconds < 90 * Minute) {
        return "an hour ago";
    }
    if (seconds < Day) {
        return Format("{0} hours ago", ago.Hours());
    }
    if (seconds < 2 * Day) {
        return "yesterday";
    }
    if (seconds < Week) {
        return Format("{0} days ago", ago.Days());
    }
    // Whole weeks, rounded down: 7 to 13 days give "one week ago", and exactly 14 days give "2
    // weeks ago". One second more and the date is shown instead.
    const int weeks = ago.Days() / 7;
    return weeks < 2 ? "one week ago" : Format("{0} weeks ago", weeks);
}

// The address and the handle are taken by value because the routine goes on after its caller has
// returned.
Routine DownloadTextureAndDisplay(std::string url, Handle<TextureImage> image) {
    if (!CommunityImages::IsFetchable(url) || _failedAddresses->contains(url)) {
        Log::Info("ChatUtilities.DownloadTextureAndDisplay | Not an address that gives a picture; nothing is fetched");
        ShowNoPicture(image);
        co_return;
    }
    // The wait ends in one of three ways: the picture is there, the download failed and its entry
    // was erased, or the cache was cleared. In the last case this routine starts a download of its
    // own below.
    while (_textureDic->contains(url) && !_textureDic->at(url)) {
        co_await NextFrame();
    }
    if (_failedAddresses->contains(url)) {
        ShowNoPicture(image);
        co_return;
    }
    TextureRef texture;
    if (_textureDic->contains(url)) {
        texture = _textureDic->at(url);
    } else {
        (*_textureDic)[url] = nullptr;
        const Task<TextureRef> download = Service<CommunityImages>::Get().Download(url);
        co_await download.Completion();
        if (download.Error()) {
            Log::Error("ChatUtilities.DownloadTextureAndDisplay | Failed to download texture, reason: " +
                       MessageOf(download.Error()));
            // Both changes happen without a suspension between them, so a waiting routine that
            // finds the entry gone also finds the address among the failed ones.
            _textureDic->erase(url);
            _failedAddresses->insert(url);
        } else {
            texture = download.Result();
            (*_textureDic)[url] = texture;
        }
    }
    // The image may have been destroyed during the download. After a failure the texture is null,
    // which removes the face of an earlier post.
    if (image) {
        image->SetTexture(texture);
    }
}

// A download under way is not stopped; it puts its picture back into the cache when it finishes.
void ClearTextureDictionary() {
    _textureDic->clear();
}

int CachedTextureCount() {
    return static_cast<int>(_textureDic->size());
}

} // namespace Velmor::ChatUtilities
