#pragma once

#include <functional>
#include <memory>

#include "platform/assets/ContentProblem.h"
#include "platform/assets/Instantiate.h"

namespace Velmor {

class Blueprint;
struct MarkupElement;

/// A file of objects in the catalogue: a template, a part or a scene. It is read and resolved once, when first needed;
/// whatever needs that throws ContentException if the file has a mistake.
class Template {
public:
    /// `file` names it in messages, and `read` gives its text.
    Template(std::string key, std::string file, std::function<std::string()> read);
    ~Template();

    const std::string& Key() const { return m_key; }
    const std::string& File() const { return m_file; }
    const MarkupElement& Markup() const;
    const Blueprint& GetBlueprint() const;

    /// As the function of that name in Instantiate.h.
    Handle<SceneObject> Instantiate(Ptr<Transform> parent = nullptr,
                                    const std::optional<Placement>& placement = std::nullopt) const;
    /// A dormant instance, which is what a field holds that names this template.
    const Handle<SceneObject>& Original() const;

private:
    const Blueprint& BlueprintOfOneObject() const;

    std::string m_key;
    std::string m_file;
    std::function<std::string()> m_read;
    mutable std::unique_ptr<MarkupElement> m_markup;
    mutable std::unique_ptr<Blueprint> m_blueprint;
    mutable Handle<SceneObject> m_original;
};

} // namespace Velmor
