#ifndef ZK_CHECKS_MAP_INVARIANTS_HPP
#define ZK_CHECKS_MAP_INVARIANTS_HPP

// The tree invariants (tree_invariants.hpp) as GoogleTest results, and the
// small helpers the map checks share.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "map.hpp"
#include "tree_invariants.hpp"

template <class M>
::testing::AssertionResult tree_valid(const M& m) {
	std::string fault = tree_fault(m);
	if (fault.empty())
		return ::testing::AssertionSuccess();
	return ::testing::AssertionFailure() << fault;
}

typedef zk::map<int, int> int_map;

// Inserts the keys in order, each mapped to ten times itself, checking the
// tree after every insertion. (Maps are filled in place, never returned by
// value: a copy is rebuilt by ascending insertion and has its own shape.)
inline void insert_keys(int_map& m, std::initializer_list<int> keys) {
	for (int k : keys) {
		m.insert(zk::make_pair(k, 10 * k));
		EXPECT_TRUE(tree_valid(m)) << "after inserting " << k;
	}
}

// The keys of a map in iteration order.
template <class M>
std::vector<typename M::key_type> keys_of(const M& m) {
	std::vector<typename M::key_type> keys;
	for (typename M::const_iterator it = m.begin(); it != m.end(); ++it)
		keys.push_back(it->first);
	return keys;
}

#endif
