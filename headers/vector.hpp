#ifndef ZK_VECTOR_HPP
#define ZK_VECTOR_HPP

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>

#include "enable_if.hpp"
#include "equal.hpp"
#include "lexicographical_compare.hpp"
#include "reverse_iterator.hpp"

namespace zk {

namespace detail {

// Whether constructing through an allocator is plain copy construction, as
// the standard's uninitialized algorithms do it (these copy trivial types
// in bulk).
template <class Allocator>
struct constructs_in_place {
	static const bool value = false;
};
template <class T>
struct constructs_in_place<std::allocator<T> > {
	static const bool value = true;
};

}  // namespace detail

// A contiguous dynamic array. One block of `_capacity` slots comes from the
// allocator; the first `_size` hold constructed elements, the rest are raw.
// Elements are only ever copy-constructed into slots, copied by assignment
// and destroyed in place: nothing is moved. The block grows only through
// reserve(), to min(max(2 * size, needed), max_size()).
template <class T, class Allocator = std::allocator<T> >
class vector {
public:
	typedef T value_type;
	typedef Allocator allocator_type;
	typedef std::size_t size_type;
	typedef std::ptrdiff_t difference_type;
	typedef T* iterator;
	typedef const T* const_iterator;
	typedef zk::reverse_iterator<iterator> reverse_iterator;
	typedef zk::reverse_iterator<const_iterator> const_reverse_iterator;
	typedef typename Allocator::reference reference;
	typedef typename Allocator::const_reference const_reference;
	typedef typename Allocator::pointer pointer;
	typedef typename Allocator::const_pointer const_pointer;

	explicit vector(const allocator_type& alloc = allocator_type());
	explicit vector(size_type n, const value_type& val = value_type(),
	                const allocator_type& alloc = allocator_type());
	// Not switched off for integral types: two integers reach assign(),
	// which then takes its count-and-value form.
	template <class InputIterator>
	vector(InputIterator first, InputIterator last, const allocator_type& alloc = allocator_type());
	vector(const vector& src);
	~vector();

	vector& operator=(const vector& rhs);

	iterator begin() { return _mem_ptr; }
	const_iterator begin() const { return _mem_ptr; }
	iterator end() { return _mem_ptr + _size; }
	const_iterator end() const { return _mem_ptr + _size; }
	reverse_iterator rbegin() { return reverse_iterator(end()); }
	const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
	reverse_iterator rend() { return reverse_iterator(begin()); }
	const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

	size_type size() const { return _size; }
	size_type max_size() const;
	void resize(size_type n, value_type val = value_type());
	size_type capacity() const { return _capacity; }
	bool empty() const { return _size == 0; }
	void reserve(size_type new_cap);

	reference operator[](size_type n) { return _mem_ptr[n]; }
	const_reference operator[](size_type n) const { return _mem_ptr[n]; }
	reference at(size_type n);
	const_reference at(size_type n) const;
	reference front() { return _mem_ptr[0]; }
	const_reference front() const { return _mem_ptr[0]; }
	reference back() { return _mem_ptr[_size - 1]; }
	const_reference back() const { return _mem_ptr[_size - 1]; }

	template <class InputIterator>
	typename enable_if<!is_integral<InputIterator>::value, void>::type
	assign(InputIterator first, InputIterator last);
	void assign(size_type n, const value_type& val);
	void push_back(const value_type& element);
	void pop_back();
	iterator insert(iterator position, const value_type& val);
	void insert(iterator position, size_type n, const value_type& val);
	template <class InputIterator>
	typename enable_if<!is_integral<InputIterator>::value, void>::type
	insert(iterator position, InputIterator first, InputIterator last);
	iterator erase(iterator position);
	iterator erase(iterator first, iterator last);
	void swap(vector& x);
	void clear();

	allocator_type get_allocator() const { return _allocator; }

private:
	size_type _size;
	size_type _capacity;
	value_type* _mem_ptr;
	allocator_type _allocator;

	// Destroys [first, last) in order; changes no field.
	void _destroy(iterator first, iterator last);
	// The capacity growth to at least n slots gives: double the size when
	// that is more, never past max_size().
	size_type _grown_capacity(size_type n) const { return std::min(std::max(2 * _size, n), max_size()); }
	// Grows to _grown_capacity(n) slots.
	void _increment_capacity(size_type n);
	// Gives the empty `fresh` a block of _grown_capacity(needed) slots, filled with copies of [begin(), position).
	void _start_growth(vector& fresh, size_type needed, iterator position);
	// Insertion that needs a larger block: the new block is filled in a
	// temporary (the elements before position, the new ones, the rest) and
	// only then swapped in, so a failure leaves this vector as it was, and
	// the new elements may be copies of its own.
	void _grow_insert(iterator position, size_type n, const value_type& val);
	template <class InputIterator>
	void _grow_insert(iterator position, size_type n, InputIterator first, InputIterator last);
	// Copy-constructs at end(), capacity permitting; _size counts each one
	// as soon as it is built.
	void _append_copies(size_type n, const value_type& val);
	// The same for a range, which counts only once all of it is built: a
	// failure destroys the copies already made.
	template <class InputIterator>
	void _append_range(InputIterator first, InputIterator last);
	// Copy-constructs [first, last) into the raw slots from dest; returns
	// the end of the copies. On failure those already built are destroyed.
	template <class InputIterator>
	value_type* _construct_range(InputIterator first, InputIterator last, value_type* dest);
	// Where val, should it lie in [position, end()), stands once the tail
	// has moved up by n slots; val itself otherwise.
	const value_type* _after_shift(const value_type* val, iterator position, size_type n) const;
	// Copy-constructs val into the raw slot p.
	void _construct(value_type* p, const value_type& val);
	// Makes room for n elements at position, n > 0, capacity permitting: the
	// tail [position, end()) moves up by n slots. Of the n slots at position,
	// those below the old end stay live (with stale values) and the rest are
	// raw. Returns the first raw one; when none is raw (position + n), _size
	// already counts the n slots, otherwise the caller adds n once it has
	// constructed the raw ones.
	iterator _open_gap(iterator position, size_type n);
};

template <class T, class Alloc>
bool operator==(const vector<T, Alloc>& lhs, const vector<T, Alloc>& rhs) {
	if (lhs.size() != rhs.size())
		return false;
	return zk::equal(lhs.begin(), lhs.end(), rhs.begin());
}

template <class T, class Alloc>
bool operator!=(const vector<T, Alloc>& lhs, const vector<T, Alloc>& rhs) {
	return !(lhs == rhs);
}

template <class T, class Alloc>
bool operator<(const vector<T, Alloc>& lhs, const vector<T, Alloc>& rhs) {
	return zk::lexicographical_compare(lhs.begin(), lhs.end(), rhs.begin(), rhs.end());
}

template <class T, class Alloc>
bool operator>(const vector<T, Alloc>& lhs, const vector<T, Alloc>& rhs) {
	return rhs < lhs;
}

template <class T, class Alloc>
bool operator<=(const vector<T, Alloc>& lhs, const vector<T, Alloc>& rhs) {
	return !(lhs > rhs);
}

template <class T, class Alloc>
bool operator>=(const vector<T, Alloc>& lhs, const vector<T, Alloc>& rhs) {
	return !(lhs < rhs);
}

}  // namespace zk

#include "../templates/vector.tpp"

#endif
