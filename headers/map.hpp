#ifndef ZK_MAP_HPP
#define ZK_MAP_HPP

#include <cstddef>
#include <functional>
#include <memory>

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

	explicit map(const key_compare& comp = key_compare(), const allocator_type& alloc = allocator_type());
	template <class InputIterator>
	map(InputIterator first, InputIterator last, const key_compare& comp = key_compare(),
	    const allocator_type& alloc = allocator_type());
	map(const map& src);
	~map();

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
	size_type max_size() const;

	mapped_type& operator[](const key_type& key);
	zk::pair<iterator, bool> insert(const value_type& value);
	iterator insert(iterator hint, const value_type& value);
	template <class InputIterator>
	void insert(InputIterator first, InputIterator last);

	void erase(iterator pos);
	size_type erase(const key_type& key);
	void erase(iterator first, iterator last);

	void swap(map& other);
	void clear();

	key_compare key_comp() const;
	value_compare value_comp() const;

	iterator find(const key_type& key);
	const_iterator find(const key_type& key) const;
	size_type count(const key_type& key) const;
	iterator lower_bound(const key_type& k);
	const_iterator lower_bound(const key_type& k) const;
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
	typedef typename Alloc::template rebind<node_type>::other node_allocator_type;
	typedef typename Alloc::template rebind<sentinel_type>::other sentinel_allocator_type;

	size_type _size;
	node_type* _root;
	sentinel_type* _sentinel;
	key_compare _comp;
	allocator_type _allocator;
	node_allocator_type _allocator_node;
	sentinel_allocator_type _allocator_node_sentinel;

	// Obtains and builds this map's sentinel, child null.
	void _init_sentinel();
	// Destroys and frees the sentinel; the tree must already be empty.
	void _free_sentinel();
	// Obtains a node holding a copy of `value`, links null, height 1.
	// If copying the value throws, the storage is returned first.
	node_type* _create_node(const value_type& value);
	// Destroys and frees one node that is no longer linked.
	void _destroy_node(node_type* n);

	// Links a new leaf for `value` unless its key is present; no rebalancing.
	zk::pair<iterator, bool> _insert(const value_type& value);
	// Unlinks, destroys and frees the node of `pos`; returns the lowest node
	// the unlinking changed (where rebalancing starts), possibly null.
	node_type* _erase(iterator pos);
	// Puts the subtree `st_new` (may be null) into the place of `st_old`;
	// returns `st_new`, or `st_old`'s former parent when `st_new` is null.
	node_type* _subtree_shift(node_type* st_old, node_type* st_new);
	// From `n` (may be null) upwards: refresh heights and repair the first
	// imbalance met with one single or double rotation.
	void _insert_rebalancing(node_type* n);
	// One node's step of either walk: refresh its height, rotate if it is
	// unbalanced and relink the former parent (recorded in `parent` when a
	// rotation happened below the root). Returns the subtree's new top.
	node_type* _rebalance_node(node_type* n, node_type*& parent);
	// The rotating half of that step, for a node out of balance.
	node_type* _repair_imbalance(node_type* n, int balance, node_type*& parent);
	// From `n` (may be null) up to the root: refresh heights and rotate at
	// every unbalanced node on the way.
	void _erase_rebalancing(node_type* n);
	// Stored height of the subtree `n`; an absent subtree counts 0.
	static short _height_of(const node_type* n) { return n ? n->height : 0; }
	// The height of a node whose subtrees have heights lh and rh.
	static short _height_above(short lh, short rh) { return static_cast<short>((lh > rh ? lh : rh) + 1); }
	// The height `n` must have by its children's stored heights.
	short _compute_height(node_type* n);
	// Left height minus right height; positive means left-heavy.
	short _balance_factor(node_type* n);
	// Rotate the subtree at `n` (which needs a right, resp. left, child);
	// the caller relinks `n`'s former parent to the returned subtree root,
	// except at the root, which the rotation updates itself.
	node_type* _rotate_left(node_type* n);
	node_type* _rotate_right(node_type* n);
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
