#include "client/community/chat/ActivityElement.h"
#include "client/community/chat/ChatUtilities.h"
#include "core/serial/Serializer.h"
#include "platform/desktop/Process.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/services/CommunityImages.h"
#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"
#include "tests/fuzz/FuzzTarget.h"

namespace Velmor {
namespace {

/// As a row shows it: wrapped in its box, with an ellipsis, and with its size tags capped.
void Show(std::string_view text, bool richText) {
    static const SpriteLibrary sprites(FindContentFolder());
    static const Font font(FindContentFolder(), &sprites);
    constexpr PixelSize Screen{400, 200};

    TextLayout layout;
    layout.SetFont(&font);
    layout.SetText(richText ? ActivityElement::CapTextSizes(std::string(text), 50, 40) : std::string(text));
    layout.SetBox({0, 0, 300, 120});
    layout.SetStyle({.autoSize = true, .ellipsis = true});
    DrawList list;
    list.Reset(Screen);
    list.BeginPass(RenderPass::InPixels(Screen));
    layout.Draw(list, Matrix4(), {.outlineWidth = 0.1f});
    layout.PreferredSize(100);
}

template <class Record>
void ReadAs(std::string_view input) {
    try {
        FromJson<Record>(input);
    } catch (const std::exception&) {
    }
}

} // namespace

/// What a peer sends through the community service: a post's text, a name and an avatar's address, one a line, or
/// the whole as one of the service's records. None of it may crash, stall or reach for anything but http or https.
void Fuzz(std::string_view input) {
    const size_t firstBreak = std::min(input.find('\n'), input.size());
    const std::string_view post = input.substr(0, firstBreak);
    const std::string_view rest = input.substr(std::min(firstBreak + 1, input.size()));
    const size_t secondBreak = std::min(rest.find('\n'), rest.size());
    const std::string name(rest.substr(0, secondBreak));
    const std::string url(rest.substr(std::min(secondBreak + 1, rest.size())));

    Show(post, true);
    Show(name, false);
    if (CommunityImages::IsFetchable(url) && !url.starts_with("http://") && !url.starts_with("https://")) {
        __builtin_trap();
    }
    int64_t createdAt = 0;
    for (const char each : input.substr(0, 8)) {
        createdAt = (createdAt << 8) | static_cast<unsigned char>(each);
    }
    ChatUtilities::ConvertTimestampToTimeAgoString(createdAt);
    ReadAs<CommunityActivity>(input);
    ReadAs<CommunityGroup>(input);
    ReadAs<CommunityUser>(input);
}

} // namespace Velmor
