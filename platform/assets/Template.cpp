/*
 * Takes a content file from text to objects in steps, each done on first need and then kept.
 * Markup parses the text, GetBlueprint expands and links it with the theme and the templates it
 * names, and Instantiate and Original make objects from the result. Original keeps a single
 * instance and tells the catalogue which template it came from.
 */
#include "platform/assets/Template.h"

#include "platform/assets/Catalogue.h"
#include "platform/assets/markup/Expander.h"
#include "platform/assets/markup/Linker.h"

namespace Velmor {
namespace {

/// Makes the original known as soon as it exists, since its own fields may name its template.
class OriginalBuild final : public Build {
public:
    explicit OriginalBuild(Handle<SceneObject>& original) : m_original(original) {}

    void OnMade() override {
        m_original = roots.front();
        m_original->MakeDormant();
    }

private:
    Handle<SceneObject>& m_original;
};

} // namespace

Template::Template(std::string key, std::string file, std::function<std::string()> read)
    : m_key(std::move(key)), m_file(std::move(file)), m_read(std::move(read)) {}

Template::~Template() = default;

const MarkupElement& Template::Markup() const {
    if (!m_markup) {
        // If reading or parsing throws, nothing is stored, and the next call tries again.
        m_markup = std::make_unique<MarkupElement>(ParseMarkup(m_file, m_read()));
    }
    return *m_markup;
}

const Blueprint& Template::GetBlueprint() const {
    if (!m_blueprint) {
        Catalogue& catalogue = Catalogue::Current();
        // Hands out only the parsed markup of other templates, so expanding this one does not need
        // their blueprints. An unknown key gives null.
        const Expander::Lookup lookup = [&](std::string_view key) -> Ptr<const MarkupElement> {
            const Ptr<const Template> found = catalogue.Find<Template>(key);
            return found ? &found->Markup() : nullptr;
        };
        m_blueprint = Linker::Link(Expander::Expand(m_key, lookup, catalogue.GetTheme()));
    }
    return *m_blueprint;
}

Handle<SceneObject> Template::Instantiate(Ptr<Transform> parent, const std::optional<Placement>& placement) const {
    Build build;
    BlueprintOfOneObject().Make(build);
    return Detail::Settle(build.roots.front(), parent, placement, GetBlueprint().RootActivity().front());
}

const Handle<SceneObject>& Template::Original() const {
    // OriginalBuild sets m_original during Make, so a field that names this same template gets the
    // handle here and does not start a second build.
    if (!m_original) {
        OriginalBuild build(m_original);
        BlueprintOfOneObject().Make(build);
        // Clone reads this flag from the original to decide whether the copy is active.
        m_original->SetActive(GetBlueprint().RootActivity().front());
        Catalogue::Current().NoteOriginal(m_original, *this);
    }
    return m_original;
}

// Its callers use only the first root, and a scene can have several.
const Blueprint& Template::BlueprintOfOneObject() const {
    if (Markup().name == "Scene") {
        throw ContentException(Markup().place, "A scene cannot be used as a template");
    }
    return GetBlueprint();
}

} // namespace Velmor
