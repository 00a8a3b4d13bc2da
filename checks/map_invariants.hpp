#ifndef ZK_CHECKS_MAP_INVARIANTS_HPP
#define ZK_CHECKS_MAP_INVARIANTS_HPP

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "map.hpp"

namespace zk {

// Read access to a map's tree for the checks: the full invariant check,
// a printable shape and a few raw fields.
template <class M>
struct map_inspector {
	typedef typename M::node_type node_type;
	typedef typename M::sentinel_type sentinel_type;

	static const node_type* root(const M& m) { return m._root; }
	static const sentinel_type* sentinel(const M& m) { return m._sentinel; }
	static int root_height(const M& m) { return m._root ? m._root->height : 0; }

	// Every invariant the tree promises between public operations: links,
	// sentinel, exact stored heights, balance, key order and size.
	static ::testing::AssertionResult valid(const M& m) {
		std::ostringstream why;
		if (!m._sentinel)
			return ::testing::AssertionFailure() << "no sentinel";
		if (m._sentinel->child != m._root)
			return ::testing::AssertionFailure() << "sentinel child is not the root";
		std::vector<const node_type*> order;
		if (_check(m._root, 0, order, m._size, why) < 0)
			return ::testing::AssertionFailure() << why.str();
		if (order.size() != m._size)
			return ::testing::AssertionFailure() << "_size " << m._size << " but " << order.size() << " nodes";
		for (std::size_t i = 1; i < order.size(); ++i)
			if (!m._comp(order[i - 1]->value.first, order[i]->value.first))
				return ::testing::AssertionFailure()
				       << "keys out of order: " << order[i - 1]->value.first << " then " << order[i]->value.first;
		return ::testing::AssertionSuccess();
	}

	// The tree as "root(left,right)", "." for an absent child, a leaf bare.
	static std::string shape(const M& m) {
		std::ostringstream out;
		_render(m._root, out);
		return out.str();
	}

private:
	// Returns the real height of the subtree at `n` and appends its nodes in
	// order, or returns -1 with the first fault written to `why`. Stops once
	// more than `limit` nodes are seen, so a cycle cannot run away.
	static int _check(const node_type* n, const node_type* up, std::vector<const node_type*>& order,
	                  std::size_t limit, std::ostringstream& why) {
		if (!n)
			return 0;
		if (order.size() > limit) {
			why << "more nodes than _size (a cycle?)";
			return -1;
		}
		if (n->up != up) {
			why << "wrong up link at key " << n->value.first;
			return -1;
		}
		int hl = _check(n->left, n, order, limit, why);
		if (hl < 0)
			return -1;
		order.push_back(n);
		int hr = _check(n->right, n, order, limit, why);
		if (hr < 0)
			return -1;
		int h = 1 + (hl > hr ? hl : hr);
		if (n->height != h) {
			why << "stored height " << n->height << " but real " << h << " at key " << n->value.first;
			return -1;
		}
		if (hl - hr > 1 || hr - hl > 1) {
			why << "balance factor " << hl - hr << " at key " << n->value.first;
			return -1;
		}
		return h;
	}

	static void _render(const node_type* n, std::ostringstream& out) {
		if (!n) {
			out << '.';
			return;
		}
		out << n->value.first;
		if (!n->left && !n->right)
			return;
		out << '(';
		_render(n->left, out);
		out << ',';
		_render(n->right, out);
		out << ')';
	}
};

}  // namespace zk

template <class M>
::testing::AssertionResult tree_valid(const M& m) {
	return zk::map_inspector<M>::valid(m);
}

template <class M>
std::string tree_shape(const M& m) {
	return zk::map_inspector<M>::shape(m);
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
