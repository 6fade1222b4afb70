#pragma once
// CostData: an authored price table that no game logic reads.
#include <cstdint>
#include <vector>

namespace clackworks {

struct CostData {
  int32_t costLevel = 0;
  std::vector<int32_t> costPrice;
};

}  // namespace clackworks
