#pragma once
// Yes-or-no answers kept by a 64-bit key in a small table, each key in one
// slot (a newer answer takes the slot of an older one). A key that differs
// from a kept one only in its lowest bit is taken for the same.
#include <cstdint>
#include <vector>

namespace solver {

class AnswerCache {
public:
    // A table of 2^bits slots.
    explicit AnswerCache(int bits) : m_slots(std::size_t(1) << bits, 1) {}

    // Gives the kept answer for key, or works it out with ask() and keeps it.
    template <typename Ask>
    bool Get(std::uint64_t key, Ask ask)
    {
        std::uint64_t& kept = m_slots[key & (m_slots.size() - 1)];
        if ((kept | 1) == (key | 1)) return kept & 1;
        const bool answer = ask();
        kept = (key & ~std::uint64_t(1)) | std::uint64_t(answer);
        return answer;
    }

private:
    // A free slot holds 1: the key 0 or 1, which no real key is near enough.
    std::vector<std::uint64_t> m_slots;
};

}  // namespace solver
