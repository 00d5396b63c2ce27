#include "client/ui/text/LocalizationDictionary.h"
#include "core/Files.h"
#include "platform/assets/TextAsset.h"
#include "platform/desktop/Process.h"
#include "platform/dialogue/DialogueScript.h"

namespace Velmor {
namespace {

namespace fs = std::filesystem;

/// The content check holds each script to its own table. What a player reads comes from the text file of the
/// script's character, which the check does not know.
TEST(CutsceneContent, EveryLineOfEveryScriptHasItsTextInItsCharactersFile) {
    const fs::path content = FindContentFolder();
    int scripts = 0;
    for (const fs::path& file : FilesBelow(content / "cutscenes", DialogueScript::ProgramExtension)) {
        const DialogueScript script = DialogueScript::Load(file, "content/cutscenes");
        if (script.Name() == "Zavoderar_Customizable") {
            continue;
        }
        ++scripts;
        const std::string character = script.Name().substr(0, script.Name().find('_'));
        const fs::path texts = content / "text/Cutscenes/en" / (character + "_en_localization.json");
        ASSERT_TRUE(fs::exists(texts)) << script.Name();
        const LocalizationDictionary dictionary = LocalizationDictionary::Read(TextAsset(texts));
        for (const CsvTable::Record& record : script.Table().Records()) {
            const std::string& id = script.Table().Field(record, "id");
            const std::string key = id.substr(script.Name().size() + 1);
            EXPECT_TRUE(dictionary.FindText(character, key)) << id;
        }
    }
    EXPECT_GT(scripts, 0);
}

} // namespace
} // namespace Velmor
