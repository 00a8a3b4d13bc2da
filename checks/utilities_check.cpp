/*
 * Pins down zk's pair, equal(), lexicographical_compare() and reverse_iterator with small cases
 * worked out by hand. The pair and range orders run over tables that carry the expected answers,
 * while the reverse iterators walk short arrays and are checked by value and through base(). The
 * tests share no data, so they may run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "equal.hpp"
#include "lexicographical_compare.hpp"
#include "pair.hpp"
#include "reverse_iterator.hpp"

namespace {

TEST(Pair, MakeAndConvert) {
	zk::pair<char, int> p = zk::make_pair('a', 1);
	EXPECT_EQ(p.first, 'a');
	EXPECT_EQ(p.second, 1);
	zk::pair<const char, int> c(p);
	EXPECT_EQ(c.first, 'a');
	EXPECT_EQ(c.second, 1);
	zk::pair<std::string, std::string> texts;
	EXPECT_EQ(texts.first, "");
}

// The second members decide only when the first are equal: {1,5} is below {2,0} although 5 is
// above 0, and below {1,6} through its second.
TEST(Pair, OrderIsFirstThenSecond) {
	struct {
		int a1, a2, b1, b2;
		bool less, equal;
	} const cases[] = {
	    {1, 5, 2, 0, true, false}, {2, 0, 2, 1, true, false}, {2, 1, 2, 1, false, true},
	    {3, 0, 2, 9, false, false}, {1, 5, 1, 6, true, false},
	};
	for (const auto& c : cases) {
		zk::pair<int, int> a(c.a1, c.a2), b(c.b1, c.b2);
		EXPECT_EQ(a < b, c.less) << c.a1 << "," << c.a2 << " < " << c.b1 << "," << c.b2;
		EXPECT_EQ(a == b, c.equal);
	}
}

// prefix_of_b counts only in the rows where a is no longer than b.
struct range_case {
	std::vector<int> a, b;
	bool prefix_of_b, less;
};

TEST(RangeAlgorithms, EqualAndLexicographicalCompare) {
	const range_case cases[] = {
	    {{}, {}, true, false},           {{1, 2, 3}, {1, 2, 4}, false, true}, {{}, {1}, true, true},
	    {{1}, {}, false, false},         {{1, 2}, {1, 2, 3}, true, true},    {{1, 2, 3}, {1, 2}, false, false},
	    {{1, 3}, {1, 2, 9}, false, false}, {{2}, {10}, false, true},
	};
	for (const range_case& c : cases) {
		// equal() reads only as far as the first range: a prefix matches.
		if (c.a.size() <= c.b.size()) {
			EXPECT_EQ(zk::equal(c.a.begin(), c.a.end(), c.b.begin()), c.prefix_of_b);
		}
		EXPECT_EQ(zk::lexicographical_compare(c.a.begin(), c.a.end(), c.b.begin(), c.b.end()), c.less);
	}
	// As integers 2 comes before 10 in the table, but as strings "2" comes after "10": the order
	// is the elements' own.
	const std::string two[] = {"2"}, ten[] = {"10"};
	EXPECT_FALSE(zk::lexicographical_compare(two, two + 1, ten, ten + 1));
}

TEST(RangeAlgorithms, EqualStopsAtTheFirstDifference) {
	const int a[] = {1, 9, 3};
	const int b[] = {1, 2};  // shorter: reading past the difference would overrun
	EXPECT_FALSE(zk::equal(a, a + 3, b));
}

// A reverse iterator reads the element just before its base, so r1 reads a[2] and r2 reads a[0].
// Stepping forward lowers the base, which makes r2 - r1 equal to 3 - 1 = 2.
TEST(ReverseIterator, ArithmeticOverAnArray) {
	int a[] = {1, 2, 3};
	typedef zk::reverse_iterator<int*> rev;
	rev r1(a + 3), r2(a + 1);
	EXPECT_EQ(*r1, 3);
	EXPECT_EQ(r1[0], 3);
	EXPECT_EQ(r1[2], 1);
	EXPECT_EQ((r1 + 2).base(), a + 1);
	EXPECT_EQ(*(r1 + 2), 1);
	EXPECT_EQ(r2 - r1, 2);
	EXPECT_EQ(r1 - r2, -2);
	EXPECT_EQ((2 + r1).base(), (r1 + 2).base());
	EXPECT_EQ((r2 - 1).base(), a + 2);

	rev it = r1;
	rev old = it++;
	EXPECT_EQ(old.base(), a + 3);
	EXPECT_EQ(*it, 2);
	--it;
	EXPECT_EQ(*it, 3);
	it += 2;
	EXPECT_EQ(*it, 1);
	it -= 1;
	EXPECT_EQ(*it, 2);
	EXPECT_EQ((it--).base(), a + 2);
	EXPECT_EQ(*it, 3);
}

TEST(ReverseIterator, ComparesByBase) {
	int a[] = {1, 2, 3};
	typedef zk::reverse_iterator<int*> rev;
	EXPECT_EQ(rev().base(), nullptr);
	// Nothing lies before the base of end, so it is compared but never read.
	rev end(a), last(a + 3), mid(a + 2);
	EXPECT_TRUE(last != end);
	EXPECT_FALSE(last != rev(a + 3));
	EXPECT_TRUE(last == rev(a + 3));
	EXPECT_TRUE(last < mid);
	EXPECT_TRUE(mid > last);
	EXPECT_TRUE(last <= last && last >= last);
	EXPECT_FALSE(mid <= last);
	zk::reverse_iterator<const int*> converted(last);
	EXPECT_EQ(*converted, 3);
}

TEST(ReverseIterator, ArrowReachesThePairBeforeTheBase) {
	zk::pair<int, char> items[] = {zk::make_pair(1, 'a'), zk::make_pair(2, 'b')};
	zk::reverse_iterator<zk::pair<int, char>*> r(items + 2);
	EXPECT_EQ(r->first, 2);
	EXPECT_EQ(r->second, 'b');
}

}  // namespace
