#ifndef ZK_MAP_TPP
#define ZK_MAP_TPP

// Out-of-line members of zk::map; included at the end of map.hpp.

namespace zk {

// ---- construction, assignment, destruction --------------------------------

// The node and sentinel allocators are copies of `alloc`, rebound, so that a
// stateful allocator sees every allocation of the map it was given to.
template <class K, class T, class C, class A>
map<K, T, C, A>::map(const key_compare& comp, const allocator_type& alloc)
    : _size(0), _root(0), _sentinel(0), _comp(comp), _allocator(alloc), _allocator_node(alloc),
      _allocator_node_sentinel(alloc) {
	_init_sentinel();
}

template <class K, class T, class C, class A>
template <class InputIterator>
map<K, T, C, A>::map(InputIterator first, InputIterator last, const key_compare& comp,
                     const allocator_type& alloc)
    : _size(0), _root(0), _sentinel(0), _comp(comp), _allocator(alloc), _allocator_node(alloc),
      _allocator_node_sentinel(alloc) {
	_init_sentinel();
	_fill_or_free(first, last);
}

template <class K, class T, class C, class A>
map<K, T, C, A>::map(const map& src)
    : _size(0), _root(0), _sentinel(0), _comp(src._comp), _allocator(src._allocator),
      _allocator_node(src._allocator), _allocator_node_sentinel(src._allocator) {
	_init_sentinel();
	_fill_or_free(src.begin(), src.end());
}

template <class K, class T, class C, class A>
map<K, T, C, A>::~map() {
	clear();
	_free_sentinel();
}

// Copy and swap: the new tree is built by ascending insertion in a temporary
// that orders by rhs's comparator and allocates with this map's allocator,
// so a failure leaves this map untouched, the copy holds rhs's sequence, and
// the temporary frees the old tree and sentinel. The comparators are
// exchanged before the trees, so that a comparator whose copy throws
// leaves this map as it was.
template <class K, class T, class C, class A>
map<K, T, C, A>& map<K, T, C, A>::operator=(const map& rhs) {
	if (this == &rhs)
		return *this;
	map new_bst(rhs.begin(), rhs.end(), rhs._comp, _allocator);
	using std::swap;
	swap(_comp, new_bst._comp);
	_swap_tree(new_bst);
	return *this;
}

// ---- iterators -------------------------------------------------------------

template <class K, class T, class C, class A>
typename map<K, T, C, A>::iterator map<K, T, C, A>::begin() {
	if (_root)
		return iterator(_root->min(), _sentinel);
	return end();
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::const_iterator map<K, T, C, A>::begin() const {
	if (_root)
		return const_iterator(_root->min(), _sentinel);
	return end();
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::iterator map<K, T, C, A>::end() {
	return iterator(0, _sentinel);
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::const_iterator map<K, T, C, A>::end() const {
	return const_iterator(0, _sentinel);
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::reverse_iterator map<K, T, C, A>::rbegin() {
	return reverse_iterator(end());
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::const_reverse_iterator map<K, T, C, A>::rbegin() const {
	return const_reverse_iterator(end());
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::reverse_iterator map<K, T, C, A>::rend() {
	return reverse_iterator(begin());
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::const_reverse_iterator map<K, T, C, A>::rend() const {
	return const_reverse_iterator(begin());
}

// ---- capacity --------------------------------------------------------------

template <class K, class T, class C, class A>
bool map<K, T, C, A>::empty() const {
	return _size == 0;
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::size_type map<K, T, C, A>::size() const {
	return _size;
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::size_type map<K, T, C, A>::max_size() const {
	return node_access::max_size(_allocator_node);
}

// ---- insertion -------------------------------------------------------------

// Descends once to find the key; only an absent key pays for insert()'s
// second descent.
template <class K, class T, class C, class A>
typename map<K, T, C, A>::mapped_type& map<K, T, C, A>::operator[](const key_type& key) {
	if (node_type* n = _find_node(key))
		return n->value.second;
	return insert(value_type(zk::make_pair(key, mapped_type()))).first.getNode()->value.second;
}

template <class K, class T, class C, class A>
zk::pair<typename map<K, T, C, A>::iterator, bool> map<K, T, C, A>::insert(const value_type& value) {
	zk::pair<iterator, bool> ret = _insert(value);
	if (ret.second)
		_insert_rebalancing(ret.first.getNode()->up);
	return ret;
}

// The hint is not used: the element lands where its key belongs.
template <class K, class T, class C, class A>
typename map<K, T, C, A>::iterator map<K, T, C, A>::insert(iterator hint, const value_type& value) {
	(void)hint;
	return insert(value).first;
}

// The first occurrence of a key wins; later ones are skipped.
template <class K, class T, class C, class A>
template <class InputIterator>
void map<K, T, C, A>::insert(InputIterator first, InputIterator last) {
	for (; first != last; ++first)
		insert(*first);
}

// ---- erasure ---------------------------------------------------------------

template <class K, class T, class C, class A>
void map<K, T, C, A>::erase(iterator pos) {
	node_type* delete_point = _erase(pos);
	_erase_rebalancing(delete_point);
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::size_type map<K, T, C, A>::erase(const key_type& key) {
	iterator pos = find(key);
	if (pos == end())
		return 0;
	erase(pos);
	return 1;
}

// The successor of an erased element is never freed or moved, so `first`
// stays valid once advanced past it.
template <class K, class T, class C, class A>
void map<K, T, C, A>::erase(iterator first, iterator last) {
	while (first != last)
		erase(first++);
}

template <class K, class T, class C, class A>
void map<K, T, C, A>::clear() {
	erase(begin(), end());
}

// ---- exchange and observers -------------------------------------------------

// The comparator travels with the tree it ordered, and so does the sentinel:
// iterators (end positions included) follow their elements. The comparators
// go first, since only their exchange can throw: a throw there leaves both
// maps as they were. The allocators follow where they propagate on swap.
template <class K, class T, class C, class A>
void map<K, T, C, A>::swap(map& other) {
	using std::swap;
	swap(_comp, other._comp);
	_swap_tree(other);
	detail::allocator_access<A>::swap_on_container_swap(_allocator, other._allocator);
	node_access::swap_on_container_swap(_allocator_node, other._allocator_node);
	sentinel_access::swap_on_container_swap(_allocator_node_sentinel, other._allocator_node_sentinel);
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::key_compare map<K, T, C, A>::key_comp() const {
	return _comp;
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::value_compare map<K, T, C, A>::value_comp() const {
	return value_compare(_comp);
}

// ---- lookup ----------------------------------------------------------------

template <class K, class T, class C, class A>
typename map<K, T, C, A>::iterator map<K, T, C, A>::find(const key_type& key) {
	return iterator(_find_node(key), _sentinel);
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::const_iterator map<K, T, C, A>::find(const key_type& key) const {
	return const_iterator(_find_node(key), _sentinel);
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::size_type map<K, T, C, A>::count(const key_type& key) const {
	return _find_node(key) ? 1 : 0;
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::iterator map<K, T, C, A>::lower_bound(const key_type& k) {
	return iterator(_lower_bound_node(k), _sentinel);
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::const_iterator map<K, T, C, A>::lower_bound(const key_type& k) const {
	return const_iterator(_lower_bound_node(k), _sentinel);
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::iterator map<K, T, C, A>::upper_bound(const key_type& k) {
	return iterator(_upper_bound_node(k), _sentinel);
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::const_iterator map<K, T, C, A>::upper_bound(const key_type& k) const {
	return const_iterator(_upper_bound_node(k), _sentinel);
}

template <class K, class T, class C, class A>
zk::pair<typename map<K, T, C, A>::const_iterator, typename map<K, T, C, A>::const_iterator>
map<K, T, C, A>::equal_range(const key_type& k) const {
	return zk::make_pair(lower_bound(k), upper_bound(k));
}

template <class K, class T, class C, class A>
zk::pair<typename map<K, T, C, A>::iterator, typename map<K, T, C, A>::iterator>
map<K, T, C, A>::equal_range(const key_type& k) {
	return zk::make_pair(lower_bound(k), upper_bound(k));
}

// ---- allocator ---------------------------------------------------------------

template <class K, class T, class C, class A>
typename map<K, T, C, A>::allocator_type map<K, T, C, A>::get_allocator() const {
	return _allocator;
}

// ---- storage -----------------------------------------------------------------

template <class K, class T, class C, class A>
template <class InputIterator>
void map<K, T, C, A>::_fill_or_free(InputIterator first, InputIterator last) {
	try {
		insert(first, last);
	} catch (...) {
		clear();
		_free_sentinel();
		throw;
	}
}

template <class K, class T, class C, class A>
void map<K, T, C, A>::_swap_tree(map& other) {
	std::swap(_root, other._root);
	std::swap(_sentinel, other._sentinel);
	std::swap(_size, other._size);
}

template <class K, class T, class C, class A>
void map<K, T, C, A>::_init_sentinel() {
	_sentinel = sentinel_access::allocate(_allocator_node_sentinel, 1);
	sentinel_access::construct(_allocator_node_sentinel, _sentinel);
}

template <class K, class T, class C, class A>
void map<K, T, C, A>::_free_sentinel() {
	sentinel_access::destroy(_allocator_node_sentinel, _sentinel);
	sentinel_access::deallocate(_allocator_node_sentinel, _sentinel, 1);
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::node_type* map<K, T, C, A>::_create_node(const value_type& value) {
	node_type* n = node_access::allocate(_allocator_node, 1);
	try {
		node_access::construct(_allocator_node, n, value);
	} catch (...) {
		node_access::deallocate(_allocator_node, n, 1);
		throw;
	}
	return n;
}

template <class K, class T, class C, class A>
void map<K, T, C, A>::_destroy_node(node_type* n) {
	node_access::destroy(_allocator_node, n);
	node_access::deallocate(_allocator_node, n, 1);
}

// ---- lookup helpers ------------------------------------------------------------

template <class K, class T, class C, class A>
inline typename map<K, T, C, A>::node_type* map<K, T, C, A>::_find_node(const key_type& key,
                                                                        node_type*& parent) const {
	node_type* n = _root;
	parent = 0;
	while (n) {
		if (_comp(key, n->value.first)) {
			parent = n;
			n = n->left;
		} else if (_comp(n->value.first, key)) {
			parent = n;
			n = n->right;
		} else {
			return n;
		}
	}
	return 0;
}

template <class K, class T, class C, class A>
inline typename map<K, T, C, A>::node_type* map<K, T, C, A>::_find_node(const key_type& key) const {
	node_type* parent;
	return _find_node(key, parent);
}

// The bounds descend once: every node whose key qualifies is a candidate and
// sends the search left for a smaller one; the last candidate is the answer.

template <class K, class T, class C, class A>
typename map<K, T, C, A>::node_type* map<K, T, C, A>::_lower_bound_node(const key_type& k) const {
	node_type* n = _root;
	node_type* found = 0;
	while (n) {
		if (!_comp(n->value.first, k)) {
			found = n;
			n = n->left;
		} else {
			n = n->right;
		}
	}
	return found;
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::node_type* map<K, T, C, A>::_upper_bound_node(const key_type& k) const {
	node_type* n = _root;
	node_type* found = 0;
	while (n) {
		if (_comp(k, n->value.first)) {
			found = n;
			n = n->left;
		} else {
			n = n->right;
		}
	}
	return found;
}

// ---- tree: linking -------------------------------------------------------------

template <class K, class T, class C, class A>
inline void map<K, T, C, A>::_set_child(node_type* parent, bool on_left, node_type* top) {
	if (top)
		top->up = parent;
	if (!parent) {
		_root = top;
		_sentinel->child = top;
	} else if (on_left) {
		parent->left = top;
	} else {
		parent->right = top;
	}
}

// ---- tree: insertion -----------------------------------------------------------

// The side of `parent` is decided before the node is made, and the node is
// linked only once fully built, so a throwing comparator, allocation or copy
// leaves the map unchanged and holds nothing.
template <class K, class T, class C, class A>
zk::pair<typename map<K, T, C, A>::iterator, bool> map<K, T, C, A>::_insert(const value_type& value) {
	node_type* parent;
	if (node_type* present = _find_node(value.first, parent))
		return zk::make_pair(iterator(present, _sentinel), false);
	const bool to_left = parent && _comp(value.first, parent->value.first);
	node_type* fresh = _create_node(value);
	_set_child(parent, to_left, fresh);
	++_size;
	return zk::make_pair(iterator(fresh, _sentinel), true);
}

// After an insertion one rotation restores the subtree's former height, so
// no ancestor's height changes after it. The second loop re-derives those
// heights anyway, up to the root: a walk that never stops early is this
// design's choice, kept for its plainness, not a need.
template <class K, class T, class C, class A>
void map<K, T, C, A>::_insert_rebalancing(node_type* n) {
	while (n) {
		node_type* top = _rebalance_node(n);
		const bool rotated = top != n;
		n = top->up;
		if (rotated)
			break;
	}
	while (n) {
		n->height = _compute_height(n);
		n = n->up;
	}
}

// Kept small so that the walks inline it: most nodes on a walk need only the
// refresh.
template <class K, class T, class C, class A>
inline typename map<K, T, C, A>::node_type* map<K, T, C, A>::_rebalance_node(node_type* n) {
	// The children's heights serve both the refresh and the balance test.
	const short lh = _height_of(n->left);
	const short rh = _height_of(n->right);
	n->height = _height_above(lh, rh);
	const short balance = static_cast<short>(lh - rh);
	if (balance > 1 || balance < -1)
		return _repair_imbalance(n, balance);
	return n;
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::node_type* map<K, T, C, A>::_repair_imbalance(node_type* n, short balance) {
	if (balance > 1) {
		if (_balance_factor(n->left) < 0)
			_rotate_left(n->left);
		return _rotate_right(n);
	}
	if (_balance_factor(n->right) > 0)
		_rotate_right(n->right);
	return _rotate_left(n);
}

template <class K, class T, class C, class A>
short map<K, T, C, A>::_compute_height(const node_type* n) {
	return _height_above(_height_of(n->left), _height_of(n->right));
}

template <class K, class T, class C, class A>
short map<K, T, C, A>::_balance_factor(const node_type* n) {
	return static_cast<short>(_height_of(n->left) - _height_of(n->right));
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::node_type* map<K, T, C, A>::_rotate_left(node_type* n) {
	node_type* parent = n->up;
	const bool on_left = _is_left_child(n);
	node_type* ori_right = n->right;
	n->right = ori_right->left;
	if (n->right)
		n->right->up = n;
	ori_right->left = n;
	n->up = ori_right;
	n->height = _compute_height(n);
	ori_right->height = _compute_height(ori_right);
	_set_child(parent, on_left, ori_right);
	return ori_right;
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::node_type* map<K, T, C, A>::_rotate_right(node_type* n) {
	node_type* parent = n->up;
	const bool on_left = _is_left_child(n);
	node_type* ori_left = n->left;
	n->left = ori_left->right;
	if (n->left)
		n->left->up = n;
	ori_left->right = n;
	n->up = ori_left;
	n->height = _compute_height(n);
	ori_left->height = _compute_height(ori_left);
	_set_child(parent, on_left, ori_left);
	return ori_left;
}

// ---- tree: erasure -------------------------------------------------------------

template <class K, class T, class C, class A>
typename map<K, T, C, A>::node_type* map<K, T, C, A>::_subtree_shift(node_type* st_old, node_type* st_new) {
	node_type* parent = st_old->up;
	_set_child(parent, _is_left_child(st_old), st_new);
	return st_new ? st_new : parent;
}

// A node with two children is replaced by its in-order successor, relinked
// into its place; the successor's own place is taken by its right subtree.
template <class K, class T, class C, class A>
typename map<K, T, C, A>::node_type* map<K, T, C, A>::_erase(iterator pos) {
	node_type* n = pos.getNode();
	node_type* delete_point = 0;
	if (n->left && n->right) {
		node_type* next = n->right->min();
		if (next->up != n) {
			delete_point = _subtree_shift(next, next->right);
			next->right = n->right;
			next->right->up = next;
			_subtree_shift(n, next);
		} else {
			delete_point = _subtree_shift(n, next);
		}
		next->left = n->left;
		next->left->up = next;
	} else {
		// One child or none: the child, if any, takes n's place.
		delete_point = _subtree_shift(n, n->left ? n->left : n->right);
	}
	_destroy_node(n);
	--_size;
	return delete_point;
}

// After an erasure a rotation may lower the subtree, so the walk keeps
// testing every ancestor up to the root; it does not stop where the heights
// settle, by design.
template <class K, class T, class C, class A>
void map<K, T, C, A>::_erase_rebalancing(node_type* n) {
	while (n)
		n = _rebalance_node(n)->up;
}

}  // namespace zk

#endif
