// The zk containers, built as C++98.
#include <string>

#include "map.hpp"
#include "vector.hpp"

namespace {
typedef zk::map<int, int> map_type;
typedef zk::vector<int> int_vector;
typedef zk::vector<std::string> string_vector;
}  // namespace

#define ZKB_SIDE zkb_side_zk
#define ZKB_SIDE_NAME "zk"
#include "ops_impl.hpp"
