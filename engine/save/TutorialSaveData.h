#pragma once

#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "engine/save/SaveData.h"

namespace Velmor {

/// How far the player has come in each tutorial.
class TutorialSaveData final : public SaveData<TutorialSaveData> {
public:
    static void Describe(Type<TutorialSaveData>& type);

    std::vector<std::string>& GetCompletedTutorials() { return completedTutorials; }
    OrderedMap<std::string, int>& GetCompletedTutorialSteps() { return completedTutorialSteps; }

    void AddCompletedTutorial(const std::string& tutorial);
    bool HasCompletedTutorial(const std::string& tutorial) const;
    /// Keeps the highest step.
    void AddCompletedStep(const std::string& tutorial, int step);
    bool HasCompletedStep(const std::string& tutorial, int step) const;
    /// -1 until a step has been completed.
    int CurrentTutorialStep(const std::string& tutorial) const;

    std::vector<std::string> completedTutorials;
    OrderedMap<std::string, int> completedTutorialSteps;
};

} // namespace Velmor
