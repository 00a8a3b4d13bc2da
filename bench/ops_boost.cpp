// Boost.Container's map on an AVL tree, built as C++98: another AVL map to
// set zk::map beside. Maps only; the vector operations are not offered.
#include <functional>

#include <boost/container/map.hpp>
#include <boost/container/options.hpp>

namespace {
typedef boost::container::map<
    int, int, std::less<int>, void,
    boost::container::tree_assoc_options<boost::container::tree_type<boost::container::avl_tree> >::type>
    map_type;
}  // namespace

#define ZKB_SIDE zkb_side_boost
#define ZKB_SIDE_NAME "boost"
#define ZKB_VECTORS 0
#include "ops_impl.hpp"
