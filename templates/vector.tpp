#ifndef ZK_VECTOR_TPP
#define ZK_VECTOR_TPP

// Out-of-line members of zk::vector; included at the end of vector.hpp.

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <new>

namespace zk {

// ---- construction, assignment, destruction --------------------------------

template <class T, class A>
vector<T, A>::vector(const allocator_type& alloc)
    : _size(0), _capacity(0), _mem_ptr(0), _allocator(alloc) {}

template <class T, class A>
vector<T, A>::vector(size_type n, const value_type& val, const allocator_type& alloc)
    : _size(0), _capacity(0), _mem_ptr(0), _allocator(alloc) {
	try {
		assign(n, val);
	} catch (...) {
		_release();
		throw;
	}
}

template <class T, class A>
template <class InputIterator>
vector<T, A>::vector(InputIterator first, InputIterator last, const allocator_type& alloc)
    : _size(0), _capacity(0), _mem_ptr(0), _allocator(alloc) {
	try {
		_assign_dispatch(first, last, integral_constant<bool, is_integral<InputIterator>::value>());
	} catch (...) {
		_release();
		throw;
	}
}

template <class T, class A>
vector<T, A>::vector(const vector& src)
    : _size(0), _capacity(0), _mem_ptr(0), _allocator(src._allocator) {
	try {
		reserve(src._size);
		_append_range(src.begin(), src.end());
	} catch (...) {
		_release();
		throw;
	}
}

template <class T, class A>
vector<T, A>::~vector() {
	_release();
}

// Copy and swap: the copy is built in a temporary sized for this vector's
// own capacity, with a copy of this vector's allocator, so a failure leaves
// this vector untouched, and the old contents are freed with the temporary.
template <class T, class A>
vector<T, A>& vector<T, A>::operator=(const vector& rhs) {
	if (this == &rhs)
		return *this;
	vector new_vector(_allocator);
	new_vector.reserve(_capacity);
	new_vector.assign(rhs.begin(), rhs.end());
	_swap_storage(new_vector);
	return *this;
}

// ---- capacity --------------------------------------------------------------

template <class T, class A>
typename vector<T, A>::size_type vector<T, A>::max_size() const {
	return static_cast<size_type>(-1) / sizeof(value_type);
}

// Growing is an insertion at the end, which either completes or leaves the
// vector as it was.
template <class T, class A>
void vector<T, A>::resize(size_type n, value_type val) {
	if (n > _size) {
		insert(end(), n - _size, val);
	} else {
		while (_size > n) {
			--_size;
			alloc_access::destroy(_allocator, _mem_ptr + _size);
		}
	}
}

// The new block is filled before anything of the old one is released, so a
// failed allocation or copy leaves the vector exactly as it was.
template <class T, class A>
void vector<T, A>::reserve(size_type new_cap) {
	if (new_cap > max_size())
		_refuse_new_cap();
	_refuse_if_full();
	if (new_cap <= _capacity)
		return;
	if (new_cap > alloc_access::max_size(_allocator))
		_refuse_new_cap();
	value_type* block = alloc_access::allocate(_allocator, new_cap);
	try {
		_construct_range(begin(), end(), block);
	} catch (...) {
		alloc_access::deallocate(_allocator, block, new_cap);
		throw;
	}
	_destroy(begin(), end());
	_free_block();
	_mem_ptr = block;
	_capacity = new_cap;
}

// ---- element access --------------------------------------------------------

template <class T, class A>
typename vector<T, A>::reference vector<T, A>::at(size_type n) {
	if (n >= _size)
		throw std::out_of_range("vector out of range");
	return _mem_ptr[n];
}

template <class T, class A>
typename vector<T, A>::const_reference vector<T, A>::at(size_type n) const {
	if (n >= _size)
		throw std::out_of_range("vector out of range");
	return _mem_ptr[n];
}

// ---- modifiers -------------------------------------------------------------

template <class T, class A>
template <class InputIterator>
typename enable_if<!is_integral<InputIterator>::value, void>::type
vector<T, A>::assign(InputIterator first, InputIterator last) {
	_assign_range(first, last, typename std::iterator_traits<InputIterator>::iterator_category());
}

// The old elements are gone before the new block is asked for, so a value
// of this vector's own is copied out first. Building from the back is this
// design's order, not a requirement.
template <class T, class A>
void vector<T, A>::assign(size_type n, const value_type& val) {
	if (n > _capacity_limit())
		throw std::length_error("assign: n > max_size");
	if (_holds(detail::addressof(val))) {
		const value_type copy(val);
		assign(n, copy);
		return;
	}
	_destroy(begin(), end());
	_size = 0;
	if (n > _capacity) {
		value_type* block = alloc_access::allocate(_allocator, n);
		_free_block();
		_mem_ptr = block;
		_capacity = n;
	}
	size_type built = 0;
	try {
		for (; built < n; ++built)
			_construct(_mem_ptr + (n - 1 - built), val);
	} catch (...) {
		_destroy(_mem_ptr + (n - built), _mem_ptr + n);
		throw;
	}
	_size = n;
}

template <class T, class A>
void vector<T, A>::push_back(const value_type& element) {
	if (_size >= _capacity) {
		_grow_push_back(element);
		return;
	}
	_construct(_mem_ptr + _size, element);
	++_size;
}

template <class T, class A>
void vector<T, A>::_grow_push_back(const value_type& element) {
	if (sizeof(value_type) <= sizeof(void*)) {
		const value_type copy(element);
		_grow_insert(end(), 1, detail::repeat_source<value_type>(copy));
	} else {
		_grow_insert(end(), 1, detail::repeat_source<value_type>(element));
	}
}

template <class T, class A>
void vector<T, A>::pop_back() {
	--_size;
	alloc_access::destroy(_allocator, _mem_ptr + _size);
}

// One element needs no gap bookkeeping: the last element is copied into the
// first raw slot, after which every slot is live and the rest is assignment,
// so a failure can only leave a valid vector. Growth may move the block, so
// the position is found again by its offset.
template <class T, class A>
typename vector<T, A>::iterator vector<T, A>::insert(iterator position, const value_type& val) {
	const difference_type offset = position - begin();
	if (_size == _capacity) {
		_grow_insert(position, 1, detail::repeat_source<value_type>(val));
		return begin() + offset;
	}
	iterator last = end();
	if (position == last) {
		_construct(last, val);
		++_size;
		return position;
	}
	const value_type* source = _after_shift(detail::addressof(val), position, 1);
	_construct(last, *(last - 1));
	++_size;
	// The shift returns the lowest slot it wrote, the one above position.
	*(std::copy_backward(position, last - 1, last) - 1) = *source;
	return position;
}

// The room left is compared with n, never size() + n with the capacity: a
// count near max_size() would wrap that sum and pass for one that fits.
template <class T, class A>
void vector<T, A>::insert(iterator position, size_type n, const value_type& val) {
	if (n == 0)
		return;
	if (n > _capacity - _size) {
		_grow_insert(position, n, detail::repeat_source<value_type>(val));
		return;
	}
	_insert_in_place(position, n,
	                 detail::repeat_source<value_type>(*_after_shift(detail::addressof(val), position, n)));
}

template <class T, class A>
template <class InputIterator>
typename enable_if<!is_integral<InputIterator>::value, void>::type
vector<T, A>::insert(iterator position, InputIterator first, InputIterator last) {
	_insert_range(position, first, last, typename std::iterator_traits<InputIterator>::iterator_category());
}

template <class T, class A>
typename vector<T, A>::iterator vector<T, A>::erase(iterator position) {
	iterator last = end() - 1;
	for (iterator p = position; p != last; ++p)
		*p = *(p + 1);
	alloc_access::destroy(_allocator, last);
	--_size;
	return position;
}

template <class T, class A>
typename vector<T, A>::iterator vector<T, A>::erase(iterator first, iterator last) {
	const difference_type d = std::distance(first, last);
	if (d <= 0)
		return first;
	iterator write = first;
	for (iterator read = last; read != end(); ++read) {
		*write = *read;
		++write;
	}
	_destroy(end() - d, end());
	_size -= static_cast<size_type>(d);
	return first;
}

template <class T, class A>
void vector<T, A>::swap(vector& x) {
	_swap_storage(x);
	alloc_access::swap_on_container_swap(_allocator, x._allocator);
}

template <class T, class A>
void vector<T, A>::clear() {
	_destroy(begin(), end());
	_size = 0;
}

// ---- storage ---------------------------------------------------------------

template <class T, class A>
typename vector<T, A>::size_type vector<T, A>::_capacity_limit() const {
	const size_type own = alloc_access::max_size(_allocator);
	return own < max_size() ? own : max_size();
}

template <class T, class A>
void vector<T, A>::_refuse_new_cap() {
	throw std::length_error("reserve: new_cap > max_size");
}

template <class T, class A>
void vector<T, A>::_refuse_if_full() const {
	if (_capacity == max_size())
		throw std::length_error("reserve: capacity == max_size");
}

template <class T, class A>
void vector<T, A>::_free_block() {
	if (_mem_ptr)
		alloc_access::deallocate(_allocator, _mem_ptr, _capacity);
}

template <class T, class A>
void vector<T, A>::_release() {
	clear();
	_free_block();
}

template <class T, class A>
void vector<T, A>::_swap_storage(vector& x) {
	std::swap(_mem_ptr, x._mem_ptr);
	std::swap(_size, x._size);
	std::swap(_capacity, x._capacity);
}

template <class T, class A>
void vector<T, A>::_construct(value_type* p, const value_type& val) {
	alloc_access::construct(_allocator, p, val);
}

template <class T, class A>
void vector<T, A>::_destroy(iterator first, iterator last) {
	for (; first != last; ++first)
		alloc_access::destroy(_allocator, first);
}

template <class T, class A>
template <class InputIterator>
typename vector<T, A>::value_type* vector<T, A>::_construct_range(InputIterator first, InputIterator last,
                                                                  value_type* dest) {
	if (detail::constructs_in_place<A>::value)
		return std::uninitialized_copy(first, last, dest);
	value_type* p = dest;
	try {
		for (; first != last; ++first) {
			_construct(p, *first);
			++p;
		}
	} catch (...) {
		_destroy(dest, p);
		throw;
	}
	return p;
}

template <class T, class A>
typename vector<T, A>::value_type* vector<T, A>::_construct_n(detail::repeat_source<value_type> src, size_type n,
                                                              value_type* dest) {
	if (detail::constructs_in_place<A>::value) {
		std::uninitialized_fill_n(dest, n, *src);
		return dest + n;
	}
	return _construct_n(src, n, dest, std::input_iterator_tag());
}

template <class T, class A>
template <class Source>
typename vector<T, A>::value_type* vector<T, A>::_construct_n(Source src, size_type n, value_type* dest) {
	return _construct_n(src, n, dest, typename std::iterator_traits<Source>::iterator_category());
}

template <class T, class A>
template <class Source>
typename vector<T, A>::value_type* vector<T, A>::_construct_n(Source src, size_type n, value_type* dest,
                                                              std::random_access_iterator_tag) {
	return _construct_range(src, src + static_cast<difference_type>(n), dest);
}

template <class T, class A>
template <class Source>
typename vector<T, A>::value_type* vector<T, A>::_construct_n(Source src, size_type n, value_type* dest,
                                                              std::input_iterator_tag) {
	value_type* p = dest;
	try {
		for (; n > 0; --n) {
			_construct(p, *src);
			++p;
			++src;
		}
	} catch (...) {
		_destroy(dest, p);
		throw;
	}
	return p;
}

template <class T, class A>
detail::repeat_source<T> vector<T, A>::_assign_n(detail::repeat_source<value_type> src, size_type n,
                                                 value_type* dest) {
	std::fill_n(dest, n, *src);
	return src;
}

template <class T, class A>
template <class Source>
Source vector<T, A>::_assign_n(Source src, size_type n, value_type* dest) {
	return _assign_n(src, n, dest, typename std::iterator_traits<Source>::iterator_category());
}

template <class T, class A>
template <class Source>
Source vector<T, A>::_assign_n(Source src, size_type n, value_type* dest, std::random_access_iterator_tag) {
	const Source last = src + static_cast<difference_type>(n);
	std::copy(src, last, dest);
	return last;
}

template <class T, class A>
template <class Source>
Source vector<T, A>::_assign_n(Source src, size_type n, value_type* dest, std::input_iterator_tag) {
	for (; n > 0; --n) {
		*dest = *src;
		++dest;
		++src;
	}
	return src;
}

template <class T, class A>
bool vector<T, A>::_holds(const value_type* p) const {
	std::less<const value_type*> before;
	return !before(p, _mem_ptr) && before(p, _mem_ptr + _size);
}

// ---- growth ----------------------------------------------------------------

template <class T, class A>
typename vector<T, A>::size_type vector<T, A>::_grown_capacity(size_type extra) const {
	const size_type limit = _capacity_limit();
	if (extra > limit - _size)
		_refuse_new_cap();
	return std::min(std::max(2 * _size, _size + extra), limit);
}

template <class T, class A>
void vector<T, A>::_increment_capacity(size_type extra) {
	reserve(_grown_capacity(extra));
}

// The checks are reserve()'s, as this vector would make them: the capacity
// is not max_size() yet, and _grown_capacity() is within the limit, so the
// empty temporary takes its block directly.
template <class T, class A>
template <class Source>
void vector<T, A>::_grow_insert(iterator position, size_type n, Source src) {
	_refuse_if_full();
	vector fresh(_allocator);
	const size_type new_cap = _grown_capacity(n);
	fresh._mem_ptr = alloc_access::allocate(fresh._allocator, new_cap);
	fresh._capacity = new_cap;
	fresh._append_range(begin(), position);
	fresh._append_n(src, n);
	fresh._append_range(position, end());
	_swap_storage(fresh);
}

template <class T, class A>
template <class Source>
void vector<T, A>::_append_n(Source src, size_type n) {
	_construct_n(src, n, _mem_ptr + _size);
	_size += n;
}

template <class T, class A>
template <class InputIterator>
void vector<T, A>::_append_range(InputIterator first, InputIterator last) {
	_size = static_cast<size_type>(_construct_range(first, last, _mem_ptr + _size) - _mem_ptr);
}

// ---- insertion in place ----------------------------------------------------

template <class T, class A>
const typename vector<T, A>::value_type* vector<T, A>::_after_shift(const value_type* val, iterator position,
                                                                    size_type n) const {
	if (_holds(val) && !std::less<const value_type*>()(val, position))
		return val + n;
	return val;
}

// Tail elements whose new slot lies past the old end are copied into raw
// storage; the rest move up by assignment, the highest first, as
// copy_backward does (for trivial types, one block move).
template <class T, class A>
inline typename vector<T, A>::iterator vector<T, A>::_open_gap(iterator position, size_type n) {
	iterator old_end = end();
	const size_type tail = static_cast<size_type>(old_end - position);
	iterator to_raw = old_end - std::min(n, tail);
	iterator raw_copies = _construct_range(to_raw, old_end, to_raw + n);
	try {
		std::copy_backward(position, to_raw, to_raw + n);
	} catch (...) {
		_destroy(to_raw + n, raw_copies);
		throw;
	}
	return position + (old_end - to_raw);
}

// Until _size covers the gap, the tail's copies past the old end are this
// call's to destroy, whichever step fails.
template <class T, class A>
template <class Source>
void vector<T, A>::_insert_in_place(iterator position, size_type n, Source src) {
	iterator old_end = end();
	iterator live_end = _open_gap(position, n);
	iterator gap_end = position + n;
	try {
		src = _assign_n(src, static_cast<size_type>(live_end - position), position);
		_construct_n(src, static_cast<size_type>(gap_end - live_end), live_end);
	} catch (...) {
		_destroy(std::max(gap_end, old_end), old_end + n);
		throw;
	}
	_size += n;
}

// ---- ranges, by iterator category --------------------------------------------

// Two integers are a count and a value, converted as the call
// assign(first, last) would convert them.
template <class T, class A>
template <class Integer>
void vector<T, A>::_assign_dispatch(Integer n, Integer val, true_type) {
	assign(static_cast<size_type>(n), static_cast<value_type>(val));
}

template <class T, class A>
template <class InputIterator>
void vector<T, A>::_assign_dispatch(InputIterator first, InputIterator last, false_type) {
	assign(first, last);
}

// A single-pass range can be read only once, so it cannot be counted first.
template <class T, class A>
template <class InputIterator>
void vector<T, A>::_assign_range(InputIterator first, InputIterator last, std::input_iterator_tag) {
	clear();
	for (; first != last; ++first)
		push_back(*first);
}

// A range too long for any block is refused before the old elements go.
template <class T, class A>
template <class ForwardIterator>
void vector<T, A>::_assign_range(ForwardIterator first, ForwardIterator last, std::forward_iterator_tag) {
	const size_type count = static_cast<size_type>(std::distance(first, last));
	if (count > _capacity_limit())
		_refuse_new_cap();
	clear();
	if (count >= _capacity)
		_increment_capacity(count);
	_append_range(first, last);
}

template <class T, class A>
template <class InputIterator>
void vector<T, A>::_insert_range(iterator position, InputIterator first, InputIterator last,
                                 std::input_iterator_tag) {
	const vector pending(first, last, _allocator);
	insert(position, pending.begin(), pending.end());
}

template <class T, class A>
template <class ForwardIterator>
void vector<T, A>::_insert_range(iterator position, ForwardIterator first, ForwardIterator last,
                                 std::forward_iterator_tag) {
	const size_type n = static_cast<size_type>(std::distance(first, last));
	if (n == 0)
		return;
	if (n > _capacity - _size) {
		_grow_insert(position, n, first);
		return;
	}
	_insert_in_place(position, n, first);
}

}  // namespace zk

#undef ZK_DETAIL_NOINLINE

#endif
