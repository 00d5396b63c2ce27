/*
 * Fetches a PNG from a web address and makes a texture of it. Download checks the address, limits
 * time, bytes and pixels, and premultiplies the decoded picture; a refused address or an
 * unsuccessful answer ends in an exception.
 */
#include "platform/services/CommunityImages.h"

#include "core/Errors.h"
#include "core/Format.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Bitmap.h"

namespace Velmor {
namespace {

constexpr TimeSpan DownloadTimeout = TimeSpan::FromSeconds(20);

/// Textures carry their alpha premultiplied.
Bitmap Premultiplied(Bitmap bitmap) {
    if (bitmap.channels == 4) {
        for (size_t index = 0; index + 3 < bitmap.pixels.size(); index += 4) {
            const unsigned alpha = bitmap.pixels[index + 3];
            for (size_t channel = 0; channel < 3; ++channel) {
                // Adding 127 rounds to the nearest value: 101 at alpha 128 is 12928 / 255, about
                // 50.7, and becomes 51. The largest result is 255, so it fits the byte.
                bitmap.pixels[index + channel] =
                    static_cast<std::uint8_t>((bitmap.pixels[index + channel] * alpha + 127) / 255);
            }
        }
    }
    return bitmap;
}

class HttpCommunityImages final : public CommunityImages {
public:
    Task<TextureRef> Download(std::string url) override {
        if (!IsFetchable(url)) {
            throw ArgumentException("A picture is fetched only from an http or https address.");
        }
        HttpClient client(url, DownloadTimeout);
        // Limits the compressed body only. The pixel limit at decoding is needed as well, since a
        // small PNG can unpack into a huge picture.
        client.MaxBodyBytes = MaxImageBytes;
        const HttpResponse response = co_await client.Send({HttpMethod::GET, "", std::nullopt, std::nullopt});
        if (!response.IsSuccess()) {
            throw HttpRequestException(Format("The picture's server answered {0}", response.StatusName()));
        }
        auto bitmap = std::make_shared<Bitmap>(
            Premultiplied(ReadPngFromMemory(response.body, "a downloaded picture", MaxImagePixels)));
        // The loader shares ownership of the bitmap, because it may run after this coroutine has
        // ended. It returns a copy, which leaves the pixels intact for another call.
        co_return Texture::FromLoader(bitmap->size, [bitmap] { return *bitmap; });
    }
};

} // namespace

bool CommunityImages::IsFetchable(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://") ? HttpClient::IsWellFormedAddress(url) : false;
}

Ref<CommunityImages> CommunityImages::MakeLocal() {
    return MakeRef<HttpCommunityImages>();
}

} // namespace Velmor
