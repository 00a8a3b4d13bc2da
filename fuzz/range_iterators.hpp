#ifndef ZK_FUZZ_RANGE_ITERATORS_HPP
#define ZK_FUZZ_RANGE_ITERATORS_HPP

// Iterators that hold the containers to what an iterator category lets
// them do with a range, and no more: each aborts on what its kind does not
// promise.
#include <cstddef>
#include <iterator>
#include <vector>

#include "fuzz_input.hpp"

namespace fuzzing {

// A single pass over a run of values, the way a stream is read: all the
// iterators into one pass share its read position, and a copy left behind
// by another's step aborts when it is read, stepped or compared, since
// nothing promises that such a copy still works.
template <class T>
class one_pass {
public:
	class iterator {
	public:
		typedef std::input_iterator_tag iterator_category;
		typedef T value_type;
		typedef std::ptrdiff_t difference_type;
		typedef const T* pointer;
		typedef const T& reference;

		// What `*it++` reads: the value the iterator stood on.
		class postfix {
		public:
			explicit postfix(const T& value) : _value(value) {}
			const T& operator*() const { return _value; }

		private:
			T _value;
		};

		reference operator*() const {
			_require_current();
			return _pass->_values[_at];
		}
		pointer operator->() const { return &**this; }
		iterator& operator++() {
			_require_current();
			_at = ++_pass->_read;
			return *this;
		}
		postfix operator++(int) {
			postfix old(**this);
			++*this;
			return old;
		}
		friend bool operator==(const iterator& a, const iterator& b) { return a._position() == b._position(); }
		friend bool operator!=(const iterator& a, const iterator& b) { return !(a == b); }

	private:
		friend class one_pass;
		static constexpr std::size_t end_mark = static_cast<std::size_t>(-1);

		iterator(one_pass* pass, std::size_t at) : _pass(pass), _at(at) {}

		void _require_current() const {
			if (_at == end_mark)
				fail("the end of a single pass read or stepped");
			if (_at != _pass->_read)
				fail("a single-pass iterator used after another copy stepped");
		}
		// end_mark at the end, however reached.
		std::size_t _position() const {
			if (_at == end_mark)
				return end_mark;
			_require_current();
			return _at == _pass->_values.size() ? end_mark : _at;
		}

		one_pass* _pass;
		std::size_t _at;
	};

	explicit one_pass(const std::vector<T>& values) : _values(values), _read(0) {}

	// The one pass there is: begin() is taken once, before any reading.
	iterator begin() { return iterator(this, _read); }
	iterator end() { return iterator(this, iterator::end_mark); }

private:
	const std::vector<T>& _values;
	std::size_t _read;
};

// A forward iterator over an array whose comma operator aborts: code that
// steps two iterators as `++a, ++b` calls it, and so would call whatever a
// user's iterator makes of the comma.
template <class T>
class comma_iterator {
public:
	typedef std::forward_iterator_tag iterator_category;
	typedef T value_type;
	typedef std::ptrdiff_t difference_type;
	typedef const T* pointer;
	typedef const T& reference;

	comma_iterator() : _p(0) {}
	explicit comma_iterator(const T* p) : _p(p) {}

	reference operator*() const { return *_p; }
	pointer operator->() const { return _p; }
	comma_iterator& operator++() {
		++_p;
		return *this;
	}
	comma_iterator operator++(int) {
		comma_iterator old(*this);
		++_p;
		return old;
	}
	friend bool operator==(const comma_iterator& a, const comma_iterator& b) { return a._p == b._p; }
	friend bool operator!=(const comma_iterator& a, const comma_iterator& b) { return a._p != b._p; }

	template <class U>
	friend void operator,(const comma_iterator&, const U&) {
		fail("an iterator's comma operator called");
	}
	template <class U>
	friend void operator,(const U&, const comma_iterator&) {
		fail("an iterator's comma operator called");
	}
	friend void operator,(const comma_iterator&, const comma_iterator&) {
		fail("an iterator's comma operator called");
	}

private:
	const T* _p;
};

// The comma_iterator range over a run of values.
template <class T>
class comma_range {
public:
	explicit comma_range(const std::vector<T>& values) : _values(values) {}

	comma_iterator<T> begin() const { return comma_iterator<T>(_values.data()); }
	comma_iterator<T> end() const { return comma_iterator<T>(_values.data() + _values.size()); }

private:
	const std::vector<T>& _values;
};

}  // namespace fuzzing

#endif
