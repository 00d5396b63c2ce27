#pragma once

#include <string>
#include <vector>

#include "client/ui/text/LocalizationString.h"
#include "core/OrderedMap.h"
#include "core/Pointers.h"

namespace Velmor {

class TextAsset;

/// Texts by entry id.
using LocalizationSheet = OrderedMap<std::string, std::string>;

/// Sheets by name: what a text file holds.
struct LocalizationDictionary : OrderedMap<std::string, LocalizationSheet> {
    /// Throws if the asset is not an object of objects of texts.
    static LocalizationDictionary Read(const TextAsset& asset);
    /// A text file may be written in pieces, so that every feature keeps its texts apart: the assets of one folder are
    /// joined entry by entry.
    static LocalizationDictionary Join(const std::vector<Ptr<const TextAsset>>& pieces);

    /// With no fall-back: throws KeyNotFoundException.
    const std::string& Get(const LocalizationString& text) const;
    /// None if the sheet or the entry is missing.
    Ptr<const std::string> FindText(const std::string& sheetId, const std::string& entryId) const;
};

/// At once, and without loading them: those below a folder of that name.
std::vector<Ptr<const TextAsset>> TextAssetsIn(std::string_view label);
/// The pieces of each text file among the assets, in the order in which the files first appear.
std::vector<std::vector<Ptr<const TextAsset>>> GroupIntoTextFiles(const std::vector<Ptr<const TextAsset>>& assets);

} // namespace Velmor
