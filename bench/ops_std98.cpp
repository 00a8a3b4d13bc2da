// The standard containers built as C++98: like zk, they copy elements and
// never move them.
#include <map>
#include <string>
#include <vector>

namespace {
typedef std::map<int, int> map_type;
typedef std::vector<int> int_vector;
typedef std::vector<std::string> string_vector;
}  // namespace

#define ZKB_SIDE zkb_side_std98
#define ZKB_SIDE_NAME "std98"
#include "ops_impl.hpp"
