/*
 * Keeps one toggle of a row chosen and coloured. Clicks and SetToggle both end in ToggleSet, which
 * switches the old toggle off, the new one on, and then raises the event. Toggles and their images
 * share indexes.
 */
#include "client/characters/avatar/NToggle.h"

#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Toggle.h"

namespace Velmor {

void NToggle::Describe(Type<NToggle>& type) {
    type.Base<Component>()
        .Field("m_normalColor", &NToggle::m_normalColor)
        .Field("m_onColor", &NToggle::m_onColor)
        .Field("m_startToggle", &NToggle::m_startToggle)
        .Field("m_toggles", &NToggle::m_toggles);
}

void NToggle::OnWake() {
    m_toggleImages.clear();
    for (const Handle<Toggle>& toggle : m_toggles) {
        const Handle<Image> image = toggle->Owner()->Require<Image>();
        image->SetColor(m_normalColor);
        m_toggleImages.push_back(image);
    }
    if (m_startToggle >= 0 && m_startToggle < static_cast<int>(m_toggles.size())) {
        // The row always starts at its first toggle.
        m_startToggle = 0;
        // Raises the event while waking, so only listeners added before then hear of the first
        // choice.
        ToggleSet(0);
    }
    for (int index = 0; index < static_cast<int>(m_toggles.size()); ++index) {
        m_toggles[static_cast<size_t>(index)]->OnChanged.Add(this, [this, index](bool) { ToggleSet(index); });
    }
}

void NToggle::ToggleSet(int index) {
    if (index == m_currentToggle || index < 0 || index >= static_cast<int>(m_toggles.size())) {
        return;
    }
    if (m_currentToggle >= 0) {
        m_toggles[static_cast<size_t>(m_currentToggle)]->SetOnQuietly(false);
        m_toggleImages[static_cast<size_t>(m_currentToggle)]->SetColor(m_normalColor);
    }
    // Quiet, because a report here would enter ToggleSet again before m_currentToggle has moved.
    m_toggles[static_cast<size_t>(index)]->SetOnQuietly(true);
    m_toggleImages[static_cast<size_t>(index)]->SetColor(m_onColor);
    // Moved before the event, so that a listener that asks for CurrentToggle gets the new index.
    m_currentToggle = index;
    m_onToggleChanged.Raise(index);
}

} // namespace Velmor
