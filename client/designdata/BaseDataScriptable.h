#pragma once

#include <functional>

#include "core/OrderedMap.h"
#include "engine/data/base/BaseData.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/ContentProblem.h"

namespace Velmor {

template <class T>
class Task;

using SpriteReference = AssetReferenceT<Sprite>;
using TemplateReference = AssetReferenceT<Template>;
using TextureReference = AssetReferenceT<Sprite>;

/// A design-data asset: one design object as the designer wrote it, with its references to other assets and what only
/// the screens need, such as sprites. Initialising it hands the design object to the rules. docs/design-data.md tells
/// how assets are written.
class BaseDataScriptable : public Object {
public:
    /// By key, the text that a field is read from when the designer leaves it out.
    using DefaultValues = OrderedMap<std::string_view, std::string>;
    using LoggingCallback = std::function<void(const std::string&)>;

    /// Loads and initialises every asset of the game's content, for the rest of the run.
    static Task<void> RuntimeLoadAndInitializeAllBaseData(LoggingCallback loggingCallback = {});

    static void Describe(Type<BaseDataScriptable>& type);

    /// Undoes Initialize, for this asset and every other of its class.
    virtual void ClearInitialized() { m_initialized = false; }
    virtual bool HasBaseData() const { return false; }
    /// Throws for an asset that has none.
    virtual Ptr<const BaseData<>> GetBaseData() const;
    /// The design object's icon. Not valid for an asset that has none.
    virtual SpriteReference GetAssetReferenceSprite() const { return {}; }
    const std::type_info& GetUnderlyingBaseDataType() const { return GetBaseData()->GetUnderlyingBaseDataType(); }
    /// Turns the references to other assets into references to their design objects. Running it again changes nothing.
    virtual void MapScriptableReferencesToBaseData() {}
    /// The other way round, for authoring tools.
    virtual void MapBaseDataToScriptableReferences() {}
    /// Converts and registers the design object, once. A failure is logged and passed on.
    void Initialize();

    /// Also the name of its design object.
    const std::string& Name() const { return m_name; }
    const SourcePlace& Place() const { return m_place; }
    std::string ToString() const { return m_name; }
    /// Logs a mistake in this asset that the game can start with.
    void LogError(std::string message) const;

protected:
    /// None for an asset that has no design object of its own.
    virtual Ptr<BaseData<>> EditBaseData() { return nullptr; }
    virtual void ListDefaults(DefaultValues& /*defaults*/) const {}
    /// Runs once every asset has been read, and before any is initialised.
    virtual void OnAllRead() {}
    /// Enters the design object in its registry, and the asset in its class's index.
    virtual void Register() {}
    /// The last step of Initialize.
    virtual void CustomInit() {}
    /// Logs that the design object's Id is taken, by `earlier` if that is known.
    void ReportDuplicate(Ptr<const BaseDataScriptable> earlier) const;

private:
    friend class AssetReader;

    std::string m_name;
    SourcePlace m_place;
    bool m_initialized = false;
};

} // namespace Velmor
