/*
 * Keeps a stack of closing steps that EndRun empties from the newest down. Steps still left when
 * the process exits are run by the destructor of the static.
 */
#include "platform/scene/PerRun.h"

#include <vector>

namespace Velmor {
namespace {

struct EndingSteps {
    ~EndingSteps() { Run(); }

    /// A step may cause further ones.
    void Run() {
        while (!steps.empty()) {
            const std::function<void()> step = std::move(steps.back());
            // Taken off before it is called, because a step may push others and so move the
            // vector's contents.
            steps.pop_back();
            step();
        }
    }

    std::vector<std::function<void()>> steps;
};

EndingSteps& TheSteps() {
    static EndingSteps steps;
    return steps;
}

} // namespace

void AtEndOfRun(std::function<void()> step) {
    TheSteps().steps.push_back(std::move(step));
}

void EndRun() {
    TheSteps().Run();
}

} // namespace Velmor
