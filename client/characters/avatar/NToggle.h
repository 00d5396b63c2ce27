#pragma once

#include <vector>

#include "core/Event.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Velmor {

class Image;
class Toggle;

/// A row of toggles of which one is on, coloured as it is.
class NToggle final : public Component {
public:
    static void Describe(Type<NToggle>& type);

    void SetToggle(int index) { ToggleSet(index); }
    int CurrentToggle() const { return m_currentToggle; }

    /// With the index of the toggle that came on.
    using ToggleChangedEvent = Event<int>;

    ToggleChangedEvent m_onToggleChanged;

private:
    void OnWake() override;
    void ToggleSet(int index);

    Color m_normalColor = Color::White;
    Color m_onColor = Color::White;
    int m_startToggle = 0;
    std::vector<Handle<Toggle>> m_toggles;
    int m_currentToggle = -1;
    std::vector<Handle<Image>> m_toggleImages;
};

} // namespace Velmor
