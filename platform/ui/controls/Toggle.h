#pragma once

#include "platform/scene/Calls.h"
#include "platform/ui/controls/Control.h"

namespace Velmor {

class ToggleGroup;

/// A control that is on or off, and shows one object or another to say which.
class Toggle : public Control {
public:
    static void Describe(Type<Toggle>& type);

    Toggle();

    bool IsOn() const { return m_on; }
    void SetOn(bool on) { Switch(on, true); }
    /// Raises nothing for this toggle.
    void SetOnQuietly(bool on) { Switch(on, false); }
    /// Unless one is set, the nearest group above it.
    Handle<ToggleGroup> GetGroup() const;
    void SetGroup(Handle<ToggleGroup> group);

    Event<bool> OnChanged;

protected:
    void OnEnable() override;
    void OnClicked() override;

private:
    void Switch(bool on, bool announce);
    void JoinGroup();
    void ShowMarks() const;

    bool m_on = false;
    Handle<SceneObject> m_onMark;
    Handle<SceneObject> m_offMark;
    Handle<ToggleGroup> m_group;
    Calls m_changed;
};

/// Lets only one of its toggles be on.
class ToggleGroup : public Widget {
public:
    static void Describe(Type<ToggleGroup>& type);

    /// None if all are off.
    Handle<Toggle> ActiveToggle() const;
    /// Those that have been enabled in it so far. Some may be gone.
    const std::vector<Handle<Toggle>>& Toggles() const { return m_toggles; }

    Event<Toggle&> OnSelected;

private:
    friend class Toggle;

    /// Whether a click may switch off the one that is on.
    bool m_allowsNone = false;
    std::vector<Handle<Toggle>> m_toggles;
};

} // namespace Velmor
