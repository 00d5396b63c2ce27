#pragma once

#include <deque>
#include <set>

#include "client/designdata/BaseDataScriptableCollection.h"

namespace Velmor {

/// Whether a designer can write an asset of this class. One that others derive from only holds what those share.
bool IsKindOfAsset(const TypeInfo& type);

/// Reads design files into a collection. It first makes and names every asset and only then reads their fields, so that
/// any asset can name any other.
class AssetReader {
public:
    explicit AssetReader(BaseDataScriptableCollection& collection, Ptr<Object> keyCheck = nullptr);

    /// Gives all that could not be read. Throws IOException if there is no such folder.
    ContentProblems ReadFolder(const std::filesystem::path& folder);
    /// Those that were read without a problem.
    std::vector<Ptr<BaseDataScriptable>> SoundAssets() const;

private:
    /// The fields that a file gives to a run of its assets.
    struct Shared {
        std::string file;
        Node fields;
        std::set<std::string_view> taken;
    };

    struct Draft {
        Ptr<BaseDataScriptable> asset;
        Node fields;
        Ptr<Shared> shared;
        std::set<const FieldInfo*> given;
        bool sound = true;
    };

    /// A field that the designer may set, of the asset or of its design object, and the asset's field that refers to
    /// what the design object's names.
    struct Slot {
        const FieldInfo* field;
        bool ofDesignObject;
        const FieldInfo* referring = nullptr;
    };
    using Slots = OrderedMap<std::string, Slot>;

    void DraftFile(const std::filesystem::path& path, const std::string& file);
    void DraftAsset(const std::string& file, Node entry, Ptr<Shared> shared);
    void EnterName(BaseDataScriptable& asset, Node entry);

    /// The design object of that class, or of one derived from it, whose asset has the name. Throws if there is none.
    Ptr<const BaseData<>> DesignNamed(const std::type_info& kind, std::string_view name) const;

    void ReadAsset(Draft& draft);
    void ReadOwnField(Draft& draft, Node member);
    /// A field that has been given already stays as it is.
    void Offer(Draft& draft, std::string_view key, Node value);
    /// Reads the names of design objects into a field that keeps their Ids, once every asset has its own.
    void ReadIds(const FieldInfo& field, Node value, void* target) const;
    const Slots& SlotsOf(BaseDataScriptable& asset);
    /// Throws if an Id of the design object that must be given was not.
    void RequireGivenIds(const Draft& draft);
    void ReportUntakenSharedFields();

    template <class Step>
    bool Attempt(const SourcePlace& place, Step step);

    BaseDataScriptableCollection& m_collection;
    SerializerSettings m_settings;
    std::deque<Document> m_documents;
    std::deque<Shared> m_shared;
    std::vector<Draft> m_drafts;
    /// Ids are known only once every asset has been read.
    std::vector<std::function<void()>> m_idsToRead;
    std::map<const TypeInfo*, Slots> m_slots;
    ContentProblems m_problems;
};

} // namespace Velmor
