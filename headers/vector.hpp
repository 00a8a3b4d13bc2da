#ifndef ZK_VECTOR_HPP
#define ZK_VECTOR_HPP

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "addressof.hpp"
#include "allocator_access.hpp"
#include "enable_if.hpp"
#include "equal.hpp"
#include "lexicographical_compare.hpp"
#include "reverse_iterator.hpp"

// Keeps a cold path out of its caller; undefined again at the end of
// vector.tpp.
#if defined(__GNUC__) || defined(__clang__)
#define ZK_DETAIL_NOINLINE __attribute__((__noinline__))
#else
#define ZK_DETAIL_NOINLINE
#endif

namespace zk {

namespace detail {

// An endless run of one value, read like an input range: the count forms of
// insert fill their slots from it the way the range form reads its iterator.
template <class T>
class repeat_source {
public:
	explicit repeat_source(const T& val) : _val(detail::addressof(val)) {}
	const T& operator*() const { return *_val; }
	repeat_source& operator++() { return *this; }

private:
	const T* _val;
};

}  // namespace detail

// A contiguous dynamic array. One block of `_capacity` slots comes from the
// allocator; the first `_size` hold constructed elements, the rest are raw.
// Elements are only ever copy-constructed into slots, copied by assignment
// and destroyed in place: nothing is moved. An insertion that needs more
// room grows the block to min(max(2 * size, needed), max_size()); reserve()
// and assign(n, val) allocate exactly what they are asked for. No block is
// ever larger than the allocator itself can hand out.
//
// "Strong" below means that a failure leaves the vector as it was; "basic"
// that it leaves a valid vector whose elements may have changed. Growing
// (needing more than capacity() slots) invalidates every iterator and
// reference; an insertion in place invalidates those from its position on.
template <class T, class Allocator = std::allocator<T> >
class vector {
	typedef detail::allocator_access<Allocator> alloc_access;

public:
	typedef T value_type;
	typedef Allocator allocator_type;
	typedef std::size_t size_type;
	typedef std::ptrdiff_t difference_type;
	typedef T* iterator;
	typedef const T* const_iterator;
	typedef zk::reverse_iterator<iterator> reverse_iterator;
	typedef zk::reverse_iterator<const_iterator> const_reverse_iterator;
	typedef typename alloc_access::reference reference;
	typedef typename alloc_access::const_reference const_reference;
	typedef typename alloc_access::pointer pointer;
	typedef typename alloc_access::const_pointer const_pointer;

	// Empty, with no block.
	explicit vector(const allocator_type& alloc = allocator_type());
	// n copies of val, capacity n; throws length_error past max_size().
	explicit vector(size_type n, const value_type& val = value_type(),
	                const allocator_type& alloc = allocator_type());
	// The elements of [first, last), read once if the range is single-pass.
	// Not switched off for integral types: two integers reach assign(),
	// which then takes its count-and-value form.
	template <class InputIterator>
	vector(InputIterator first, InputIterator last, const allocator_type& alloc = allocator_type());
	// Copies of src's elements with src's allocator; capacity src.size().
	vector(const vector& src);
	~vector();

	// Strong. Keeps this vector's allocator; the capacity becomes
	// max(capacity(), rhs.size()).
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
	// SIZE_MAX / sizeof(T) whatever the allocator; growth stops earlier if
	// the allocator's own max_size() is lower.
	size_type max_size() const;
	// Growing is strong and throws length_error past max_size(); shrinking
	// destroys from the back and keeps the capacity.
	void resize(size_type n, value_type val = value_type());
	size_type capacity() const { return _capacity; }
	bool empty() const { return _size == 0; }
	// Strong; never shrinks. Throws length_error past max_size() or the
	// allocator's limit, and on every call once capacity() == max_size().
	void reserve(size_type new_cap);

	// Unchecked: needs n < size().
	reference operator[](size_type n) { return _mem_ptr[n]; }
	const_reference operator[](size_type n) const { return _mem_ptr[n]; }
	// Throws out_of_range("vector out of range") when n >= size().
	reference at(size_type n);
	const_reference at(size_type n) const;
	// Unchecked: needs !empty().
	reference front() { return _mem_ptr[0]; }
	const_reference front() const { return _mem_ptr[0]; }
	reference back() { return _mem_ptr[_size - 1]; }
	const_reference back() const { return _mem_ptr[_size - 1]; }

	// Basic. The range must not lie in this vector. A forward range is
	// counted first and leaves capacity max(capacity(), its length); a
	// single-pass one is read once, growing as push_back does.
	template <class InputIterator>
	typename enable_if<!is_integral<InputIterator>::value, void>::type
	assign(InputIterator first, InputIterator last);
	// val may be one of this vector's elements. Throws length_error before
	// any change past max_size(); a failed allocation leaves it empty.
	void assign(size_type n, const value_type& val);
	// Strong; growth doubles the size. element may be one of this vector's.
	void push_back(const value_type& element);
	// Unchecked: needs !empty().
	void pop_back();
	// Both value forms: val may be one of this vector's elements; strong when
	// growing or at end(), basic in the middle. The count form throws
	// length_error, changing nothing, when size() + n would pass max_size().
	iterator insert(iterator position, const value_type& val);
	void insert(iterator position, size_type n, const value_type& val);
	// As the count form; the range must not lie in this vector. A
	// single-pass range is read into a temporary first.
	template <class InputIterator>
	typename enable_if<!is_integral<InputIterator>::value, void>::type
	insert(iterator position, InputIterator first, InputIterator last);
	// Shift the tail down by assignment; return position (first).
	iterator erase(iterator position);
	iterator erase(iterator first, iterator last);
	// Exchanges the blocks, sizes and capacities; iterators follow their
	// elements. The allocators are exchanged where the allocator asks for it
	// (propagate_on_container_swap from C++11 on; in C++98, when they differ);
	// otherwise unequal allocators are the caller's to avoid.
	void swap(vector& x);
	// Destroys every element; the block and the capacity stay.
	void clear();

	allocator_type get_allocator() const { return _allocator; }

private:
	size_type _size;
	size_type _capacity;
	value_type* _mem_ptr;
	allocator_type _allocator;

	// ---- storage
	// The most slots a block may have: max_size(), or the allocator's own
	// limit where that is lower.
	size_type _capacity_limit() const;
	// Throws the length_error of a block that would pass the limit.
	static void _refuse_new_cap();
	// Throws the length_error of growing once capacity() == max_size().
	void _refuse_if_full() const;
	// Returns the block, if any, to the allocator; changes no field.
	void _free_block();
	// Destroys the elements and frees the block: the destructor's step, and
	// the constructors' when they fail.
	void _release();
	// Exchanges blocks, sizes and capacities with x, whose allocator must be
	// equal to this one's: the allocators themselves are left alone.
	void _swap_storage(vector& x);
	// Copy-constructs val into the raw slot p.
	void _construct(value_type* p, const value_type& val);
	// Destroys [first, last) in order; changes no field.
	void _destroy(iterator first, iterator last);
	// Copy-constructs [first, last) into the raw slots from dest; returns
	// the end of the copies. On failure those already built are destroyed.
	template <class InputIterator>
	value_type* _construct_range(InputIterator first, InputIterator last, value_type* dest);
	// The same for n elements read from src (a repeat_source or an
	// iterator); returns dest + n.
	value_type* _construct_n(detail::repeat_source<value_type> src, size_type n, value_type* dest);
	template <class Source>
	value_type* _construct_n(Source src, size_type n, value_type* dest);
	template <class Source>
	value_type* _construct_n(Source src, size_type n, value_type* dest, std::random_access_iterator_tag);
	template <class Source>
	value_type* _construct_n(Source src, size_type n, value_type* dest, std::input_iterator_tag);
	// Assigns n elements read from src to the live slots from dest, in
	// order; returns src advanced past them.
	detail::repeat_source<value_type> _assign_n(detail::repeat_source<value_type> src, size_type n, value_type* dest);
	template <class Source>
	Source _assign_n(Source src, size_type n, value_type* dest);
	template <class Source>
	Source _assign_n(Source src, size_type n, value_type* dest, std::random_access_iterator_tag);
	template <class Source>
	Source _assign_n(Source src, size_type n, value_type* dest, std::input_iterator_tag);
	// Whether p points at one of the elements.
	bool _holds(const value_type* p) const;

	// ---- growth
	// The capacity that room for `extra` more elements grows to: double the
	// size when that is more, at most _capacity_limit(). Throws length_error
	// when even that is too small.
	size_type _grown_capacity(size_type extra) const;
	// push_back's growth, kept out of line. A value no wider than a pointer
	// is copied first, so that `element` is only read here: the compiler
	// can then pass it by value, and the caller's variable need not live in
	// memory. Wider values are read in place.
	ZK_DETAIL_NOINLINE void _grow_push_back(const value_type& element);
	// Grows to _grown_capacity(extra) slots.
	void _increment_capacity(size_type extra);
	// Insertion that needs a larger block: the new block is filled in a
	// temporary (the elements before position, n from src, the rest) and
	// only then swapped in, so a failure leaves this vector as it was, and
	// src may read this vector's own elements.
	template <class Source>
	void _grow_insert(iterator position, size_type n, Source src);
	// Copy-constructs n elements read from src at end(), capacity
	// permitting. They count only once all are built: a failure destroys the
	// copies already made.
	template <class Source>
	void _append_n(Source src, size_type n);
	// The same for a range.
	template <class InputIterator>
	void _append_range(InputIterator first, InputIterator last);

	// ---- insertion in place
	// Where val, should it lie in [position, end()), stands once the tail
	// has moved up by n slots; val itself otherwise.
	const value_type* _after_shift(const value_type* val, iterator position, size_type n) const;
	// Needs 0 < n <= capacity() - size(). Moves the tail [position, end())
	// up by n slots and leaves _size as it was. Returns the end of the gap's
	// live part: the gap slots below it hold stale values, those from it on
	// are raw. On failure nothing stays built past the old end.
	iterator _open_gap(iterator position, size_type n);
	// Needs 0 < n <= capacity() - size(). Inserts n elements read from src
	// at position; src must not read the gap.
	template <class Source>
	void _insert_in_place(iterator position, size_type n, Source src);

	// ---- ranges, by iterator category
	// What the range constructor's arguments mean: a count and a value when
	// they are integers, a range otherwise.
	template <class Integer>
	void _assign_dispatch(Integer n, Integer val, true_type);
	template <class InputIterator>
	void _assign_dispatch(InputIterator first, InputIterator last, false_type);
	template <class InputIterator>
	void _assign_range(InputIterator first, InputIterator last, std::input_iterator_tag);
	template <class ForwardIterator>
	void _assign_range(ForwardIterator first, ForwardIterator last, std::forward_iterator_tag);
	template <class InputIterator>
	void _insert_range(iterator position, InputIterator first, InputIterator last, std::input_iterator_tag);
	template <class ForwardIterator>
	void _insert_range(iterator position, ForwardIterator first, ForwardIterator last,
	                   std::forward_iterator_tag);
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
