#pragma once

#include <vector>

namespace Velmor {

/// What can be on one Roster, and leave it without being searched for.
class Enrolled {
    template <class T>
    friend class Roster;

    int m_place = -1;
};

/// Those of a kind that are switched on, in no useful order. Each must leave before its memory goes.
template <class T>
class Roster {
public:
    void Add(T& member) {
        if (member.Enrolled::m_place < 0) {
            member.Enrolled::m_place = static_cast<int>(m_members.size());
            m_members.push_back(&member);
        }
    }
    void Remove(T& member) {
        if (const int place = member.Enrolled::m_place; place >= 0) {
            m_members[place] = m_members.back();
            m_members[place]->Enrolled::m_place = place;
            m_members.pop_back();
            member.Enrolled::m_place = -1;
        }
    }

    const std::vector<T*>& All() const { return m_members; }

private:
    std::vector<T*> m_members;
};

} // namespace Velmor
