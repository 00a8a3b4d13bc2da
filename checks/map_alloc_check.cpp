// Allocation failures: a failed node allocation leaves the map as it was,
// and a construction or assignment that fails part-way frees all it built.

#include <new>
#include <stdexcept>
#include <string>

#include "budget_allocator.hpp"
#include "map_invariants.hpp"

namespace {

typedef zk::map<int, std::string, std::less<int>, budget_allocator<zk::pair<const int, std::string> > > budget_map;

class MapAllocator : public ::testing::Test {
protected:
	budget_map::allocator_type alloc() { return budget_map::allocator_type(&shared); }
	// Fills `m` with 1..n mapped to long strings (so ASan sees a lost one).
	static void fill(budget_map& m, int n) {
		for (int k = 1; k <= n; ++k)
			m.insert(zk::make_pair(k, std::string(32, static_cast<char>('a' + k % 26))));
	}
	budget shared;
};

TEST_F(MapAllocator, EveryAllocationIsReturned) {
	{
		budget_map m(std::less<int>(), alloc());
		fill(m, 20);
		EXPECT_EQ(21, shared.live());  // twenty nodes and the sentinel
		m.erase(m.begin(), m.find(10));
		budget_map copy(m);
		copy = m;
		m.clear();
	}
	EXPECT_EQ(0, shared.live());
	EXPECT_GT(shared.allocations, 0);
}

TEST_F(MapAllocator, FailedInsertionChangesNothing) {
	budget_map m(std::less<int>(), alloc());
	fill(m, 7);
	const std::string shape = tree_shape(m);
	const long live = shared.live();
	shared.allowed = 0;
	EXPECT_THROW(m.insert(zk::make_pair(8, std::string("eight"))), std::bad_alloc);
	EXPECT_THROW(m.insert(m.end(), zk::make_pair(0, std::string("zero"))), std::bad_alloc);
	EXPECT_THROW(m[9], std::bad_alloc);
	EXPECT_TRUE(tree_valid(m));
	EXPECT_EQ(7u, m.size());
	EXPECT_EQ(shape, tree_shape(m));
	EXPECT_EQ(live, shared.live());
	// Present keys need no allocation.
	EXPECT_FALSE(m.insert(zk::make_pair(3, std::string("x"))).second);
	EXPECT_EQ(std::string(32, 'd'), m[3]);
	shared.allowed = -1;
	m[9] = "nine";
	EXPECT_TRUE(tree_valid(m));
	EXPECT_EQ(8u, m.size());
}

TEST_F(MapAllocator, FailedCopyConstructionLeaksNothing) {
	budget_map src(std::less<int>(), alloc());
	fill(src, 10);
	const long live = shared.live();
	// A copy needs its own sentinel and ten nodes, and nothing more.
	for (long budget = 0; budget < 11; ++budget) {
		shared.allowed = budget;
		EXPECT_THROW(budget_map copy(src), std::bad_alloc) << budget;
		EXPECT_EQ(live, shared.live()) << budget;
	}
	shared.allowed = 11;
	budget_map copy(src);
	EXPECT_TRUE(tree_valid(copy));
	EXPECT_TRUE(copy == src);
}

TEST_F(MapAllocator, FailedRangeConstructionLeaksNothing) {
	budget_map src(std::less<int>(), alloc());
	fill(src, 5);
	const long live = shared.live();
	for (long budget = 0; budget < 6; ++budget) {
		shared.allowed = budget;
		EXPECT_THROW(budget_map part(src.begin(), src.end(), std::less<int>(), alloc()), std::bad_alloc);
		EXPECT_EQ(live, shared.live()) << budget;
	}
}

TEST_F(MapAllocator, FailedAssignmentChangesNothing) {
	budget_map src(std::less<int>(), alloc());
	fill(src, 6);
	budget_map dst(std::less<int>(), alloc());
	fill(dst, 3);
	const std::string shape = tree_shape(dst);
	const long live = shared.live();
	shared.allowed = 4;  // the temporary's sentinel and three of six nodes
	EXPECT_THROW(dst = src, std::bad_alloc);
	EXPECT_EQ(live, shared.live());
	EXPECT_TRUE(tree_valid(dst));
	EXPECT_EQ(shape, tree_shape(dst));
	EXPECT_EQ(3u, dst.size());
}

// A mapped value whose copy throws on demand.
struct fragile {
	static int copies_left;
	fragile() {}
	fragile(const fragile&) {
		if (copies_left-- == 0)
			throw std::runtime_error("copy");
	}
};
int fragile::copies_left = -1;

TEST_F(MapAllocator, ThrowingElementCopyReturnsTheNode) {
	typedef zk::map<int, fragile, std::less<int>, budget_allocator<zk::pair<const int, fragile> > > fragile_map;
	{
		fragile_map m(std::less<int>{}, fragile_map::allocator_type(&shared));
		fragile::copies_left = -1;
		m[1];
		m[2];
		const fragile_map::value_type three(3, fragile());
		const long live = shared.live();
		fragile::copies_left = 0;  // the copy into the node throws
		EXPECT_THROW(m.insert(three), std::runtime_error);
		fragile::copies_left = -1;
		EXPECT_EQ(live, shared.live());
		EXPECT_TRUE(tree_valid(m));
		EXPECT_EQ(2u, m.size());
	}
	EXPECT_EQ(0, shared.live());
}

}  // namespace
