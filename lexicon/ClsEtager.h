#pragma once

#include <cstdint>
#include <vector>

// The pattern search's stack of trie nodes: the nodes from which board letters were taken,
// so that the walk can give them back without starting again from the root.
class ClsEtager {
public:
    // Empties the stack with room for n values. Returns 0.
    std::int32_t RazEtager(std::int32_t n);
    // Pushes v.
    void SubTirer(std::int32_t v);
    // Pops the value on top. Popping an empty stack means the walk lost track of its nodes:
    // report 101 is shown and the program ends.
    std::int32_t SubMuse();

    // The number of values held.
    std::int16_t Hauteur() const { return hauteur_; }

private:
    std::vector<std::int32_t> items_ = std::vector<std::int32_t>(1); // place 0 is never used
    std::int16_t hauteur_ = 0;
};
