// Erasure: the unlinking cases and the rebalancing walk, by resulting shape,
// and the range, key and clear forms.

#include <string>
#include <vector>

#include "map_invariants.hpp"

namespace {

typedef zk::map_inspector<int_map> inspect;

struct EraseCase {
	const char* what;
	std::initializer_list<int> keys;
	const char* before;
	int erased;
	const char* after;
	int root_height;
};

TEST(MapErase, Shapes) {
	const EraseCase cases[] = {
	    {"only element", {1}, "1", 1, ".", 0},
	    {"leaf", {2, 1, 3}, "2(1,3)", 1, "2(.,3)", 2},
	    {"one child", {2, 1, 3, 4}, "2(1,3(.,4))", 3, "2(1,4)", 2},
	    {"successor is the right child", {2, 1, 3}, "2(1,3)", 2, "3(1,.)", 2},
	    {"deeper successor, no right child", {4, 2, 6, 1, 3, 5, 7, 8}, "4(2(1,3),6(5,7(.,8)))", 4,
	     "5(2(1,3),7(6,8))", 3},
	    {"deeper successor with right child", {4, 2, 7, 1, 3, 5, 8, 6, 9}, "4(2(1,3),7(5(.,6),8(.,9)))", 4,
	     "5(2(1,3),7(6,8(.,9)))", 4},
	    {"single rotation at the root", {2, 1, 3, 4}, "2(1,3(.,4))", 1, "3(2,4)", 2},
	    {"double rotation", {3, 1, 4, 2}, "3(1(.,2),4)", 4, "2(1,3)", 2},
	    // Only an erasure leaves a heavy child balanced, or a balanced
	    // grandchild with subtrees of its own. A balanced heavy child takes a
	    // single rotation, which keeps the height: a double rotation would
	    // raise the inner grandchild and leave the heavy child two levels
	    // out of balance.
	    {"single rotation, heavy left child balanced", {8, 4, 10, 2, 6, 11, 1, 3, 7},
	     "8(4(2(1,3),6(.,7)),10(.,11))", 11, "4(2(1,3),8(6(.,7),10))", 4},
	    {"single rotation, heavy right child balanced", {4, 8, 2, 10, 6, 1, 11, 9, 5},
	     "4(2(1,.),8(6(5,.),10(9,11)))", 1, "8(4(2,6(5,.)),10(9,11))", 4},
	    // A heavy child leaning inwards takes a double rotation: its balanced
	    // inner child rises with both subtrees, and both nodes it leaves end
	    // balanced, one level lower.
	    {"double rotation, balanced grandchild rises from the left", {8, 4, 10, 2, 6, 11, 5, 7},
	     "8(4(2,6(5,7)),10(.,11))", 11, "6(4(2,5),8(7,10))", 3},
	    {"double rotation, balanced grandchild rises from the right", {5, 9, 3, 11, 7, 2, 8, 6},
	     "5(3(2,.),9(7(6,8),11))", 2, "7(5(3,6),9(8,11))", 3},
	    {"several rotations", {8, 5, 11, 9, 3, 12, 6, 2, 10, 4, 7, 1},
	     "8(5(3(2(1,.),4),6(.,7)),11(9(.,10),12))", 11, "5(3(2(1,.),4),8(6(.,7),10(9,12)))", 4},
	};
	for (const EraseCase& c : cases) {
		int_map m;
		insert_keys(m, c.keys);
		EXPECT_EQ(c.before, tree_shape(m)) << c.what;
		m.erase(m.find(c.erased));
		EXPECT_TRUE(tree_valid(m)) << c.what;
		EXPECT_EQ(c.after, tree_shape(m)) << c.what;
		EXPECT_EQ(c.root_height, inspect::root_height(m)) << c.what;
		EXPECT_EQ(c.keys.size() - 1, m.size()) << c.what;
		EXPECT_EQ(0u, m.count(c.erased)) << c.what;
	}
}

TEST(MapErase, LastElementLeavesFreshState) {
	int_map m;
	insert_keys(m, {1});
	int_map::iterator end = m.end();
	m.erase(m.begin());
	EXPECT_TRUE(m.empty());
	EXPECT_EQ(nullptr, inspect::root(m));
	EXPECT_EQ(nullptr, inspect::sentinel(m)->child);
	EXPECT_TRUE(m.begin() == m.end());
	EXPECT_TRUE(end == m.end());
	m[4] = 40;
	EXPECT_TRUE(tree_valid(m));
}

TEST(MapErase, OtherElementsKeepTheirNodes) {
	int_map m;
	insert_keys(m, {4, 2, 6, 1, 3, 5, 7, 8});
	int_map::iterator five = m.find(5);
	const int_map::value_type* addr = &*five;
	m.erase(4);
	EXPECT_EQ(5, five->first);
	EXPECT_EQ(50, five->second);
	EXPECT_EQ(addr, &*m.find(5));
}

TEST(MapErase, ByKey) {
	int_map m;
	insert_keys(m, {1, 2, 3});
	EXPECT_EQ(0u, m.erase(9));
	EXPECT_EQ(3u, m.size());
	EXPECT_EQ(1u, m.erase(2));
	EXPECT_TRUE(tree_valid(m));
	EXPECT_EQ(2u, m.size());
	EXPECT_EQ(0u, m.erase(2));
	EXPECT_EQ(2u, m.size());
}

TEST(MapErase, Ranges) {
	int_map m;
	insert_keys(m, {1, 2, 3, 4, 5, 6, 7});
	m.erase(m.find(3), m.find(3));
	EXPECT_EQ(7u, m.size());
	m.erase(m.find(3), m.find(6));
	EXPECT_TRUE(tree_valid(m));
	EXPECT_EQ((std::vector<int>{1, 2, 6, 7}), keys_of(m));
	m.erase(m.find(6), m.end());
	EXPECT_TRUE(tree_valid(m));
	EXPECT_EQ((std::vector<int>{1, 2}), keys_of(m));
	m.erase(m.begin(), m.end());
	EXPECT_TRUE(tree_valid(m));
	EXPECT_TRUE(m.empty());
}

TEST(MapErase, ClearLeavesReusableMap) {
	zk::map<int, std::string> m;
	for (int k = 1; k <= 7; ++k)
		m[k] = std::string(40, 'x');  // heap strings: ASan sees any leak
	m.clear();
	EXPECT_TRUE(tree_valid(m));
	EXPECT_TRUE(m.empty());
	EXPECT_TRUE(m.begin() == m.end());
	m.clear();
	m[2] = "two";
	EXPECT_TRUE(tree_valid(m));
	EXPECT_EQ(1u, m.size());
}

}  // namespace
