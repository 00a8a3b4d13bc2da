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

// A failure part-way frees what was built: the destructor will not run.
template <class K, class T, class C, class A>
template <class InputIterator>
map<K, T, C, A>::map(InputIterator first, InputIterator last, const key_compare& comp,
                     const allocator_type& alloc)
    : _size(0), _root(0), _sentinel(0), _comp(comp), _allocator(alloc), _allocator_node(alloc),
      _allocator_node_sentinel(alloc) {
	_init_sentinel();
	try {
		insert(first, last);
	} catch (...) {
		clear();
		_free_sentinel();
		throw;
	}
}

// Copies by assignment, which builds the new tree in a temporary: if that
// throws, only this map's empty sentinel is left to free.
template <class K, class T, class C, class A>
map<K, T, C, A>::map(const map& src)
    : _size(0), _root(0), _sentinel(0), _comp(src._comp), _allocator(src._allocator),
      _allocator_node(src._allocator), _allocator_node_sentinel(src._allocator) {
	_init_sentinel();
	try {
		*this = src;
	} catch (...) {
		_free_sentinel();
		throw;
	}
}

template <class K, class T, class C, class A>
map<K, T, C, A>::~map() {
	clear();
	_free_sentinel();
}

// Copy and swap: the new tree is built by ascending insertion in a temporary
// that shares this map's comparator and allocator, so a failure leaves this
// map untouched, and the temporary frees the old tree and sentinel.
template <class K, class T, class C, class A>
map<K, T, C, A>& map<K, T, C, A>::operator=(const map& rhs) {
	if (this == &rhs)
		return *this;
	map new_bst(rhs.begin(), rhs.end(), _comp, _allocator);
	swap(new_bst);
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
#if __cplusplus >= 201103L
	return std::allocator_traits<node_allocator_type>::max_size(_allocator_node);
#else
	return _allocator_node.max_size();
#endif
}

// ---- insertion -------------------------------------------------------------

// Descends once to find the key; only an absent key pays for insert()'s
// second descent.
template <class K, class T, class C, class A>
typename map<K, T, C, A>::mapped_type& map<K, T, C, A>::operator[](const key_type& key) {
	node_type* n = _root;
	while (n) {
		if (_comp(key, n->value.first))
			n = n->left;
		else if (_comp(n->value.first, key))
			n = n->right;
		else
			return n->value.second;
	}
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

// Comparators and allocators stay with their maps; the sentinel travels with
// its tree, so iterators (end positions included) follow their elements.
template <class K, class T, class C, class A>
void map<K, T, C, A>::swap(map& other) {
	node_type* tmp_root = _root;
	sentinel_type* tmp_sentinel = _sentinel;
	size_type tmp_size = _size;
	_root = other._root;
	_sentinel = other._sentinel;
	_size = other._size;
	other._root = tmp_root;
	other._sentinel = tmp_sentinel;
	other._size = tmp_size;
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::key_compare map<K, T, C, A>::key_comp() const {
	return _comp;
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::value_compare map<K, T, C, A>::value_comp() const {
	return value_compare(_comp);
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::allocator_type map<K, T, C, A>::get_allocator() const {
	return _allocator;
}

// ---- lookup ----------------------------------------------------------------

template <class K, class T, class C, class A>
typename map<K, T, C, A>::iterator map<K, T, C, A>::find(const key_type& key) {
	node_type* n = _root;
	while (n) {
		if (_comp(key, n->value.first))
			n = n->left;
		else if (_comp(n->value.first, key))
			n = n->right;
		else
			return iterator(n, _sentinel);
	}
	return end();
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::const_iterator map<K, T, C, A>::find(const key_type& key) const {
	const node_type* n = _root;
	while (n) {
		if (_comp(key, n->value.first))
			n = n->left;
		else if (_comp(n->value.first, key))
			n = n->right;
		else
			return const_iterator(n, _sentinel);
	}
	return end();
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::size_type map<K, T, C, A>::count(const key_type& key) const {
	return find(key) != end() ? 1 : 0;
}

// The bounds descend once: every node whose key qualifies is a candidate and
// sends the search left for a smaller one; the last candidate is the answer.

template <class K, class T, class C, class A>
typename map<K, T, C, A>::iterator map<K, T, C, A>::lower_bound(const key_type& k) {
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
	return iterator(found, _sentinel);
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::const_iterator map<K, T, C, A>::lower_bound(const key_type& k) const {
	const node_type* n = _root;
	const node_type* found = 0;
	while (n) {
		if (!_comp(n->value.first, k)) {
			found = n;
			n = n->left;
		} else {
			n = n->right;
		}
	}
	return const_iterator(found, _sentinel);
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::iterator map<K, T, C, A>::upper_bound(const key_type& k) {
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
	return iterator(found, _sentinel);
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::const_iterator map<K, T, C, A>::upper_bound(const key_type& k) const {
	const node_type* n = _root;
	const node_type* found = 0;
	while (n) {
		if (_comp(k, n->value.first)) {
			found = n;
			n = n->left;
		} else {
			n = n->right;
		}
	}
	return const_iterator(found, _sentinel);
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

// ---- storage -----------------------------------------------------------------

template <class K, class T, class C, class A>
void map<K, T, C, A>::_init_sentinel() {
	_sentinel = _allocator_node_sentinel.allocate(1);
#if __cplusplus >= 201103L
	std::allocator_traits<sentinel_allocator_type>::construct(_allocator_node_sentinel, _sentinel);
#else
	_allocator_node_sentinel.construct(_sentinel, sentinel_type());
#endif
}

template <class K, class T, class C, class A>
void map<K, T, C, A>::_free_sentinel() {
#if __cplusplus >= 201103L
	std::allocator_traits<sentinel_allocator_type>::destroy(_allocator_node_sentinel, _sentinel);
#else
	_allocator_node_sentinel.destroy(_sentinel);
#endif
	_allocator_node_sentinel.deallocate(_sentinel, 1);
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::node_type* map<K, T, C, A>::_create_node(const value_type& value) {
	node_type* n = _allocator_node.allocate(1);
	try {
#if __cplusplus >= 201103L
		std::allocator_traits<node_allocator_type>::construct(_allocator_node, n, value);
#else
		_allocator_node.construct(n, node_type(value));
#endif
	} catch (...) {
		_allocator_node.deallocate(n, 1);
		throw;
	}
	return n;
}

template <class K, class T, class C, class A>
void map<K, T, C, A>::_destroy_node(node_type* n) {
#if __cplusplus >= 201103L
	std::allocator_traits<node_allocator_type>::destroy(_allocator_node, n);
#else
	_allocator_node.destroy(n);
#endif
	_allocator_node.deallocate(n, 1);
}

// ---- tree: insertion -----------------------------------------------------------

// The side of `prev` is decided before the node is made, and the node is
// linked only once fully built, so a throwing comparator, allocation or copy
// leaves the map unchanged and holds nothing.
template <class K, class T, class C, class A>
zk::pair<typename map<K, T, C, A>::iterator, bool> map<K, T, C, A>::_insert(const value_type& value) {
	node_type* n = _root;
	node_type* prev = 0;
	while (n) {
		prev = n;
		if (_comp(value.first, n->value.first))
			n = n->left;
		else if (_comp(n->value.first, value.first))
			n = n->right;
		else
			return zk::make_pair(iterator(n, _sentinel), false);
	}
	const bool to_left = prev && _comp(value.first, prev->value.first);
	node_type* fresh = _create_node(value);
	if (!prev) {
		_root = fresh;
		_sentinel->child = _root;
	} else if (to_left) {
		prev->left = fresh;
	} else {
		prev->right = fresh;
	}
	fresh->up = prev;
	++_size;
	return zk::make_pair(iterator(fresh, _sentinel), true);
}

// The rebalancing of one node, shared by both walks: refreshes the height of
// `n` and, if it is unbalanced, repairs it. Returns the node now at the top
// of the subtree. Kept small so that the walks inline it: most nodes on a
// walk need only the refresh.
template <class K, class T, class C, class A>
inline typename map<K, T, C, A>::node_type* map<K, T, C, A>::_rebalance_node(node_type* n,
                                                                              node_type*& parent) {
	// The children's heights serve both the refresh and the balance test.
	const short lh = _height_of(n->left);
	const short rh = _height_of(n->right);
	n->height = _height_above(lh, rh);
	const int balance = lh - rh;
	if (balance > 1 || balance < -1)
		return _repair_imbalance(n, balance, parent);
	return n;
}

// Needs `n` with a fresh height and `balance` beyond 1 either way. Rotates
// (twice when the heavy child leans the other way) and relinks the former
// parent to the new subtree root; returns that root. `parent` is set to the
// former parent, null after a rotation at the root, which relinks the root
// itself.
template <class K, class T, class C, class A>
typename map<K, T, C, A>::node_type* map<K, T, C, A>::_repair_imbalance(node_type* n, int balance,
                                                                         node_type*& parent) {
	node_type* old_n;
	parent = n->up;
	if (balance > 1) {
		if (_balance_factor(n->left) < 0)
			n->left = _rotate_left(n->left);
		n = _rotate_right(n);
		old_n = n->right;
	} else {
		if (_balance_factor(n->right) > 0)
			n->right = _rotate_right(n->right);
		n = _rotate_left(n);
		old_n = n->left;
	}
	if (parent) {
		if (parent->left == old_n)
			parent->left = n;
		else
			parent->right = n;
	}
	return n;
}

// After an insertion one rotation restores the subtree's former height, so
// above it only heights need refreshing.
template <class K, class T, class C, class A>
void map<K, T, C, A>::_insert_rebalancing(node_type* n) {
	node_type* parent = 0;
	while (n) {
		n = _rebalance_node(n, parent);
		if (parent)
			break;
		n = n->up;
	}
	while (n) {
		n->height = _compute_height(n);
		n = n->up;
	}
}

// After an erasure a rotation may lower the subtree, so the walk keeps
// testing every ancestor up to the root.
template <class K, class T, class C, class A>
void map<K, T, C, A>::_erase_rebalancing(node_type* n) {
	node_type* parent = 0;
	while (n) {
		n = _rebalance_node(n, parent);
		parent = 0;
		n = n->up;
	}
}

template <class K, class T, class C, class A>
short map<K, T, C, A>::_compute_height(node_type* n) {
	return _height_above(_height_of(n->left), _height_of(n->right));
}

template <class K, class T, class C, class A>
short map<K, T, C, A>::_balance_factor(node_type* n) {
	return static_cast<short>(_height_of(n->left) - _height_of(n->right));
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::node_type* map<K, T, C, A>::_rotate_left(node_type* n) {
	node_type* ori_right = n->right;
	ori_right->up = n->up;
	n->up = ori_right;
	n->right = ori_right->left;
	if (n->right)
		n->right->up = n;
	ori_right->left = n;
	n->height = _compute_height(n);
	ori_right->height = _compute_height(ori_right);
	if (n == _root) {
		_root = ori_right;
		_sentinel->child = _root;
	}
	return ori_right;
}

template <class K, class T, class C, class A>
typename map<K, T, C, A>::node_type* map<K, T, C, A>::_rotate_right(node_type* n) {
	node_type* ori_left = n->left;
	ori_left->up = n->up;
	n->up = ori_left;
	n->left = ori_left->right;
	if (n->left)
		n->left->up = n;
	ori_left->right = n;
	n->height = _compute_height(n);
	ori_left->height = _compute_height(ori_left);
	if (n == _root) {
		_root = ori_left;
		_sentinel->child = _root;
	}
	return ori_left;
}

// ---- tree: erasure -------------------------------------------------------------

template <class K, class T, class C, class A>
typename map<K, T, C, A>::node_type* map<K, T, C, A>::_subtree_shift(node_type* st_old, node_type* st_new) {
	node_type* p = st_old->up;
	if (st_old == _root) {
		_root = st_new;
		_sentinel->child = _root;
	} else if (st_old == p->left) {
		p->left = st_new;
	} else {
		p->right = st_new;
	}
	if (!st_new)
		return p;
	st_new->up = p;
	return st_new;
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
	} else if (!n->left && !n->right) {
		delete_point = _subtree_shift(n, 0);
	} else if (n->left) {
		delete_point = _subtree_shift(n, n->left);
	} else {
		delete_point = _subtree_shift(n, n->right);
	}
	_destroy_node(n);
	--_size;
	return delete_point;
}

}  // namespace zk
