#pragma once
// The keys of the positions the solver has searched: an open-addressed table
// of 64-bit keys that doubles as it fills. Key 0 marks an empty slot, so a
// position whose key is 0 is stored as 1 (a chance of one in 2^64 that two
// positions share it).
#include <cstdint>
#include <vector>

namespace velmora {

class PositionSet {
 public:
  // True when the key was not there yet (it is now).
  bool insert(std::uint64_t key) {
    if (key == 0) key = 1;
    if ((size_ + 1) * kLoadDenominator > slots_.size() * kLoadNumerator) grow();
    if (!place(slots_, key)) return false;
    ++size_;
    return true;
  }
  std::size_t size() const { return size_; }

 private:
  static constexpr std::size_t kFirstSlots = 1 << 16;
  static constexpr std::size_t kLoadNumerator = 3, kLoadDenominator = 4;  // grows beyond three quarters full

  static bool place(std::vector<std::uint64_t>& slots, std::uint64_t key) {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = (key ^ (key >> 29)) & mask;; i = (i + 1) & mask) {
      if (slots[i] == key) return false;
      if (slots[i] == 0) {
        slots[i] = key;
        return true;
      }
    }
  }

  void grow() {
    std::vector<std::uint64_t> larger(slots_.empty() ? kFirstSlots : slots_.size() * 2, 0);
    for (std::uint64_t key : slots_)
      if (key != 0) place(larger, key);
    slots_.swap(larger);
  }

  std::vector<std::uint64_t> slots_;
  std::size_t size_ = 0;
};

}  // namespace velmora
