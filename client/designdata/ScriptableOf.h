#pragma once

#include "client/designdata/format/AssetNames.h"
#include "core/Type.h"

namespace Velmor {

/// What all assets of a design class have in common: the design object, and the way back from it to the asset. A
/// `TFamily` brings the fields and the conversion that several asset classes share.
template <class TBaseData, class TScriptable, class TFamily = BaseDataScriptable>
class ScriptableOf : public TFamily {
public:
    /// By design object, Id or name; a missing one throws. Walked in the order of registration.
    static inline BaseDataIndexedDictionary<TBaseData, Ptr<const TScriptable>> Instances;

    /// None for none.
    static Ptr<const TScriptable> Of(Ptr<const TBaseData> design) { return design ? Instances[*design] : nullptr; }
    /// The asset of a block of settings.
    static Ptr<const TScriptable> First() { return Instances.Values().at(0); }

    /// Serves a class that adds no fields.
    static void Describe(Type<TScriptable>& type) { type.template Base<TFamily>(); }

    ScriptableOf() {
        if constexpr (IsSettings) {
            m_baseData->Id = 1;
        }
    }

    bool HasBaseData() const final { return true; }
    Ptr<const BaseData<>> GetBaseData() const final { return m_baseData; }

    void ClearInitialized() override {
        TFamily::ClearInitialized();
        m_baseData->ClearInstances();
        Instances.Clear();
    }

    const Ref<TBaseData> m_baseData = MakeRef<TBaseData>();

protected:
    Ptr<BaseData<>> EditBaseData() final { return m_baseData; }

    void Register() final {
        // A block of settings replaces one of its own Id without a word.
        if (IsSettings && Instances.ContainsKey(m_baseData->Id)) {
            this->ReportDuplicate(EarlierAsset());
        }
        m_baseData->AddToBaseData([this] { this->ReportDuplicate(EarlierAsset()); });
        Instances.Add(*m_baseData, static_cast<const TScriptable*>(this));
    }

private:
    static constexpr bool IsSettings = std::derived_from<TBaseData, SingletonBaseData<TBaseData>>;

    Ptr<const BaseDataScriptable> EarlierAsset() const {
        if constexpr (requires { TFamily::Instances; }) {
            return TFamily::Instances[m_baseData->Id];
        } else {
            return Instances.ContainsKey(m_baseData->Id) ? Instances[m_baseData->Id] : nullptr;
        }
    }
};

} // namespace Velmor
