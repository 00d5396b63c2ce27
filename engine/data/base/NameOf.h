#pragma once

#include "engine/data/base/BaseData.h"

namespace Velmor {

/// Design objects that are nothing but an Id and a name. Each spelling has a registry of its own.
class NameOf final : public BaseData<NameOf> {
public:
    static void Describe(Type<NameOf>& type);
};

class Nameof final : public BaseData<Nameof> {
public:
    static void Describe(Type<Nameof>& type);
};

} // namespace Velmor
