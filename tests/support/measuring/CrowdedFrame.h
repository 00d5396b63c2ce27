/*
 * Fills a draw list with a fixed grid of sprites and labels, so that repeated fills ask for the
 * same drawing. The constructor gathers the sprites and sets the label texts once; Fill then
 * places and draws them.
 */
#pragma once

#include <vector>

#include <fmt/format.h>

#include "platform/desktop/Process.h"
#include "platform/render/SpriteDrawing.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"

namespace Velmor {

/// 2,000 sprites from every atlas, with 200 outlined labels between them. The tests and the benchmark share it.
class CrowdedFrame {
public:
    static constexpr PixelSize Size{1080, 1920};

    CrowdedFrame() : m_labels(200) {
        for (const auto& [key, sprite] : m_library.All()) {
            m_sprites.push_back(&sprite);
        }
        for (size_t i = 0; i < m_labels.size(); ++i) {
            m_labels[i].SetFont(&m_font);
            m_labels[i].SetBox({-100, -20, 200, 40});
            m_labels[i].SetText(fmt::format("<sprite name=gem> {} / 500", i));
        }
    }

    void Fill(DrawList& list) const {
        list.Reset(Size);
        list.BeginPass(RenderPass::InPixels(Size));
        for (size_t i = 0; i < 2000; ++i) {
            // Forty to a row: i = 85 is column 5, row 2, at (135, 76).
            const Matrix4 place = glm::translate(Matrix4(), Vector3(i % 40 * 27, i / 40 * 38, 0));
            // Steps of 7 wrap round the library: with 100 sprites, i = 15 takes sprite 5.
            DrawSprite(list, *m_sprites[i * 7 % m_sprites.size()], {-32, -32, 64, 64}, place);
            if (i % 10 == 0) {
                m_labels[i / 10].Draw(list, place, {.outlineWidth = 0.1f});
            }
        }
    }

private:
    // Must stay above the font, whose initializer takes its address.
    SpriteLibrary m_library{FindContentFolder()};
    Font m_font{FindContentFolder(), &m_library};
    std::vector<const Sprite*> m_sprites;
    std::vector<TextLayout> m_labels;
};

} // namespace Velmor
