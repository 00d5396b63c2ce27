#pragma once

#include <functional>
#include <memory>

#include "core/serial/Document.h"
#include "platform/assets/ContentProblem.h"
#include "platform/scene/SceneCodecs.h"

namespace Velmor {

/// The objects that a Blueprint has made, and the context in which their fields are read. Its numbers are those of the
/// blueprint's components, followed by those of whatever they refer to outside.
class Build : public ReferenceTable {
public:
    int NumberOf(Component& component) override;
    Component& At(int number) override { return *components.at(number); }

    /// Throws: the build is given up. The content check notes the problem and lets it go on.
    virtual void Report(ContentProblem problem) { throw ContentException(ContentProblems{std::move(problem)}); }
    /// Called when the objects exist, and before their fields are read.
    virtual void OnMade() {}

    /// Inactive, and without a parent.
    std::vector<Handle<SceneObject>> roots;
    std::vector<Ptr<Component>> components;
};

/// Objects and the values of their fields, with every name resolved, ready to be made any number of times.
class Blueprint {
public:
    /// Of an object as it is now. `build` is prepared for this blueprint's one use.
    static std::unique_ptr<Blueprint> Capture(const SceneObject& original, Build& build);

    /// Leaves nothing behind if it throws.
    void Make(Build& build) const;
    /// The authored flag of each of a build's roots.
    std::vector<bool> RootActivity() const;

    /// For a line of the values, as a JsonException or a Node has it.
    SourcePlace PlaceOf(int line) const;
    SourcePlace PlaceOfComponent(int number) const;
    int ComponentCount() const;

private:
    friend class Linker;

    static constexpr int NoParent = -1;

    struct ObjectPlan {
        std::string name;
        bool active = true;
        /// An earlier object.
        int parent = NoParent;
        int firstNumber = 0;
        /// The transform first.
        std::vector<const TypeInfo*> components;
    };

    void CaptureTree(const SceneObject& object, int parent, Build& build);
    void MakeObjects(Build& build) const;
    void ReadFields(Build& build) const;

    std::vector<ObjectPlan> m_objects;
    /// An array with a record for each component. Its lines count the entries of m_places.
    Document m_values;
    std::vector<SourcePlace> m_places;
};

} // namespace Velmor
