#include <fstream>

#include "client/ui/text/Localization.h"
#include "client/ui/text/LocalizationDictionary.h"
#include "client/ui/text/StringUtility.h"
#include "core/Text.h"
#include "platform/assets/TextAsset.h"
#include "platform/desktop/Process.h"
#include "platform/desktop/TemporaryFolder.h"
#include "platform/dialogue/DialogueCheck.h"
#include "platform/dialogue/DialogueRunner.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"
#include "tests/fuzz/FuzzTarget.h"

namespace Velmor {
namespace {

constexpr std::string_view Divider = "\n%%\n";
constexpr int MostSteps = 1'000;

/// Splits off what comes before the next divider.
std::string_view TakePart(std::string_view& input) {
    const size_t divider = input.find(Divider);
    const std::string_view part = input.substr(0, divider);
    input = divider == std::string_view::npos ? std::string_view() : input.substr(divider + Divider.size());
    return part;
}

/// As the text box shows a line: wrapped in its box and sized to fit.
void Show(std::string_view line) {
    static const SpriteLibrary sprites(FindContentFolder());
    static const Font font(FindContentFolder(), &sprites);
    constexpr PixelSize Screen{540, 960};

    TextLayout layout;
    layout.SetFont(&font);
    layout.SetText(std::string(line));
    layout.SetBox({0, 0, 480, 160});
    layout.SetStyle({.autoSize = true});
    DrawList list;
    list.Reset(Screen);
    list.BeginPass(RenderPass::InPixels(Screen));
    layout.Draw(list, Matrix4(), {});
}

/// The character's texts, as the game reads them from their file. None when they do not read.
std::optional<LocalizationDictionary> ReadTexts(std::string_view json) {
    static const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "Fuzz_en_localization.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << json;
    try {
        return LocalizationDictionary::Read(TextAsset(file));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// Plays the script with the cutscene's commands done at once, every line and answer laid out as the text box lays
/// it out, every line read and the first answer taken, for a bounded number of steps.
void Play(const DialogueScript& script, const LineTexts& lines) {
    DialogueView view;
    DialogueRunner runner;
    int steps = 0;
    const auto step = [&] {
        if (++steps > MostSteps) {
            runner.Stop();
            return false;
        }
        return true;
    };
    view.OnLineUpdate.Add(&view, [](std::string_view line) { Show(line); });
    view.OnLineFinishDisplaying.Add(&view, [&] {
        if (step()) {
            view.MarkLineComplete();
        }
    });
    view.OnOptionsStart.Add(&view, [&](const std::vector<ShownOption>& options) {
        for (const ShownOption& option : options) {
            Show(option.text);
        }
        if (step()) {
            view.SelectOption(0);
        }
    });
    for (const char* command : {"char", "pose", "in", "out", "fade", "hidestop"}) {
        runner.AddCommandHandler(nullptr, command, [&](std::vector<std::string>, DialogueCompletion complete) {
            if (step()) {
                complete();
            }
        });
    }
    runner.SetView(&view);
    runner.AddProgram(script.Program());
    runner.AddLineTable(lines);
    runner.startNode = script.Program()->FirstNode();
    runner.Start();
    runner.Stop();
}

} // namespace

/// A cutscene as it ships: the script, then its line table, then its character's texts as JSON, each part ending at a
/// line "%%". The script is checked, its lines are looked up in the texts as the game looks them up, with the player's
/// name put in, and it is played through.
void Fuzz(std::string_view input) {
    const std::string_view program = TakePart(input);
    const std::string_view table = TakePart(input);
    const std::string_view texts = input;
    StringUtility::SetArgument(StringUtility::PLAYER_NAME, "Ada");

    std::optional<DialogueScript> script;
    try {
        script = DialogueScript::Read("Fuzz_Visit", program, "p", table.empty() ? "id\n" : table, "t");
    } catch (const ContentException&) {
        return;
    }
    const auto anything = [](std::string_view) { return true; };
    CheckDialogueScript(*script, {anything, anything});

    const LocalizationDictionary dictionary = ReadTexts(texts).value_or(LocalizationDictionary());
    LineTexts lines;
    const CsvTable& records = script->Table();
    for (const CsvTable::Record& record : records.Records()) {
        const std::string& id = records.Field(record, "id");
        const std::string text = Localization::GetString(dictionary, "Fuzz", ReplaceAll(id, "Fuzz_Visit-", ""));
        lines.insert_or_assign(id, StringUtility::ReplacePlaceHolders(text));
    }
    Play(*script, lines);
}

} // namespace Velmor
