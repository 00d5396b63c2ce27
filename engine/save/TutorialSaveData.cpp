/*
 * Saves tutorial progress in two separate records: a list of finished tutorials and, for each
 * tutorial, one step number that stands for that step and those below it. Neither updates the
 * other, so completing a step does not finish the tutorial.
 */
#include "engine/save/TutorialSaveData.h"

#include "core/Lists.h"
#include "core/Type.h"

namespace Velmor {

void TutorialSaveData::Describe(Type<TutorialSaveData>& type) {
    type.Field("completedTutorials", &TutorialSaveData::completedTutorials)
        .Field("completedTutorialSteps", &TutorialSaveData::completedTutorialSteps);
}

void TutorialSaveData::AddCompletedTutorial(const std::string& tutorial) {
    completedTutorials.push_back(tutorial);
}

bool TutorialSaveData::HasCompletedTutorial(const std::string& tutorial) const {
    return Contains(completedTutorials, tutorial);
}

void TutorialSaveData::AddCompletedStep(const std::string& tutorial, int step) {
    // The stored number can only rise: with 3 stored, step 2 already counts as completed and is
    // dropped, while step 5 replaces the 3.
    if (!HasCompletedStep(tutorial, step)) {
        completedTutorialSteps[tutorial] = step;
    }
}

bool TutorialSaveData::HasCompletedStep(const std::string& tutorial, int step) const {
    const Ptr<const int> highest = completedTutorialSteps.Find(tutorial);
    return highest && *highest >= step;
}

int TutorialSaveData::CurrentTutorialStep(const std::string& tutorial) const {
    return completedTutorialSteps.GetOr(tutorial, -1);
}

} // namespace Velmor
