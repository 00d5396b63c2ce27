/*
 * Holds the amount of one resource behind an interface that lets callers test, add and remove
 * without knowing how the amount is kept. An add or a removal reaches listeners in two ways,
 * through static events shared by the records and through the events of the single record.
 * CountedRecord supplies the arithmetic, and its two final subclasses add only a type description
 * and a public constructor.
 */
#pragma once

#include "engine/base/StateEvent.h"
#include "engine/state/base/EntityState.h"
#include "engine/state/resources/ResourceAmount.h"

namespace Velmor {

/// What the player holds of one resource.
class ResourceRecord : public EntityState<> {
public:
    /// Tells the record and the size of the change.
    using RecordHandler = StateEvent<ResourceRecord&, int>;

    // Static, so one subscription hears additions on whichever record they happen. It is raised
    // before the record's own event.
    static inline RecordHandler OnAnyResourceAdded;
    static inline RecordHandler OnAnyResourceRemoved;

    static void Describe(Type<ResourceRecord>& type);

    int64_t GetId() const { return Id; }
    // Changes nothing. RemoveResource does not repeat this test, so ask before removing.
    virtual bool CanRemoveResource(const ResourceAmount& resourceAmount) const = 0;
    virtual void AddResource(const ResourceAmount& resourceAmount) = 0;
    virtual void RemoveResource(const ResourceAmount& resourceAmount) = 0;
    Ptr<const Resource> GetResource() const { return resource; }
    virtual int GetAmount() const = 0;

    void InvokeRefunded(int amountRefunded);

    Ptr<const Resource> resource;
    bool IsDirty = false;

    RecordHandler OnResourceAdded;
    RecordHandler OnResourceRemoved;
    RecordHandler OnResourceRefunded;
    RecordHandler OnAnyResourceRefunded;

protected:
    explicit ResourceRecord(Ptr<const Resource> ofResource) : resource(ofResource) {}

    void InvokeAdded(int amountAdded);
    void InvokeRemoved(int amountRemoved);
};

/// A record that is one number. It ignores amounts of other resources, and has no bounds of its own.
class CountedRecord : public ResourceRecord {
public:
    static void Describe(Type<CountedRecord>& type);

    bool CanRemoveResource(const ResourceAmount& resourceAmount) const override;
    void AddResource(const ResourceAmount& resourceAmount) override;
    void RemoveResource(const ResourceAmount& resourceAmount) override;
    int GetAmount() const override { return amount; }

    int amount;

protected:
    CountedRecord(Ptr<const Resource> ofResource, int count) : ResourceRecord(ofResource), amount(count) {}
};

class CurrencyRecord final : public CountedRecord {
public:
    static void Describe(Type<CurrencyRecord>& type);

    // The defaults allow a record without a resource. Set the resource before adding or removing,
    // since both compare the incoming resource with it.
    explicit CurrencyRecord(Ptr<const Resource> ofResource = nullptr, int count = 0)
        : CountedRecord(ofResource, count) {}
};

class MaterialRecord final : public CountedRecord {
public:
    static void Describe(Type<MaterialRecord>& type);

    explicit MaterialRecord(Ptr<const Resource> ofResource = nullptr, int count = 0)
        : CountedRecord(ofResource, count) {}
};

} // namespace Velmor
