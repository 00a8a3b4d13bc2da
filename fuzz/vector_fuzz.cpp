// Drives two zk::vectors and two std::vectors with the same operations,
// read from the fuzzer's bytes, and aborts on the first difference in
// contents, size, returned position or value, thrown exception, allocator,
// or on a block that moved when it had room.
//
// Each input runs twice: over std::allocator, and over a tagged allocator
// (checks/tagged_allocator.hpp) whose size_type is 32 bits and whose
// max_size() is small, the two vectors' allocators told apart, so that a
// block freed through the allocator of the other vector, a count past the
// allocator's limit or truncated on the way in, or a block the capacity
// does not describe, aborts. Counts also go past max_size() and so far that
// size() + n wraps around: those must throw length_error and change
// nothing. The range forms also read through a single-pass iterator and
// through an iterator whose comma operator aborts
// (checks/odd_iterators.hpp), and the value forms take elements of the
// vector itself.
//
// The input is a sequence of operations: one byte selects the operation,
// the bytes after it (as many as that operation reads; zero once the input
// runs out) give its values, counts and positions.
#include <algorithm>
#include <cstdint>
#include <list>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzz_input.hpp"
#include "odd_iterators.hpp"
#include "tagged_allocator.hpp"
#include "vector.hpp"

namespace {

using fuzzing::input;
using fuzzing::read_range;
using fuzzing::require;

// How an operation ended, among the exceptions the vectors promise.
enum outcome { returned, threw_length_error, threw_bad_alloc, threw_other };

template <class Operation>
outcome outcome_of(Operation operation) {
	try {
		operation();
	} catch (const std::length_error&) {
		return threw_length_error;
	} catch (const std::bad_alloc&) {
		return threw_bad_alloc;
	} catch (...) {
		return threw_other;
	}
	return returned;
}

// A run of values as a range whose iterators are only bidirectional.
class list_range {
public:
	explicit list_range(const std::vector<std::string>& values) : _values(values.begin(), values.end()) {}

	std::list<std::string>::const_iterator begin() const { return _values.begin(); }
	std::list<std::string>::const_iterator end() const { return _values.end(); }

private:
	std::list<std::string> _values;
};

// A run of values as a forward range whose iterators overload the comma.
class comma_range {
public:
	typedef comma_wary<const std::string, std::forward_iterator_tag> iterator;

	explicit comma_range(const std::vector<std::string>& values) : _values(values) {}

	iterator begin() const { return iterator(_values.data()); }
	iterator end() const { return iterator(_values.data() + _values.size()); }

private:
	const std::vector<std::string>& _values;
};

// The allocators of the two runs; `id` tells the two vectors apart.
struct standard_allocation {
	typedef std::allocator<std::string> allocator;
	static allocator make_allocator(int) { return allocator(); }
};

struct tracked_allocation {
	typedef tagged_allocator<std::string> allocator;
	static allocator make_allocator(int id) { return allocator(&fuzzing::blocks(), id); }
};

template <class Allocation>
class driver {
public:
	static void run(const std::uint8_t* data, std::size_t size) { fuzzing::run_operations(data, size, step, check); }

private:
	typedef typename Allocation::allocator allocator;
	typedef zk::vector<std::string, allocator> subject;
	typedef std::vector<std::string, allocator> model;
	typedef typename subject::iterator s_iterator;
	typedef typename subject::reverse_iterator s_reverse_iterator;
	typedef typename subject::const_reverse_iterator s_const_reverse_iterator;
	typedef typename model::iterator m_iterator;
	typedef typename model::reverse_iterator m_reverse_iterator;
	typedef typename model::const_reverse_iterator m_const_reverse_iterator;
	typedef comma_range::iterator comma_iterator;

	struct side {
		subject s;
		model m;

		explicit side(int id) : s(Allocation::make_allocator(id)), m(Allocation::make_allocator(id)) {}
	};

	// Everything observable of a whole vector: size, emptiness, capacity and
	// the block behind it, the allocator, the elements by index, by
	// iterator and through the reverse iterators of either constness, front
	// and back.
	static void compare(const subject& s, const model& m) {
		require(s.size() == m.size(), "size");
		require(s.empty() == m.empty(), "empty");
		require(s.capacity() >= s.size(), "capacity below size");
		require(s.max_size() >= s.size(), "max_size");
		require(s.get_allocator() == m.get_allocator(), "allocator");
		fuzzing::require_block(s.get_allocator(), s.begin(), s.capacity(),
		                       "the block is not one of capacity() slots from the vector's allocator");
		require(static_cast<std::size_t>(s.end() - s.begin()) == m.size(), "end() - begin()");
		for (std::size_t i = 0; i < m.size(); ++i)
			require(s[i] == m[i] && s.begin()[i] == m[i], "contents");
		m_const_reverse_iterator mr = m.rbegin();
		for (s_const_reverse_iterator sr = s.rbegin(); sr != s.rend(); ++sr, ++mr) {
			require(mr != m.rend(), "reverse: more elements than the model");
			require(*sr == *mr, "reverse contents");
		}
		require(mr == m.rend(), "reverse: fewer elements than the model");
		require(s.rend() - s.rbegin() == static_cast<std::ptrdiff_t>(m.size()), "rend() - rbegin()");
		if (!m.empty())
			require(s.front() == m.front() && s.back() == m.back(), "front and back");
	}

	// A position in [0, size].
	static std::size_t read_position(input& in, std::size_t size) { return in.byte() % (size + 1); }

	// A short run of values read from the input.
	static std::vector<std::string> read_values(input& in) {
		std::vector<std::string> values;
		for (unsigned n = in.byte() % 12; n > 0; --n)
			values.push_back(in.value());
		return values;
	}

	// A count of elements to have beyond `base`, for the counted forms:
	// mostly small; else just past max_size(), or so large that base + n
	// wraps around; or around the allocator's own limit: on both sides of
	// it where it is few enough elements to reach, else just past it, and
	// then also past 32 bits.
	static std::size_t read_count(input& in, std::size_t base, const side& x) {
		unsigned kind = in.byte() % 8;
		unsigned detail = in.byte();
		std::size_t limit = std::allocator_traits<allocator>::max_size(x.s.get_allocator());
		std::size_t room = limit > base ? limit - base : 0;
		bool reachable = limit <= 4096;
		switch (kind) {
		case 4:
			return x.s.max_size() - base + 1 + detail % 4;
		case 5:
			return static_cast<std::size_t>(-1) - detail % 4;
		case 6:
			if (!reachable)
				return room + 1 + detail % 4;
			return room + detail % 9 < 4 ? 0 : room + detail % 9 - 4;
		case 7:
			if (reachable)
				return (static_cast<std::size_t>(1) << 32) + detail % 4;
			break;
		}
		return detail % 48;
	}

	// Runs one operation on both that may throw and requires the same
	// outcome, which it returns; one that threw must have left the block as
	// it was (the contents are compared after every operation).
	template <class OnSubject, class OnModel>
	static outcome same_outcome(side& x, OnSubject on_subject, OnModel on_model, const char* what) {
		const std::string* block = x.s.begin();
		std::size_t capacity = x.s.capacity();
		outcome o = outcome_of(on_subject);
		require(o == outcome_of(on_model), what);
		if (o != returned)
			require(x.s.begin() == block && x.s.capacity() == capacity, "a failed operation changed the block");
		return o;
	}

	// Runs the same at() on both and requires the same element or the same
	// out_of_range.
	static void at(side& x, std::size_t i) {
		bool thrown = false, mthrown = false;
		std::string got, mgot;
		try {
			got = x.s.at(i);
		} catch (const std::out_of_range&) {
			thrown = true;
		}
		try {
			mgot = x.m.at(i);
		} catch (const std::out_of_range&) {
			mthrown = true;
		}
		require(thrown == mthrown, "at()'s out_of_range");
		require(got == mgot, "at()'s element");
		const subject& cs = x.s;
		thrown = false;
		try {
			got = cs.at(i);
		} catch (const std::out_of_range&) {
			thrown = true;
		}
		require(thrown == mthrown && got == mgot, "const at()");
	}

	static void check(side& a, side& b) {
		compare(a.s, a.m);
		compare(b.s, b.m);
		fuzzing::same_comparisons(a, b);
	}

	// Whether n more elements stay within what the allocator can hand out.
	// Only the counted forms go further, expecting length_error; the others
	// are skipped there.
	static bool fits(const side& x, std::size_t n) { return n <= x.m.max_size() - x.m.size(); }

	// An insertion that fits the old block must not reallocate: iterators
	// before the insertion point stay valid.
	static void inserted(const side& x, const std::string* old_begin, std::size_t old_capacity) {
		if (x.s.size() <= old_capacity)
			require(x.s.begin() == old_begin, "reallocated although it had room");
	}

	// The range forms over values read from the input, which zk reads
	// through the iterators of a `Range` over them and the model directly.
	template <class Range>
	static void build_from(input& in, side& x) {
		std::vector<std::string> values = read_values(in);
		Range range(values);
		subject built(range.begin(), range.end(), x.s.get_allocator());
		model mbuilt(values.begin(), values.end(), x.m.get_allocator());
		compare(built, mbuilt);
		x.s = built;
		x.m = mbuilt;
	}

	template <class Range>
	static void assign_from(input& in, side& x) {
		std::vector<std::string> values = read_values(in);
		Range range(values);
		x.s.assign(range.begin(), range.end());
		x.m.assign(values.begin(), values.end());
	}

	template <class Range>
	static void insert_from(input& in, side& x) {
		const std::string* old_begin = x.s.begin();
		std::size_t old_capacity = x.s.capacity();
		std::size_t at = read_position(in, x.m.size());
		std::vector<std::string> values = read_values(in);
		if (!fits(x, values.size()))
			return;
		Range range(values);
		x.s.insert(x.s.begin() + at, range.begin(), range.end());
		x.m.insert(x.m.begin() + at, values.begin(), values.end());
		inserted(x, old_begin, old_capacity);
	}

	// The value forms with an element of the vector itself: it must be
	// read before the shift, the reallocation or the destruction changes
	// it. The model is given a copy, which is what zk must behave as if it
	// had been given.
	static void own_element(input& in, side& x) {
		if (x.m.empty() || !fits(x, 5))
			return;
		const std::string* old_begin = x.s.begin();
		std::size_t old_capacity = x.s.capacity();
		std::size_t i = in.byte() % x.m.size();
		std::size_t at = read_position(in, x.m.size());
		std::string copy = x.m[i];
		switch (in.byte() % 5) {
		case 0:
			x.s.push_back(x.s[i]);
			x.m.push_back(copy);
			break;
		case 1:
			x.s.insert(x.s.begin() + at, x.s[i]);
			x.m.insert(x.m.begin() + at, copy);
			break;
		case 2: {
			std::size_t n = in.byte() % 6;
			x.s.insert(x.s.begin() + at, n, x.s[i]);
			x.m.insert(x.m.begin() + at, n, copy);
			break;
		}
		case 3: {
			std::size_t n = in.byte() % 24;
			x.s.assign(n, x.s[i]);
			x.m.assign(n, copy);
			// assign() may take a new block, room or not.
			return;
		}
		case 4: {
			std::size_t n = in.byte() % 24;
			x.s.resize(n, x.s[i]);
			x.m.resize(n, copy);
			break;
		}
		}
		inserted(x, old_begin, old_capacity);
	}

	static void step(input& in, side& a, side& b) {
		unsigned op = in.byte();
		// The upper bit picks which vector is acted on, the other one being
		// the partner of swaps, copies and ranges.
		side& x = op & 0x80 ? b : a;
		side& y = op & 0x80 ? a : b;
		const std::string* old_begin = x.s.begin();
		std::size_t old_capacity = x.s.capacity();
		switch ((op & 0x7f) % 40) {
		case 0:
		case 1: {
			std::string value = in.value();
			if (!fits(x, 1))
				break;
			x.s.push_back(value);
			x.m.push_back(value);
			inserted(x, old_begin, old_capacity);
			break;
		}
		case 2:
			if (!x.m.empty()) {
				x.s.pop_back();
				x.m.pop_back();
				require(x.s.begin() == old_begin, "pop_back reallocated");
			}
			break;
		case 3: {
			std::size_t at = read_position(in, x.m.size());
			std::string value = in.value();
			if (!fits(x, 1))
				break;
			s_iterator r = x.s.insert(x.s.begin() + at, value);
			m_iterator mr = x.m.insert(x.m.begin() + at, value);
			require(r - x.s.begin() == mr - x.m.begin(), "insert's position");
			inserted(x, old_begin, old_capacity);
			break;
		}
		case 4: {
			std::size_t at = read_position(in, x.m.size());
			std::size_t n = in.byte() % 12;
			std::string value = in.value();
			if (!fits(x, n))
				break;
			x.s.insert(x.s.begin() + at, n, value);
			x.m.insert(x.m.begin() + at, n, value);
			inserted(x, old_begin, old_capacity);
			break;
		}
		case 5: {
			// A range of the other vector.
			std::size_t at = read_position(in, x.m.size());
			std::size_t first, last;
			read_range(in, y.m.size(), first, last);
			if (!fits(x, last - first))
				break;
			x.s.insert(x.s.begin() + at, y.s.begin() + first, y.s.begin() + last);
			x.m.insert(x.m.begin() + at, y.m.begin() + first, y.m.begin() + last);
			inserted(x, old_begin, old_capacity);
			break;
		}
		case 6:
			insert_from<list_range>(in, x);
			break;
		case 7:
			if (!x.m.empty()) {
				std::size_t at = in.byte() % x.m.size();
				s_iterator r = x.s.erase(x.s.begin() + at);
				m_iterator mr = x.m.erase(x.m.begin() + at);
				require(r - x.s.begin() == mr - x.m.begin(), "erase's position");
				require(x.s.begin() == old_begin, "erase reallocated");
			}
			break;
		case 8: {
			std::size_t first, last;
			read_range(in, x.m.size(), first, last);
			s_iterator r = x.s.erase(x.s.begin() + first, x.s.begin() + last);
			m_iterator mr = x.m.erase(x.m.begin() + first, x.m.begin() + last);
			require(r - x.s.begin() == mr - x.m.begin(), "range erase's position");
			require(x.s.begin() == old_begin, "range erase reallocated");
			break;
		}
		case 9: {
			std::size_t n = in.byte() % 48;
			if (in.byte() % 2) {
				std::string value = in.value();
				x.s.resize(n, value);
				x.m.resize(n, value);
			} else {
				x.s.resize(n);
				x.m.resize(n);
			}
			inserted(x, old_begin, old_capacity);
			break;
		}
		case 10: {
			unsigned b = in.byte();
			if (b == 255) {
				// Past max_size(): length_error, and nothing changes.
				bool thrown = false;
				try {
					x.s.reserve(x.s.max_size() + 1);
				} catch (const std::length_error&) {
					thrown = true;
				}
				require(thrown, "reserve past max_size() throws length_error");
				require(x.s.capacity() == old_capacity && x.s.begin() == old_begin,
				        "failed reserve changed the block");
				break;
			}
			std::size_t n = b % 96;
			x.s.reserve(n);
			x.m.reserve(n);
			require(x.s.capacity() >= n, "reserve's capacity");
			if (n <= old_capacity)
				require(x.s.capacity() == old_capacity && x.s.begin() == old_begin, "reserve within capacity");
			break;
		}
		case 11: {
			std::size_t n = in.byte() % 40;
			std::string value = in.value();
			x.s.assign(n, value);
			x.m.assign(n, value);
			break;
		}
		case 12: {
			std::size_t first, last;
			read_range(in, y.m.size(), first, last);
			x.s.assign(y.s.begin() + first, y.s.begin() + last);
			x.m.assign(y.m.begin() + first, y.m.begin() + last);
			break;
		}
		case 13:
			assign_from<list_range>(in, x);
			break;
		case 14: {
			// The blocks change hands, and the allocators with them:
			// iterators follow their elements.
			const std::string* other_begin = y.s.begin();
			x.s.swap(y.s);
			x.m.swap(y.m);
			require(x.s.begin() == other_begin && y.s.begin() == old_begin, "swap exchanges the blocks");
			break;
		}
		case 15: {
			subject copy(x.s);
			compare(copy, x.m);
			require(copy == x.s, "copy equals its source");
			if (in.byte() % 2) {
				y.s = copy;
				y.m = x.m;
			}
			break;
		}
		case 16:
			switch (in.byte() % 3) {
			case 0:
				x.s = y.s;
				x.m = y.m;
				break;
			case 1: {
				subject& self = x.s;
				x.s = self;
				break;
			}
			case 2:
				std::swap(x.s, y.s);
				fuzzing::swap_by_copies(x.m, y.m);
				break;
			}
			break;
		case 17:
			at(x, in.byte() % (x.m.size() + 3));
			break;
		case 18:
			if (!x.m.empty()) {
				std::size_t i = in.byte() % x.m.size();
				std::string value = in.value();
				require(x.s[i] == x.m[i], "operator[]");
				x.s[i] = value;
				x.m[i] = value;
				switch (in.byte() % 3) {
				case 0:
					x.s.front() = value;
					x.m.front() = value;
					break;
				case 1:
					x.s.back() = value;
					x.m.back() = value;
					break;
				case 2:
					x.s.at(i) += "!";
					x.m.at(i) += "!";
					break;
				}
			}
			break;
		case 19: {
			// The two ends, where no element moves or all of them do.
			std::size_t n = in.byte() % 6;
			std::string value = in.value();
			bool front = in.byte() % 2;
			if (!fits(x, n))
				break;
			if (front) {
				x.s.insert(x.s.begin(), n, value);
				x.m.insert(x.m.begin(), n, value);
			} else {
				x.s.insert(x.s.end(), n, value);
				x.m.insert(x.m.end(), n, value);
			}
			inserted(x, old_begin, old_capacity);
			break;
		}
		case 20:
			if (in.byte() % 4 == 0) {
				x.s.clear();
				x.m.clear();
			}
			break;
		case 21: {
			std::size_t first, last;
			read_range(in, y.m.size(), first, last);
			subject built(y.s.begin() + first, y.s.begin() + last, x.s.get_allocator());
			compare(built, model(y.m.begin() + first, y.m.begin() + last, x.m.get_allocator()));
			x.s = built;
			x.m.assign(y.m.begin() + first, y.m.begin() + last);
			break;
		}
		case 22:
			build_from<list_range>(in, x);
			break;
		case 23: {
			// Reverse iterators: arithmetic, indexing, base() and the
			// ordering, which is the reverse of their bases'.
			if (x.m.empty())
				break;
			std::size_t k = in.byte() % x.m.size();
			s_reverse_iterator r = x.s.rbegin() + k;
			m_reverse_iterator mr = x.m.rbegin() + k;
			require(*r == *mr && x.s.rbegin()[k] == *mr, "reverse_iterator + and []");
			require(r.base() == x.s.end() - k, "reverse_iterator base");
			require(r - x.s.rbegin() == static_cast<std::ptrdiff_t>(k), "reverse_iterator difference");
			require((x.s.rbegin() < r) == (k > 0) && r < x.s.rend() && x.s.rend() > r, "reverse_iterator order");
			require(r <= r && r >= r && !(r < r), "reverse_iterator order against itself");
			s_reverse_iterator back = r;
			back += static_cast<std::ptrdiff_t>(x.m.size() - k);
			require(back == x.s.rend(), "reverse_iterator +=");
			back -= static_cast<std::ptrdiff_t>(x.m.size() - k);
			require(back == r && (k + x.s.rbegin()) == r && (back - 0) == r, "reverse_iterator -=");
			s_const_reverse_iterator cr = r;
			require(cr == r && *cr == *mr && cr->size() == mr->size(), "const reverse_iterator");
			if (k > 0) {
				--r;
				--mr;
				require(*r == *mr, "reverse_iterator step back");
			}
			break;
		}
		case 24: {
			// Growth through push_back keeps every element and stops
			// reallocating once reserve() made room.
			std::size_t n = in.byte() % 20;
			if (!fits(x, n))
				break;
			x.s.reserve(x.s.size() + n);
			x.m.reserve(x.m.size() + n);
			const std::string* block = x.s.begin();
			for (std::size_t i = 0; i < n; ++i) {
				std::string value(1 + i, static_cast<char>('A' + i));
				x.s.push_back(value);
				x.m.push_back(value);
			}
			require(n == 0 || x.s.begin() == block, "push_back after reserve reallocated");
			break;
		}
		case 25: {
			// Erase then insert at the same place returns to the same
			// contents, with the returned positions used as callers do.
			if (x.m.empty())
				break;
			std::size_t at = in.byte() % x.m.size();
			std::string value = x.m[at];
			s_iterator r = x.s.erase(x.s.begin() + at);
			x.m.erase(x.m.begin() + at);
			r = x.s.insert(r, value);
			x.m.insert(x.m.begin() + at, value);
			require(r == x.s.begin() + at && *r == value, "insert at erase's position");
			break;
		}
		case 26:
			own_element(in, x);
			break;
		case 27: {
			std::size_t at = read_position(in, x.m.size());
			std::size_t n = read_count(in, x.m.size(), x);
			std::string value = in.value();
			same_outcome(
			    x, [&] { x.s.insert(x.s.begin() + at, n, value); }, [&] { x.m.insert(x.m.begin() + at, n, value); },
			    "counted insert's outcome");
			inserted(x, old_begin, old_capacity);
			break;
		}
		case 28: {
			std::size_t n = read_count(in, 0, x);
			if (in.byte() % 2) {
				std::string value = in.value();
				same_outcome(
				    x, [&] { x.s.resize(n, value); }, [&] { x.m.resize(n, value); }, "resize's outcome");
			} else {
				same_outcome(
				    x, [&] { x.s.resize(n); }, [&] { x.m.resize(n); }, "resize's outcome");
			}
			inserted(x, old_begin, old_capacity);
			break;
		}
		case 29: {
			std::size_t n = read_count(in, 0, x);
			outcome o = same_outcome(
			    x, [&] { x.s.reserve(n); }, [&] { x.m.reserve(n); }, "reserve's outcome");
			require(o != returned || x.s.capacity() >= n, "reserve's capacity");
			break;
		}
		case 30: {
			std::size_t n = read_count(in, 0, x);
			std::string value = in.value();
			same_outcome(
			    x, [&] { x.s.assign(n, value); }, [&] { x.m.assign(n, value); }, "counted assign's outcome");
			break;
		}
		case 31: {
			// A vector of n copies, which then replaces this one.
			std::size_t n = read_count(in, 0, x);
			std::string value = in.value();
			same_outcome(
			    x, [&] { x.s = subject(n, value, x.s.get_allocator()); },
			    [&] { x.m = model(n, value, x.m.get_allocator()); }, "counted construction's outcome");
			break;
		}
		case 32:
			build_from<single_pass_source<std::string> >(in, x);
			break;
		case 33:
			assign_from<single_pass_source<std::string> >(in, x);
			break;
		case 34:
			insert_from<single_pass_source<std::string> >(in, x);
			break;
		case 35:
			build_from<comma_range>(in, x);
			break;
		case 36:
			assign_from<comma_range>(in, x);
			break;
		case 37:
			insert_from<comma_range>(in, x);
			break;
		case 38: {
			// zk::equal reads its second range only as far as the first.
			std::size_t n = std::min(x.m.size(), y.m.size());
			bool same = zk::equal(comma_iterator(x.s.begin()), comma_iterator(x.s.begin() + n),
			                      comma_iterator(y.s.begin()));
			require(same == std::equal(x.m.begin(), x.m.begin() + n, y.m.begin()), "zk::equal");
			break;
		}
		case 39: {
			bool less = zk::lexicographical_compare(comma_iterator(x.s.begin()), comma_iterator(x.s.end()),
			                                        comma_iterator(y.s.begin()), comma_iterator(y.s.end()));
			require(less == std::lexicographical_compare(x.m.begin(), x.m.end(), y.m.begin(), y.m.end()),
			        "zk::lexicographical_compare");
			break;
		}
		}
	}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
	driver<standard_allocation>::run(data, size);
	driver<tracked_allocation>::run(data, size);
	fuzzing::require_all_returned();
	return 0;
}
