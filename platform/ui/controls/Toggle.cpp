/*
 * Keeps a toggle's state, its marks and its group in step. Switch stores a new state, lets
 * JoinGroup turn the others off, shows the marks and then announces. JoinGroup also runs when a
 * toggle is enabled or changes group, so one that is already on makes its claim then too.
 */
#include "platform/ui/controls/Toggle.h"

#include "core/Lists.h"
#include "platform/assets/Authoring.h"

namespace Velmor {

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Control>()
        .Field("on", &Toggle::m_on)
        .OptionalField("onMark", &Toggle::m_onMark)
        .OptionalField("offMark", &Toggle::m_offMark)
        .OptionalField("group", &Toggle::m_group)
        .OptionalField("changed", &Toggle::m_changed);
}

Toggle::Toggle() : Control(0.92f) {}

Handle<ToggleGroup> Toggle::GetGroup() const {
    // A group that was set wins over one found further up.
    return m_group || !Owner() ? m_group : FindInParents<ToggleGroup>();
}

void Toggle::SetGroup(Handle<ToggleGroup> group) {
    // The old group must be looked up before m_group is replaced, or the toggle would stay in its
    // list.
    if (const Handle<ToggleGroup> before = GetGroup()) {
        RemoveFirst(before->m_toggles, this);
    }
    m_group = std::move(group);
    JoinGroup();
}

void Toggle::OnEnable() {
    Control::OnEnable();
    JoinGroup();
    ShowMarks();
}

void Toggle::OnClicked() {
    OnAnyClick().Raise(*this);
    const Handle<ToggleGroup> group = GetGroup();
    // Where a group must have one on, clicking the toggle that is on leaves it on.
    SetOn(!m_on || (group && !group->m_allowsNone));
}

void Toggle::Switch(bool on, bool announce) {
    if (std::exchange(m_on, on) == on) {
        return;
    }
    // Comes before the events, so that the others are told to go off before this one is announced.
    JoinGroup();
    ShowMarks();
    if (!announce) {
        return;
    }
    m_changed.Invoke();
    OnChanged.Raise(on);
    if (const Handle<ToggleGroup> group = GetGroup(); group && on) {
        group->OnSelected.Raise(*this);
    }
}

/// One that is on switches the others off.
void Toggle::JoinGroup() {
    const Handle<ToggleGroup> group = GetGroup();
    if (!group) {
        return;
    }
    std::erase(group->m_toggles, nullptr);
    if (!Contains(group->m_toggles, this)) {
        group->m_toggles.emplace_back(this);
    }
    // Walks a copy, because switching a toggle off can run listeners that change the list. They
    // may also destroy a toggle or switch this one off, so both are tested on each round.
    for (const Handle<Toggle>& other : std::vector(group->m_toggles)) {
        if (m_on && other && other != this) {
            other->SetOn(false);
        }
    }
}

void Toggle::ShowMarks() const {
    if (m_onMark) {
        m_onMark->SetActive(m_on);
    }
    if (m_offMark) {
        m_offMark->SetActive(!m_on);
    }
}

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Base<Widget>().Field("allowNone", &ToggleGroup::m_allowsNone);
}

Handle<Toggle> ToggleGroup::ActiveToggle() const {
    // The list can hold handles whose toggle is gone until the next JoinGroup clears them, hence
    // the test for null.
    return FirstOrDefault(m_toggles, [](const Handle<Toggle>& toggle) { return toggle && toggle->IsOn(); });
}

} // namespace Velmor
