#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Routine.h"

namespace Velmor {

class TextureImage;

/// The chat's times, and its cache of avatars.
namespace ChatUtilities {

/// "5 minutes ago", and so on, for a time in seconds from 1970.
std::string ConvertTimestampToTimeAgoString(int64_t unixSeconds);
/// Fetches the picture once for all who ask, and shows it while the image still exists. An address that is not http or
/// https is not fetched, nor one that has given no picture in this run.
Routine DownloadTextureAndDisplay(std::string url, Handle<TextureImage> image);
void ClearTextureDictionary();
/// How many pictures are kept, or on their way.
int CachedTextureCount();

} // namespace ChatUtilities

} // namespace Velmor
