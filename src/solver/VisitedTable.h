#pragma once
// The positions a search has seen, as 64-bit keys in an open-addressed
// table that doubles as it fills, up to a memory cap.
#include <cstdint>
#include <memory>

namespace solver {

class VisitedTable {
public:
    explicit VisitedTable(std::size_t maxBytes);
    enum class Insert { Added, Known, Full };
    Insert Add(std::uint64_t key);
    bool Contains(std::uint64_t key) const;
    // Asks for the memory where key would lie, so that looking up several
    // keys waits for the memory once rather than once for each.
    void Prefetch(std::uint64_t key) const { __builtin_prefetch(&m_slots[key & (m_size - 1)]); }
    std::size_t Count() const { return m_count; }
    std::size_t Bytes() const { return m_size * sizeof(std::uint64_t); }

private:
    // The slot holding key (never 0), or the free slot where it would go.
    std::size_t slotOf(std::uint64_t key) const;
    bool grow();
    struct Free { void operator()(std::uint64_t* p) const; };
    using Slots = std::unique_ptr<std::uint64_t[], Free>;
    static Slots allocate(std::size_t size);
    Slots m_slots;
    std::size_t m_size = 0;
    std::size_t m_count = 0;
    std::size_t m_maxSlots;
};

}  // namespace solver
