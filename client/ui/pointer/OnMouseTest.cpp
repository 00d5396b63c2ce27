/*
 * Writes a log line with the owner's name and the step for each of the four pointer callbacks it
 * overrides.
 */
#include "client/ui/pointer/OnMouseTest.h"

#include "core/Format.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"

namespace Velmor {

void OnMouseTest::Describe(Type<OnMouseTest>& type) {
    type.Base<OnMouseBehaviour>();
}

void OnMouseTest::Report(std::string_view step) const {
    Log::Info(Format("{0} {1}", Owner()->Name(), step));
}

} // namespace Velmor
