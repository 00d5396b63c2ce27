/*
 * Reads the text files of each language into a dictionary and collects what is wrong on the way.
 * The constructor runs one LanguageCheck per language, all of them adding to the same list of
 * problems, and keeps the texts of the default language for Has to look up. Within a run the files
 * have to come first, because the checks of named texts and of design objects search the
 * dictionary that the files fill.
 */
#include "client/ui/text/TextCheck.h"

#include <set>

#include "client/designdata/missions/MissionDescriptionScriptable.h"
#include "client/ui/text/CatalogueText.h"
#include "client/ui/text/LanguageData.h"
#include "client/ui/text/Localization.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "core/Lists.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/data/trust/TrustCharacterData.h"
#include "platform/assets/Assets.h"
#include "platform/assets/TextAsset.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/World.h"
#include "platform/text/RichText.h"

namespace Velmor {
namespace {

/// More than any caller passes.
constexpr int PlentyOfArguments = 8;

// The path below the content folder with "content" put in front, so text/a.json in there reads
// content/text/a.json.
std::string NameOf(const TextAsset& asset) {
    return ("content" / asset.File().lexically_relative(World::ContentFolder())).string();
}

int LineOfEntry(const TextAsset& asset, const std::string& entryId) {
    const std::string text = asset.Text();
    const size_t at = text.find('"' + entryId + '"');
    return at == text.npos ? 1 : 1 + static_cast<int>(std::ranges::count(text.substr(0, at), '\n'));
}

/// Gathers the texts of one language, and what is wrong with them.
class LanguageCheck {
public:
    LanguageCheck(const LanguagePair& language, ContentProblems& problems)
        : m_language(language), m_problems(problems) {}

    LocalizationDictionary Run() {
        std::vector<Ptr<const TextAsset>> assets = TextAssetsIn(m_language.m_startupLocalization);
        // The startup files stay in front, so their text is the one kept if a main file repeats an
        // entry.
        Append(assets, TextAssetsIn(Localization::MainLabel(m_language.m_languageCode)));
        for (const Ptr<const TextAsset> asset : assets) {
            try {
                Add(*asset);
            } catch (const Exception& error) {
                m_problems.push_back({{NameOf(*asset), 1}, error.what()});
            }
        }
        for (const NamedText* text : NamedText::All()) {
            CheckNamedText(*text);
        }
        CheckNamesOfDesignObjects();
        return m_texts;
    }

private:
    void Add(const TextAsset& asset) {
        const std::string folder = std::filesystem::path(NameOf(asset)).parent_path().string();
        for (const auto& [sheetId, sheet] : LocalizationDictionary::Read(asset)) {
            // The first file with a sheet fixes the folder of that sheet. More files of the same
            // folder may add entries to it, but a file elsewhere is reported.
            if (const std::string home = m_folderOfSheet.try_emplace(sheetId, folder).first->second; home != folder) {
                Report(asset, sheetId,
                       Format("The sheet \"{0}\" is in {1}; one would replace the other", sheetId, home));
            }
            for (const auto& [entryId, text] : sheet) {
                // try_emplace keeps the first text, so a duplicate is reported but does not change
                // what the later checks find.
                if (!m_texts[sheetId].try_emplace(entryId, text).second) {
                    Report(asset, entryId, Format("Another file has the text \"{0}/{1}\" too", sheetId, entryId));
                }
                CheckPictures(asset, entryId, text);
            }
        }
    }

    void CheckPictures(const TextAsset& asset, const std::string& entryId, const std::string& text) {
        for (const std::string& name : RichText::Parse(text, &Assets::Sprites()).unknownSprites) {
            // A name that begins with a brace depends on an argument, so it cannot be looked up
            // yet.
            if (!name.starts_with('{')) {
                Report(asset, entryId, Format("There is no sprite \"{0}\"", name));
            }
        }
    }

    void CheckNamedText(const NamedText& named) {
        const SourcePlace place{named.Place().file_name(), static_cast<int>(named.Place().line())};
        const Ptr<const std::string> text = Require(named.Key(), place);
        // Require has already reported the missing text.
        if (!text) {
            return;
        }
        // A text open to any number of arguments is tried with eight. Each argument is "1", which
        // parses as a number, so "{0:P0}" can be filled in as well.
        const int count = named.ArgumentCount() == NamedText::AnyArguments ? PlentyOfArguments : named.ArgumentCount();
        try {
            FormatText(*text, TextArguments(count, "1"));
        } catch (const FormatException&) {
            m_problems.push_back({place, Format("\"{0}\" does not fit {1} arguments", *text, count)});
        }
    }

    void CheckNamesOfDesignObjects() {
        // Design objects other than missions bring no place of their own, so their missing texts
        // are reported against the main text label of the language.
        const SourcePlace place{"content/text/" + Localization::MainLabel(m_language.m_languageCode), 1};
        for (const auto& resource : Resource::instances.Values()) {
            Require({Localization::RESOURCENAMES_SHEET, resource->Name}, place);
            if (!Assets::Sprites().FindInline(resource->Name)) {
                m_problems.push_back({{"content/data/InlineSprites.txt", 1},
                                      Format("There is no picture for \"{0}\" inside a text", resource->Name)});
            }
        }
        // Items that share a merge type ask for its name once, so a missing name is reported once
        // per language.
        std::set<std::string> mergeTypes;
        for (const auto& item : GridItemData::instances.Values()) {
            Require({Localization::GRIDITEM_SHEET, item->Name}, place);
            // The discovery book names each chain by its merge type.
            if (!item->mergeType.empty() && mergeTypes.insert(item->mergeType).second) {
                Require({Localization::GRIDITEM_SHEET, "type_" + item->mergeType}, place);
            }
        }
        for (const auto& character : TrustCharacterData::instances.Values()) {
            Require({Localization::TRUSTCHARACTER_SHEET, character->Name}, place);
        }
        for (const auto& mission : MissionDescriptionScriptable::Instances.Values()) {
            Require(TitleOf(*mission), mission->Place());
        }
    }

    /// Only some types of mission can name their target, so either text of the type will do for one that has a target.
    LocalizationString TitleOf(const MissionDescriptionScriptable& mission) const {
        if (mission.m_description.HasValue()) {
            return mission.m_description;
        }
        const std::string sheet = Localization::MISSIONTYPES_SHEET;
        const std::string type = ToText(mission.m_baseData->MissionType);
        // The plain type is used only if the mission has a target and that text exists. Otherwise
        // the key gets the generic suffix, so a mission with neither text is reported under the
        // generic one.
        const bool isSpecific = mission.m_baseData->TargetSpecifier > 0 && m_texts.FindText(sheet, type);
        return {sheet, isSpecific ? type : type + LocalizationExtensions::GENERIC_SUFFIX};
    }

    // Gives null for a missing text after adding the problem, so callers need no report of their
    // own.
    Ptr<const std::string> Require(const LocalizationString& key, const SourcePlace& place) {
        const Ptr<const std::string> text = m_texts.FindText(key.m_sheet, key.m_entry);
        if (!text) {
            m_problems.push_back({place, Format("There is no text \"{0}/{1}\" in {2}", key.m_sheet, key.m_entry,
                                                m_language.m_displayName)});
        }
        return text;
    }

    void Report(const TextAsset& asset, const std::string& id, std::string message) {
        m_problems.push_back({{NameOf(asset), LineOfEntry(asset, id)}, std::move(message)});
    }

    // The language and the list of problems are borrowed and must outlive the check.
    const LanguagePair& m_language;
    ContentProblems& m_problems;
    LocalizationDictionary m_texts;
    // From the id of a sheet to the folder of the first file that had it.
    OrderedMap<std::string, std::string> m_folderOfSheet;
};

} // namespace

TextCheck::TextCheck() {
    for (const LanguagePair& language : LanguageData::Instance().m_languages) {
        LocalizationDictionary texts = LanguageCheck(language, m_problems).Run();
        if (language.m_languageCode == LanguageData::DefaultLanguageCode()) {
            m_defaultTexts = std::move(texts);
        }
    }
}

bool TextCheck::Has(std::string_view key) const {
    // Splits at the first slash: "General/a/b" asks the sheet "General" for "a/b". A key without a
    // slash is never found.
    const size_t slash = key.find('/');
    return slash != key.npos &&
           m_defaultTexts.FindText(std::string(key.substr(0, slash)), std::string(key.substr(slash + 1)));
}

} // namespace Velmor
