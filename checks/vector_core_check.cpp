/*
 * Checks zk::vector's construction, growth, errors, assignment, swap, clear() and max_size(). Most
 * tests bring a vector to a known size and capacity, apply an operation, then compare the
 * contents, the exact capacity and, where the block must stay put, the address from begin(). Exact
 * capacities are part of the contract here, so a change to the growth rule fails these tests. The
 * error tests rely on the allocator: the standard one for its limit, phantom_allocator for a
 * capacity no real heap could supply, and budget_allocator for failures on demand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "budget_allocator.hpp"
#include "vector_helpers.hpp"

namespace {

TEST(VectorConstruction, DefaultAndItsCopyHoldNoBlock) {
	zk::vector<int> v;
	EXPECT_EQ(v.size(), 0u);
	EXPECT_EQ(v.capacity(), 0u);
	EXPECT_TRUE(v.begin() == v.end());
	EXPECT_TRUE(v.begin() == nullptr);
	zk::vector<int> copy(v);
	EXPECT_EQ(copy.capacity(), 0u);
	EXPECT_TRUE(copy.begin() == nullptr);
}

// Two ints fit a constructor template over two iterators exactly, while a count and a value need
// the first converted to the size type. The vector must still read them as three sevens, from
// literals and variables alike. With (2, 'x') the types differ, so no single iterator type can be
// deduced.
TEST(VectorConstruction, TwoIntegersMeanCountAndValue) {
	int count = 3, value = 7;
	zk::vector<int> by_count(3, 7);
	zk::vector<int> by_range_form(count, value);
	for (const zk::vector<int>* v : {&by_count, &by_range_form}) {
		EXPECT_EQ(contents(*v), std::vector<int>(3, 7));
		EXPECT_EQ(v->capacity(), 3u);
	}
	zk::vector<char> chars(2, 'x');
	EXPECT_EQ(std::string(chars.begin(), chars.end()), "xx");
}

TEST(VectorConstruction, CountAloneGivesDefaultValues) {
	zk::vector<int> ints(5);
	EXPECT_EQ(contents(ints), std::vector<int>(5, 0));
	strings empties(2);
	EXPECT_EQ(contents(empties), texts(2, ""));
}

TEST(VectorConstruction, RangeCopiesInOrderWithCapacityOfItsLength) {
	const std::string src[] = {"16", "2", "77", "29"};
	strings v(src, src + 4);
	EXPECT_EQ(contents(v), std::vector<std::string>(src, src + 4));
	EXPECT_EQ(v.capacity(), 4u);
}

// Growth starts from the size, and twice zero is still zero, so the first push needs a capacity of
// 1. After that a full block doubles: the fifth push takes 4 to 8, the ninth 8 to 16.
TEST(VectorGrowth, PushBackDoublesTheSize) {
	zk::vector<int> v;
	const std::size_t expected[] = {1, 2, 4, 4, 8, 8, 8, 8, 16};
	for (std::size_t i = 0; i < sizeof expected / sizeof *expected; ++i) {
		v.push_back(static_cast<int>(i));
		EXPECT_EQ(v.capacity(), expected[i]) << "after push number " << i + 1;
	}
}

struct resize_case {
	std::size_t size, capacity, new_size, expected_capacity;
};

// Twice the size, not twice the capacity: 3 elements in a block of 4 resized to 5 give max(2 * 3,
// 5) = 6, and resized to 20 give 20. A new size within the capacity leaves the capacity alone,
// even at zero.
TEST(VectorGrowth, ResizeGrowsToTwiceTheSizeOrTheRequest) {
	const resize_case cases[] = {
	    {3, 4, 5, 6}, {3, 4, 20, 20}, {3, 4, 4, 4}, {3, 4, 0, 4}, {3, 4, 2, 4}, {0, 0, 3, 3},
	};
	for (const resize_case& c : cases) {
		strings v = numbered(c.size, c.capacity);
		v.resize(c.new_size, "v");
		EXPECT_EQ(v.size(), c.new_size);
		EXPECT_EQ(v.capacity(), c.expected_capacity) << c.size << "/" << c.capacity << " -> " << c.new_size;
		std::vector<std::string> expected = contents(numbered(std::min(c.size, c.new_size), 0));
		expected.resize(c.new_size, "v");
		EXPECT_EQ(contents(v), expected);
	}
}

TEST(VectorGrowth, ReserveNeverShrinksNorMovesWhenSmall) {
	strings v = numbered(3, 8);
	const std::string* block = v.begin();
	v.reserve(2);
	v.reserve(8);
	EXPECT_EQ(v.capacity(), 8u);
	EXPECT_EQ(v.begin(), block);
	// One past the capacity gives exactly 9; reserve() does not double as push_back() does.
	v.reserve(9);
	EXPECT_EQ(v.capacity(), 9u);
	EXPECT_EQ(contents(v), contents(numbered(3, 0)));
}

// For int, max_size() + 1 still fits in std::size_t. With char elements the sum would wrap to 0
// and no longer be a request above the limit.
TEST(VectorErrors, LengthErrorMessages) {
	zk::vector<int> v(2, 1);
	EXPECT_EQ(error_of([&] { v.reserve(v.max_size() + 1); }), "length_error: reserve: new_cap > max_size");
	EXPECT_EQ(error_of([&] { v.assign(v.max_size() + 1, 5); }), "length_error: assign: n > max_size");
	EXPECT_EQ(contents(v), std::vector<int>(2, 1));
	EXPECT_EQ(v.capacity(), 2u);
}

// The standard allocator holds fewer elements a block than the vector
// could count: asking it for more is refused before it is asked.
TEST(VectorErrors, ReserveOfMaxSizeIsAboveTheAllocatorsLimit) {
	zk::vector<int> v(2, 1);
	v.reserve(4);
	const int* block = v.begin();
	// The premise of the test: were the allocator's limit not the smaller one, the refusal below
	// would show nothing about it.
	ASSERT_LT(std::allocator_traits<std::allocator<int> >::max_size(std::allocator<int>()), v.max_size());
	EXPECT_EQ(error_of([&] { v.reserve(v.max_size()); }), "length_error: reserve: new_cap > max_size");
	EXPECT_EQ(contents(v), std::vector<int>(2, 1));
	EXPECT_EQ(v.capacity(), 4u);
	EXPECT_EQ(v.begin(), block);
}

// An element so large that fifteen of them fill the address space, with an
// allocator that hands out a block it never touches: enough to reach a
// capacity equal to max_size().
struct huge {
	char bytes[std::size_t(1) << 60];
};

struct phantom_allocator : std::allocator<huge> {
	template <class U>
	struct rebind {
		// Rebinding to any type gives this allocator again, so a container that rebinds cannot end
		// up with std::allocator and its real heap.
		typedef phantom_allocator other;
	};
	// An address the compiler cannot see through; nothing is ever read or
	// written there, since the vector stays empty.
	huge* allocate(std::size_t) { return reinterpret_cast<huge*>(address); }
	void deallocate(huge*, std::size_t) {}
	// As many as the address space holds, where std::allocator stops at half.
	std::size_t max_size() const { return std::size_t(-1) / sizeof(huge); }
	static volatile std::uintptr_t address;
};
volatile std::uintptr_t phantom_allocator::address = 4096;

// At a capacity of 15 even reserve(1), which asks for no more room, is refused. reserve(16) meets
// both conditions, and its message shows that the request is held against the limit first.
TEST(VectorErrors, CapacityAtMaxSizeRefusesEveryReserve) {
	zk::vector<huge, phantom_allocator> v;
	ASSERT_EQ(v.max_size(), 15u);
	v.reserve(15);
	EXPECT_EQ(error_of([&] { v.reserve(1); }), "length_error: reserve: capacity == max_size");
	EXPECT_EQ(error_of([&] { v.reserve(16); }), "length_error: reserve: new_cap > max_size");
}

typedef zk::vector<std::string, budget_allocator<std::string> > budget_strings;

TEST(VectorErrors, FailedAllocationInReserveChangesNothing) {
	budget shared;
	{
		// Without the inner parentheses this would declare a function with a reference parameter
		// named shared.
		budget_strings v((budget_strings::allocator_type(&shared)));
		v.reserve(4);
		for (int i = 0; i < 4; ++i)
			v.push_back(std::to_string(i));
		const std::string* block = v.begin();
		// From here each allocation fails. The four elements fill the block, so the push, the
		// insert and the resize all need a new one and must get it before they touch the old.
		shared.allowed = 0;
		EXPECT_THROW(v.push_back("4"), std::bad_alloc);
		EXPECT_THROW(v.insert(v.begin(), 3, "x"), std::bad_alloc);
		EXPECT_THROW(v.resize(9), std::bad_alloc);
		EXPECT_EQ(v.size(), 4u);
		EXPECT_EQ(v.capacity(), 4u);
		EXPECT_EQ(v.begin(), block);
		EXPECT_EQ(contents(v), (std::vector<std::string>{"0", "1", "2", "3"}));
		shared.allowed = -1;
		v.push_back("4");
		EXPECT_EQ(v.capacity(), 8u);
	}
	// Read after the inner scope, once the vector has given its blocks back.
	EXPECT_EQ(shared.live(), 0);
}

TEST(VectorErrors, FailedCopyAssignmentLeavesTheDestination) {
	budget shared;
	{
		budget_strings::allocator_type alloc(&shared);
		budget_strings dst(2, "keep", alloc);
		budget_strings src(5, "new", alloc);
		// Five elements do not fit in dst's block of 2, so the assignment has to allocate, and
		// must do so before it drops the old elements.
		shared.allowed = 0;
		EXPECT_THROW(dst = src, std::bad_alloc);
		shared.allowed = -1;
		EXPECT_EQ(contents(dst), std::vector<std::string>(2, "keep"));
		EXPECT_EQ(dst.capacity(), 2u);
		dst = src;
		EXPECT_EQ(dst.size(), 5u);
	}
	EXPECT_EQ(shared.live(), 0);
}

struct assignment_case {
	std::size_t dst_size, dst_capacity, src_size, expected_capacity;
};

// Assignment reuses a block that is large enough and otherwise takes the source's size: 3 into a
// capacity of 10 keeps 10, 10 into 3 gives 10. A copy constructed from a 3 of 8 vector gets only
// 3.
TEST(VectorAssignment, CopyAssignmentKeepsTheLargerCapacity) {
	const assignment_case cases[] = {{1, 10, 3, 10}, {3, 3, 10, 10}, {0, 0, 0, 0}, {5, 8, 0, 8}};
	for (const assignment_case& c : cases) {
		strings dst = numbered(c.dst_size, c.dst_capacity);
		strings src = numbered(c.src_size, c.src_size);
		dst = src;
		EXPECT_EQ(contents(dst), contents(src));
		EXPECT_EQ(dst.capacity(), c.expected_capacity);
	}
	strings wide = numbered(3, 8);
	strings copy(wide);
	EXPECT_EQ(copy.capacity(), 3u);
	EXPECT_EQ(contents(copy), contents(wide));
}

TEST(VectorAssignment, SelfAssignmentChangesNothing) {
	strings v = numbered(3, 8);
	const std::string* block = v.begin();
	strings& alias = v;
	v = alias;
	EXPECT_EQ(v.begin(), block);
	EXPECT_EQ(v.capacity(), 8u);
	EXPECT_EQ(contents(v), contents(numbered(3, 0)));
}

TEST(VectorAssignment, AssignFormsKeepTheLargerCapacity) {
	strings v = numbered(5, 8);
	v.assign(2, "v");
	EXPECT_EQ(contents(v), std::vector<std::string>(2, "v"));
	EXPECT_EQ(v.capacity(), 8u);
	// Above the capacity of 8, assign() takes exactly the 11 asked for, not a doubled size.
	v.assign(11, "w");
	EXPECT_EQ(v.size(), 11u);
	EXPECT_EQ(v.capacity(), 11u);
	strings src = numbered(4, 4);
	v.assign(src.begin(), src.end());
	EXPECT_EQ(contents(v), contents(src));
	EXPECT_EQ(v.capacity(), 11u);
	strings empty;
	empty.assign(src.begin() + 1, src.end());
	EXPECT_EQ(empty.capacity(), 3u);
	zk::vector<int> ints;
	ints.assign(3, 9);  // two ints: the count form
	EXPECT_EQ(contents(ints), std::vector<int>(3, 9));
}

// Swapping trades the blocks without moving any string, so an iterator into a stays valid and now
// belongs to b.
TEST(VectorModifiers, SwapExchangesBlocksAndIterators) {
	strings a = numbered(3, 4);
	strings b = numbered(1, 7);
	strings::iterator into_a = a.begin() + 2;
	a.swap(b);
	EXPECT_EQ(a.size(), 1u);
	EXPECT_EQ(a.capacity(), 7u);
	EXPECT_EQ(b.size(), 3u);
	EXPECT_EQ(b.capacity(), 4u);
	EXPECT_EQ(into_a, b.begin() + 2);
	EXPECT_EQ(*into_a, "3");
}

TEST(VectorModifiers, ClearKeepsTheBlock) {
	strings v = numbered(3, 5);
	v.clear();
	EXPECT_TRUE(v.empty());
	EXPECT_EQ(v.capacity(), 5u);
}

// These are (2^64 - 1) / sizeof(T), rounded down: 2^62 - 1 for a 4-byte int, 2^61 - 1 for a
// pointer. They hold only with a 64-bit std::size_t, and the third also needs a 32-byte
// std::string, whose size depends on the standard library.
TEST(VectorCapacity, MaxSizeIsTheAddressSpaceOverTheElementSize) {
	EXPECT_EQ(zk::vector<int>().max_size(), 4611686018427387903u);
	EXPECT_EQ(zk::vector<char>().max_size(), 18446744073709551615u);
	EXPECT_EQ(zk::vector<std::string>().max_size(), 576460752303423487u);
	EXPECT_EQ(zk::vector<struct opaque*>().max_size(), 2305843009213693951u);
}

}  // namespace
