// Explicit instantiations: every member of the containers must compile in
// each language revision, also the ones the program never calls.
#include <string>

#include "map.hpp"
#include "stack.hpp"
#include "vector.hpp"

template class zk::vector<int>;
template class zk::vector<std::string>;
template class zk::stack<int>;
template class zk::reverse_iterator<int*>;
template class zk::reverse_iterator<const std::string*>;
template class zk::map<int, std::string>;
template class zk::map<char, int>;
template class zk::map_iterator<int, std::string, std::less<int>, std::allocator<zk::pair<const int, std::string> > >;
template class zk::map_const_iterator<int, std::string, std::less<int>, std::allocator<zk::pair<const int, std::string> > >;
template struct zk::pair<int, std::string>;
