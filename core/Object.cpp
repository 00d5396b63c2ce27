/*
 * Answers for an object's class through its dynamic type, and for its lifetime through a shared
 * Life record that outlasts it.
 */
#include "core/Object.h"

#include "core/TypeInfo.h"

namespace Velmor {

const TypeInfo& Object::GetType() const {
    return TypeInfo::Of(typeid(*this));
}

std::string Object::ClassName() const {
    const Ptr<const TypeInfo> type = TypeInfo::Find(typeid(*this));
    // A class that is not found still gets a name here.
    return type ? type->Name() : SimpleName(typeid(*this));
}

std::shared_ptr<const Life> Object::Watch() const {
    if (!m_life) {
        // Made on the first call only; copying `m_ended` lets a watcher that comes after EndLife
        // see the end too.
        m_life = std::make_shared<Life>(Life{m_ended});
    }
    return m_life;
}

void Object::EndLife() {
    m_ended = true;
    if (m_life) {
        m_life->ended = true;
    }
}

void ThrowNotShared(const Object& object) {
    throw InvalidOperationException("This " + object.ClassName() + " is not owned by a Ref");
}

} // namespace Velmor
