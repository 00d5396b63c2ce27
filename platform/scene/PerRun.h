#pragma once

#include <functional>
#include <memory>

namespace Velmor {

/// Has `step` run when the present run of the game ends, to reset what cannot be a PerRun.
void AtEndOfRun(std::function<void()> step);
/// Runs those steps, newest first. The World does this as the last thing in its life.
void EndRun();

/// A static variable that lasts for one run of the game: it is made at its first use and destroyed with the World, so a
/// game that is started again in the same process finds it fresh. Several variables share one struct.
template <class T>
class PerRun {
public:
    constexpr PerRun() = default;
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_value) {
            const auto value = std::make_shared<T>();
            m_value = value.get();
            AtEndOfRun([this, value] { m_value = nullptr; });
        }
        return m_value;
    }

private:
    mutable T* m_value = nullptr;
};

} // namespace Velmor
