// Drives two zk::maps and two std::maps with the same operations, read from
// the fuzzer's bytes, and aborts on the first difference in contents, size,
// returned iterator, count or flag, or on a broken tree invariant. Both
// trees are checked after every operation.
//
// The input is a sequence of operations: one byte selects the operation,
// the bytes after it (as many as that operation reads; zero once the input
// runs out) give its keys, values and positions.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fuzz_input.hpp"
#include "map_invariants.hpp"

namespace {

typedef zk::map<int, std::string> subject;
typedef std::map<int, std::string> model;

using fuzzing::fail;
using fuzzing::input;
using fuzzing::require;

// One zk::map and the std::map it must equal, plus the iterators taken into
// it that must stay on their elements until those are erased.
struct side {
	subject s;
	model m;
	std::vector<std::pair<subject::iterator, int> > held;
};

// The iterators at index i (0 <= i <= size) of each map.
subject::iterator s_at(subject& s, std::size_t i) {
	subject::iterator it = s.begin();
	while (i-- > 0)
		++it;
	return it;
}

model::iterator m_at(model& m, std::size_t i) {
	model::iterator it = m.begin();
	while (i-- > 0)
		++it;
	return it;
}

template <class It, class MIt>
void same_position(It it, It end, MIt mit, MIt mend, const char* what) {
	if (mit == mend) {
		require(it == end, what);
		return;
	}
	require(it != end, what);
	require(it->first == mit->first && it->second == mit->second, what);
}

void tree_valid(const subject& s) {
	::testing::AssertionResult valid = zk::map_inspector<subject>::valid(s);
	if (!valid) {
		std::fprintf(stderr, "broken tree: %s\n", valid.message());
		std::abort();
	}
}

// Everything observable of a whole map: the tree, size and emptiness, the
// elements forwards, backwards from end() by --, and through the reverse
// iterators of either constness.
void compare(const subject& s, const model& m) {
	tree_valid(s);
	require(s.size() == m.size(), "size");
	require(s.empty() == m.empty(), "empty");
	require(s.max_size() >= s.size(), "max_size");
	model::const_iterator mi = m.begin();
	for (subject::const_iterator si = s.begin(); si != s.end(); ++si, ++mi) {
		require(mi != m.end(), "more elements than the model");
		require(si->first == mi->first && si->second == mi->second, "contents");
	}
	require(mi == m.end(), "fewer elements than the model");
	model::const_reverse_iterator mr = m.rbegin();
	for (subject::const_reverse_iterator sr = s.rbegin(); sr != s.rend(); ++sr, ++mr) {
		require(mr != m.rend(), "reverse: more elements than the model");
		require(sr->first == mr->first && (*sr).second == mr->second, "reverse contents");
	}
	require(mr == m.rend(), "reverse: fewer elements than the model");
	subject::const_iterator back = s.end();
	for (mr = m.rbegin(); mr != m.rend(); ++mr) {
		--back;
		require(back->first == mr->first, "stepping back from end()");
	}
	require(back == s.begin(), "stepping back from end() stops at begin()");
}

// Held iterators must still stand on their element (the one find() gives),
// and step to the neighbours the model has. Those whose key is gone were
// erased by the last operation and are dropped.
void check_held(side& x) {
	std::size_t kept = 0;
	for (std::size_t i = 0; i < x.held.size(); ++i) {
		subject::iterator it = x.held[i].first;
		int key = x.held[i].second;
		model::iterator mit = x.m.find(key);
		if (mit == x.m.end())
			continue;
		require(it == x.s.find(key) && it->first == key && &*it == &*x.s.find(key), "held iterator moved");
		subject::iterator next = it;
		++next;
		model::iterator mnext = mit;
		++mnext;
		same_position(next, x.s.end(), mnext, x.m.end(), "held iterator's successor");
		if (mit != x.m.begin()) {
			subject::iterator prev = it;
			--prev;
			model::iterator mprev = mit;
			--mprev;
			require(prev->first == mprev->first, "held iterator's predecessor");
		}
		x.held[kept++] = x.held[i];
	}
	x.held.resize(kept);
}

// A short run of pairs (keys may repeat) read from the input.
std::vector<zk::pair<int, std::string> > read_pairs(input& in) {
	std::vector<zk::pair<int, std::string> > pairs(in.byte() % 8);
	for (std::size_t i = 0; i < pairs.size(); ++i) {
		pairs[i].first = in.key();
		pairs[i].second = in.value();
	}
	return pairs;
}

// The model's copy of a run of zk pairs.
std::vector<std::pair<const int, std::string> > as_std(const std::vector<zk::pair<int, std::string> >& pairs) {
	std::vector<std::pair<const int, std::string> > out;
	for (std::size_t i = 0; i < pairs.size(); ++i)
		out.push_back(std::make_pair(pairs[i].first, pairs[i].second));
	return out;
}

// Index positions first <= last in [0, size].
void read_range(input& in, std::size_t size, std::size_t& first, std::size_t& last) {
	first = in.byte() % (size + 1);
	last = first + in.byte() % (size - first + 1);
}

void lookups(input& in, side& x) {
	int key = in.key();
	const subject& cs = x.s;
	const model& cm = x.m;
	switch (in.byte() % 4) {
	case 0:
		same_position(x.s.find(key), x.s.end(), x.m.find(key), x.m.end(), "find");
		same_position(cs.find(key), cs.end(), cm.find(key), cm.end(), "const find");
		require(cs.count(key) == cm.count(key), "count");
		break;
	case 1:
		same_position(x.s.lower_bound(key), x.s.end(), x.m.lower_bound(key), x.m.end(), "lower_bound");
		same_position(cs.lower_bound(key), cs.end(), cm.lower_bound(key), cm.end(), "const lower_bound");
		break;
	case 2:
		same_position(x.s.upper_bound(key), x.s.end(), x.m.upper_bound(key), x.m.end(), "upper_bound");
		same_position(cs.upper_bound(key), cs.end(), cm.upper_bound(key), cm.end(), "const upper_bound");
		break;
	case 3: {
		zk::pair<subject::iterator, subject::iterator> r = x.s.equal_range(key);
		std::pair<model::iterator, model::iterator> mr = x.m.equal_range(key);
		same_position(r.first, x.s.end(), mr.first, x.m.end(), "equal_range first");
		same_position(r.second, x.s.end(), mr.second, x.m.end(), "equal_range second");
		zk::pair<subject::const_iterator, subject::const_iterator> cr = cs.equal_range(key);
		std::pair<model::const_iterator, model::const_iterator> cmr = cm.equal_range(key);
		same_position(cr.first, cs.end(), cmr.first, cm.end(), "const equal_range first");
		same_position(cr.second, cs.end(), cmr.second, cm.end(), "const equal_range second");
		break;
	}
	}
}

// Walks from an index some steps, each forwards or backwards as the bits
// of one byte say, by pre- and post-increment and -decrement, then through
// a reverse iterator built on where it stopped, as the model does.
void walk(input& in, side& x) {
	std::size_t start = in.byte() % (x.m.size() + 1);
	unsigned steps = in.byte() % 9;
	unsigned directions = in.byte();
	subject::iterator it = s_at(x.s, start);
	model::iterator mit = m_at(x.m, start);
	for (unsigned i = 0; i < steps; ++i) {
		bool back = (directions >> i) & 1;
		if (back && mit != x.m.begin()) {
			--mit;
			if (i % 4 < 2) {
				--it;
			} else {
				subject::iterator old = it--;
				require(old != it && --old == it, "post-decrement");
			}
		} else if (!back && mit != x.m.end()) {
			++mit;
			if (i % 4 < 2) {
				++it;
			} else {
				subject::iterator old = it++;
				require(old != it && ++old == it, "post-increment");
			}
		}
		same_position(it, x.s.end(), mit, x.m.end(), "walk");
	}
	subject::reverse_iterator r(it);
	model::reverse_iterator mr(mit);
	require(r.base() == it, "reverse_iterator base");
	if (mr == x.m.rend()) {
		require(r == x.s.rend(), "reverse_iterator at rend()");
		return;
	}
	require(r->first == mr->first && (*r).second == mr->second, "reverse_iterator element");
	subject::reverse_iterator old = r++;
	++mr;
	require(old != r, "reverse post-increment");
	subject::const_reverse_iterator cr = r;
	require(cr == r && !(cr != r), "const reverse_iterator from reverse_iterator");
	if (mr == x.m.rend())
		require(r == x.s.rend(), "reverse_iterator reaches rend()");
	else
		require(cr->first == mr->first, "reverse_iterator step");
	--r;
	--mr;
	require(r->first == mr->first, "reverse_iterator step back");
}

void comparisons(side& a, side& b) {
	require((a.s == b.s) == (a.m == b.m), "==");
	require((a.s != b.s) == (a.m != b.m), "!=");
	require((a.s < b.s) == (a.m < b.m), "<");
	require((a.s <= b.s) == (a.m <= b.m), "<=");
	require((a.s > b.s) == (a.m > b.m), ">");
	require((a.s >= b.s) == (a.m >= b.m), ">=");
}

void step(input& in, side& a, side& b) {
	unsigned op = in.byte();
	// The upper bits pick which map is acted on, the other one being the
	// partner of swaps, copies, ranges and comparisons.
	side& x = op & 0x80 ? b : a;
	side& y = op & 0x80 ? a : b;
	switch (op % 24) {
	case 0: {
		int key = in.key();
		std::string value = in.value();
		zk::pair<subject::iterator, bool> r = x.s.insert(zk::make_pair(key, value));
		std::pair<model::iterator, bool> mr = x.m.insert(std::make_pair(key, value));
		require(r.second == mr.second, "insert's flag");
		same_position(r.first, x.s.end(), mr.first, x.m.end(), "insert's iterator");
		break;
	}
	case 1: {
		// A hint anywhere, right or wrong for the key.
		std::size_t at = in.byte() % (x.m.size() + 1);
		int key = in.key();
		std::string value = in.value();
		subject::iterator r = x.s.insert(s_at(x.s, at), zk::make_pair(key, value));
		model::iterator mr = x.m.insert(m_at(x.m, at), std::make_pair(key, value));
		same_position(r, x.s.end(), mr, x.m.end(), "hinted insert's iterator");
		break;
	}
	case 2: {
		// A range of the other map.
		std::size_t first, last;
		read_range(in, y.m.size(), first, last);
		subject::iterator sf = s_at(y.s, first), sl = s_at(y.s, last);
		model::iterator mf = m_at(y.m, first), ml = m_at(y.m, last);
		x.s.insert(sf, sl);
		x.m.insert(mf, ml);
		break;
	}
	case 3: {
		std::vector<zk::pair<int, std::string> > pairs = read_pairs(in);
		std::vector<std::pair<const int, std::string> > mpairs = as_std(pairs);
		x.s.insert(pairs.begin(), pairs.end());
		x.m.insert(mpairs.begin(), mpairs.end());
		break;
	}
	case 4: {
		int key = in.key();
		std::string value = in.value();
		x.s[key] = value;
		x.m[key] = value;
		break;
	}
	case 5: {
		// Reading a key that may be absent inserts an empty value.
		int key = in.key();
		require(x.s[key] == x.m[key], "operator[] value");
		break;
	}
	case 6: {
		int key = in.key();
		require(x.s.erase(key) == x.m.erase(key), "erase's count");
		break;
	}
	case 7:
		if (!x.m.empty()) {
			std::size_t at = in.byte() % x.m.size();
			x.s.erase(s_at(x.s, at));
			x.m.erase(m_at(x.m, at));
		}
		break;
	case 8: {
		std::size_t first, last;
		read_range(in, x.m.size(), first, last);
		x.s.erase(s_at(x.s, first), s_at(x.s, last));
		x.m.erase(m_at(x.m, first), m_at(x.m, last));
		break;
	}
	case 9:
		if (in.byte() % 4 == 0) {
			x.s.clear();
			x.m.clear();
		}
		break;
	case 10: {
		// The elements, their iterators and the end positions go with
		// the trees: an end() taken before steps back onto the same
		// elements after.
		subject::iterator end = x.s.end();
		x.s.swap(y.s);
		x.m.swap(y.m);
		x.held.swap(y.held);
		if (!y.m.empty())
			require((--end)->first == y.m.rbegin()->first, "end() follows its tree on swap");
		break;
	}
	case 11: {
		subject copy(x.s);
		compare(copy, x.m);
		require(copy == x.s, "copy equals its source");
		compare(x.s, x.m);
		if (in.byte() % 2) {
			y.s = copy;
			y.m = x.m;
			y.held.clear();
		}
		break;
	}
	case 12:
		switch (in.byte() % 3) {
		case 0:
			x.s = y.s;
			x.m = y.m;
			x.held.clear();
			break;
		case 1: {
			subject& self = x.s;
			x.s = self;
			x.held.clear();
			break;
		}
		case 2: {
			// zk offers no swap of its own: std::swap copies through
			// construction and assignment.
			std::swap(x.s, y.s);
			std::swap(x.m, y.m);
			x.held.clear();
			y.held.clear();
			break;
		}
		}
		break;
	case 13: {
		std::vector<zk::pair<int, std::string> > pairs = read_pairs(in);
		std::vector<std::pair<const int, std::string> > mpairs = as_std(pairs);
		subject built(pairs.begin(), pairs.end());
		model mbuilt(mpairs.begin(), mpairs.end());
		compare(built, mbuilt);
		y.s = built;
		y.m = mbuilt;
		y.held.clear();
		break;
	}
	case 14: {
		std::size_t first, last;
		read_range(in, x.m.size(), first, last);
		const subject& cs = x.s;
		subject::const_iterator cf = cs.begin();
		for (std::size_t i = 0; i < first; ++i)
			++cf;
		subject::const_iterator cl = cf;
		for (std::size_t i = first; i < last; ++i)
			++cl;
		subject built(cf, cl);
		model mbuilt(m_at(x.m, first), m_at(x.m, last));
		compare(built, mbuilt);
		y.s = built;
		y.m = mbuilt;
		y.held.clear();
		break;
	}
	case 15:
	case 16:
		lookups(in, x);
		break;
	case 17:
		walk(in, x);
		break;
	case 18: {
		// Writing through an iterator changes the mapped value only.
		int key = in.key();
		std::string value = in.value();
		subject::iterator it = x.s.find(key);
		model::iterator mit = x.m.find(key);
		same_position(it, x.s.end(), mit, x.m.end(), "find before writing");
		if (mit != x.m.end()) {
			it->second = value;
			mit->second = value;
		}
		break;
	}
	case 19:
		comparisons(x, y);
		break;
	case 20:
		if (!x.m.empty() && x.held.size() < 16) {
			std::size_t at = in.byte() % x.m.size();
			subject::iterator it = s_at(x.s, at);
			x.held.push_back(std::make_pair(it, it->first));
		}
		break;
	case 21: {
		// Erase everything from a key on, the way callers do, by
		// post-incrementing the iterator they erase.
		int key = in.key();
		for (subject::iterator it = x.s.lower_bound(key); it != x.s.end();)
			x.s.erase(it++);
		x.m.erase(x.m.lower_bound(key), x.m.end());
		break;
	}
	case 22: {
		// key_comp and value_comp order as the model does.
		int k1 = in.key(), k2 = in.key();
		require(x.s.key_comp()(k1, k2) == x.m.key_comp()(k1, k2), "key_comp");
		require(x.s.value_comp()(zk::make_pair(k1, std::string()), zk::make_pair(k2, std::string("z"))) ==
		            x.m.value_comp()(std::make_pair(k1, std::string()), std::make_pair(k2, std::string("z"))),
		        "value_comp");
		break;
	}
	case 23: {
		// Fill with a run of keys, which rotates the tree at every
		// other insertion.
		int from = in.key();
		unsigned n = in.byte() % 32;
		bool down = in.byte() % 2;
		for (unsigned i = 0; i < n; ++i) {
			int key = down ? from - static_cast<int>(i) : from + static_cast<int>(i);
			x.s.insert(zk::make_pair(key, std::string(1, 'k')));
			x.m.insert(std::make_pair(key, std::string(1, 'k')));
			tree_valid(x.s);
		}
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
		check_held(a);
		check_held(b);
	}
	return 0;
}
