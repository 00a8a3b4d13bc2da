// Stepping in key order, the ring through the end position, and iterator
// validity across insertion, erasure and swap.

#include <algorithm>
#include <iterator>
#include <vector>

#include "map_invariants.hpp"

namespace {

// With nothing stored, the first position of every traversal must already be its end, for forward
// and reverse iteration and for const and non-const access. std::distance counts increments until
// the two positions meet, so zero confirms that no step is taken.
TEST(MapIterators, EmptyMap) {
	int_map m;
	const int_map& cm = m;
	EXPECT_TRUE(m.begin() == m.end());
	EXPECT_TRUE(m.rbegin() == m.rend());
	EXPECT_TRUE(cm.begin() == cm.end());
	EXPECT_TRUE(cm.rbegin() == cm.rend());
	EXPECT_EQ(0, std::distance(m.begin(), m.end()));
}

// std::map leaves stepping past end() or before begin() undefined; here both are pinned down. The
// end position lies between the largest and the smallest key, so ++ from it gives 1 and -- from it
// gives 3.
TEST(MapIterators, RingThroughEnd) {
	int_map m;
	insert_keys(m, {1, 2, 3});
	int_map::iterator it = m.begin();
	EXPECT_EQ(1, it->first);
	EXPECT_EQ(2, (++it)->first);
	EXPECT_EQ(3, (++it)->first);
	EXPECT_TRUE(++it == m.end());
	EXPECT_EQ(1, (++it)->first);

	it = m.end();
	EXPECT_EQ(3, (--it)->first);
	EXPECT_EQ(3, m.rbegin()->first);
	it = m.begin();
	EXPECT_TRUE(--it == m.end());

	int_map::const_iterator c = static_cast<const int_map&>(m).end();
	EXPECT_EQ(3, (--c)->first);
	// Two steps from key 3: the first reaches the end position, the second wraps round to 1.
	EXPECT_EQ(1, (++++c)->first);
}

TEST(MapIterators, ClimbingSteps) {
	int_map m;
	insert_keys(m, {1, 2, 3, 4, 5, 6, 7});
	// The steps below depend on this exact shape. Node 3 has no right child, so its successor 4 is
	// found by climbing through 2; node 5 mirrors this through 6. From 7 the climb passes the root
	// and must finish at the end position.
	ASSERT_EQ("4(2(1,3),6(5,7))", tree_shape(m));
	int_map::iterator it = m.find(3);
	EXPECT_EQ(4, (++it)->first);
	it = m.find(7);
	EXPECT_TRUE(++it == m.end());
	it = m.find(5);
	EXPECT_EQ(4, (--it)->first);
	it = m.find(7);
	// The postfix forms return the position before the step, so `old` must stay on its key while
	// `it` moves to the end position.
	int_map::iterator old = it++;
	EXPECT_EQ(7, old->first);
	EXPECT_TRUE(it == m.end());
	it = m.find(1);
	old = it--;
	EXPECT_EQ(1, old->first);
	EXPECT_TRUE(it == m.end());
}

TEST(MapIterators, BothDirectionsVisitEveryKey) {
	int_map m;
	insert_keys(m, {5, 3, 8, 1, 4, 7, 9, 2, 6});
	const std::vector<int> up = {1, 2, 3, 4, 5, 6, 7, 8, 9};
	EXPECT_EQ(up, keys_of(m));
	std::vector<int> down;
	for (int_map::reverse_iterator r = m.rbegin(); r != m.rend(); ++r)
		down.push_back(r->first);
	EXPECT_EQ(std::vector<int>(up.rbegin(), up.rend()), down);
	const int_map& cm = m;
	down.clear();
	for (int_map::const_reverse_iterator r = cm.rbegin(); r != cm.rend(); ++r)
		down.push_back((*r).first);
	EXPECT_EQ(std::vector<int>(up.rbegin(), up.rend()), down);
	EXPECT_EQ(9, std::distance(m.begin(), m.end()));
	EXPECT_EQ(9, std::distance(cm.begin(), cm.end()));
	EXPECT_EQ(4, std::distance(m.begin(), m.find(5)));
	int_map::const_iterator c = cm.end();
	// Each postfix step must return the earlier position and leave c on k. The first pass starts
	// at the end position and lands on 9; the last lands on 1.
	for (int k = 9; k >= 1; --k) {
		int_map::const_iterator before = c--;
		EXPECT_TRUE(before != c);
		EXPECT_EQ(k, c->first);
	}
}

TEST(MapIterators, EqualityIsByNode) {
	int_map a;
	insert_keys(a, {1});
	int_map b;
	insert_keys(b, {1});
	// Equality does not tell which map an iterator walks: the end positions of two maps compare
	// equal, while two nodes that both hold key 1 do not.
	EXPECT_TRUE(a.end() == b.end());
	EXPECT_TRUE(a.begin() != b.begin());
	int_map::const_iterator c = a.begin();
	EXPECT_TRUE(c == a.begin());
	EXPECT_TRUE(a.begin() == c);
	EXPECT_TRUE(c != a.end());
	EXPECT_TRUE(int_map::iterator() == int_map::iterator());
	EXPECT_TRUE(int_map::const_iterator() == int_map::const_iterator());
}

// The keys met from `from` stepping `steps` times in one direction, the end
// position as -1; the ring through the end reads the map's root from the
// map the iterator walks.
template <class It>
std::vector<int> walk(It from, int steps, bool forward, It end) {
	std::vector<int> met;
	for (int i = 0; i < steps; ++i) {
		if (forward)
			++from;
		else
			--from;
		// The position is recorded after the step, so the start appears only once the ring has
		// been turned fully. Starting at 7 among the keys 1 to 7, eight forward steps give -1, 1,
		// 2 and so on up to 7. The marker -1 requires that the keys be non-negative.
		met.push_back(from == end ? -1 : from->first);
	}
	return met;
}

// The conversion happens when the caller's iterator initialises the parameter; the body only hands
// the result back.
int_map::const_iterator as_argument(int_map::const_iterator c) {
	return c;
}

// An iterator of a map that is not const becomes a const_iterator by
// initialisation, assignment, as an argument and inside a pair: each keeps
// the node it stood on and the map it walks, so that stepping it, through
// the end position too, meets what the iterator itself meets. Two maps
// tell the map apart.
TEST(MapIterators, ConvertedConstIteratorsKeepTheirNodeAndMap) {
	int_map m;
	insert_keys(m, {4, 2, 6, 1, 3, 5, 7});
	int_map other;
	insert_keys(other, {10, 20});
	typedef int_map::const_iterator (*conversion)(int_map::iterator);
	const struct {
		const char* how;
		conversion convert;
	} conversions[] = {
	    {"initialisation", [](int_map::iterator it) {
		     int_map::const_iterator c = it;
		     return c;
	     }},
	    {"assignment", [](int_map::iterator it) {
		     // Starting from a default-constructed iterator means the assignment itself has to
		     // supply both the node and the map.
		     int_map::const_iterator c;
		     c = it;
		     return c;
	     }},
	    {"argument", [](int_map::iterator it) { return as_argument(it); }},
	    {"pair", [](int_map::iterator it) {
		     zk::pair<int_map::const_iterator, int_map::const_iterator> p = zk::make_pair(it, it);
		     return p.second;
	     }},
	};
	const int n = static_cast<int>(m.size()) + 1;  // a full turn of the ring
	for (const auto& conv : conversions) {
		// The smallest key, the root, the largest key and, as -1, the end position.
		for (const int key : {1, 4, 7, -1}) {
			SCOPED_TRACE(::testing::Message() << conv.how << " at " << key);
			const int_map::iterator it = key < 0 ? m.end() : m.find(key);
			const int_map::const_iterator c = conv.convert(it);
			// Equality alone would not reveal a lost map, so the two walks that follow compare
			// what is met on the way through the end position.
			EXPECT_TRUE(c == it);
			EXPECT_EQ(walk(it, n, true, m.end()), walk(c, n, true, int_map::const_iterator(m.end())));
			EXPECT_EQ(walk(it, n, false, m.end()), walk(c, n, false, int_map::const_iterator(m.end())));
		}
	}
	int_map::const_iterator c = m.end();
	EXPECT_EQ(7, (--c)->first);
	c = m.end();
	EXPECT_EQ(1, (++c)->first);
	// Both end positions compare equal, so only the step back shows that assignment replaced the
	// map as well: 20 comes from `other`, where `m` would give 7.
	c = other.end();
	EXPECT_EQ(20, (--c)->first);
	// Reverse iterators convert through their base.
	int_map::const_reverse_iterator r = m.rbegin();
	EXPECT_EQ(7, r->first);
	EXPECT_EQ(7, (*r).first);
	r = other.rbegin();
	EXPECT_EQ(20, r->first);
	r = m.rend();
	EXPECT_EQ(1, (--r)->first);
	// The non-const equal_range returns a pair of iterators, converted here member by member. Its
	// second half is the end position and must still know its map to step back to 7.
	zk::pair<int_map::const_iterator, int_map::const_iterator> range = m.equal_range(7);
	EXPECT_EQ(7, range.first->first);
	EXPECT_TRUE(range.second == m.end());
	EXPECT_EQ(7, (--range.second)->first);
}

TEST(MapIterators, WriteThroughIterator) {
	int_map m;
	insert_keys(m, {1, 2});
	m.begin()->second = 99;
	(*m.find(2)).second = 98;
	EXPECT_EQ(99, m[1]);
	EXPECT_EQ(98, m[2]);
}

TEST(MapIterators, SurviveInsertionsAndErasures) {
	int_map m;
	std::vector<int_map::iterator> held;
	// Key k is kept at index k - 1, which the later loops rely on.
	for (int k = 1; k <= 64; ++k)
		held.push_back(m.insert(zk::make_pair(k, k)).first);
	EXPECT_TRUE(tree_valid(m));
	for (int k = 1; k <= 64; ++k)
		EXPECT_EQ(k, held[k - 1]->first);
	for (int k = 2; k <= 64; k += 2)
		m.erase(held[k - 1]);
	EXPECT_TRUE(tree_valid(m));
	for (int k = 1; k <= 64; k += 2) {
		EXPECT_EQ(k, held[k - 1]->first);
		// With the even keys gone, the successor of k is k + 2. Key 63 is the last one left, so
		// its successor is the end position and must not be dereferenced.
		if (k < 63) {
			EXPECT_EQ(k + 2, std::next(held[k - 1])->first);
		}
	}

	int_map small;
	insert_keys(small, {1, 2, 3});
	int_map::iterator three = small.find(3);
	// Key 2 is the root with two children, so this erasure relinks the node of 3 into its place.
	// The held iterator must follow the new links to reach 1.
	small.erase(2);
	EXPECT_EQ(3, three->first);
	EXPECT_EQ(1, (--three)->first);
}

TEST(MapIterators, StandardAlgorithms) {
	int_map m;
	insert_keys(m, {4, 2, 6, 1, 3, 5, 7});
	int_map::iterator five =
	    std::find_if(m.begin(), m.end(), [](const int_map::value_type& v) { return v.second == 50; });
	EXPECT_EQ(5, five->first);
	int_map::const_iterator first_big = m.begin();
	// Five steps from key 1 arrive at 6.
	std::advance(first_big, 5);
	EXPECT_EQ(6, first_big->first);
}

}  // namespace
