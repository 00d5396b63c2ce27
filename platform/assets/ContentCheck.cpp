/*
 * Builds templates only to look at them, and gathers what is wrong. CheckTemplates starts from the
 * catalogue's own problems and adds those that CheckTemplate finds in each template. That runs a
 * CheckingBuild, whose Report and ReportKey take in problems during Make. Run then writes the
 * components back into documents and compares these with their types' fields, to find references
 * without a target and empty calls.
 */
#include "platform/assets/ContentCheck.h"

#include "core/Format.h"
#include "core/Lists.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Catalogue.h"

namespace Velmor {

ContentProblems CheckTemplates(const ContentCheckHooks& hooks) {
    ContentProblems all = Catalogue::Current().Problems();
    for (const Ptr<const Template> source : Catalogue::Current().Templates()) {
        for (ContentProblem& problem : CheckTemplate(*source, hooks)) {
            // A part used by two templates gives the same file, line and message twice; comparing
            // all three keeps one.
            if (!Contains(all, problem)) {
                all.push_back(std::move(problem));
            }
        }
    }
    return all;
}

ContentProblems CheckTemplate(const Template& source, const ContentCheckHooks& hooks) {
    ContentProblems problems;
    // Markup and GetBlueprint throw ContentException on a bad file. Collecting turns that into
    // entries, so the remaining templates are still checked. Parts and themes get no build of
    // their own.
    Collecting(problems, [&] {
        if (source.Markup().name != "Part" && source.Markup().name != "Theme") {
            problems = CheckingBuild(source.GetBlueprint(), hooks).Run();
        }
    });
    return problems;
}

ContentProblems CheckingBuild::Run() {
    m_blueprint.Make(*this);
    // A component whose reading was broken off would also seem to lack the fields that came after.
    if (!m_brokenOff) {
        for (int number = 0; number < m_blueprint.ComponentCount(); ++number) {
            Inspect(number);
        }
    }
    // Destroyed only now, because Inspect reads the components of these objects.
    for (const Handle<SceneObject>& root : roots) {
        root->DestroyNow();
    }
    return m_problems;
}

void CheckingBuild::ReportKey(Node key, std::string message) {
    m_problems.push_back({m_blueprint.PlaceOf(key.Line()), std::move(message)});
}

// Unlike ReportKey, this sets m_brokenOff and so keeps Run from inspecting: a key that leads
// nowhere leaves the other fields readable.
void CheckingBuild::Report(ContentProblem problem) {
    m_brokenOff = true;
    m_problems.push_back(std::move(problem));
}

void CheckingBuild::Inspect(int number) {
    const Component& component = At(number);
    try {
        const SerializerSettings settings{.authored = true, .context = this};
        Writer writer(settings);
        // The cast to void gives the address of the whole object, which can differ from that of
        // its Component base.
        writer.WriteRecord(component.GetType(), dynamic_cast<const void*>(&component));
        CheckRecord(component.GetType(), writer.Root(), number);
        if (m_hooks.inspect) {
            m_hooks.inspect(component);
        }
    } catch (const Exception& error) {
        m_problems.push_back({m_blueprint.PlaceOfComponent(number), error.what()});
    }
}

void CheckingBuild::CheckRecord(const TypeInfo& type, Node record, int number) {
    for (const FieldInfo& field : type.Fields()) {
        const std::optional<Node> value = record.Find(field.name);
        const TypeInfo* held = field.shape->heldClass();
        const bool isReference = held == &TypeOf<Component>() || held == &TypeOf<AssetReference>();
        const bool isUnbound = isReference && !value;
        // Code can add its own handler to a button that it holds.
        const bool isDead =
            field.shape->type == typeid(Calls) && value && value->Size() == 0 && !Contains(m_referredTo, &At(number));
        // A reference is unbound when the writer left it out of the record. Fields that are
        // optional or have a getter are let off.
        if ((isUnbound || isDead) && !field.optional && !field.get) {
            const std::string_view fault = isUnbound ? "is not bound" : "does nothing";
            m_problems.push_back(
                {m_blueprint.PlaceOfComponent(number), Format("\"{0}\" of {1} {2}", field.name, type.Name(), fault)});
        } else if (held && !isReference && value) {
            CheckHeld(*held, *value, number);
        }
    }
}

void CheckingBuild::CheckHeld(const TypeInfo& type, Node value, int number) {
    if (value.IsObject()) {
        const std::optional<Node> tag = value.Find("$type");
        // The tag names the value's real class, whose fields may go beyond those of the declared
        // one.
        const TypeInfo& actual = tag ? *TypeInfo::Find(tag->AsString()) : type;
        // Otherwise it is a map of records. One without entries cannot be told from a record without values.
        if (value.Size() > 0 && (tag || actual.FindField((*value.begin()).Key()))) {
            return CheckRecord(actual, value, number);
        }
    }
    // Lists and maps are opened item by item with the same type, so a list of maps still ends at
    // its records. Plain values end the recursion.
    if (value.IsObject() || value.IsArray()) {
        for (const Node item : value) {
            CheckHeld(type, item, number);
        }
    }
}

} // namespace Velmor
