/*
 * Lays out one input as rich text under three styles, and for each style draws it, measures it and
 * asks it for links, carets and selections. The results are dropped, since what counts is that no
 * call fails.
 */
#include "platform/desktop/Process.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"
#include "tests/fuzz/FuzzTarget.h"

namespace Velmor {

/// No text is an error: any is set, drawn and pointed at.
void Fuzz(std::string_view input) {
    // Static, so that content is loaded once per process and not for each input. The font takes
    // the sprites' address, so they come first.
    static const SpriteLibrary sprites(FindContentFolder());
    static const Font font(FindContentFolder(), &sprites);
    constexpr PixelSize Screen{400, 200};

    TextLayout layout;
    layout.SetFont(&font);
    layout.SetText(input);
    layout.SetBox({0, 0, 300, 120});
    DrawList list;
    list.Reset(Screen);
    list.BeginPass(RenderPass::InPixels(Screen));
    for (const TextStyle& style :
         {TextStyle(), {.autoSize = true, .ellipsis = true}, {.wrap = false, .ellipsis = true}}) {
        layout.SetStyle(style);
        layout.Draw(list, Matrix4(), {.outlineWidth = 0.1f, .visibleCharacters = layout.CharacterCount() - 1});
        layout.PreferredSize(100);
        layout.PlainText();
        layout.LinkAt({150, 60});
        layout.CaretRect(layout.CaretAt({150, 60}));
        layout.SelectionRects(0, layout.CharacterCount());
    }
}

} // namespace Velmor
