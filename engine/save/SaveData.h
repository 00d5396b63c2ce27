#pragma once

#include "core/Object.h"

namespace Velmor {

template <class T = void>
class SaveData;

/// A section of the player's save.
template <>
class SaveData<void> : public Object {
public:
    /// A server works on many saves, so none may be the current one. The client switches this off.
    static inline bool ThrowErrorIfStaticInstanceUsed = true;

    /// Rebuilds what is not saved, once the save has been read or built.
    virtual void Init() {}

protected:
    SaveData() = default;

    static void CheckInstanceUse(bool loaded);
};

/// A section with a current instance: the one of the save that is being played.
template <class T>
class SaveData : public SaveData<> {
public:
    static T& Instance() {
        CheckInstanceUse(static_cast<bool>(s_instance));
        return *s_instance;
    }

    /// The first stays current, so initialising a copy of the save changes nothing.
    static void AddInstanceIfNull(Ptr<T> instance) {
        if (!s_instance) {
            s_instance = instance;
        }
    }

    static void ClearInstance() { s_instance = nullptr; }

protected:
    SaveData() = default;

private:
    static inline Handle<T> s_instance;
};

} // namespace Velmor
