/*
 * Fills the field tables for Lamp, Lantern and Porch, giving the names by which their members can
 * be found.
 */
#include "tests/core/Lamps.h"

#include "core/Type.h"

namespace Velmor {

void Lamp::Describe(Type<Lamp>& type) {
    type.Field("Id", &Lamp::Id).Field("flame", &Lamp::flame).Operation("Turn", &Lamp::Turn);
}

void Lantern::Describe(Type<Lantern>& type) {
    // The fields of Lamp come in through Base. wasRead is left out of the table and set by
    // AfterRead instead.
    type.Base<Lamp>()
        .Namespace("Velmor.Lights")
        .Field("litUntil", &Lantern::litUntil)
        .Field("oil", &Lantern::oil)
        .Field("moths", &Lantern::moths)
        .Getter("MothCount", &Lantern::MothCount)
        .AfterRead([](Lantern& lantern) { lantern.wasRead = true; });
}

void Porch::Describe(Type<Porch>& type) {
    type.Field("lamps", &Porch::lamps).Field("doorLight", &Porch::doorLight).Field("usage", &Porch::usage);
}

} // namespace Velmor
