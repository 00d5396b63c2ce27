#pragma once

#include "client/ui/pointer/OnMouseBehaviour.h"

namespace Velmor {

/// Logs what the pointer does to its object, to find out why something does not react.
class OnMouseTest final : public OnMouseBehaviour {
public:
    static void Describe(Type<OnMouseTest>& type);

private:
    void MouseDown() override { Report("MouseDown"); }
    void MouseUp() override { Report("MouseUp"); }
    void MouseDrag() override { Report("MouseDrag"); }
    void MouseExit() override { Report("MouseExit"); }

    void Report(std::string_view step) const;
};

} // namespace Velmor
