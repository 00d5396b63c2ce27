#pragma once

#include <climits>
#include <functional>

#include "core/serial/Codec.h"
#include "engine/data/base/IdentifierDictionary.h"

namespace Velmor {

/// The root of every design object: an item, a recipe, a mission, a block of settings. Design objects are made by
/// MakeRef and registered once; from then on they live for the whole run, and everyone holds them as `Ptr<const T>`.
/// A save names them by Id.
template <>
class BaseData<void> : public Object {
public:
    using FailCallback = std::function<void()>;

    static constexpr std::string_view NOTFOUNDNAME = "NOTFOUND";

    static void Describe(Type<BaseData>& type);

    // Look in the registry of exactly that class, so a subclass of a family's root finds nothing.
    static Ptr<const BaseData> GetReflectedInstance(const TypeInfo& underlyingType, int id);
    static Ptr<const BaseData> GetReflectedInstanceOrDefault(const TypeInfo& underlyingType, int id);
    /// The class whose registry holds the objects of this one.
    static const TypeInfo& GetUnderlyingBaseDataType(const TypeInfo& derivedBaseDataType);

    /// Empties every registry and frees the objects, so that one test leaves nothing to the next.
    static void ResetAll();

    /// An override files the object in further indexes of its own, and empties those in `ClearInstances`.
    virtual void AddToBaseData(const FailCallback& failCallback = {}) const = 0;
    virtual const std::type_info& GetUnderlyingBaseDataType() const = 0;
    virtual void RemoveInstance() const = 0;
    virtual void ClearInstances() const = 0;
    virtual std::string ToString() const;

    /// 0 means no object, and is never registered.
    int Id = 0;
    std::string Name;

protected:
    virtual Ptr<const BaseData> FindInRegistry(int) const { return nullptr; }

    /// Checks the Id, and keeps the object alive from now on.
    void Admit(std::string_view registryKind) const;
    void AdmitAsSingleton(Ptr<const BaseData> current, const FailCallback& failCallback) const;

    /// One for each class and Id, so that two references to the same missing object are equal.
    static Ptr<const BaseData> Placeholder(const std::type_info& type, int id);
    [[noreturn]] static void ThrowMissing(const std::type_info& type, int id);
};

/// A design class with a registry, which its subclasses share.
template <class T>
class BaseData : public BaseData<> {
public:
    static inline IdentifierDictionary<Ptr<const T>> instances;

    /// Throws for an Id that is not registered.
    static Ptr<const T> GetInstance(int id) {
        const Ptr<const T> instance = GetInstanceOrDefault(id);
        if (!instance) {
            ThrowMissing(typeid(T), id);
        }
        return instance;
    }

    static Ptr<const T> GetInstanceOrDefault(int id) { return OrNone(instances.TryGetValue(id)); }
    static Ptr<const T> GetInstanceOrDefaultByString(std::string_view name) {
        return OrNone(instances.TryGetValue(name));
    }

    /// For an Id that is not registered, a blank T named "NOTFOUND" that carries it.
    static Ptr<const T> GetInstanceOrEmpty(int id) {
        const Ptr<const T> instance = GetInstanceOrDefault(id);
        return instance ? instance : Cast<T>(Placeholder(typeid(T), id));
    }

    static std::vector<Ptr<const T>> GetInstances(const std::vector<int>& ids) {
        std::vector<Ptr<const T>> found;
        for (const int id : ids) {
            found.push_back(GetInstanceOrEmpty(id));
        }
        return found;
    }

    /// Registers without the subclass's own indexes.
    static void AddInstanceToBaseData(Ptr<const T> instance) { instance->BaseData<T>::AddToBaseData(); }

    static void AddRangeToBaseData(const auto& data) {
        for (const auto& instance : data) {
            instance->AddToBaseData();
        }
    }

    static void ClearInstancesStatic() {
        if (instances.Count() > 0) {
            instances.Values().front()->ClearInstances();
        }
    }

    static std::vector<Ptr<const T>> InstancesIncludeHidden() {
        return instances.Count() > 0 ? instances.Values().front()->InstancesIncludeHiddenOverloadAble()
                                     : instances.Values();
    }

    /// An object with the Id of an earlier one replaces it, after the callback has been told.
    void AddToBaseData(const FailCallback& failCallback = {}) const override {
        Admit("BaseData");
        if (failCallback && instances.ContainsKey(Id)) {
            failCallback();
        }
        instances.Add(*this, static_cast<const T*>(this));
    }

    const std::type_info& GetUnderlyingBaseDataType() const override { return typeid(T); }
    void RemoveInstance() const override { instances.Remove(*this); }
    void ClearInstances() const override { instances.Clear(); }
    virtual std::vector<Ptr<const T>> InstancesIncludeHiddenOverloadAble() const { return instances.Values(); }

    bool operator==(const BaseData& other) const { return Id == other.Id; }
    int GetHashCode() const { return Id; }

private:
    static Ptr<const T> OrNone(Ptr<const Ptr<const T>> entry) { return entry ? *entry : nullptr; }

    Ptr<const BaseData<>> FindInRegistry(int id) const override { return GetInstanceOrDefault(id); }
};

/// A block of settings, of which there is exactly one.
template <class T>
class SingletonBaseData : public BaseData<> {
public:
    static inline Ptr<const T> instance;

    static void AddInstanceToBaseData(Ptr<const T> singletonInstance) {
        singletonInstance->SingletonBaseData::AddToBaseData();
    }
    static void ClearInstancesStatic() { instance = nullptr; }

    /// Replaces a block with the same Id, and throws while one with another Id is current.
    void AddToBaseData(const FailCallback& failCallback = {}) const override {
        AdmitAsSingleton(instance, failCallback);
        instance = static_cast<const T*>(this);
    }

    const std::type_info& GetUnderlyingBaseDataType() const override { return typeid(T); }
    void RemoveInstance() const override { ClearInstancesStatic(); }
    void ClearInstances() const override { ClearInstancesStatic(); }
    std::string ToString() const override { return SimpleName(typeid(T)) + "[singleton] - " + Name; }
};

/// A reference to a design object is its bare Id, or in authored content that can be resolved by name, its name.
template <class T>
struct BaseDataJsonConverter {
    using Held = T;

    static bool IsNull(Ptr<const T> value) { return !value; }
    static void Write(Writer& writer, Ptr<const T> value) { writer.Integer(value->Id); }
    static void Read(Reader& reader, Node node, Ptr<const T>& value) {
        if (const auto& named = reader.Settings().named) {
            const std::string_view name = node.AsString();
            value = name.empty() ? nullptr : Cast<T>(Ptr<const Object>(&named(typeid(T), name)));
            return;
        }
        value = Cast<T>(T::GetInstanceOrEmpty(static_cast<int>(reader.ReadInteger(node, INT_MIN, INT_MAX))));
    }
};

template <std::derived_from<BaseData<>> T>
struct Codec<Ptr<const T>> : BaseDataJsonConverter<T> {
    using CopyingCodec = Codec;
    static void Copy(Copier&, Ptr<const T> from, Ptr<const T>& to) { to = Cast<T>(T::GetInstanceOrEmpty(from->Id)); }
};

/// An array of references. Authored content that names them may also give one text, "lamp, herb x2", and leaves no gap.
template <std::derived_from<BaseData<>> T>
struct Codec<std::vector<Ptr<const T>>> {
    using Held = Ptr<const T>;

    static void Write(Writer& writer, const std::vector<Ptr<const T>>& list) {
        writer.BeginArray();
        for (const Ptr<const T> element : list) {
            writer.Write(element);
        }
        writer.End();
    }
    static void Read(Reader& reader, Node node, std::vector<Ptr<const T>>& list) {
        list.clear();
        if (!reader.Settings().named) {
            for (const Node element : node) {
                list.push_back(reader.Read<Ptr<const T>>(element));
            }
            return;
        }
        Detail::ForEachEntry(node, [&](Node entry) {
            if (!list.emplace_back(reader.Read<Ptr<const T>>(entry))) {
                entry.Fail("A list of assets has an empty entry");
            }
        });
    }
};

} // namespace Velmor
