#pragma once

#include "platform/scene/Component.h"

namespace Velmor {

/// Opens the web and mail links in the label of its object when they are tapped.
class TextLinkOpener final : public Component {
public:
    static void Describe(Type<TextLinkOpener>& type);

private:
    void OnWake() override;
};

} // namespace Velmor
