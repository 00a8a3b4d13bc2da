// Drives two zk::vectors and two std::vectors with the same operations,
// read from the fuzzer's bytes, and aborts on the first difference in
// contents, size, returned position or value, thrown exception, or on a
// block that moved when it had room.
//
// The input is a sequence of operations: one byte selects the operation,
// the bytes after it (as many as that operation reads; zero once the input
// runs out) give its values, counts and positions.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <stdexcept>
#include <string>
#include <vector>

#include "fuzz_input.hpp"
#include "vector.hpp"

namespace {

typedef zk::vector<std::string> subject;
typedef std::vector<std::string> model;

using fuzzing::fail;
using fuzzing::input;
using fuzzing::require;

struct side {
	subject s;
	model m;
};

// Everything observable of a whole vector: size, emptiness, capacity, the
// elements by index, by iterator and through the reverse iterators of
// either constness, front and back.
void compare(const subject& s, const model& m) {
	require(s.size() == m.size(), "size");
	require(s.empty() == m.empty(), "empty");
	require(s.capacity() >= s.size(), "capacity below size");
	require(s.max_size() >= s.size(), "max_size");
	require(static_cast<std::size_t>(s.end() - s.begin()) == m.size(), "end() - begin()");
	for (std::size_t i = 0; i < m.size(); ++i)
		require(s[i] == m[i] && s.begin()[i] == m[i], "contents");
	model::const_reverse_iterator mr = m.rbegin();
	for (subject::const_reverse_iterator sr = s.rbegin(); sr != s.rend(); ++sr, ++mr) {
		require(mr != m.rend(), "reverse: more elements than the model");
		require(*sr == *mr, "reverse contents");
	}
	require(mr == m.rend(), "reverse: fewer elements than the model");
	require(s.rend() - s.rbegin() == static_cast<std::ptrdiff_t>(m.size()), "rend() - rbegin()");
	if (!m.empty())
		require(s.front() == m.front() && s.back() == m.back(), "front and back");
}

// A position in [0, size].
std::size_t read_position(input& in, std::size_t size) {
	return in.byte() % (size + 1);
}

// Index positions first <= last in [0, size].
void read_range(input& in, std::size_t size, std::size_t& first, std::size_t& last) {
	first = in.byte() % (size + 1);
	last = first + in.byte() % (size - first + 1);
}

// A short run of values read from the input, in a list: a range whose
// iterators are only bidirectional.
std::list<std::string> read_list(input& in) {
	std::list<std::string> values;
	for (unsigned n = in.byte() % 12; n > 0; --n)
		values.push_back(in.value());
	return values;
}

// Runs the same at() on both and requires the same element or the same
// out_of_range.
void at(side& x, std::size_t i) {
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

void comparisons(side& a, side& b) {
	require((a.s == b.s) == (a.m == b.m), "==");
	require((a.s != b.s) == (a.m != b.m), "!=");
	require((a.s < b.s) == (a.m < b.m), "<");
	require((a.s <= b.s) == (a.m <= b.m), "<=");
	require((a.s > b.s) == (a.m > b.m), ">");
	require((a.s >= b.s) == (a.m >= b.m), ">=");
}

// An insertion that fits the old block must not reallocate: iterators
// before the insertion point stay valid.
void inserted(const side& x, const std::string* old_begin, std::size_t old_capacity) {
	if (x.s.size() <= old_capacity)
		require(x.s.begin() == old_begin, "reallocated although it had room");
}

void step(input& in, side& a, side& b) {
	unsigned op = in.byte();
	// The upper bit picks which vector is acted on, the other one being the
	// partner of swaps, copies and ranges.
	side& x = op & 0x80 ? b : a;
	side& y = op & 0x80 ? a : b;
	const std::string* old_begin = x.s.begin();
	std::size_t old_capacity = x.s.capacity();
	switch (op % 27) {
	case 0:
	case 1: {
		std::string value = in.value();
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
		subject::iterator r = x.s.insert(x.s.begin() + at, value);
		model::iterator mr = x.m.insert(x.m.begin() + at, value);
		require(r - x.s.begin() == mr - x.m.begin(), "insert's position");
		inserted(x, old_begin, old_capacity);
		break;
	}
	case 4: {
		std::size_t at = read_position(in, x.m.size());
		std::size_t n = in.byte() % 12;
		std::string value = in.value();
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
		x.s.insert(x.s.begin() + at, y.s.begin() + first, y.s.begin() + last);
		x.m.insert(x.m.begin() + at, y.m.begin() + first, y.m.begin() + last);
		inserted(x, old_begin, old_capacity);
		break;
	}
	case 6: {
		std::size_t at = read_position(in, x.m.size());
		std::list<std::string> values = read_list(in);
		x.s.insert(x.s.begin() + at, values.begin(), values.end());
		x.m.insert(x.m.begin() + at, values.begin(), values.end());
		inserted(x, old_begin, old_capacity);
		break;
	}
	case 7:
		if (!x.m.empty()) {
			std::size_t at = in.byte() % x.m.size();
			subject::iterator r = x.s.erase(x.s.begin() + at);
			model::iterator mr = x.m.erase(x.m.begin() + at);
			require(r - x.s.begin() == mr - x.m.begin(), "erase's position");
			require(x.s.begin() == old_begin, "erase reallocated");
		}
		break;
	case 8: {
		std::size_t first, last;
		read_range(in, x.m.size(), first, last);
		subject::iterator r = x.s.erase(x.s.begin() + first, x.s.begin() + last);
		model::iterator mr = x.m.erase(x.m.begin() + first, x.m.begin() + last);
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
			require(x.s.capacity() == old_capacity && x.s.begin() == old_begin, "failed reserve changed the block");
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
	case 13: {
		std::list<std::string> values = read_list(in);
		x.s.assign(values.begin(), values.end());
		x.m.assign(values.begin(), values.end());
		break;
	}
	case 14: {
		// The blocks change hands: iterators follow their elements.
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
			// zk offers no swap of its own: std::swap copies through
			// construction and assignment.
			std::swap(x.s, y.s);
			std::swap(x.m, y.m);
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
		if (in.byte() % 2) {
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
		subject built(y.s.begin() + first, y.s.begin() + last);
		compare(built, model(y.m.begin() + first, y.m.begin() + last));
		x.s = built;
		x.m.assign(y.m.begin() + first, y.m.begin() + last);
		break;
	}
	case 22: {
		std::list<std::string> values = read_list(in);
		subject built(values.begin(), values.end());
		compare(built, model(values.begin(), values.end()));
		std::size_t n = in.byte() % 24;
		std::string value = in.value();
		subject filled(n, value);
		compare(filled, model(n, value));
		x.s = in.byte() % 2 ? built : filled;
		x.m.assign(x.s.begin(), x.s.end());
		break;
	}
	case 23: {
		// Reverse iterators: arithmetic, indexing, base() and the
		// ordering, which is the reverse of their bases'.
		if (x.m.empty())
			break;
		std::size_t k = in.byte() % x.m.size();
		subject::reverse_iterator r = x.s.rbegin() + k;
		model::reverse_iterator mr = x.m.rbegin() + k;
		require(*r == *mr && x.s.rbegin()[k] == *mr, "reverse_iterator + and []");
		require(r.base() == x.s.end() - k, "reverse_iterator base");
		require(r - x.s.rbegin() == static_cast<std::ptrdiff_t>(k), "reverse_iterator difference");
		require((x.s.rbegin() < r) == (k > 0) && r < x.s.rend() && x.s.rend() > r, "reverse_iterator order");
		require(r <= r && r >= r && !(r < r), "reverse_iterator order against itself");
		subject::reverse_iterator back = r;
		back += static_cast<std::ptrdiff_t>(x.m.size() - k);
		require(back == x.s.rend(), "reverse_iterator +=");
		back -= static_cast<std::ptrdiff_t>(x.m.size() - k);
		require(back == r && (k + x.s.rbegin()) == r && (back - 0) == r, "reverse_iterator -=");
		subject::const_reverse_iterator cr = r;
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
		subject::iterator r = x.s.erase(x.s.begin() + at);
		x.m.erase(x.m.begin() + at);
		r = x.s.insert(r, value);
		x.m.insert(x.m.begin() + at, value);
		require(r == x.s.begin() + at && *r == value, "insert at erase's position");
		break;
	}
	case 26: {
		// An element of the vector itself as the value inserted: it must
		// be read before the shift or the reallocation changes it.
		if (x.m.empty())
			break;
		std::size_t i = in.byte() % x.m.size();
		std::size_t at = read_position(in, x.m.size());
		switch (in.byte() % 3) {
		case 0:
			x.s.push_back(x.s[i]);
			x.m.push_back(x.m[i]);
			break;
		case 1:
			x.s.insert(x.s.begin() + at, x.s[i]);
			x.m.insert(x.m.begin() + at, x.m[i]);
			break;
		case 2: {
			std::size_t n = in.byte() % 6;
			x.s.insert(x.s.begin() + at, n, x.s[i]);
			x.m.insert(x.m.begin() + at, n, x.m[i]);
			break;
		}
		}
		inserted(x, old_begin, old_capacity);
		break;
	}
	}
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
	input in(data, size);
	side a, b;
	while (!in.empty()) {
		step(in, a, b);
		compare(a.s, a.m);
		compare(b.s, b.m);
		comparisons(a, b);
	}
	return 0;
}
