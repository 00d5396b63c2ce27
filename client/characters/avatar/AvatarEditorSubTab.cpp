#include "client/characters/avatar/AvatarEditorSubTab.h"

#include "client/characters/avatar/AvatarEditorItemButtons.h"
#include "engine/data/avatar/AvatarHairStyle.h"
#include "engine/data/avatar/AvatarPart.h"
#include "engine/data/avatar/AvatarSwatch.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void AvatarEditorSubTab::Describe(Type<AvatarEditorSubTab>& type) {
    type.Base<Component>();
}

void AvatarEditorSubTab::AddButton(Handle<AvatarEditorItemButton> button) {
    m_buttons.push_back(std::move(button));
}

template <class T>
void AvatarEditorSubTab::DeselectOthers(Ptr<const T> item) {
    using Kind = std::conditional_t<
        std::is_same_v<T, AvatarPart>, AvatarEditorPartButton,
        std::conditional_t<std::is_same_v<T, AvatarHairStyle>, AvatarEditorHairButton, AvatarEditorColorButton>>;
    for (const Handle<AvatarEditorItemButton>& button : m_buttons) {
        if (button && As<Kind>(button.Get()) && button->Item() != item.Get()) {
            button->Deselected();
        }
    }
}

void AvatarEditorSubTab::AvatarPartTabButtonClicked(Ptr<const AvatarPart> part) {
    DeselectOthers(part);
}

void AvatarEditorSubTab::HairStyleTabButtonClicked(Ptr<const AvatarHairStyle> hairStyle) {
    DeselectOthers(hairStyle);
}

void AvatarEditorSubTab::SwatchTabButtonClicked(Ptr<const AvatarSwatch> swatch) {
    DeselectOthers(swatch);
}

} // namespace Velmor
