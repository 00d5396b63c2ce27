/*
 * Names the content fields of the customer and order settings, on top of those of
 * BaseDataScriptable. The haggle settings have no fields of their own here, so their type
 * information is only instantiated.
 */
#include "client/designdata/shop/CustomerScriptables.h"

#include "client/designdata/format/Fields.h"
#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/designdata/shop/CustomerPresetScriptable.h"

namespace Velmor {

template const TypeInfo& TypeOf<HaggleDataScriptable>();

void CustomerDataScriptable::Describe(Type<CustomerDataScriptable>& type) {
    type.Base<BaseDataScriptable>().Field("customerPresets", &CustomerDataScriptable::m_customerPresets);
}

void OrderDataScriptable::Describe(Type<OrderDataScriptable>& type) {
    type.Base<BaseDataScriptable>()
        .OptionalField("haggleEnergySprite", &OrderDataScriptable::m_haggleEnergySpriteRef)
        .Refers("trustOrderTutorialMission", &OrderDataScriptable::m_trustOrderCompleteMissionId);
}

} // namespace Velmor
