#pragma once

#include "platform/assets/Blueprint.h"
#include "platform/assets/markup/Outline.h"

namespace Velmor {

/// Turns an Outline into a Blueprint: finds the field, object or operation that each name means.
class Linker {
public:
    /// Throws ContentException with every problem that it finds.
    static std::unique_ptr<Blueprint> Link(const Outline& outline);

private:
    /// What one field is given: by a setting, or by the objects that are bound to it.
    struct Value {
        Ptr<const OutlineSetting> setting;
        std::vector<int> bound;
    };

    /// A component, at the place in m_parts that is its number in the blueprint.
    struct Part {
        const OutlineComponent& outline;
        const OutlineObject& object;
        const TypeInfo& type;
        std::map<std::string_view, Value> values;
    };

    /// Where a value is written, which decides what the names in it mean.
    struct Site {
        const OutlineObject& object;
        const OutlineScope& scope;
    };

    void Lay(const OutlineObject& object, int parent, const TypeInfo& parentTransform);
    std::span<Part> PartsOf(const OutlineObject& object);
    int NumberOf(const Part& part) const { return static_cast<int>(&part - m_parts.data()); }

    void AssignSettings(const OutlineObject& object);
    void Assign(const OutlineSetting& setting, std::span<Part> candidates);
    void AssignBinds(const OutlineObject& object);
    void Bind(const OutlineSetting& bind, std::string_view field, Part& bound);
    Ptr<Part> FindNearest(Site site, const std::function<bool(const Part&)>& test);
    int FindNamed(std::string_view path, Site site, const SourcePlace& place);

    void WritePart(const Part& part);
    void WriteValue(const Part& part, const FieldInfo& field, const Value& value);
    void WriteText(std::string_view text, Ptr<const Shape> shape, Site site, const SourcePlace& place);
    void WriteElement(const MarkupElement& element, Ptr<const Shape> shape, Site site);
    void WriteRecord(const MarkupElement& element, Ptr<const TypeInfo> type, Site site);
    void WriteCalls(std::string_view text, Site site, const SourcePlace& place);
    void WriteCall(std::string_view text, Site site, const SourcePlace& place);
    Document& At(const SourcePlace& place);

    std::unique_ptr<Blueprint> m_blueprint = std::make_unique<Blueprint>();
    std::vector<Part> m_parts;
    /// In the order of the blueprint's objects.
    std::vector<const OutlineObject*> m_objects;
    ContentProblems m_problems;
};

} // namespace Velmor
