// Drives two zk::maps and two std::maps with the same operations, read from
// the fuzzer's bytes, and aborts on the first difference in contents, size,
// returned iterator, count or flag, comparator or allocator, or on a broken
// tree invariant. Both trees are checked after every operation.
//
// Each input runs twice: over the default comparator and allocator, and
// with comparators of opposite orders (function pointers) and tagged
// allocators (checks/tagged_allocator.hpp) of their own on the two sides,
// so that a swap or a copy that leaves a comparator behind breaks the key
// order, and a node freed through the allocator of the other map aborts.
// Ranges also arrive through a single-pass iterator
// (checks/odd_iterators.hpp).
//
// The input is a sequence of operations: one byte selects the operation,
// the bytes after it (as many as that operation reads; zero once the input
// runs out) give its keys, values and positions.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fuzz_input.hpp"
#include "odd_iterators.hpp"
#include "tagged_allocator.hpp"
#include "tree_invariants.hpp"

namespace {

using fuzzing::input;
using fuzzing::read_range;
using fuzzing::require;

typedef std::vector<zk::pair<int, std::string> > pairs;
typedef std::vector<std::pair<const int, std::string> > std_pairs;

bool less_fn(int a, int b) {
	return a < b;
}

bool greater_fn(int a, int b) {
	return a > b;
}

// The maps of the two runs; `id` tells the two sides apart.
struct default_maps {
	typedef zk::map<int, std::string> subject;
	typedef std::map<int, std::string> model;
	static std::less<int> order(int) { return std::less<int>(); }
	template <class Allocator>
	static Allocator allocator(int) {
		return Allocator();
	}
};

struct travelling_maps {
	typedef bool (*order_type)(int, int);
	typedef zk::map<int, std::string, order_type, tagged_allocator<zk::pair<const int, std::string> > > subject;
	typedef std::map<int, std::string, order_type, tagged_allocator<std::pair<const int, std::string> > > model;
	static order_type order(int id) { return id == 1 ? less_fn : greater_fn; }
	template <class Allocator>
	static Allocator allocator(int id) {
		return Allocator(&fuzzing::blocks(), id);
	}
};

// A short run of pairs (keys may repeat) read from the input.
pairs read_pairs(input& in) {
	pairs run(in.byte() % 8);
	for (std::size_t i = 0; i < run.size(); ++i) {
		run[i].first = in.key();
		run[i].second = in.value();
	}
	return run;
}

// The model's copy of a run of zk pairs.
std_pairs as_std(const pairs& run) {
	std_pairs out;
	for (std::size_t i = 0; i < run.size(); ++i)
		out.push_back(std::make_pair(run[i].first, run[i].second));
	return out;
}

// The iterator at index i (0 <= i <= size) of a map.
template <class Map>
typename Map::iterator at_index(Map& m, std::size_t i) {
	typename Map::iterator it = m.begin();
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

template <class Maps>
class driver {
public:
	static void run(const std::uint8_t* data, std::size_t size) { fuzzing::run_operations(data, size, step, check); }

private:
	typedef typename Maps::subject subject;
	typedef typename Maps::model model;
	typedef typename subject::iterator s_iterator;
	typedef typename subject::const_iterator s_const_iterator;
	typedef typename subject::reverse_iterator s_reverse_iterator;
	typedef typename subject::const_reverse_iterator s_const_reverse_iterator;
	typedef typename model::iterator m_iterator;
	typedef typename model::const_iterator m_const_iterator;
	typedef typename model::reverse_iterator m_reverse_iterator;
	typedef typename model::const_reverse_iterator m_const_reverse_iterator;
	typedef zk::map_inspector<subject> inspector;
	typedef typename inspector::node_type node_type;

	// One zk::map and the std::map it must equal, plus the iterators taken
	// into it that must stay on their elements until those are erased.
	struct side {
		subject s;
		model m;
		std::vector<std::pair<s_iterator, int> > held;

		explicit side(int id)
		    : s(Maps::order(id), Maps::template allocator<typename subject::allocator_type>(id)),
		      m(Maps::order(id), Maps::template allocator<typename model::allocator_type>(id)) {}
	};

	static void tree_valid(const subject& s) {
		std::string fault = tree_fault(s);
		if (!fault.empty()) {
			std::fprintf(stderr, "broken tree: %s\n", fault.c_str());
			std::abort();
		}
	}

	// Over a tagged allocator: the sentinel and every node are blocks of one
	// element that the map's own allocator handed out.
	static void nodes_owned(const subject& s) {
		typename subject::allocator_type owner = s.get_allocator();
		fuzzing::require_block(owner, inspector::sentinel(s), 1, "the sentinel is not from the map's allocator");
		std::vector<const node_type*> pending(1, inspector::root(s));
		while (!pending.empty()) {
			const node_type* n = pending.back();
			pending.pop_back();
			if (!n)
				continue;
			fuzzing::require_block(owner, n, 1, "a node is not from the map's allocator");
			pending.push_back(n->left);
			pending.push_back(n->right);
		}
	}

	// Everything observable of a whole map: the tree and where its nodes
	// come from, size and emptiness, comparator and allocator, the elements
	// forwards, backwards from end() by --, and through the reverse
	// iterators of either constness.
	static void compare(const subject& s, const model& m) {
		tree_valid(s);
		nodes_owned(s);
		require(s.size() == m.size(), "size");
		require(s.empty() == m.empty(), "empty");
		require(s.max_size() >= s.size(), "max_size");
		require(s.key_comp()(0, 1) == m.key_comp()(0, 1), "comparator");
		require(s.get_allocator() == m.get_allocator(), "allocator");
		m_const_iterator mi = m.begin();
		for (s_const_iterator si = s.begin(); si != s.end(); ++si, ++mi) {
			require(mi != m.end(), "more elements than the model");
			require(si->first == mi->first && si->second == mi->second, "contents");
		}
		require(mi == m.end(), "fewer elements than the model");
		m_const_reverse_iterator mr = m.rbegin();
		for (s_const_reverse_iterator sr = s.rbegin(); sr != s.rend(); ++sr, ++mr) {
			require(mr != m.rend(), "reverse: more elements than the model");
			require(sr->first == mr->first && (*sr).second == mr->second, "reverse contents");
		}
		require(mr == m.rend(), "reverse: fewer elements than the model");
		s_const_iterator back = s.end();
		for (mr = m.rbegin(); mr != m.rend(); ++mr) {
			--back;
			require(back->first == mr->first, "stepping back from end()");
		}
		require(back == s.begin(), "stepping back from end() stops at begin()");
	}

	// Held iterators must still stand on their element (the one find()
	// gives), and step to the neighbours the model has. Those whose key is
	// gone were erased by the last operation and are dropped.
	static void check_held(side& x) {
		std::size_t kept = 0;
		for (std::size_t i = 0; i < x.held.size(); ++i) {
			s_iterator it = x.held[i].first;
			int key = x.held[i].second;
			m_iterator mit = x.m.find(key);
			if (mit == x.m.end())
				continue;
			require(it == x.s.find(key) && it->first == key && &*it == &*x.s.find(key), "held iterator moved");
			s_iterator next = it;
			++next;
			m_iterator mnext = mit;
			++mnext;
			same_position(next, x.s.end(), mnext, x.m.end(), "held iterator's successor");
			if (mit != x.m.begin()) {
				s_iterator prev = it;
				--prev;
				m_iterator mprev = mit;
				--mprev;
				require(prev->first == mprev->first, "held iterator's predecessor");
			}
			x.held[kept++] = x.held[i];
		}
		x.held.resize(kept);
	}

	static void lookups(input& in, side& x) {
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
			zk::pair<s_iterator, s_iterator> r = x.s.equal_range(key);
			std::pair<m_iterator, m_iterator> mr = x.m.equal_range(key);
			same_position(r.first, x.s.end(), mr.first, x.m.end(), "equal_range first");
			same_position(r.second, x.s.end(), mr.second, x.m.end(), "equal_range second");
			zk::pair<s_const_iterator, s_const_iterator> cr = cs.equal_range(key);
			std::pair<m_const_iterator, m_const_iterator> cmr = cm.equal_range(key);
			same_position(cr.first, cs.end(), cmr.first, cm.end(), "const equal_range first");
			same_position(cr.second, cs.end(), cmr.second, cm.end(), "const equal_range second");
			break;
		}
		}
	}

	// Walks from an index some steps, each forwards or backwards as the
	// bits of one byte say, by pre- and post-increment and -decrement, then
	// through a reverse iterator built on where it stopped, as the model
	// does.
	static void walk(input& in, side& x) {
		std::size_t start = in.byte() % (x.m.size() + 1);
		unsigned steps = in.byte() % 9;
		unsigned directions = in.byte();
		s_iterator it = at_index(x.s, start);
		m_iterator mit = at_index(x.m, start);
		for (unsigned i = 0; i < steps; ++i) {
			bool back = (directions >> i) & 1;
			if (back && mit != x.m.begin()) {
				--mit;
				if (i % 4 < 2) {
					--it;
				} else {
					s_iterator old = it--;
					require(old != it && --old == it, "post-decrement");
				}
			} else if (!back && mit != x.m.end()) {
				++mit;
				if (i % 4 < 2) {
					++it;
				} else {
					s_iterator old = it++;
					require(old != it && ++old == it, "post-increment");
				}
			}
			same_position(it, x.s.end(), mit, x.m.end(), "walk");
		}
		s_reverse_iterator r(it);
		m_reverse_iterator mr(mit);
		require(r.base() == it, "reverse_iterator base");
		if (mr == x.m.rend()) {
			require(r == x.s.rend(), "reverse_iterator at rend()");
			return;
		}
		require(r->first == mr->first && (*r).second == mr->second, "reverse_iterator element");
		s_reverse_iterator old = r++;
		++mr;
		require(old != r, "reverse post-increment");
		s_const_reverse_iterator cr = r;
		require(cr == r && !(cr != r), "const reverse_iterator from reverse_iterator");
		if (mr == x.m.rend())
			require(r == x.s.rend(), "reverse_iterator reaches rend()");
		else
			require(cr->first == mr->first, "reverse_iterator step");
		--r;
		--mr;
		require(r->first == mr->first, "reverse_iterator step back");
	}

	static void check(side& a, side& b) {
		compare(a.s, a.m);
		compare(b.s, b.m);
		check_held(a);
		check_held(b);
	}

	// A map built from a range with x's comparator and allocator, which
	// then replaces y by assignment: y takes its comparator, keeps its own
	// allocator and ends up equal to it.
	template <class SIt, class MIt>
	static void build(side& x, side& y, SIt first, SIt last, MIt mfirst, MIt mlast) {
		subject built(first, last, x.s.key_comp(), x.s.get_allocator());
		model mbuilt(mfirst, mlast, x.m.key_comp(), x.m.get_allocator());
		compare(built, mbuilt);
		y.s = built;
		y.m = mbuilt;
		y.held.clear();
		require(y.s == built, "an assigned map equals its source");
	}

	static void step(input& in, side& a, side& b) {
		unsigned op = in.byte();
		// The upper bit picks which map is acted on, the other one being the
		// partner of swaps, copies, ranges and comparisons.
		side& x = op & 0x80 ? b : a;
		side& y = op & 0x80 ? a : b;
		switch ((op & 0x7f) % 27) {
		case 0: {
			int key = in.key();
			std::string value = in.value();
			zk::pair<s_iterator, bool> r = x.s.insert(zk::make_pair(key, value));
			std::pair<m_iterator, bool> mr = x.m.insert(std::make_pair(key, value));
			require(r.second == mr.second, "insert's flag");
			same_position(r.first, x.s.end(), mr.first, x.m.end(), "insert's iterator");
			break;
		}
		case 1: {
			// A hint anywhere, right or wrong for the key.
			std::size_t at = in.byte() % (x.m.size() + 1);
			int key = in.key();
			std::string value = in.value();
			s_iterator r = x.s.insert(at_index(x.s, at), zk::make_pair(key, value));
			m_iterator mr = x.m.insert(at_index(x.m, at), std::make_pair(key, value));
			same_position(r, x.s.end(), mr, x.m.end(), "hinted insert's iterator");
			break;
		}
		case 2: {
			// A range of the other map.
			std::size_t first, last;
			read_range(in, y.m.size(), first, last);
			x.s.insert(at_index(y.s, first), at_index(y.s, last));
			x.m.insert(at_index(y.m, first), at_index(y.m, last));
			break;
		}
		case 3: {
			pairs run = read_pairs(in);
			std_pairs mrun = as_std(run);
			x.s.insert(run.begin(), run.end());
			x.m.insert(mrun.begin(), mrun.end());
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
				x.s.erase(at_index(x.s, at));
				x.m.erase(at_index(x.m, at));
			}
			break;
		case 8: {
			std::size_t first, last;
			read_range(in, x.m.size(), first, last);
			x.s.erase(at_index(x.s, first), at_index(x.s, last));
			x.m.erase(at_index(x.m, first), at_index(x.m, last));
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
			// the trees, and so do the comparators and the allocators: an
			// end() taken before steps back onto the same elements after.
			s_iterator end = x.s.end();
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
				// x takes y's comparator and keeps its own allocator.
				x.s = y.s;
				x.m = y.m;
				x.held.clear();
				require(x.s == y.s, "an assigned map equals its source");
				break;
			case 1: {
				subject& self = x.s;
				x.s = self;
				x.held.clear();
				break;
			}
			case 2:
				std::swap(x.s, y.s);
				fuzzing::swap_by_copies(x.m, y.m);
				x.held.clear();
				y.held.clear();
				break;
			}
			break;
		case 13: {
			pairs run = read_pairs(in);
			std_pairs mrun = as_std(run);
			build(x, y, run.begin(), run.end(), mrun.begin(), mrun.end());
			break;
		}
		case 14: {
			std::size_t first, last;
			read_range(in, x.m.size(), first, last);
			const subject& cs = x.s;
			s_const_iterator cf = cs.begin();
			for (std::size_t i = 0; i < first; ++i)
				++cf;
			s_const_iterator cl = cf;
			for (std::size_t i = first; i < last; ++i)
				++cl;
			build(x, y, cf, cl, at_index(x.m, first), at_index(x.m, last));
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
			s_iterator it = x.s.find(key);
			m_iterator mit = x.m.find(key);
			same_position(it, x.s.end(), mit, x.m.end(), "find before writing");
			if (mit != x.m.end()) {
				it->second = value;
				mit->second = value;
			}
			break;
		}
		case 19:
			fuzzing::same_comparisons(x, y);
			break;
		case 20:
			if (!x.m.empty() && x.held.size() < 16) {
				std::size_t at = in.byte() % x.m.size();
				s_iterator it = at_index(x.s, at);
				x.held.push_back(std::make_pair(it, it->first));
			}
			break;
		case 21: {
			// Erase everything from a key on, the way callers do, by
			// post-incrementing the iterator they erase.
			int key = in.key();
			for (s_iterator it = x.s.lower_bound(key); it != x.s.end();)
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
		case 24: {
			// A single-pass range is read once, in order: the first
			// occurrence of a key wins.
			pairs run = read_pairs(in);
			std_pairs mrun = as_std(run);
			single_pass_source<zk::pair<int, std::string> > pass(run);
			x.s.insert(pass.begin(), pass.end());
			x.m.insert(mrun.begin(), mrun.end());
			break;
		}
		case 25: {
			pairs run = read_pairs(in);
			std_pairs mrun = as_std(run);
			single_pass_source<zk::pair<int, std::string> > pass(run);
			build(x, y, pass.begin(), pass.end(), mrun.begin(), mrun.end());
			break;
		}
		case 26: {
			// An empty map of either order replaces x, so that the orders of
			// the two sides can part again once an assignment made them one.
			int id = 1 + in.byte() % 2;
			x.s = subject(Maps::order(id), x.s.get_allocator());
			x.m = model(Maps::order(id), x.m.get_allocator());
			x.held.clear();
			break;
		}
		}
	}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
	driver<default_maps>::run(data, size);
	driver<travelling_maps>::run(data, size);
	fuzzing::require_all_returned();
	return 0;
}
