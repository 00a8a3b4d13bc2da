#ifndef ZK_MAP_HPP
#define ZK_MAP_HPP

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "allocator_access.hpp"
#include "equal.hpp"
#include "lexicographical_compare.hpp"
#include "map_iterator.hpp"
#include "map_node.hpp"
#include "pair.hpp"
#include "reverse_iterator.hpp"

namespace zk {

// Grants the automated checks read access to a map's tree.
template <class M>
struct map_inspector;

// An ordered map with unique keys, stored as an AVL tree of heap nodes.
// Elements never move once inserted: insertion, rotation and erasure only
// relink nodes, so iterators and references stay valid until their element
// is erased. All memory comes from the rebound node and sentinel allocators.
// "Strong" below means that a failure leaves the map as it was.
template <class Key, class T, class Compare = std::less<Key>,
          class Alloc = std::allocator<zk::pair<const Key, T> > >
class map {
public:
	typedef Key key_type;
	typedef T mapped_type;
	typedef zk::pair<const Key, T> value_type;
	typedef std::size_t size_type;
	typedef Compare key_compare;
	typedef Alloc allocator_type;
	typedef zk::map_iterator<Key, T, Compare, Alloc> iterator;
	typedef zk::map_const_iterator<Key, T, Compare, Alloc> const_iterator;
	typedef zk::reverse_iterator<iterator> reverse_iterator;
	typedef zk::reverse_iterator<const_iterator> const_reverse_iterator;

	// Orders elements by key alone; the mapped values play no part.
	class value_compare
#if __cplusplus < 201103L
	    : public std::binary_function<value_type, value_type, bool>
#endif
	{
		friend class map;

	public:
#if __cplusplus >= 201103L
		typedef bool result_type;
		typedef value_type first_argument_type;
		typedef value_type second_argument_type;
#endif
		bool operator()(const value_type& x, const value_type& y) const { return comp(x.first, y.first); }

	protected:
		key_compare comp;
		value_compare(key_compare c) : comp(c) {}
	};

	// Empty; allocates only the sentinel.
	explicit map(const key_compare& comp = key_compare(), const allocator_type& alloc = allocator_type());
	// The elements of [first, last), read once; of equal keys the first wins.
	template <class InputIterator>
	map(InputIterator first, InputIterator last, const key_compare& comp = key_compare(),
	    const allocator_type& alloc = allocator_type());
	// Copies src's elements, comparator and allocator; the copy has the
	// shape of an ascending insertion, not necessarily src's.
	map(const map& src);
	~map();

	// Strong, a throwing comparator copy included. This map then orders by
	// rhs's comparator and holds rhs's sequence; it keeps its own allocator.
	// Invalidates this map's iterators.
	map& operator=(const map& rhs);

	iterator begin();
	const_iterator begin() const;
	iterator end();
	const_iterator end() const;
	reverse_iterator rbegin();
	const_reverse_iterator rbegin() const;
	reverse_iterator rend();
	const_reverse_iterator rend() const;

	bool empty() const;
	size_type size() const;
	// What the node allocator can hand out.
	size_type max_size() const;

	// Strong. The mapped value of key, inserting a value-initialised one
	// when the key is absent.
	mapped_type& operator[](const key_type& key);
	// Strong. An element whose key is present is not inserted and leaves the
	// stored one as it was; the flag says whether it was inserted. No
	// iterator is invalidated.
	zk::pair<iterator, bool> insert(const value_type& value);
	// As insert(value); the hint is not read.
	iterator insert(iterator hint, const value_type& value);
	// Each element as insert(value), in order: the first of equal keys wins.
	// A failure keeps the elements inserted before it.
	template <class InputIterator>
	void insert(InputIterator first, InputIterator last);

	// Unchecked: needs pos != end(). Invalidates only iterators to pos.
	void erase(iterator pos);
	// Returns the number of elements erased, 0 or 1.
	size_type erase(const key_type& key);
	void erase(iterator first, iterator last);

	// Constant time; exchanges the trees with their comparators, and the
	// allocators where they propagate on swap (propagate_on_container_swap
	// from C++11 on; in C++98, when they differ). Iterators, end positions
	// included, follow their elements. A comparator whose exchange throws
	// leaves both maps as they were.
	void swap(map& other);
	void clear();

	key_compare key_comp() const;
	value_compare value_comp() const;

	// Logarithmic in size(): each descends once, equal_range twice.
	iterator find(const key_type& key);
	const_iterator find(const key_type& key) const;
	size_type count(const key_type& key) const;
	// The first element whose key is not less than k.
	iterator lower_bound(const key_type& k);
	const_iterator lower_bound(const key_type& k) const;
	// The first element whose key is greater than k.
	iterator upper_bound(const key_type& k);
	const_iterator upper_bound(const key_type& k) const;
	zk::pair<const_iterator, const_iterator> equal_range(const key_type& k) const;
	zk::pair<iterator, iterator> equal_range(const key_type& k);

	allocator_type get_allocator() const;

private:
	template <class M>
	friend struct map_inspector;

	typedef zk::node<value_type> node_type;
	typedef zk::node_sentinel<value_type> sentinel_type;
	typedef typename detail::allocator_access<Alloc>::template rebind<node_type>::other node_allocator_type;
	typedef typename detail::allocator_access<Alloc>::template rebind<sentinel_type>::other sentinel_allocator_type;
	typedef detail::allocator_access<node_allocator_type> node_access;
	typedef detail::allocator_access<sentinel_allocator_type> sentinel_access;

	size_type _size;
	node_type* _root;
	sentinel_type* _sentinel;
	key_compare _comp;
	allocator_type _allocator;
	node_allocator_type _allocator_node;
	sentinel_allocator_type _allocator_node_sentinel;

	// ---- storage
	// A constructor's filling: inserts [first, last) and, if that throws,
	// frees every node and the sentinel before passing the exception on.
	template <class InputIterator>
	void _fill_or_free(InputIterator first, InputIterator last);
	// Exchanges roots, sentinels and sizes only: comparators and allocators
	// stay, so the two maps' allocators must be equal.
	void _swap_tree(map& other);
	// Obtains and builds this map's sentinel, child null.
	void _init_sentinel();
	// Destroys and frees the sentinel; the tree must already be empty.
	void _free_sentinel();
	// Obtains a node holding a copy of `value`, links null, height 1.
	// If copying the value throws, the storage is returned first.
	node_type* _create_node(const value_type& value);
	// Destroys and frees one node that is no longer linked.
	void _destroy_node(node_type* n);

	// ---- lookup
	// The node holding `key`, or null. `parent` is left at the last node
	// visited: the one a new node for an absent key hangs from (null in an
	// empty tree).
	node_type* _find_node(const key_type& key, node_type*& parent) const;
	node_type* _find_node(const key_type& key) const;
	// The node of lower_bound(k), resp. upper_bound(k); null for end().
	node_type* _lower_bound_node(const key_type& k) const;
	node_type* _upper_bound_node(const key_type& k) const;

	// ---- tree: linking
	// Makes `top` (may be null) the left (`on_left`) or right child of
	// `parent` or, with no parent, the root; and parent top's `up`. The only
	// place that writes the root, so the sentinel follows it here.
	void _set_child(node_type* parent, bool on_left, node_type* top);
	// Whether `n` hangs to the left of a parent.
	static bool _is_left_child(const node_type* n) { return n->up && n->up->left == n; }

	// ---- tree: insertion
	// Links a new leaf for `value` unless its key is present; no rebalancing.
	zk::pair<iterator, bool> _insert(const value_type& value);
	// From `n` (may be null) upwards: refresh heights and repair the first
	// imbalance met with one single or double rotation.
	void _insert_rebalancing(node_type* n);
	// One node's step of either walk: refresh its height and, if it is out of
	// balance, rotate. Returns the subtree's top: `n` unless it rotated.
	node_type* _rebalance_node(node_type* n);
	// Needs `n` with a fresh height and `balance` beyond 1 either way.
	// Rotates once, or twice when the heavy child leans the other way;
	// returns the subtree's new top.
	node_type* _repair_imbalance(node_type* n, short balance);
	// Stored height of the subtree `n`; an absent subtree counts 0.
	static short _height_of(const node_type* n) { return n ? n->height : 0; }
	// The height of a node whose subtrees have heights lh and rh.
	static short _height_above(short lh, short rh) { return static_cast<short>((lh > rh ? lh : rh) + 1); }
	// The height `n` must have by its children's stored heights.
	static short _compute_height(const node_type* n);
	// Left height minus right height; positive means left-heavy.
	static short _balance_factor(const node_type* n);
	// Need a right (resp. left) child. Rotate the subtree at `n` and put the
	// child that rises in `n`'s place; return it. Heights of both are fresh.
	node_type* _rotate_left(node_type* n);
	node_type* _rotate_right(node_type* n);

	// ---- tree: erasure
	// Unlinks, destroys and frees the node of `pos`. Returns where the
	// rebalancing walk starts: the subtree top that moved into the vacated
	// place, or that place's parent when none did; possibly null.
	node_type* _erase(iterator pos);
	// Puts the subtree `st_new` (may be null) into the place of `st_old`;
	// returns `st_new`, or `st_old`'s former parent when `st_new` is null.
	node_type* _subtree_shift(node_type* st_old, node_type* st_new);
	// From `n` (may be null) up to the root: refresh heights and rotate at
	// every unbalanced node on the way.
	void _erase_rebalancing(node_type* n);
};

// Maps compare as their in-order element sequences, by the `==` and `<`
// of zk::pair, never by the key comparator.
template <class Key, class T, class Compare, class Alloc>
bool operator==(const map<Key, T, Compare, Alloc>& lhs, const map<Key, T, Compare, Alloc>& rhs) {
	if (lhs.size() != rhs.size())
		return false;
	return zk::equal(lhs.begin(), lhs.end(), rhs.begin());
}

template <class Key, class T, class Compare, class Alloc>
bool operator<(const map<Key, T, Compare, Alloc>& lhs, const map<Key, T, Compare, Alloc>& rhs) {
	return zk::lexicographical_compare(lhs.begin(), lhs.end(), rhs.begin(), rhs.end());
}

template <class Key, class T, class Compare, class Alloc>
bool operator!=(const map<Key, T, Compare, Alloc>& lhs, const map<Key, T, Compare, Alloc>& rhs) {
	return !(lhs == rhs);
}

template <class Key, class T, class Compare, class Alloc>
bool operator<=(const map<Key, T, Compare, Alloc>& lhs, const map<Key, T, Compare, Alloc>& rhs) {
	return !(rhs < lhs);
}

template <class Key, class T, class Compare, class Alloc>
bool operator>(const map<Key, T, Compare, Alloc>& lhs, const map<Key, T, Compare, Alloc>& rhs) {
	return rhs < lhs;
}

template <class Key, class T, class Compare, class Alloc>
bool operator>=(const map<Key, T, Compare, Alloc>& lhs, const map<Key, T, Compare, Alloc>& rhs) {
	return !(lhs < rhs);
}

}  // namespace zk

#include "../templates/map.tpp"

#endif
