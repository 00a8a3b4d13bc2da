#ifndef ZK_VECTOR_TPP
#define ZK_VECTOR_TPP

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <new>

namespace zk {

template <class T, class A>
vector<T, A>::vector(const allocator_type& alloc)
    : _size(0), _capacity(0), _mem_ptr(0), _allocator(alloc) {}

template <class T, class A>
vector<T, A>::vector(size_type n, const value_type& val, const allocator_type& alloc)
    : _size(0), _capacity(0), _mem_ptr(0), _allocator(alloc) {
	try {
		assign(n, val);
	} catch (...) {
		if (_mem_ptr)
			_allocator.deallocate(_mem_ptr, _capacity);
		throw;
	}
}

template <class T, class A>
template <class InputIterator>
vector<T, A>::vector(InputIterator first, InputIterator last, const allocator_type& alloc)
    : _size(0), _capacity(0), _mem_ptr(0), _allocator(alloc) {
	try {
		assign(first, last);
	} catch (...) {
		clear();
		if (_mem_ptr)
			_allocator.deallocate(_mem_ptr, _capacity);
		throw;
	}
}

template <class T, class A>
vector<T, A>::vector(const vector& src)
    : _size(0), _capacity(0), _mem_ptr(0), _allocator(src._allocator) {
	*this = src;
}

template <class T, class A>
vector<T, A>::~vector() {
	clear();
	if (_mem_ptr)
		_allocator.deallocate(_mem_ptr, _capacity);
}

// Copy and swap: the copy is built in a temporary sized for this vector's
// own capacity, so a failure leaves this vector untouched, and the old
// contents are freed with the temporary.
template <class T, class A>
vector<T, A>& vector<T, A>::operator=(const vector& rhs) {
	if (this == &rhs)
		return *this;
	vector new_vector(_allocator);
	new_vector.reserve(_capacity);
	new_vector.assign(rhs.begin(), rhs.end());
	swap(new_vector);
	return *this;
}

template <class T, class A>
typename vector<T, A>::size_type vector<T, A>::max_size() const {
	return static_cast<size_type>(-1) / sizeof(value_type);
}

template <class T, class A>
void vector<T, A>::_construct(value_type* p, const value_type& val) {
	_allocator.construct(p, val);
}

template <class T, class A>
void vector<T, A>::_destroy(iterator first, iterator last) {
	for (; first != last; ++first)
		_allocator.destroy(first);
}

template <class T, class A>
void vector<T, A>::_increment_capacity(size_type n) {
	reserve(_grown_capacity(n));
}

// The checks are reserve()'s own, as this vector would make them.
template <class T, class A>
void vector<T, A>::_start_growth(vector& fresh, size_type needed, iterator position) {
	if (_capacity == max_size())
		throw std::length_error("reserve: capacity == max_size");
	fresh.reserve(_grown_capacity(needed));
	fresh._append_range(begin(), position);
}

template <class T, class A>
void vector<T, A>::_grow_insert(iterator position, size_type n, const value_type& val) {
	vector fresh(_allocator);
	_start_growth(fresh, _size + n, position);
	fresh._append_copies(n, val);
	fresh._append_range(position, end());
	swap(fresh);
}

template <class T, class A>
template <class InputIterator>
void vector<T, A>::_grow_insert(iterator position, size_type n, InputIterator first, InputIterator last) {
	vector fresh(_allocator);
	_start_growth(fresh, _size + n, position);
	fresh._append_range(first, last);
	fresh._append_range(position, end());
	swap(fresh);
}

template <class T, class A>
void vector<T, A>::_append_copies(size_type n, const value_type& val) {
	for (; n > 0; --n) {
		_construct(_mem_ptr + _size, val);
		++_size;
	}
}

template <class T, class A>
template <class InputIterator>
void vector<T, A>::_append_range(InputIterator first, InputIterator last) {
	_size = _construct_range(first, last, _mem_ptr + _size) - _mem_ptr;
}

template <class T, class A>
template <class InputIterator>
typename vector<T, A>::value_type* vector<T, A>::_construct_range(InputIterator first, InputIterator last,
                                                                  value_type* dest) {
	if (detail::constructs_in_place<A>::value)
		return std::uninitialized_copy(first, last, dest);
	value_type* p = dest;
	try {
		for (; first != last; ++first, ++p)
			_construct(p, *first);
	} catch (...) {
		_destroy(dest, p);
		throw;
	}
	return p;
}

// The new block is filled before anything of the old one is released, so a
// failed allocation or copy leaves the vector exactly as it was.
template <class T, class A>
void vector<T, A>::reserve(size_type new_cap) {
	if (new_cap > max_size())
		throw std::length_error("reserve: new_cap > max_size");
	if (_capacity == max_size())
		throw std::length_error("reserve: capacity == max_size");
	if (new_cap <= _capacity)
		return;
	value_type* block = _allocator.allocate(new_cap);
	try {
		_construct_range(begin(), end(), block);
	} catch (...) {
		_allocator.deallocate(block, new_cap);
		throw;
	}
	if (_mem_ptr) {
		_destroy(begin(), end());
		_allocator.deallocate(_mem_ptr, _capacity);
	}
	_mem_ptr = block;
	_capacity = new_cap;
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
			_allocator.destroy(_mem_ptr + _size);
		}
	}
}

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

template <class T, class A>
template <class InputIterator>
typename enable_if<!is_integral<InputIterator>::value, void>::type
vector<T, A>::assign(InputIterator first, InputIterator last) {
	clear();
	size_type count = 0;
	for (InputIterator it = first; it != last; ++it)
		++count;
	if (count >= _capacity)
		_increment_capacity(count);
	_append_range(first, last);
}

// The old elements are gone before the new block is asked for; should that
// fail, the vector is left empty with its old block.
template <class T, class A>
void vector<T, A>::assign(size_type n, const value_type& val) {
	if (n > max_size())
		throw std::length_error("assign: n > max_size");
	_destroy(begin(), end());
	_size = 0;
	if (n > _capacity) {
		value_type* block = _allocator.allocate(n);
		if (_mem_ptr)
			_allocator.deallocate(_mem_ptr, _capacity);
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
		_grow_insert(end(), 1, element);
		return;
	}
	_construct(_mem_ptr + _size, element);
	++_size;
}

template <class T, class A>
void vector<T, A>::pop_back() {
	--_size;
	_allocator.destroy(_mem_ptr + _size);
}

template <class T, class A>
typename vector<T, A>::iterator vector<T, A>::insert(iterator position, const value_type& val) {
	if (_size + 1 > _capacity) {
		size_type offset = position - begin();
		_grow_insert(position, 1, val);
		return begin() + offset;
	}
	if (position == end()) {
		_construct(position, val);
		++_size;
		return position;
	}
	const value_type* src = _after_shift(&val, position, 1);
	iterator last = end();
	_construct(last, *(last - 1));
	++_size;
	for (iterator p = last - 1; p != position; --p)
		*p = *(p - 1);
	*position = *src;
	return position;
}

template <class T, class A>
const typename vector<T, A>::value_type* vector<T, A>::_after_shift(const value_type* val, iterator position,
                                                                    size_type n) const {
	std::less<const value_type*> before;
	if (!before(val, position) && before(val, _mem_ptr + _size))
		return val + n;
	return val;
}

template <class T, class A>
typename vector<T, A>::iterator vector<T, A>::_open_gap(iterator position, size_type n) {
	iterator old_end = end();
	size_type tail = old_end - position;
	// Tail elements whose new slot lies past the old end are copied into raw
	// storage, the highest first; the rest move up by assignment.
	size_type to_raw = std::min(n, tail);
	size_type built = 0;
	try {
		for (; built < to_raw; ++built) {
			iterator from = old_end - 1 - built;
			_construct(from + n, *from);
		}
	} catch (...) {
		_destroy(old_end + n - built, old_end + n);
		throw;
	}
	if (n > tail) {
		// The slots between the old end and the moved tail are raw; once
		// the caller has filled them, _size covers them.
		return old_end;
	}
	_size += n;
	for (size_type k = tail - to_raw; k > 0; --k) {
		iterator from = position + (k - 1);
		*(from + n) = *from;
	}
	return position + n;
}

template <class T, class A>
void vector<T, A>::insert(iterator position, size_type n, const value_type& val) {
	if (n == 0)
		return;
	if (_size + n > _capacity) {
		_grow_insert(position, n, val);
		return;
	}
	const value_type& src = *_after_shift(&val, position, n);
	iterator old_end = end();
	iterator raw_from = _open_gap(position, n);
	iterator gap_end = position + n;
	if (raw_from != gap_end) {
		// [raw_from, gap_end) is raw and [gap_end, old_end + n) holds the
		// tail's copies.
		iterator p = raw_from;
		try {
			for (; p != gap_end; ++p)
				_construct(p, src);
		} catch (...) {
			_destroy(raw_from, p);
			_destroy(gap_end, old_end + n);
			throw;
		}
		_size += n;
	}
	for (iterator p = position; p != raw_from; ++p)
		*p = src;
}

template <class T, class A>
template <class InputIterator>
typename enable_if<!is_integral<InputIterator>::value, void>::type
vector<T, A>::insert(iterator position, InputIterator first, InputIterator last) {
	size_type n = std::distance(first, last);
	if (n == 0)
		return;
	if (_size + n > _capacity) {
		_grow_insert(position, n, first, last);
		return;
	}
	iterator old_end = end();
	iterator raw_from = _open_gap(position, n);
	iterator gap_end = position + n;
	iterator p = position;
	if (raw_from == gap_end) {
		for (; p != gap_end; ++p, ++first)
			*p = *first;
		return;
	}
	// Until _size covers the gap, the tail's copies past the old end are
	// this call's to destroy, whichever step fails.
	try {
		for (; p != raw_from; ++p, ++first)
			*p = *first;
		for (; p != gap_end; ++p, ++first)
			_construct(p, *first);
	} catch (...) {
		if (p > raw_from)
			_destroy(raw_from, p);
		_destroy(gap_end, old_end + n);
		throw;
	}
	_size += n;
}

template <class T, class A>
typename vector<T, A>::iterator vector<T, A>::erase(iterator position) {
	iterator last = end() - 1;
	for (iterator p = position; p != last; ++p)
		*p = *(p + 1);
	_allocator.destroy(last);
	--_size;
	return position;
}

template <class T, class A>
typename vector<T, A>::iterator vector<T, A>::erase(iterator first, iterator last) {
	difference_type d = std::distance(first, last);
	if (d <= 0)
		return first;
	iterator write = first;
	for (iterator read = last; read != end(); ++read, ++write)
		*write = *read;
	_destroy(end() - d, end());
	_size -= d;
	return first;
}

template <class T, class A>
void vector<T, A>::swap(vector& x) {
	std::swap(_mem_ptr, x._mem_ptr);
	std::swap(_size, x._size);
	std::swap(_capacity, x._capacity);
}

template <class T, class A>
void vector<T, A>::clear() {
	_destroy(begin(), end());
	_size = 0;
}

}  // namespace zk

#endif
