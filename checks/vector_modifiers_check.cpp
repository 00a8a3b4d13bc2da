/*
 * Checks where inserted and erased elements land, which iterators come back and what capacity
 * results, and then element access, reverse iteration and comparison. The insertion table runs
 * each row on a fresh, full vector of three, while a second test leaves spare slots and watches
 * the block's address. The expected capacities rely on numbered() and holding() reserving an exact
 * number of slots before they fill them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "vector_helpers.hpp"

namespace {

// Rows whose op returns -1 also expect -1, so for them the position check says nothing about
// insert's result.
struct insert_case {
	const char* what;
	std::function<std::ptrdiff_t(strings&)> op;  // the returned position, or -1
	texts expected;
	std::size_t expected_capacity;
	std::ptrdiff_t expected_position;
};

TEST(VectorInsert, GrowthShiftingAndResults) {
	const texts src = {"a", "b"};
	// Capacities follow max(2 * 3, needed): one to three new elements give 6, five give 8, and
	// inserting nothing leaves 3.
	const insert_case cases[] = {
	    {"one at end of a full vector", [](strings& v) { return v.insert(v.end(), "v") - v.begin(); },
	     {"1", "2", "3", "v"}, 6, 3},
	    {"one at begin", [](strings& v) { return v.insert(v.begin(), "v") - v.begin(); },
	     {"v", "1", "2", "3"}, 6, 0},
	    {"one in the middle", [](strings& v) { return v.insert(v.begin() + 1, "v") - v.begin(); },
	     {"1", "v", "2", "3"}, 6, 1},
	    {"two after the first", [](strings& v) { v.insert(v.begin() + 1, 2, "v"); return -1; },
	     {"1", "v", "v", "2", "3"}, 6, -1},
	    {"five at begin", [](strings& v) { v.insert(v.begin(), 5, "v"); return -1; },
	     {"v", "v", "v", "v", "v", "1", "2", "3"}, 8, -1},
	    {"two at end", [](strings& v) { v.insert(v.end(), 2, "v"); return -1; },
	     {"1", "2", "3", "v", "v"}, 6, -1},
	    {"three before the last", [](strings& v) { v.insert(v.begin() + 2, 3, "v"); return -1; },
	     {"1", "2", "v", "v", "v", "3"}, 6, -1},
	    {"a count of zero", [](strings& v) { v.insert(v.begin(), 0, "v"); return -1; },
	     {"1", "2", "3"}, 3, -1},
	    {"a range in the middle", [&](strings& v) { v.insert(v.begin() + 1, src.begin(), src.end()); return -1; },
	     {"1", "a", "b", "2", "3"}, 6, -1},
	    {"a range at begin, longer than the tail", [&](strings& v) {
		     // Four elements go in ahead of a tail of one; 3 + 4 = 7 exceeds the doubled 6, so the
		     // capacity is 7.
		     const texts four = {"a", "b", "c", "d"};
		     v.insert(v.begin() + 2, four.begin(), four.end());
		     return -1;
	     },
	     {"1", "2", "a", "b", "c", "d", "3"}, 7, -1},
	    {"an empty range", [&](strings& v) { v.insert(v.begin(), src.begin(), src.begin()); return -1; },
	     {"1", "2", "3"}, 3, -1},
	};
	for (const insert_case& c : cases) {
		strings v = numbered(3, 3);
		std::ptrdiff_t position = c.op(v);
		EXPECT_EQ(contents(v), c.expected) << c.what;
		EXPECT_EQ(v.capacity(), c.expected_capacity) << c.what;
		EXPECT_EQ(position, c.expected_position) << c.what;
	}
}

TEST(VectorInsert, ShiftsWithinSpareCapacityWithoutMoving) {
	// With two elements going in at offset 1, the tails are three, one and zero long. In the
	// second row one new element lands on a live slot and the other on an unused one.
	const texts cases[][2] = {
	    {{"1", "2", "3", "4"}, {"1", "x", "x", "2", "3", "4"}},
	    {{"1", "2"}, {"1", "x", "x", "2"}},
	    {{"1"}, {"1", "x", "x"}},
	};
	for (const auto& c : cases) {
		strings v = holding(c[0], 10);
		const std::string* block = v.begin();
		v.insert(v.begin() + 1, 2, "x");
		EXPECT_EQ(contents(v), c[1]);
		EXPECT_EQ(v.begin(), block);
	}
}

TEST(VectorInsert, TwoIntegersReachTheCountForm) {
	zk::vector<int> v(2, 1);
	// Both arguments are int, so an unconstrained range template would match better than the count
	// form, which needs a conversion. The result shows 3 taken as a count and 7 as the value.
	v.insert(v.begin() + 1, 3, 7);
	EXPECT_EQ(std::vector<int>(v.begin(), v.end()), (std::vector<int>{1, 7, 7, 7, 1}));
}

TEST(VectorErase, SingleAndRange) {
	strings v = numbered(3, 3);
	strings::iterator at = v.erase(v.begin());
	EXPECT_EQ(at, v.begin());
	EXPECT_EQ(contents(v), (texts{"2", "3"}));
	// Nothing follows the erased element, so the result is the new end() and must not be
	// dereferenced.
	at = v.erase(v.end() - 1);
	EXPECT_EQ(at, v.end());
	EXPECT_EQ(contents(v), (texts{"2"}));

	strings w = numbered(5, 5);
	// The range is half-open: offsets 1 and 2 go, and offset 1 then holds "4".
	at = w.erase(w.begin() + 1, w.begin() + 3);
	EXPECT_EQ(at, w.begin() + 1);
	EXPECT_EQ(*at, "4");
	EXPECT_EQ(contents(w), (texts{"1", "4", "5"}));
	EXPECT_EQ(w.capacity(), 5u);
	at = w.erase(w.begin() + 1, w.begin() + 1);
	EXPECT_EQ(at, w.begin() + 1);
	EXPECT_EQ(w.size(), 3u);
	at = w.erase(w.begin(), w.end());
	EXPECT_EQ(at, w.begin());
	EXPECT_TRUE(w.empty());
}

TEST(VectorAccess, AtChecksTheIndex) {
	strings v = numbered(3, 3);
	// Comparing addresses shows that at() refers to the stored element and not to a copy.
	EXPECT_EQ(&v.at(2), &v.back());
	EXPECT_EQ(v.front(), "1");
	EXPECT_EQ(v[1], "2");
	EXPECT_EQ(error_of([&] { v.at(3); }), "out_of_range: vector out of range");
	EXPECT_EQ(error_of([] { strings().at(0); }), "out_of_range: vector out of range");
	v.pop_back();
	EXPECT_EQ(contents(v), (texts{"1", "2"}));
}

TEST(VectorAccess, ReverseIterationVisitsLastToFirst) {
	strings v = numbered(3, 4);
	EXPECT_EQ(texts(v.rbegin(), v.rend()), (texts{"3", "2", "1"}));
	strings empty;
	EXPECT_FALSE(empty.rbegin() != empty.rend());
}

// The two flags settle all six operators; a pair that is neither equal nor less must be greater.
struct comparison_case {
	std::vector<int> lhs, rhs;
	bool equal, less;
};

TEST(VectorComparison, AllSixOperators) {
	const comparison_case cases[] = {
	    {{}, {}, true, false},        {{1, 2}, {1, 2, 3}, false, true}, {{1, 2, 3}, {1, 2}, false, false},
	    {{1, 3}, {1, 2, 9}, false, false}, {{1, 2}, {1, 2}, true, false}, {{}, {1}, false, true},
	    {{2}, {10}, false, true},
	};
	for (const comparison_case& c : cases) {
		zk::vector<int> l(c.lhs.begin(), c.lhs.end()), r(c.rhs.begin(), c.rhs.end());
		bool greater = !c.equal && !c.less;
		EXPECT_EQ(l == r, c.equal);
		EXPECT_EQ(l != r, !c.equal);
		EXPECT_EQ(l < r, c.less);
		EXPECT_EQ(l > r, greater);
		EXPECT_EQ(l <= r, !greater);
		EXPECT_EQ(l >= r, !c.less);
	}
}

TEST(VectorComparison, TextsAndPointersCompareByTheirOwnOperators) {
	// As text "2" sorts after "10", the reverse of the {2}, {10} row of integers above.
	EXPECT_FALSE(holding(texts{"2"}, 1) < holding(texts{"10"}, 1));
	// Equal contents at different addresses: the vectors would compare equal only if the pointers
	// were followed.
	int first[2] = {5, 5};
	int second[2] = {5, 5};
	zk::vector<int*> a(1, &first[0]), b(1, &second[0]);
	EXPECT_FALSE(a == b);
	EXPECT_EQ(a < b, &first[0] < &second[0]);
}

}  // namespace
