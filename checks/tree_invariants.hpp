#ifndef ZK_CHECKS_TREE_INVARIANTS_HPP
#define ZK_CHECKS_TREE_INVARIANTS_HPP

// Read access to a map's tree, and the check of every invariant it keeps,
// with no test framework behind it: the fuzz targets use it as it is, the
// GoogleTest checks through map_invariants.hpp.

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "map.hpp"

namespace zk {

// The checks' way into a map's tree, which the map befriends: the full
// invariant check, a printable shape and a few raw fields. Keys are printed
// in the faults, so they need an operator<<; they are compared only through
// the map's own comparator.
template <class M>
struct map_inspector {
	typedef typename M::node_type node_type;
	typedef typename M::sentinel_type sentinel_type;

	static const node_type* root(const M& m) { return m._root; }
	static const sentinel_type* sentinel(const M& m) { return m._sentinel; }
	static int root_height(const M& m) { return m._root ? m._root->height : 0; }

	// The first of the invariants the tree promises between public
	// operations that does not hold, or "" when all do: sentinel, parent
	// links, exact stored heights, balance, size and key order.
	static std::string fault(const M& m) {
		std::ostringstream why;
		if (!m._sentinel)
			return "no sentinel";
		if (m._sentinel->child != m._root)
			return "sentinel child is not the root";
		std::vector<const node_type*> order;
		if (_check(m._root, 0, order, m._size, why) < 0)
			return why.str();
		if (order.size() != m._size) {
			why << "_size " << m._size << " but " << order.size() << " nodes";
			return why.str();
		}
		for (std::size_t i = 1; i < order.size(); ++i)
			if (!m._comp(order[i - 1]->value.first, order[i]->value.first)) {
				why << "keys out of order: " << order[i - 1]->value.first << " then " << order[i]->value.first;
				return why.str();
			}
		return std::string();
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

// The first broken invariant of the map's tree, "" when there is none.
template <class M>
std::string tree_fault(const M& m) {
	return zk::map_inspector<M>::fault(m);
}

template <class M>
std::string tree_shape(const M& m) {
	return zk::map_inspector<M>::shape(m);
}

#endif
