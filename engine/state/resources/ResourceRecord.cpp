/*
 * Changes the stored count of one resource and tells listeners about it. An add or a removal first
 * compares the resources by value, then sets IsDirty and the new amount, and raises its events
 * last, so handlers see the finished change.
 */
#include "engine/state/resources/ResourceRecord.h"

#include "core/Numbers.h"
#include "core/Type.h"
#include "engine/state/base/RecordChecks.h"

namespace Velmor {

void ResourceRecord::Describe(Type<ResourceRecord>& type) {
    type.Base<EntityState>().Field("resource", &ResourceRecord::resource);
}

void ResourceRecord::InvokeAdded(int amountAdded) {
    OnAnyResourceAdded.Raise(*this, amountAdded);
    OnResourceAdded.Raise(*this, amountAdded);
}

void ResourceRecord::InvokeRemoved(int amountRemoved) {
    OnAnyResourceRemoved.Raise(*this, amountRemoved);
    OnResourceRemoved.Raise(*this, amountRemoved);
}

// Raises the events only. The amount is not touched here, so this call alone gives nothing back.
void ResourceRecord::InvokeRefunded(int amountRefunded) {
    OnAnyResourceRefunded.Raise(*this, amountRefunded);
    OnResourceRefunded.Raise(*this, amountRefunded);
}

void CountedRecord::Describe(Type<CountedRecord>& type) {
    type.Base<ResourceRecord>().Field("amount", &CountedRecord::amount).AfterRead([](CountedRecord& record) {
        RecordChecks::CountAsRead(record, "amount", record.amount);
    });
}

bool CountedRecord::CanRemoveResource(const ResourceAmount& resourceAmount) const {
    return resourceAmount.CanAfford(resource, amount);
}

void CountedRecord::AddResource(const ResourceAmount& resourceAmount) {
    if (*resourceAmount.resource == *resource) {
        IsDirty = true;
        // A sum beyond the int range stops at the limit instead of wrapping to a negative count.
        amount = SaturatingAdd(amount, resourceAmount.amount);
        InvokeAdded(resourceAmount.amount);
    }
}

void CountedRecord::RemoveResource(const ResourceAmount& resourceAmount) {
    if (*resourceAmount.resource == *resource) {
        IsDirty = true;
        // Subtracts in 64 bits, so the difference itself cannot overflow. Nothing stops it at
        // zero: 5 minus 8 stores -3.
        amount = ToInt(int64_t{amount} - resourceAmount.amount);
        InvokeRemoved(resourceAmount.amount);
    }
}

void CurrencyRecord::Describe(Type<CurrencyRecord>& type) {
    type.Base<CountedRecord>().Namespace("Velmor.KettlewickEngine.State.Resources");
}

void MaterialRecord::Describe(Type<MaterialRecord>& type) {
    type.Base<CountedRecord>().Namespace("Velmor.KettlewickEngine.State.Resources");
}

} // namespace Velmor
