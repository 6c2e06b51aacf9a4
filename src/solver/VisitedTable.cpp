#include "solver/VisitedTable.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/mman.h>

namespace solver {

namespace {
constexpr std::size_t kFirstSlots = std::size_t(1) << 14;
}

VisitedTable::VisitedTable(std::size_t maxBytes)
    : m_maxSlots(std::max<std::size_t>(kFirstSlots, maxBytes / sizeof(std::uint64_t)))
{
    m_slots = allocate(kFirstSlots);
    m_size = kFirstSlots;
}

void VisitedTable::Free::operator()(std::uint64_t* p) const { std::free(p); }

// Zeroed slots. Keys are looked up at random all over the table, so a
// large table asks for huge pages (2 MB), where the processor's few address
// translations reach much further than with 4 kB pages. (The sizes are
// powers of two, so a large one is a whole number of huge pages.)
VisitedTable::Slots VisitedTable::allocate(std::size_t size)
{
    constexpr std::size_t huge = std::size_t(2) << 20;
    const std::size_t bytes = size * sizeof(std::uint64_t);
    void* p = nullptr;
    if (bytes >= huge) {
        p = std::aligned_alloc(huge, bytes);
        if (p) madvise(p, bytes, MADV_HUGEPAGE);
    } else {
        p = std::malloc(bytes);
    }
    if (!p) throw std::bad_alloc();
    std::memset(p, 0, bytes);
    return Slots(static_cast<std::uint64_t*>(p));
}

std::size_t VisitedTable::slotOf(std::uint64_t key) const
{
    const std::size_t mask = m_size - 1;
    std::size_t i = key & mask;
    while (m_slots[i] != 0 && m_slots[i] != key) i = (i + 1) & mask;
    return i;
}

VisitedTable::Insert VisitedTable::Add(std::uint64_t key)
{
    if (key == 0) key = 1;  // 0 marks a free slot
    // Three quarters full at most, growing or at the memory cap. The probes
    // land anywhere in the table, so a smaller table, which more of stays
    // in the processor's caches, pays for the longer probe runs of a
    // fuller one. A key already there is found even in a full table.
    const auto crowded = [&] { return (m_count + 1) * 4 > m_size * 3; };
    if (crowded()) grow();
    const std::size_t i = slotOf(key);
    if (m_slots[i] == key) return Insert::Known;
    if (crowded()) return Insert::Full;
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
    const std::size_t size = m_size * 2;
    if (size > m_maxSlots) return false;
    Slots old = allocate(size);
    old.swap(m_slots);
    const std::size_t oldSize = m_size;
    m_size = size;
    for (std::size_t i = 0; i < oldSize; ++i)
        if (old[i] != 0) m_slots[slotOf(old[i])] = old[i];
    return true;
}

}  // namespace solver
