#pragma once

#include "platform/ui/controls/Button.h"

namespace Velmor {

/// A button that is drawn by several graphics, and lists them for its owner.
class MultiGraphicButton final : public Button {
public:
    static void Describe(Type<MultiGraphicButton>& type);

    std::vector<Handle<Graphic>> m_graphics;
};

} // namespace Velmor
