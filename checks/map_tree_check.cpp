// Tree shapes after insertion, and the map's life: construction, copying,
// assignment, swap and the observers.

#include <string>

#include "map_invariants.hpp"

namespace {

typedef zk::map<int, std::string> str_map;
typedef zk::map_inspector<int_map> inspect;

// In a shape a node is followed by (left,right), a missing child beside a present one is '.', and
// a leaf has no brackets. An empty tree is "." with height 0, and a single node has height 1.
struct ShapeCase {
	std::initializer_list<int> keys;
	const char* shape;
	int root_height;
};

TEST(MapTree, InsertionShapes) {
	// The three-key rows cover single and double rotations in both directions. In the row ending
	// in 25, the first five keys give 20(10,40(30,50)); 25 goes under 30 and unbalances 20, and
	// the double rotation lifts 30 to the root.
	const ShapeCase cases[] = {
	    {{}, ".", 0},
	    {{5}, "5", 1},
	    {{1, 2, 3}, "2(1,3)", 2},
	    {{3, 2, 1}, "2(1,3)", 2},
	    {{3, 1, 2}, "2(1,3)", 2},
	    {{1, 3, 2}, "2(1,3)", 2},
	    {{2, 1, 3}, "2(1,3)", 2},
	    {{1, 2, 3, 4, 5}, "2(1,4(3,5))", 3},
	    {{1, 2, 3, 4, 5, 6}, "4(2(1,3),5(.,6))", 3},
	    {{1, 2, 3, 4, 5, 6, 7}, "4(2(1,3),6(5,7))", 3},
	    {{10, 20, 30, 40, 50, 25}, "30(20(10,25),40(.,50))", 3},
	    {{5, 3, 8, 1, 4, 7, 9, 2, 6}, "5(3(1(.,2),4),8(7(6,.),9))", 4},
	    {{10, 5, 15, 3, 1}, "10(3(1,5),15)", 3},
	};
	for (const ShapeCase& c : cases) {
		int_map m;
		insert_keys(m, c.keys);
		EXPECT_EQ(c.shape, tree_shape(m));
		EXPECT_EQ(c.root_height, inspect::root_height(m)) << c.shape;
		EXPECT_EQ(c.keys.size(), m.size()) << c.shape;
	}
}

TEST(MapTree, FirstInsertionMakesTheRoot) {
	int_map m;
	zk::pair<int_map::iterator, bool> r = m.insert(zk::make_pair(5, 50));
	EXPECT_TRUE(r.second);
	EXPECT_EQ(5, r.first->first);
	// The root hangs from the sentinel's child pointer, so the two have to change together
	// whenever the root is replaced.
	EXPECT_EQ(inspect::root(m), inspect::sentinel(m)->child);
	EXPECT_EQ(1u, m.size());
	EXPECT_TRUE(tree_valid(m));
}

TEST(MapTree, PresentKeyIsNotOverwritten) {
	str_map m;
	m.insert(zk::make_pair(2, std::string("a")));
	zk::pair<str_map::iterator, bool> again = m.insert(zk::make_pair(2, std::string("b")));
	EXPECT_FALSE(again.second);
	// A refused insertion still returns an iterator to the entry already there, whose value stays
	// "a".
	EXPECT_EQ(m.begin(), again.first);
	EXPECT_EQ("a", again.first->second);
	EXPECT_EQ(1u, m.size());
}

TEST(MapTree, HintIsIgnored) {
	int_map plain;
	insert_keys(plain, {4, 2, 6, 1, 3});
	int_map hinted;
	for (int k : {4, 2, 6, 1, 3}) {
		// begin() is often the wrong place for the key, yet the shape must equal that of the
		// unhinted map. The equality at the end also depends on insert_keys storing 10 * k.
		int_map::iterator pos = hinted.insert(hinted.begin(), zk::make_pair(k, 10 * k));
		EXPECT_EQ(k, pos->first);
		hinted.insert(hinted.end(), zk::make_pair(k, 0));  // present: no change
		EXPECT_TRUE(tree_valid(hinted));
	}
	EXPECT_EQ(tree_shape(plain), tree_shape(hinted));
	EXPECT_TRUE(plain == hinted);
}

TEST(MapTree, RangeInsertKeepsFirstOccurrence) {
	str_map src;
	src[1] = "one";
	src[2] = "two";
	str_map m;
	m[2] = "old";
	// Only key 1 is added: key 2 exists already and keeps "old".
	m.insert(src.begin(), src.end());
	EXPECT_TRUE(tree_valid(m));
	EXPECT_EQ(2u, m.size());
	EXPECT_EQ("one", m[1]);
	EXPECT_EQ("old", m[2]);
	m.insert(src.end(), src.end());
	EXPECT_EQ(2u, m.size());
}

TEST(MapTree, SubscriptInsertsValueInitialised) {
	str_map m;
	m[1] = "x";
	// The read itself inserts key 3 with an empty string, so the size grows to 2; the later read
	// of key 1 finds an entry and adds nothing.
	EXPECT_EQ("", m[3]);
	EXPECT_EQ(2u, m.size());
	EXPECT_EQ("x", m[1]);
	EXPECT_EQ(2u, m.size());
	m[1] = "y";
	EXPECT_EQ("y", m.find(1)->second);
	zk::map<int, int*> p;
	EXPECT_EQ(nullptr, p[7]);
	int_map rotating;
	// Ascending keys force rotations along the way, the first at 3, so the subscript must return
	// the new entry's value even when the tree was rearranged during the call.
	for (int k = 1; k <= 7; ++k) {
		EXPECT_EQ(0, rotating[k]);
		EXPECT_TRUE(tree_valid(rotating));
	}
	EXPECT_EQ("4(2(1,3),6(5,7))", tree_shape(rotating));
}

TEST(MapTree, DefaultAndEmptyCopies) {
	int_map m;
	EXPECT_TRUE(m.empty());
	EXPECT_EQ(0u, m.size());
	EXPECT_TRUE(m.begin() == m.end());
	// An empty map still owns a sentinel, with no child. The assertion has to stop the test on
	// null, since the next line dereferences it.
	ASSERT_NE(nullptr, inspect::sentinel(m));
	EXPECT_EQ(nullptr, inspect::sentinel(m)->child);
	int_map copy(m);
	EXPECT_TRUE(copy.empty());
	EXPECT_TRUE(tree_valid(copy));
	EXPECT_NE(inspect::sentinel(m), inspect::sentinel(copy));
}

TEST(MapTree, CopyIsRebuiltInAscendingOrder) {
	int_map src;
	// The copy inserts 1, 2, 3, 4: the first three rotate to 2(1,3) and 4 hangs under 3. Equality
	// compares contents, so copy == src holds although the shapes differ.
	insert_keys(src, {3, 2, 4, 1});
	EXPECT_EQ("3(2(1,.),4)", tree_shape(src));
	int_map copy(src);
	EXPECT_TRUE(tree_valid(copy));
	EXPECT_EQ("2(1,3(.,4))", tree_shape(copy));
	EXPECT_TRUE(copy == src);
	EXPECT_EQ("3(2(1,.),4)", tree_shape(src));
	EXPECT_NE(&*src.begin(), &*copy.begin());
}

TEST(MapTree, SelfAssignmentKeepsNodes) {
	int_map a;
	insert_keys(a, {1, 2, 3});
	int_map::iterator two = a.find(2);
	const void* root = inspect::root(a);
	int_map& alias = a;
	// The reference makes source and target the same object. Clearing before copying would lose
	// the contents, so the root's address and the iterator taken earlier must both survive.
	a = alias;
	EXPECT_EQ(root, inspect::root(a));
	EXPECT_EQ(2, two->first);
	EXPECT_TRUE(tree_valid(a));
}

TEST(MapTree, AssignmentReplacesContents) {
	str_map a;
	a[9] = "nine";
	str_map b;
	b[1] = "one";
	b[2] = "two";
	b[3] = "three";
	a = b;
	EXPECT_TRUE(tree_valid(a));
	EXPECT_TRUE(tree_valid(b));
	EXPECT_TRUE(a == b);
	EXPECT_EQ(0u, a.count(9));
	EXPECT_EQ(3u, b.size());
	str_map::const_iterator ia = a.begin(), ib = b.begin();
	for (; ib != b.end(); ++ia, ++ib) {
		EXPECT_EQ(ib->first, ia->first);
		EXPECT_EQ(ib->second, ia->second);
		// Equal entries at different addresses show that the nodes were copied and not shared
		// between the maps.
		EXPECT_NE(&*ia, &*ib);
	}
	// The loop is bounded by b alone, so this confirms that a has no entries beyond those of b.
	EXPECT_TRUE(ia == a.end());
}

TEST(MapTree, SwapExchangesTreesAndSentinels) {
	int_map a;
	insert_keys(a, {1, 2, 3});
	int_map b;
	insert_keys(b, {7, 8});
	int_map::iterator one = a.begin();
	int_map::iterator a_end = a.end();
	a.swap(b);
	EXPECT_TRUE(tree_valid(a));
	EXPECT_TRUE(tree_valid(b));
	EXPECT_EQ(2u, a.size());
	EXPECT_EQ(3u, b.size());
	EXPECT_EQ(1, one->first);
	std::vector<int> walked;
	// The iterator was taken from a but stops at b.end(): after the swap its nodes and their
	// sentinel belong to b, and the walk must still terminate there.
	for (; one != b.end(); ++one)
		walked.push_back(one->first);
	EXPECT_EQ((std::vector<int>{1, 2, 3}), walked);
	--a_end;  // the old end position now belongs to b
	EXPECT_EQ(3, a_end->first);
	EXPECT_EQ((std::vector<int>{7, 8}), keys_of(a));
}

TEST(MapTree, Comparators) {
	str_map m;
	EXPECT_TRUE(m.key_comp()(1, 2));
	EXPECT_FALSE(m.key_comp()(2, 1));
	str_map::value_compare vc = m.value_comp();
	const str_map::value_type lo(1, "z"), hi(2, "a"), lo2(1, "a");
	EXPECT_TRUE(vc(lo, hi));
	EXPECT_FALSE(vc(hi, lo));
	// lo and lo2 have the same key and different values. Neither is less than the other, so
	// value_compare looks at keys only.
	EXPECT_FALSE(vc(lo, lo2));
	EXPECT_FALSE(vc(lo2, lo));
}

bool greater_int(int a, int b) { return a > b; }

TEST(MapTree, FunctionPointerComparator) {
	// A value-initialised function pointer is null, so the map has to keep and call the one passed
	// in; a default-constructed comparator could not be called.
	zk::map<int, int, bool (*)(int, int)> m(greater_int);
	for (int k : {1, 2, 3, 4, 5, 6, 7}) {
		m[k] = k;
		EXPECT_TRUE(tree_valid(m));
	}
	// The mirror image of the ascending seven-key tree: the left side holds the keys that come
	// first under the comparator, which here are the greater ones, so begin() is 7.
	EXPECT_EQ("4(6(7,5),2(3,1))", tree_shape(m));
	EXPECT_EQ(7, m.begin()->first);
	// Erases the root while it has two children, so another node must take its place and the
	// descending order must still hold.
	EXPECT_EQ(1u, m.erase(4));
	EXPECT_TRUE(tree_valid(m));
}

TEST(MapTree, SizeAndAllocator) {
	int_map m;
	EXPECT_GT(m.max_size(), 0u);
	typedef std::allocator<zk::pair<const int, int> > int_alloc;
	// Two std::allocator objects of the same type are always equal, so this mainly fixes the type
	// get_allocator returns.
	EXPECT_TRUE(m.get_allocator() == int_alloc());
}

}  // namespace
