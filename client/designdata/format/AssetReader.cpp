/*
 * Turns a folder of JSON files into assets and their design objects, collecting problems instead
 * of stopping at the first. ReadFolder first drafts each file, which creates and names the assets
 * without reading their fields, so that a field may name an asset from any file. It then fills the
 * fields, resources before the rest, and after that the ids taken from other assets. Attempt wraps
 * these steps and turns exceptions into problems, and a draft whose step fails is no longer sound.
 * Slots, one table per asset class, link a key in the file to the fields it fills.
 */
#include "client/designdata/format/AssetReader.h"

#include "client/designdata/ResourceScriptable.h"
#include "client/designdata/format/AssetNames.h"
#include "client/designdata/format/Fields.h"
#include "core/Files.h"
#include "core/serial/AuthoredKey.h"
#include "core/serial/Json.h"
#include "platform/assets/TextAsset.h"

namespace Velmor {
namespace {

namespace fs = std::filesystem;

// Skipped at the top of a file, inside an asset and in a shared block, so it is free for remarks.
constexpr std::string_view NoteKey = "note";
// The fields of such an entry are offered to the assets that follow it in the same file, until
// another shared entry replaces it.
constexpr std::string_view SharedKey = "shared";

void* AddressOf(Object& object) {
    // A dynamic_cast to void* gives the start of the complete object. Fields are reached through
    // untyped addresses, and the address of a base part may differ from that start.
    return dynamic_cast<void*>(&object);
}

} // namespace

AssetReader::AssetReader(BaseDataScriptableCollection& collection, Ptr<Object> keyCheck)
    : m_collection(collection), m_settings{.authored = true, .context = keyCheck} {
    // The function keeps a pointer to this reader, so the reader must stay where it is while its
    // settings are in use. DesignNamed throws when nothing matches, so there is an object to
    // dereference.
    m_settings.named = [this](const std::type_info& kind, std::string_view name) -> const Object& {
        return *DesignNamed(kind, name);
    };
}

bool IsKindOfAsset(const TypeInfo& type) {
    if (!type.IsA(TypeOf<BaseDataScriptable>())) {
        return false;
    }
    // Only a class that no other registered type derives from is a kind; a common base class
    // cannot be named in a file.
    return !Any(TypeInfo::All(), [&](const TypeInfo* other) { return other->BaseType() == &type; });
}

/// Notes what `step` throws, on the line that the error names or else at `place`. True if nothing was thrown.
template <class Step>
bool AssetReader::Attempt(const SourcePlace& place, Step step) {
    ContentProblem problem;
    try {
        // Set for each step anew, because ids and OnAllRead are handled long after the last file
        // was parsed and may belong to any of the files.
        m_collection.m_fileBeingRead = place.file;
        step();
        return true;
    } catch (const JsonException& error) {
        problem = {{place.file, error.Line() > 0 ? error.Line() : place.line}, error.Reason()};
    } catch (const std::exception& error) {
        problem = {place, error.what()};
    }
    // A faulty shared field can fail again for each asset that takes it, on the same line and for
    // the same reason; it is listed once.
    if (!Contains(m_problems, problem)) {
        m_problems.push_back(std::move(problem));
    }
    return false;
}

// The order of the passes matters, since each relies on what the one before has completed. A
// missing folder is thrown to the caller; faults inside the files are returned.
ContentProblems AssetReader::ReadFolder(const fs::path& folder) {
    if (!fs::is_directory(folder)) {
        throw IOException(Format("There is no design data at {0}", folder.string()));
    }
    for (const fs::path& path : FilesBelow(folder, ".json")) {
        // Places are given relative to the folder's parent: for the folder /game/design, the file
        // /game/design/shop/a.json is reported as content/design/shop/a.json.
        const std::string file = ("content" / path.lexically_relative(folder.parent_path())).generic_string();
        // A file that cannot be parsed costs its own assets, and the other files are still read.
        Attempt({file, 1}, [&] { DraftFile(path, file); });
    }
    // An amount takes its kind from its resource, so resources are read first.
    const auto isResource = [](const Draft& draft) { return Is<ResourceScriptable>(draft.asset); };
    for (Draft& draft : m_drafts) {
        if (isResource(draft)) {
            ReadAsset(draft);
        }
    }
    for (Draft& draft : m_drafts) {
        if (!isResource(draft)) {
            ReadAsset(draft);
        }
    }
    // An asset's Id is itself a field read from its file, so another asset can ask for it only
    // after both passes are through.
    for (const std::function<void()>& readIds : m_idsToRead) {
        readIds();
    }
    ReportUntakenSharedFields();
    for (Draft& draft : m_drafts) {
        // Not called for an asset that is already unsound, and a failure here makes it unsound
        // too.
        draft.sound = draft.sound && Attempt(draft.asset->Place(), [&] { draft.asset->OnAllRead(); });
    }
    return m_problems;
}

// To be asked after ReadFolder, as an asset can lose its soundness up to the last pass.
std::vector<Ptr<BaseDataScriptable>> AssetReader::SoundAssets() const {
    return Select(Where(m_drafts, &Draft::sound), &Draft::asset);
}

void AssetReader::DraftFile(const fs::path& path, const std::string& file) {
    // The document is stored because the drafts keep nodes of it, which are read after this method
    // has returned.
    const Document& document = m_documents.emplace_back(ParseJson(TextAsset(path).Text()));
    Ptr<Shared> shared;
    for (const Node entry : document.Root().Members()) {
        // One attempt per entry, so a bad asset does not take the rest of the file with it.
        Attempt({file, entry.Line()}, [&] {
            if (entry.Key() == SharedKey) {
                // Drafts keep this pointer while further shared blocks are added, so m_shared must
                // not move its elements. The note counts as taken from the start and is never
                // reported as unused.
                shared = &m_shared.emplace_back(Shared{file, entry.Members(), {NoteKey}});
            } else if (entry.Key() != NoteKey) {
                DraftAsset(file, entry.Members(), shared);
            }
        });
    }
}

void AssetReader::DraftAsset(const std::string& file, Node entry, Ptr<Shared> shared) {
    const std::vector<std::string_view> words = Words(entry.Key());
    // With one word, the first and the last are the same: "GridData" is then both the kind and the
    // name. "Resource silver" makes a ResourceScriptable named silver.
    if (words.empty() || words.size() > 2) {
        entry.Fail(Format("An asset's key is \"Kind name\", not \"{0}\"", entry.Key()));
    }
    // A client asset without a design object of its own may be called by its plain name.
    Ptr<const TypeInfo> kind = TypeInfo::Find(Format("{0}Scriptable", words.front()));
    if (!kind) {
        kind = TypeInfo::Find(words.front());
    }
    if (!kind || !IsKindOfAsset(*kind)) {
        entry.Fail(Format("There is no kind of asset called \"{0}\"", words.front()));
    }
    const Ref<BaseDataScriptable> asset = Cast<BaseDataScriptable>(kind->Create());
    asset->m_name = words.back();
    asset->m_place = {file, entry.Line()};
    if (const Ptr<BaseData<>> design = asset->EditBaseData()) {
        design->Name = asset->m_name;
    }
    // Comes before the asset is stored anywhere: if the name is taken, this throws and neither the
    // collection nor the drafts receive it.
    EnterName(*asset, entry);
    // The collection also holds assets that fail later on; SoundAssets tells which ones came
    // through.
    m_collection.m_baseDataScriptables.push_back(asset);
    m_drafts.push_back({asset, entry, shared, {}});
}

void AssetReader::EnterName(BaseDataScriptable& asset, Node entry) {
    // Two assets may share a name if their families differ. The family is the design type, or the
    // asset's own class where there is no design object.
    const auto familyOf = [](const BaseDataScriptable& member) -> const std::type_info& {
        return member.HasBaseData() ? member.GetUnderlyingBaseDataType() : typeid(member);
    };
    std::vector<Ptr<const BaseDataScriptable>>& namesakes = m_collection.m_byName[asset.Name()];
    for (const Ptr<const BaseDataScriptable> other : namesakes) {
        if (familyOf(*other) == familyOf(asset)) {
            entry.Fail(
                Format("The name \"{0}\" is taken at {1}:{2}", asset.Name(), other->Place().file, other->Place().line));
        }
    }
    namesakes.emplace_back(&asset);
}

Ptr<const BaseData<>> AssetReader::DesignNamed(const std::type_info& kind, std::string_view name) const {
    const TypeInfo& wanted = TypeInfo::Of(kind);
    if (const auto namesakes = m_collection.m_byName.find(name); namesakes != m_collection.m_byName.end()) {
        for (const Ptr<const BaseDataScriptable> asset : namesakes->second) {
            // Accepts derived types, so a field may ask for a base class; the first match in the
            // order of entry is taken.
            if (asset->HasBaseData() && asset->GetBaseData()->GetType().IsA(wanted)) {
                return asset->GetBaseData();
            }
        }
    }
    const std::string& kindName = wanted.Name();
    // Drops the ending for the message, so a missing CustomerData is called a Customer.
    throw KeyNotFoundException(Format("There is no {0} named \"{1}\"",
                                      kindName.ends_with("Data") ? kindName.substr(0, kindName.size() - 4) : kindName,
                                      name));
}

// Offers values in order of precedence: the asset's own fields, then the shared ones, then the
// defaults. Offer ignores a field that was given before, so changing this order changes which
// value wins.
void AssetReader::ReadAsset(Draft& draft) {
    BaseDataScriptable& asset = *draft.asset;
    // The attempt runs even if the draft is already unsound, so several faults in one asset are
    // found in one go.
    const auto attempt = [&](auto step) { draft.sound &= Attempt(asset.Place(), step); };

    for (const Node member : draft.fields) {
        attempt([&] { ReadOwnField(draft, member); });
    }
    if (draft.shared) {
        for (const Node member : draft.shared->fields) {
            // A shared field that this class lacks is passed over without complaint;
            // ReportUntakenSharedFields complains if no asset had it.
            if (SlotsOf(asset).contains(AuthoredKey(member.Key()))) {
                // Marked even if the asset's own value wins or the reading fails, as the key did
                // fit a field.
                draft.shared->taken.insert(member.Key());
                attempt([&] { Offer(draft, member.Key(), member); });
            }
        }
    }
    BaseDataScriptable::DefaultValues defaults;
    asset.ListDefaults(defaults);
    for (const auto& [key, text] : defaults) {
        // Kept, as an Id may be read from it later.
        const Document& value = m_documents.emplace_back(TextAt(asset.Place().line, text));
        attempt([&] { Offer(draft, key, value.Root()); });
    }
    // After a failed field these tests would mostly repeat its consequences.
    if (draft.sound) {
        attempt([&] { RequireBoundFields(asset.GetType(), AddressOf(asset)); });
        attempt([&] { RequireGivenIds(draft); });
    }
    // Runs for unsound assets too, and before the postponed ids are filled in; work that needs
    // those ids belongs in OnAllRead.
    attempt([&] { asset.GetType().RunAfterRead(AddressOf(asset)); });
}

void AssetReader::ReadOwnField(Draft& draft, Node member) {
    if (member.Key() == NoteKey) {
        return;
    }
    const Slots& slots = SlotsOf(*draft.asset);
    const Ptr<const Slot> slot = slots.Find(AuthoredKey(member.Key()));
    if (!slot) {
        member.Fail(Format("{0} has no field \"{1}\". It has: {2}", KindName(draft.asset->GetType().CppType()),
                           member.Key(), Join(slots.Keys(), ", ")));
    }
    // Compares fields, not spellings. Own fields are read before shared ones and defaults, so a
    // hit here means that the asset itself repeats one.
    if (draft.given.contains(slot->field)) {
        member.Fail(Format("\"{0}\" is given twice", member.Key()));
    }
    Offer(draft, member.Key(), member);
}

void AssetReader::Offer(Draft& draft, std::string_view key, Node value) {
    const auto [field, ofDesignObject, referring] = SlotsOf(*draft.asset).At(AuthoredKey(key));
    // Marked as given before it is read, so a value that fails is not quietly replaced by a shared
    // one or a default.
    if (!draft.given.insert(field).second) {
        return;
    }
    // An explicit null counts as given: it shuts out the shared value and the default, and the
    // field keeps what the object was created with. A required single id cannot be left out in
    // this way.
    if (value.IsNull()) {
        if (field->idsOf && !field->optional && field->shape->type == typeid(int)) {
            value.Fail(Format("\"{0}\" names no asset, and must", key));
        }
        return;
    }
    void* target = field->In(ofDesignObject ? AddressOf(*draft.asset->EditBaseData()) : AddressOf(*draft.asset));
    // The design object's field first, so that a name which leads nowhere is reported as the design class says.
    const auto read = [this, &draft, field, referring, value, target] {
        // The locals are captured by value, as this may run after Offer has returned. The draft is
        // captured by reference, so m_drafts must not move its elements until the ids are read.
        Reader reader(m_settings);
        try {
            if (field->idsOf) {
                ReadIds(*field, value, target);
            } else {
                field->set ? field->set(reader, value, target) : field->shape->read(reader, value, target);
            }
            // One value in the file fills two fields: the one in the design object and the client
            // asset's own reference to the same thing.
            if (referring) {
                referring->shape->read(reader, value, referring->In(AddressOf(*draft.asset)));
            }
        } catch (...) {
            reader.RethrowAt(value);
        }
    };
    if (field->idsOf) {
        // Postponed reads need an attempt of their own, because the one around ReadAsset is over
        // by then.
        m_idsToRead.emplace_back([this, &draft, read] { draft.sound &= Attempt(draft.asset->Place(), read); });
        return;
    }
    read();
}

void AssetReader::RequireGivenIds(const Draft& draft) {
    for (const auto& [key, slot] : SlotsOf(*draft.asset)) {
        const bool single = slot.field->idsOf && slot.field->shape->type == typeid(int);
        // Lists of ids may be absent; a single id may be only if its field is optional.
        if (single && !slot.field->optional && !draft.given.contains(slot.field)) {
            throw FormatException(Format("{0} needs its \"{1}\"", KindName(draft.asset->GetType().CppType()), key));
        }
    }
}

void AssetReader::ReadIds(const FieldInfo& field, Node value, void* target) const {
    const auto idOf = [&](Node name) {
        try {
            if (name.AsString().empty() && !field.optional && field.shape->type == typeid(int)) {
                name.Fail(Format("\"{0}\" names no asset, and must", DesignKey(field)));
            }
            // 0 stands for no asset. An optional single id may end up with it, while the list
            // branch below rejects it.
            return name.AsString().empty() ? 0 : DesignNamed(*field.idsOf, name.AsString())->Id;
        } catch (const KeyNotFoundException& error) {
            // Raised again through the node, so that the problem points at the name and not at the
            // start of the asset.
            name.Fail(error.what());
        }
    };
    if (field.shape->type == typeid(int)) {
        *static_cast<int*>(target) = idOf(value);
    } else if (field.shape->type == typeid(std::vector<int>)) {
        std::vector<int>& ids = *static_cast<std::vector<int>*>(target);
        ids.clear();
        Detail::ForEachEntry(value, [&](Node entry) {
            // A list "a, , b" would yield 0 for its middle entry, which is refused.
            if (ids.emplace_back(idOf(entry)) == 0) {
                entry.Fail("A list of assets has an empty entry");
            }
        });
    } else {
        throw NotSupportedException(Format("\"{0}\" keeps its Ids in a form that cannot be read", field.name));
    }
}

// Built on first use for each class and kept, since the table depends on the class and not on the
// single asset.
const AssetReader::Slots& AssetReader::SlotsOf(BaseDataScriptable& asset) {
    if (const auto known = m_slots.find(&asset.GetType()); known != m_slots.end()) {
        return known->second;
    }
    // Kept only once it is whole, so that a class whose table is at fault fails on every asset.
    Slots slots;
    if (asset.HasBaseData()) {
        RequireIdsDeclared(asset.GetBaseData()->GetType());
        for (const FieldInfo& field : asset.GetBaseData()->GetType().Fields()) {
            // A field that can be got but not set has no way to take a value from a file. Name is
            // left out as well, because it comes from the asset's key.
            const bool onlyWritten = field.get && !field.set;
            if (field.name != "Name" && !onlyWritten && CanBeAuthored(field)) {
                slots[DesignKey(field)] = {&field, true};
            }
        }
    }
    // Must follow the design object's fields, as a field that refers attaches itself to a slot
    // entered above.
    for (const FieldInfo& field : asset.GetType().Fields()) {
        const std::string key = AuthoredKey(field.name);
        if (!field.refers) {
            slots[key] = {&field, false};
        } else if (const Ptr<Slot> slot = slots.Find(key); slot && slot->ofDesignObject) {
            slot->referring = &field;
        } else {
            throw NotSupportedException(Format("{0} refers to \"{1}\", which its design object does not give",
                                               KindName(asset.GetType().CppType()), key));
        }
    }
    return m_slots[&asset.GetType()] = std::move(slots);
}

// Has to wait until both passes of ReadAsset are done, since they fill the taken set. One asset
// that has the field is enough.
void AssetReader::ReportUntakenSharedFields() {
    for (const Shared& shared : m_shared) {
        for (const Node member : shared.fields) {
            if (!shared.taken.contains(member.Key())) {
                m_problems.push_back({{shared.file, member.Line()},
                                      Format("No asset below has the shared field \"{0}\"", member.Key())});
            }
        }
    }
}

} // namespace Velmor
