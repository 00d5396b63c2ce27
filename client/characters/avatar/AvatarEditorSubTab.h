#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace Velmor {

class AvatarEditorItemButton;
class AvatarHairStyle;
class AvatarPart;
class AvatarSwatch;

/// One page of the avatar editor's items. For now it only keeps one selected button of each kind.
class AvatarEditorSubTab final : public Component {
public:
    static void Describe(Type<AvatarEditorSubTab>& type);

    void AddButton(Handle<AvatarEditorItemButton> button);
    void AvatarPartTabButtonClicked(Ptr<const AvatarPart> part);
    void HairStyleTabButtonClicked(Ptr<const AvatarHairStyle> hairStyle);
    void SwatchTabButtonClicked(Ptr<const AvatarSwatch> swatch);

private:
    /// Every button of the item's kind whose item is another is deselected.
    template <class T>
    void DeselectOthers(Ptr<const T> item);

    std::vector<Handle<AvatarEditorItemButton>> m_buttons;
};

} // namespace Velmor
