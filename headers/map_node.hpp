#ifndef ZK_MAP_NODE_HPP
#define ZK_MAP_NODE_HPP

namespace zk {

// One element of a map's AVL tree. `height` is that of the subtree rooted
// here (a leaf is 1, an absent child counts 0) and is kept current by the
// map's insertion and erasure walks; it is never recomputed recursively.
template <class ValueType>
struct node {
	typedef ValueType value_type;

	value_type value;
	node* up;
	node* left;
	node* right;
	short height;

	explicit node(const value_type& val) : value(val), up(0), left(0), right(0), height(1) {}

	// Smallest (min) or greatest (max) node of the subtree rooted here.
	node* min() {
		node* n = this;
		while (n->left)
			n = n->left;
		return n;
	}
	node* max() {
		node* n = this;
		while (n->right)
			n = n->right;
		return n;
	}
};

// The end position of a map is an iterator whose node pointer is null. Such
// an iterator cannot reach the tree through parent links, so every map owns
// one heap sentinel whose `child` always equals the map's root (null when
// the map is empty), and every iterator carries a pointer to it: stepping
// forward from the end lands on child->min(), backward on child->max().
// The sentinel is never linked into the tree (the root's `up` stays null),
// and it travels with its tree on swap, so an end position keeps belonging
// to the tree it was taken from.
template <class ValueType>
struct node_sentinel {
	node<ValueType>* child;

	node_sentinel() : child(0) {}
};

}  // namespace zk

#endif
