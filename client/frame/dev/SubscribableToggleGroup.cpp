/*
 * Joins registered toggles to the group and reports only those that go on, so the toggle that goes
 * off in a switch raises no event.
 */
#include "client/frame/dev/SubscribableToggleGroup.h"

#include "platform/assets/Authoring.h"

namespace Velmor {

void SubscribableToggleGroup::Describe(Type<SubscribableToggleGroup>& type) {
    type.Base<ToggleGroup>();
}

void SubscribableToggleGroup::RegisterToggleSub(const Handle<Toggle>& toggle) {
    toggle->SetGroup(this);
    toggle->OnChanged.Add(this, [this, toggle](bool on) {
        if (on) {
            OnNewToggleSelected.Raise(*toggle);
        }
    });
}

} // namespace Velmor
