/*
 * Turns a tree of objects into a plan that can be made again and again. Capture lists the objects
 * and their components, then writes the field values as one record per component, in number order.
 * Make creates all the objects first and reads the fields afterwards, so that a reference may
 * point to any component of the build. A component's number ties plan, record and build.components
 * together.
 */
#include "platform/assets/Blueprint.h"

#include "core/Format.h"
#include "core/Lists.h"

namespace Velmor {

int Build::NumberOf(Component& component) {
    // A component not yet known, such as one outside the captured tree, is appended, so numbers
    // already given out stay valid.
    if (const int known = IndexOf(components, &component); known >= 0) {
        return known;
    }
    components.emplace_back(&component);
    return CountOf(components) - 1;
}

std::unique_ptr<Blueprint> Blueprint::Capture(const SceneObject& original, Build& build) {
    auto blueprint = std::make_unique<Blueprint>();
    blueprint->CaptureTree(original, NoParent, build);

    const SerializerSettings settings{.authored = true, .context = &build};
    Writer writer(settings);
    writer.BeginArray();
    // Writing a reference can append to build.components, so the blueprint's own count is the
    // bound.
    for (int number = 0; number < blueprint->ComponentCount(); ++number) {
        const Component& component = build.At(number);
        writer.WriteRecord(component.GetType(), dynamic_cast<const void*>(&component));
    }
    writer.End();
    blueprint->m_values = std::move(writer);
    return blueprint;
}

void Blueprint::Make(Build& build) const {
    try {
        MakeObjects(build);
        build.OnMade();
        ReadFields(build);
    } catch (...) {
        // A root is listed as soon as it is created, so one that is half made is destroyed too.
        for (const Handle<SceneObject>& root : build.roots) {
            root->DestroyNow();
        }
        throw;
    }
}

std::vector<bool> Blueprint::RootActivity() const {
    std::vector<bool> activity;
    for (const ObjectPlan& plan : m_objects) {
        if (plan.parent == NoParent) {
            activity.push_back(plan.active);
        }
    }
    return activity;
}

SourcePlace Blueprint::PlaceOf(int line) const {
    // Lines start at 1. A captured blueprint has no places and is named after its first object.
    return HasIndex(m_places, line - 1) ? m_places[line - 1] : SourcePlace{"a copy of " + m_objects.at(0).name};
}

SourcePlace Blueprint::PlaceOfComponent(int number) const {
    auto record = m_values.Root().begin();
    for (; number > 0; --number) {
        ++record;
    }
    return PlaceOf((*record).Line());
}

int Blueprint::ComponentCount() const {
    // Numbers run on from object to object: with 3 and 2 components the last object starts at 3,
    // which gives 5.
    return m_objects.empty() ? 0 : m_objects.back().firstNumber + CountOf(m_objects.back().components);
}

void Blueprint::CaptureTree(const SceneObject& object, int parent, Build& build) {
    const int index = CountOf(m_objects);
    const auto classes =
        Select(object.Components(), [](const Ref<Component>& component) { return &component->GetType(); });
    m_objects.push_back({object.Name(), object.IsActiveSelf(), parent, CountOf(build.components), classes});
    Append(build.components, object.Components());
    for (const Handle<Transform>& child : object.GetTransform()->Children()) {
        CaptureTree(*child->Owner(), index, build);
    }
}

void Blueprint::MakeObjects(Build& build) const {
    // Grows only, to keep outside components that follow the blueprint's own numbers.
    build.components.resize(std::max(CountOf(build.components), ComponentCount()));
    for (const ObjectPlan& plan : m_objects) {
        const Handle<SceneObject> object = SceneObject::CreateInactive(plan.name, *plan.components.front());
        if (plan.parent == NoParent) {
            build.roots.push_back(object);
        } else {
            const Component& parent = build.At(m_objects[plan.parent].firstNumber);
            object->GetTransform()->SetParent(parent.GetTransform(), Keeping::LocalPlacement);
            object->SetActive(plan.active);
        }
        for (const TypeInfo* type : std::span(plan.components).subspan(1)) {
            object->Add(Cast<Component>(type->Create()));
        }
        // The slots fit only if the object has exactly its planned components, in their order.
        std::ranges::copy(object->Components(), build.components.begin() + plan.firstNumber);
    }
}

void Blueprint::ReadFields(Build& build) const {
    const SerializerSettings settings{.authored = true, .context = &build};
    Reader reader(settings);
    auto record = m_values.Root().begin();
    int number = 0;
    for (const ObjectPlan& plan : m_objects) {
        for (const TypeInfo* type : plan.components) {
            try {
                reader.ReadRecord(*record, *type, dynamic_cast<void*>(&build.At(number)));
            } catch (const JsonException& error) {
                // Report throws unless overridden, which ends the reading and brings Make to
                // destroy the roots; if it returns, the next component is read.
                build.Report({PlaceOf(error.Line()), Format("{0}: {1}", type->Name(), error.Reason())});
            } catch (const Exception& error) {
                build.Report({PlaceOf((*record).Line()), Format("{0}: {1}", type->Name(), error.what())});
            }
            ++record;
            ++number;
        }
    }
}

} // namespace Velmor
