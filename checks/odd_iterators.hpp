#ifndef ZK_CHECKS_ODD_ITERATORS_HPP
#define ZK_CHECKS_ODD_ITERATORS_HPP

// Iterators at the edge of what the algorithms and containers must accept:
// a strictly single-pass input iterator, and an iterator whose class
// overloads the comma operator. Neither needs a test framework: what they
// see done to them wrong goes through misuse(), so that the checks count it
// and the fuzz targets abort on it.

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <vector>

#include "misuse.hpp"

// ---- single pass -------------------------------------------------------------

template <class T>
class single_pass_iterator;

// The one stream of values that every copy of a single_pass_iterator reads,
// like an input stream: advancing any copy advances them all. Nothing
// promises that a copy left behind still works, nor that the end can be
// read, so both are misuse, counted here.
template <class T>
struct single_pass_source {
	std::vector<T> items;
	std::size_t at = 0;
	unsigned long generation = 0;  // how many times any copy has advanced
	T off_end;                     // what reading past the end gives, when that does not abort
	int stale_uses = 0;            // a copy read, stepped or compared after another copy advanced
	int past_end = 0;              // read or advanced at the end

	single_pass_source(std::initializer_list<T> values, const T& off = T()) : items(values), off_end(off) {}
	explicit single_pass_source(const std::vector<T>& values, const T& off = T()) : items(values), off_end(off) {}

	// Where the stream stands, which is its beginning only until the first
	// step: like a stream's, it is taken once, before any reading.
	single_pass_iterator<T> begin() { return single_pass_iterator<T>(*this, false); }
	single_pass_iterator<T> end() { return single_pass_iterator<T>(*this, true); }

	bool consumed_once() const { return stale_uses == 0 && past_end == 0 && at == items.size(); }
};

template <class T>
class single_pass_iterator {
public:
	typedef std::input_iterator_tag iterator_category;
	typedef T value_type;
	typedef std::ptrdiff_t difference_type;
	typedef const T* pointer;
	typedef const T& reference;

	// What `it++` returns: the value it was on, since the copy it was is no
	// longer readable once the stream moved on.
	class postfix {
	public:
		explicit postfix(const T& v) : _value(v) {}
		const T& operator*() const { return _value; }

	private:
		T _value;
	};

	reference operator*() const { return _readable() ? _src->items[_src->at] : _src->off_end; }
	pointer operator->() const { return &**this; }

	single_pass_iterator& operator++() {
		if (_readable())
			++_src->at;
		_generation = ++_src->generation;
		return *this;
	}
	postfix operator++(int) {
		postfix was(**this);
		++*this;
		return was;
	}

	// Only "at the end or not" is comparable between copies of one stream.
	friend bool operator==(const single_pass_iterator& a, const single_pass_iterator& b) {
		return a._at_end() == b._at_end();
	}
	friend bool operator!=(const single_pass_iterator& a, const single_pass_iterator& b) { return !(a == b); }

private:
	friend struct single_pass_source<T>;

	single_pass_iterator(single_pass_source<T>& src, bool end)
	    : _src(&src), _generation(src.generation), _end(end) {}

	single_pass_source<T>* _src;
	unsigned long _generation;
	bool _end;  // the end() of the stream, equal to any copy that got there

	void _require_current() const {
		if (_generation != _src->generation)
			misuse(_src->stale_uses, "a single-pass iterator used after another copy stepped");
	}
	bool _readable() const {
		if (!_end)
			_require_current();
		if (_end || _src->at == _src->items.size()) {
			misuse(_src->past_end, "the end of a single pass read or stepped");
			return false;
		}
		return true;
	}
	bool _at_end() const {
		if (_end)
			return true;
		_require_current();
		return _src->at == _src->items.size();
	}
};

// ---- overloaded comma --------------------------------------------------------

// Every call of an overloaded comma on a comma_wary iterator. An algorithm
// that advances two iterators with `++a, ++b` ends up here instead of in
// the built-in operator.
inline int comma_calls = 0;

// What the overloaded comma gives back: nothing an algorithm could use.
struct comma_result {};

// An iterator over T* whose class overloads the comma operator with either
// operand, as a user's iterator may. A forward one has only what a forward
// iterator must have, so that code told "forward" cannot lean on more;
// random access, the default, has it all.
template <class T, class Category = std::random_access_iterator_tag>
class comma_wary {
	template <class C>
	using random_only = typename std::enable_if<std::is_same<C, std::random_access_iterator_tag>::value, int>::type;

public:
	typedef Category iterator_category;
	typedef typename std::remove_const<T>::type value_type;
	typedef std::ptrdiff_t difference_type;
	typedef T* pointer;
	typedef T& reference;

	comma_wary() : _p(0) {}
	explicit comma_wary(T* p) : _p(p) {}

	reference operator*() const { return *_p; }
	pointer operator->() const { return _p; }
	comma_wary& operator++() { ++_p; return *this; }
	comma_wary operator++(int) { return comma_wary(_p++); }
	friend bool operator==(const comma_wary& a, const comma_wary& b) { return a._p == b._p; }
	friend bool operator!=(const comma_wary& a, const comma_wary& b) { return a._p != b._p; }

	template <class C = Category, random_only<C> = 0>
	reference operator[](difference_type n) const { return _p[n]; }
	template <class C = Category, random_only<C> = 0>
	comma_wary& operator--() { --_p; return *this; }
	template <class C = Category, random_only<C> = 0>
	comma_wary operator--(int) { return comma_wary(_p--); }
	template <class C = Category, random_only<C> = 0>
	comma_wary& operator+=(difference_type n) { _p += n; return *this; }
	template <class C = Category, random_only<C> = 0>
	comma_wary& operator-=(difference_type n) { _p -= n; return *this; }
	template <class C = Category, random_only<C> = 0>
	friend comma_wary operator+(comma_wary it, difference_type n) { return comma_wary(it._p + n); }
	template <class C = Category, random_only<C> = 0>
	friend comma_wary operator+(difference_type n, comma_wary it) { return comma_wary(it._p + n); }
	template <class C = Category, random_only<C> = 0>
	friend comma_wary operator-(comma_wary it, difference_type n) { return comma_wary(it._p - n); }
	template <class C = Category, random_only<C> = 0>
	friend difference_type operator-(const comma_wary& a, const comma_wary& b) { return a._p - b._p; }
	template <class C = Category, random_only<C> = 0>
	friend bool operator<(const comma_wary& a, const comma_wary& b) { return a._p < b._p; }
	template <class C = Category, random_only<C> = 0>
	friend bool operator>(const comma_wary& a, const comma_wary& b) { return a._p > b._p; }
	template <class C = Category, random_only<C> = 0>
	friend bool operator<=(const comma_wary& a, const comma_wary& b) { return a._p <= b._p; }
	template <class C = Category, random_only<C> = 0>
	friend bool operator>=(const comma_wary& a, const comma_wary& b) { return a._p >= b._p; }

	template <class U>
	friend comma_result operator,(const comma_wary&, const U&) {
		return called();
	}
	template <class U>
	friend comma_result operator,(const U&, const comma_wary&) {
		return called();
	}
	friend comma_result operator,(const comma_wary&, const comma_wary&) { return called(); }

private:
	T* _p;

	static comma_result called() {
		misuse(comma_calls, "an iterator's comma operator called");
		return comma_result();
	}
};

template <class T>
comma_wary<T> wary(T* p) {
	return comma_wary<T>(p);
}

#endif
