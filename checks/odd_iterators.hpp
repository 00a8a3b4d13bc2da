#ifndef ZK_CHECKS_ODD_ITERATORS_HPP
#define ZK_CHECKS_ODD_ITERATORS_HPP

// Iterators at the edge of what the algorithms and containers must accept:
// a strictly single-pass input iterator, and a random-access iterator whose
// class overloads the comma operator.

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <vector>

// ---- single pass -------------------------------------------------------------

// The one stream of values that every copy of a single_pass_iterator reads,
// like an input stream: advancing any copy advances them all. Misuse is
// counted rather than undefined, so that a test can report it.
template <class T>
struct single_pass_source {
	std::vector<T> items;
	std::size_t at = 0;
	unsigned long generation = 0;  // how many times any copy has advanced
	T off_end;                     // what reading past the end gives
	int stale_uses = 0;            // a copy used after another copy advanced
	int past_end = 0;              // read or advanced at the end

	single_pass_source(std::initializer_list<T> values, const T& off = T()) : items(values), off_end(off) {}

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

	single_pass_iterator() : _src(0), _generation(0) {}  // the end
	explicit single_pass_iterator(single_pass_source<T>& src) : _src(&src), _generation(src.generation) {}

	reference operator*() const {
		_check();
		if (_src->at == _src->items.size()) {
			++_src->past_end;
			return _src->off_end;
		}
		return _src->items[_src->at];
	}
	pointer operator->() const { return &**this; }

	single_pass_iterator& operator++() {
		_check();
		if (_src->at == _src->items.size())
			++_src->past_end;
		else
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
	single_pass_source<T>* _src;
	unsigned long _generation;

	void _check() const {
		if (_generation != _src->generation)
			++_src->stale_uses;
	}
	bool _at_end() const {
		if (!_src)
			return true;
		_check();
		return _src->at == _src->items.size();
	}
};

template <class T>
single_pass_iterator<T> begin_of(single_pass_source<T>& src) {
	return single_pass_iterator<T>(src);
}

template <class T>
single_pass_iterator<T> end_of(single_pass_source<T>&) {
	return single_pass_iterator<T>();
}

// ---- overloaded comma --------------------------------------------------------

// Every call of an overloaded comma on a comma_wary iterator. An algorithm
// that advances two iterators with `++a, ++b` ends up here instead of in
// the built-in operator.
inline int comma_calls = 0;

// What the overloaded comma gives back: nothing an algorithm could use.
struct comma_result {};

// A random-access iterator over T* whose class overloads the comma operator
// with either operand, as a user's iterator may.
template <class T>
class comma_wary {
public:
	typedef std::random_access_iterator_tag iterator_category;
	typedef typename std::remove_const<T>::type value_type;
	typedef std::ptrdiff_t difference_type;
	typedef T* pointer;
	typedef T& reference;

	comma_wary() : _p(0) {}
	explicit comma_wary(T* p) : _p(p) {}

	reference operator*() const { return *_p; }
	pointer operator->() const { return _p; }
	reference operator[](difference_type n) const { return _p[n]; }

	comma_wary& operator++() { ++_p; return *this; }
	comma_wary operator++(int) { return comma_wary(_p++); }
	comma_wary& operator--() { --_p; return *this; }
	comma_wary operator--(int) { return comma_wary(_p--); }
	comma_wary& operator+=(difference_type n) { _p += n; return *this; }
	comma_wary& operator-=(difference_type n) { _p -= n; return *this; }
	friend comma_wary operator+(comma_wary it, difference_type n) { return it += n; }
	friend comma_wary operator+(difference_type n, comma_wary it) { return it += n; }
	friend comma_wary operator-(comma_wary it, difference_type n) { return it -= n; }
	friend difference_type operator-(const comma_wary& a, const comma_wary& b) { return a._p - b._p; }

	friend bool operator==(const comma_wary& a, const comma_wary& b) { return a._p == b._p; }
	friend bool operator!=(const comma_wary& a, const comma_wary& b) { return a._p != b._p; }
	friend bool operator<(const comma_wary& a, const comma_wary& b) { return a._p < b._p; }
	friend bool operator>(const comma_wary& a, const comma_wary& b) { return a._p > b._p; }
	friend bool operator<=(const comma_wary& a, const comma_wary& b) { return a._p <= b._p; }
	friend bool operator>=(const comma_wary& a, const comma_wary& b) { return a._p >= b._p; }

	template <class U>
	friend comma_result operator,(const comma_wary&, const U&) {
		++comma_calls;
		return comma_result();
	}
	template <class U>
	friend comma_result operator,(const U&, const comma_wary&) {
		++comma_calls;
		return comma_result();
	}
	friend comma_result operator,(const comma_wary&, const comma_wary&) {
		++comma_calls;
		return comma_result();
	}

private:
	T* _p;
};

template <class T>
comma_wary<T> wary(T* p) {
	return comma_wary<T>(p);
}

#endif
