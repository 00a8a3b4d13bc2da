// The same standard containers built as C++17: what a user of a newer
// standard gets from the same source (moves on reallocation, among others).
#include <map>
#include <string>
#include <vector>

namespace {
typedef std::map<int, int> map_type;
typedef std::vector<int> int_vector;
typedef std::vector<std::string> string_vector;
}  // namespace

#define ZKB_SIDE zkb_side_std17
#define ZKB_SIDE_NAME "std17"
#include "ops_impl.hpp"
