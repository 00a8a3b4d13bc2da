#ifndef ZK_MAP_ITERATOR_HPP
#define ZK_MAP_ITERATOR_HPP

#include <cstddef>
#include <iterator>

#include "addressof.hpp"
#include "map_node.hpp"
#include "pair.hpp"

namespace zk {

namespace detail {

// In-order successor of `n` by parent links; from the end position (null
// `n`) the first node under the root that `sentinel` records, which must
// then be non-null. Returns null past the greatest node.
template <class NodePtr, class SentinelPtr>
NodePtr tree_next(NodePtr n, SentinelPtr sentinel) {
	if (!n)
		return sentinel->child->min();
	if (n->right)
		return n->right->min();
	NodePtr up = n->up;
	while (up && n == up->right) {
		n = up;
		up = up->up;
	}
	return up;
}

// Mirror of tree_next: in-order predecessor, the last node from the end
// position, null before the smallest node.
template <class NodePtr, class SentinelPtr>
NodePtr tree_prev(NodePtr n, SentinelPtr sentinel) {
	if (!n)
		return sentinel->child->max();
	if (n->left)
		return n->left->max();
	NodePtr up = n->up;
	while (up && n == up->left) {
		n = up;
		up = up->up;
	}
	return up;
}

}  // namespace detail

// Bidirectional iterator over a map's elements in key order, with write
// access to the mapped values. Two iterators are equal when they stand on
// the same node; every end position of a map type equals every other.
template <class Key, class T, class Compare, class Allocator>
class map_iterator {
public:
	typedef map_iterator Self;
	typedef zk::pair<const Key, T> value_type;
	typedef std::ptrdiff_t difference_type;
	typedef value_type* pointer;
	typedef value_type& reference;
	typedef std::bidirectional_iterator_tag iterator_category;

	map_iterator() : _node(0), _sentinel(0) {}
	map_iterator(node<value_type>* n, node_sentinel<value_type>* sentinel) : _node(n), _sentinel(sentinel) {}

	reference operator*() const { return _node->value; }
	pointer operator->() const { return detail::addressof(_node->value); }

	Self& operator++() {
		_node = detail::tree_next(_node, _sentinel);
		return *this;
	}
	Self& operator--() {
		_node = detail::tree_prev(_node, _sentinel);
		return *this;
	}
	Self operator++(int) {
		Self old(*this);
		++*this;
		return old;
	}
	Self operator--(int) {
		Self old(*this);
		--*this;
		return old;
	}

	node<value_type>* getNode() { return _node; }
	const node<value_type>* getNode() const { return _node; }
	const node_sentinel<value_type>* getSentinel() const { return _sentinel; }

	friend bool operator==(const Self& lhs, const Self& rhs) { return lhs._node == rhs._node; }
	friend bool operator!=(const Self& lhs, const Self& rhs) { return lhs._node != rhs._node; }

private:
	node<value_type>* _node;
	node_sentinel<value_type>* _sentinel;
};

// Read-only counterpart of map_iterator; built implicitly from one.
template <class Key, class T, class Compare, class Allocator>
class map_const_iterator {
public:
	typedef map_const_iterator Self;
	typedef zk::pair<const Key, T> value_type;
	typedef std::ptrdiff_t difference_type;
	typedef const value_type* pointer;
	typedef const value_type& reference;
	typedef std::bidirectional_iterator_tag iterator_category;

	map_const_iterator() : _node(0), _sentinel(0) {}
	map_const_iterator(const node<value_type>* n, const node_sentinel<value_type>* sentinel)
	    : _node(n), _sentinel(sentinel) {}
	map_const_iterator(const map_iterator<Key, T, Compare, Allocator>& it)
	    : _node(it.getNode()), _sentinel(it.getSentinel()) {}

	reference operator*() const { return _node->value; }
	pointer operator->() const { return detail::addressof(_node->value); }

	Self& operator++() {
		_node = detail::tree_next(_node, _sentinel);
		return *this;
	}
	Self& operator--() {
		_node = detail::tree_prev(_node, _sentinel);
		return *this;
	}
	Self operator++(int) {
		Self old(*this);
		++*this;
		return old;
	}
	Self operator--(int) {
		Self old(*this);
		--*this;
		return old;
	}

	const node<value_type>* getNode() const { return _node; }

	friend bool operator==(const Self& lhs, const Self& rhs) { return lhs._node == rhs._node; }
	friend bool operator!=(const Self& lhs, const Self& rhs) { return lhs._node != rhs._node; }

private:
	const node<value_type>* _node;
	const node_sentinel<value_type>* _sentinel;
};

}  // namespace zk

#endif
