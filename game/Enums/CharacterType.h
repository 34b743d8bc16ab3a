#pragma once

#include <cstdint>

namespace camp {

// The family members, in the order the backpack game serves them.
enum class CharacterType : std::int32_t { Father = 0, Mother = 1, Son = 2 };

}  // namespace camp
