/*
 * Declares the assets for customer, haggle and order settings. Each wraps an engine record through
 * ScriptableOf, and the customer and order assets add references to presets, a sprite and a
 * mission that are kept on the asset.
 */
#pragma once

#include "client/designdata/ScriptableOf.h"
#include "engine/data/customers/CustomerData.h"
#include "engine/data/customers/HaggleData.h"
#include "engine/data/customers/OrderData.h"

namespace Velmor {

class CustomerPresetScriptable;
class MissionDescriptionScriptable;

class CustomerDataScriptable final : public ScriptableOf<CustomerData, CustomerDataScriptable> {
public:
    static void Describe(Type<CustomerDataScriptable>& type);

    /// The looks of ordinary customers.
    std::vector<Ptr<const CustomerPresetScriptable>> m_customerPresets;
};

// Adds nothing to ScriptableOf, so it declares no Describe of its own.
class HaggleDataScriptable final : public ScriptableOf<HaggleData, HaggleDataScriptable> {};

class OrderDataScriptable final : public ScriptableOf<OrderData, OrderDataScriptable> {
public:
    static void Describe(Type<OrderDataScriptable>& type);

    SpriteReference m_haggleEnergySpriteRef;
    Ptr<const MissionDescriptionScriptable> m_trustOrderCompleteMissionId;
};

} // namespace Velmor
