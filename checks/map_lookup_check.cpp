// Lookup, bounds and the relational operators between maps.

#include <string>

#include "map_invariants.hpp"

namespace {

typedef zk::map<int, std::string> str_map;

// The key an iterator stands on, or -1 at the end position.
template <class M, class It>
int key_at(const M& m, It it) {
	// The keys used with this helper are positive, so -1 cannot be mistaken for a key.
	return it == m.end() ? -1 : it->first;
}

// GoogleTest builds a new fixture for each test, so `m` starts with 10, 20 and 30 mapped to 100,
// 200 and 300, and `none` starts empty.
class MapLookup : public ::testing::Test {
protected:
	void SetUp() override { insert_keys(m, {10, 20, 30}); }
	int_map m;
	int_map none;
};

TEST_F(MapLookup, FindAndCount) {
	EXPECT_TRUE(none.find(10) == none.end());
	// 25 falls between two stored keys, so the search runs off the tree below real nodes and must
	// still report the end position.
	EXPECT_TRUE(m.find(25) == m.end());
	EXPECT_EQ(20, m.find(20)->first);
	const int_map& cm = m;
	EXPECT_EQ(200, cm.find(20)->second);
	EXPECT_TRUE(cm.find(25) == cm.end());
	EXPECT_EQ(1u, m.count(20));
	EXPECT_EQ(0u, m.count(25));
	EXPECT_EQ(0u, none.count(10));
}

// `lower` is the first key not less than k and `upper` the first key greater than k. They differ
// only when k is stored: 20 gives 20 and 30, while 25 gives 30 twice.
struct BoundCase {
	int k;
	int lower;  // -1 for end()
	int upper;
};

TEST_F(MapLookup, Bounds) {
	const BoundCase cases[] = {
	    {5, 10, 10}, {10, 10, 20}, {20, 20, 30}, {25, 30, 30}, {30, 30, -1}, {35, -1, -1},
	};
	const int_map& cm = m;
	for (const BoundCase& c : cases) {
		EXPECT_EQ(c.lower, key_at(m, m.lower_bound(c.k))) << c.k;
		EXPECT_EQ(c.upper, key_at(m, m.upper_bound(c.k))) << c.k;
		EXPECT_EQ(c.lower, key_at(cm, cm.lower_bound(c.k))) << c.k;
		EXPECT_EQ(c.upper, key_at(cm, cm.upper_bound(c.k))) << c.k;
		zk::pair<int_map::iterator, int_map::iterator> r = m.equal_range(c.k);
		EXPECT_EQ(c.lower, key_at(m, r.first)) << c.k;
		EXPECT_EQ(c.upper, key_at(m, r.second)) << c.k;
		zk::pair<int_map::const_iterator, int_map::const_iterator> cr = cm.equal_range(c.k);
		EXPECT_EQ(c.lower, key_at(cm, cr.first)) << c.k;
		EXPECT_EQ(c.upper, key_at(cm, cr.second)) << c.k;
	}
	// An absent key yields an empty range placed where the key would go, here with both ends on
	// 30.
	EXPECT_TRUE(m.equal_range(25).first == m.equal_range(25).second);
}

TEST_F(MapLookup, BoundsOnEmptyMap) {
	const int_map& cnone = none;
	EXPECT_TRUE(none.lower_bound(1) == none.end());
	EXPECT_TRUE(none.upper_bound(1) == none.end());
	EXPECT_TRUE(cnone.lower_bound(1) == cnone.end());
	EXPECT_TRUE(cnone.upper_bound(1) == cnone.end());
	EXPECT_TRUE(none.equal_range(1).first == none.end());
	EXPECT_TRUE(none.equal_range(1).second == none.end());
	EXPECT_TRUE(cnone.equal_range(1).first == cnone.end());
}

// The six operators must agree with the expected ordering of lhs and rhs.
void expect_order(const str_map& lhs, const str_map& rhs, int order, const char* what) {
	// Only the sign of `order` matters: negative when lhs sorts first, zero when the maps are
	// equal, positive otherwise.
	EXPECT_EQ(order == 0, lhs == rhs) << what;
	EXPECT_EQ(order != 0, lhs != rhs) << what;
	EXPECT_EQ(order < 0, lhs < rhs) << what;
	EXPECT_EQ(order <= 0, lhs <= rhs) << what;
	EXPECT_EQ(order > 0, lhs > rhs) << what;
	EXPECT_EQ(order >= 0, lhs >= rhs) << what;
}

struct Element {
	int key;
	const char* value;
};

void fill(str_map& m, std::initializer_list<Element> elements) {
	// Elements go in as listed, because insertion order decides the tree's shape.
	for (const Element& e : elements)
		m.insert(zk::make_pair(e.key, std::string(e.value)));
}

struct OrderCase {
	const char* what;
	std::initializer_list<Element> lhs;
	std::initializer_list<Element> rhs;
	int order;
};

TEST(MapCompare, Relations) {
	const OrderCase cases[] = {
	    {"two empty maps", {}, {}, 0},
	    {"same elements, different shapes",
	     {{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}},
	     {{4, "d"}, {3, "c"}, {2, "b"}, {1, "a"}},
	     0},
	    {"prefix is less", {{10, "a"}, {20, "b"}}, {{10, "a"}, {20, "b"}, {30, "c"}}, -1},
	    {"longer is greater", {{10, "a"}, {20, "b"}, {30, "c"}}, {{10, "a"}, {20, "b"}}, 1},
	    {"mapped value decides", {{10, "a"}}, {{10, "b"}}, -1},
	    {"key decides first", {{10, "z"}}, {{20, "a"}}, -1},
	    {"empty against one", {}, {{1, "a"}}, -1},
	};
	for (const OrderCase& c : cases) {
		str_map lhs, rhs;
		fill(lhs, c.lhs);
		fill(rhs, c.rhs);
		// Equal maps must be compared across different trees, or the case would not show that
		// shape is ignored. Ascending insertion of 1 to 4 gives 2(1,3(.,4)), descending gives
		// 3(2(1,.),4). Two empty maps cannot differ in shape, so they are exempt.
		if (c.order == 0 && !lhs.empty()) {
			EXPECT_NE(tree_shape(lhs), tree_shape(rhs)) << c.what;
		}
		expect_order(lhs, rhs, c.order, c.what);
		// Swapping the operands must reverse the result, and zero stays zero.
		expect_order(rhs, lhs, -c.order, c.what);
	}
}

TEST(MapCompare, PointerValuesCompareByAddress) {
	// Both integers hold 1, so a comparison that followed the pointers would wrongly find the maps
	// equal.
	int x = 1, y = 1;
	zk::map<int, int*> a, b;
	a[1] = &x;
	b[1] = &y;
	EXPECT_FALSE(a == b);
	b[1] = &x;
	EXPECT_TRUE(a == b);
}

}  // namespace
