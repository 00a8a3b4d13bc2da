// What a map must carry along with its tree: the comparator that ordered it
// and the allocator that gave its nodes; and ranges that can be read once.

#include <functional>
#include <string>
#include <vector>

#include "map_invariants.hpp"
#include "odd_iterators.hpp"
#include "tagged_allocator.hpp"

namespace {

// ---- comparators -------------------------------------------------------------------

bool ascending(int a, int b) { return a < b; }
bool descending(int a, int b) { return a > b; }

typedef zk::map<int, int, bool (*)(int, int)> fn_map;

void fill(fn_map& m, int from, int to) {
	for (int k = from; k <= to; ++k) {
		m[k] = k;
		ASSERT_TRUE(tree_valid(m)) << "after inserting " << k;
	}
}

std::vector<int> counting(int from, int to) {
	std::vector<int> keys;
	for (int k = from; from <= to ? k <= to : k >= to; k += from <= to ? 1 : -1)
		keys.push_back(k);
	return keys;
}

// Each tree goes on being searched and extended by the order it was built
// in, whichever map now holds it.
TEST(MapComparator, SwapExchangesTheComparators) {
	fn_map a(&ascending), b(&descending);
	fill(a, 0, 9);
	fill(b, 0, 9);
	a.swap(b);
	EXPECT_TRUE(a.key_comp() == &descending);
	EXPECT_TRUE(b.key_comp() == &ascending);
	EXPECT_TRUE(a.value_comp()(zk::make_pair(2, 0), zk::make_pair(1, 0)));
	ASSERT_TRUE(tree_valid(a));
	ASSERT_TRUE(tree_valid(b));

	a[2] = 42;
	EXPECT_TRUE(tree_valid(a));
	EXPECT_EQ(10u, a.size());
	ASSERT_TRUE(a.find(2) != a.end());
	EXPECT_EQ(42, a.find(2)->second);
	EXPECT_EQ(1u, a.count(7));
	EXPECT_EQ(counting(9, 0), keys_of(a));

	a[10] = 10;
	EXPECT_EQ(1u, a.erase(5));
	EXPECT_TRUE(tree_valid(a));
	EXPECT_EQ(10, a.begin()->first);
	b[-1] = -1;
	EXPECT_EQ(1u, b.erase(3));
	EXPECT_TRUE(tree_valid(b));
	EXPECT_EQ(-1, b.begin()->first);
	EXPECT_EQ(10u, b.size());

	a.swap(b);
	EXPECT_TRUE(a.key_comp() == &ascending);
	EXPECT_TRUE(tree_valid(a));
	EXPECT_TRUE(tree_valid(b));
}

TEST(MapComparator, CopyAssignmentTakesTheSourcesComparator) {
	fn_map a(&ascending), b(&descending);
	fill(a, 20, 24);
	fill(b, 0, 9);
	a = b;
	EXPECT_TRUE(a.key_comp() == &descending);
	EXPECT_TRUE(tree_valid(a));
	EXPECT_EQ(keys_of(b), keys_of(a));
	EXPECT_TRUE(a == b);
	EXPECT_EQ(0u, a.count(20));

	a[11] = 11;
	EXPECT_EQ(1u, a.erase(4));
	EXPECT_TRUE(tree_valid(a));
	EXPECT_EQ(11, a.begin()->first);
	EXPECT_EQ(counting(9, 0), keys_of(b));

	// And back: the ascending order comes with the ascending map.
	fn_map c(&ascending);
	fill(c, 1, 3);
	a = c;
	EXPECT_TRUE(a.key_comp() == &ascending);
	EXPECT_TRUE(tree_valid(a));
	EXPECT_EQ(counting(1, 3), keys_of(a));
	fn_map copy(b);
	EXPECT_TRUE(copy.key_comp() == &descending);
	EXPECT_TRUE(copy == b);
}

// ---- allocators that compare unequal -------------------------------------------

typedef zk::pair<const int, std::string> text_entry;
typedef zk::map<int, std::string, std::less<int>, tagged_allocator<text_entry> > tagged_map;

void fill(tagged_map& m, int from, int to) {
	for (int k = from; k <= to; ++k)
		m[k] = std::string(40, static_cast<char>('a' + k % 26));
}

TEST(MapOwnership, SwapExchangesTheAllocators) {
	const int second_ids[] = {2, 1};  // unequal, then equal
	for (const int other : second_ids) {
		SCOPED_TRACE(::testing::Message() << "allocators 1 and " << other);
		ledger book;
		{
			tagged_map a(std::less<int>(), tagged_allocator<text_entry>(&book, 1));
			tagged_map b(std::less<int>(), tagged_allocator<text_entry>(&book, other));
			fill(a, 1, 5);
			fill(b, 10, 17);
			a.swap(b);
			EXPECT_EQ(other, a.get_allocator().id);
			EXPECT_EQ(1, b.get_allocator().id);
			EXPECT_TRUE(tree_valid(a));
			EXPECT_TRUE(tree_valid(b));
			// Nodes freed now and at destruction, and nodes added, all go
			// through the allocator the map holds.
			a.erase(a.begin());
			a.erase(14);
			b.erase(3);
			a[30];
			b[0];
			EXPECT_TRUE(tree_valid(a));
			EXPECT_TRUE(tree_valid(b));
			if (other != 1) {
				// Each map's nodes and its one sentinel.
				EXPECT_EQ(1 + a.size(), book.outstanding(other));
				EXPECT_EQ(1 + b.size(), book.outstanding(1));
			}
			tagged_map c(std::less<int>(), tagged_allocator<text_entry>(&book, 3));
			fill(c, 40, 41);
			c.swap(a);
			a.clear();
		}
		EXPECT_EQ(0, book.foreign_frees);
		EXPECT_EQ(0, book.unknown_frees);
		EXPECT_EQ(0u, book.outstanding());
	}
}

TEST(MapOwnership, CopyAssignmentKeepsTheDestinationsAllocator) {
	ledger book;
	{
		tagged_map a(std::less<int>(), tagged_allocator<text_entry>(&book, 1));
		tagged_map b(std::less<int>(), tagged_allocator<text_entry>(&book, 2));
		fill(a, 1, 3);
		fill(b, 10, 15);
		const std::size_t held_by_b = book.outstanding(2);
		a = b;
		EXPECT_EQ(1, a.get_allocator().id);
		EXPECT_TRUE(a == b);
		EXPECT_TRUE(tree_valid(a));
		EXPECT_EQ(held_by_b, book.outstanding(2));
		tagged_map copy(b);
		EXPECT_EQ(2, copy.get_allocator().id);
	}
	EXPECT_EQ(0, book.foreign_frees);
	EXPECT_EQ(0, book.unknown_frees);
	EXPECT_EQ(0u, book.outstanding());
}

// ---- single-pass ranges ------------------------------------------------------------

typedef zk::pair<const int, int> entry;

// A repeated key keeps its first value, read in the range's one pass.
TEST(MapSinglePass, RangeConstructionAndInsertReadEveryElementOnce) {
	single_pass_source<entry> src({entry(3, 30), entry(1, 10), entry(3, 99), entry(2, 20)});
	int_map built(src.begin(), src.end());
	EXPECT_TRUE(src.consumed_once());
	EXPECT_TRUE(tree_valid(built));
	EXPECT_EQ((std::vector<int>{1, 2, 3}), keys_of(built));
	EXPECT_EQ(30, built[3]);

	int_map m;
	insert_keys(m, {2, 5});
	single_pass_source<entry> more({entry(4, 40), entry(2, 99), entry(6, 60), entry(1, 10)});
	m.insert(more.begin(), more.end());
	EXPECT_TRUE(more.consumed_once());
	EXPECT_TRUE(tree_valid(m));
	EXPECT_EQ((std::vector<int>{1, 2, 4, 5, 6}), keys_of(m));
	EXPECT_EQ(20, m[2]);

	single_pass_source<entry> none({});
	m.insert(none.begin(), none.end());
	EXPECT_TRUE(none.consumed_once());
	EXPECT_EQ(5u, m.size());
}

}  // namespace
