/*
 * Turns JSON text assets into sheets of texts and looks single texts up in them. TextAssetsIn
 * gathers assets by label, GroupIntoTextFiles sorts a list of them by folder, and Join reads such
 * a group into one dictionary. No state is kept between calls.
 */
#include "client/ui/text/LocalizationDictionary.h"

#include "core/Lists.h"
#include "core/serial/Serializer.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Catalogue.h"
#include "platform/assets/TextAsset.h"

namespace Velmor {

LocalizationDictionary LocalizationDictionary::Read(const TextAsset& asset) {
    return {FromJson<OrderedMap<std::string, LocalizationSheet>>(asset.Text(), {.authored = true})};
}

LocalizationDictionary LocalizationDictionary::Join(const std::vector<Ptr<const TextAsset>>& pieces) {
    LocalizationDictionary whole;
    for (const Ptr<const TextAsset> piece : pieces) {
        for (const auto& [sheetId, sheet] : Read(*piece)) {
            LocalizationSheet& joined = whole[sheetId];
            for (const auto& [entryId, text] : sheet) {
                // Merging is per entry, so a sheet split over two pieces keeps the entries of
                // both. Where two pieces give the same entry, the later piece in the list wins.
                joined[entryId] = text;
            }
        }
    }
    return whole;
}

const std::string& LocalizationDictionary::Get(const LocalizationString& text) const {
    return At(text.m_sheet).At(text.m_entry);
}

Ptr<const std::string> LocalizationDictionary::FindText(const std::string& sheetId, const std::string& entryId) const {
    // The sheet is tested before it is used, so a missing one gives none.
    const Ptr<const LocalizationSheet> sheet = Find(sheetId);
    return sheet ? sheet->Find(entryId) : nullptr;
}

std::vector<std::vector<Ptr<const TextAsset>>> GroupIntoTextFiles(const std::vector<Ptr<const TextAsset>>& assets) {
    OrderedMap<std::string, std::vector<Ptr<const TextAsset>>> byFolder;
    for (const Ptr<const TextAsset> asset : assets) {
        byFolder[asset->File().parent_path().string()].push_back(asset);
    }
    return byFolder.Values();
}

std::vector<Ptr<const TextAsset>> TextAssetsIn(std::string_view label) {
    return Select(Catalogue::Current().KeysLabelled<TextAsset>(label), Assets::Get<TextAsset>);
}

} // namespace Velmor
