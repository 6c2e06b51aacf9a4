#include "solver/VisitedTable.h"

#include <algorithm>

namespace solver {

namespace {
constexpr std::size_t kFirstSlots = std::size_t(1) << 14;
}

VisitedTable::VisitedTable(std::size_t maxBytes)
    : m_maxSlots(std::max<std::size_t>(kFirstSlots, maxBytes / sizeof(std::uint64_t)))
{
    m_slots.assign(kFirstSlots, 0);
}

std::size_t VisitedTable::slotOf(std::uint64_t key) const
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = key & mask;
    while (m_slots[i] != 0 && m_slots[i] != key) i = (i + 1) & mask;
    return i;
}

VisitedTable::Insert VisitedTable::Add(std::uint64_t key)
{
    if (key == 0) key = 1;  // 0 marks a free slot
    // Half full at most while the table may grow (short probe runs); at
    // the memory cap, three quarters. A key already there is found even
    // in a full table.
    if ((m_count + 1) * 2 > m_slots.size()) grow();
    const std::size_t i = slotOf(key);
    if (m_slots[i] == key) return Insert::Known;
    if ((m_count + 1) * 4 > m_slots.size() * 3) return Insert::Full;
    m_slots[i] = key;
    ++m_count;
    return Insert::Added;
}

bool VisitedTable::Contains(std::uint64_t key) const
{
    if (key == 0) key = 1;
    return m_slots[slotOf(key)] == key;
}

bool VisitedTable::grow()
{
    const std::size_t size = m_slots.size() * 2;
    if (size > m_maxSlots) return false;
    std::vector<std::uint64_t> old;
    old.swap(m_slots);
    m_slots.assign(size, 0);
    for (std::uint64_t key : old)
        if (key != 0) m_slots[slotOf(key)] = key;
    return true;
}

}  // namespace solver
