// The vector at its edges: counts near max_size(), allocators with a narrow
// size_type or a small limit, allocators that must get their own blocks
// back, single-pass ranges, values that are the vector's own elements, and
// iterators that overload the comma operator.

#include <gtest/gtest.h>

#include <cstdint>
#include <forward_list>
#include <functional>
#include <iterator>
#include <list>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "equal.hpp"
#include "lexicographical_compare.hpp"
#include "odd_iterators.hpp"
#include "tagged_allocator.hpp"
#include "vector_helpers.hpp"

namespace {

const std::string too_long = "length_error: reserve: new_cap > max_size";

// ---- counts past max_size() ----------------------------------------------------

// Counts that cannot fit beside three elements, the largest of which make
// size() + n wrap around.
template <class T>
void expect_counted_insert_refused(const T& fill, const T& x) {
	for (const std::size_t capacity : {std::size_t(3), std::size_t(8)}) {
		zk::vector<T> v(3, fill);
		v.reserve(capacity);
		const std::size_t counts[] = {v.max_size() - v.size() + 1, v.max_size(), static_cast<std::size_t>(-1)};
		for (const std::size_t n : counts) {
			const std::string before = state_of(v);
			EXPECT_EQ(error_of([&] { v.insert(v.begin() + 1, n, x); }), too_long)
			    << "count " << n << ", capacity " << capacity;
			EXPECT_EQ(state_of(v), before) << "count " << n;
		}
	}
}

TEST(VectorLimits, CountedInsertPastMaxSizeChangesNothing) {
	{
		SCOPED_TRACE("char");
		expect_counted_insert_refused<char>('a', 'x');
	}
	{
		SCOPED_TRACE("int");
		expect_counted_insert_refused<int>(1, 2);
	}
	{
		SCOPED_TRACE("std::string");
		expect_counted_insert_refused<std::string>(heap_text('a'), "x");
	}
}

template <class T>
void expect_resize_refused(const T& fill) {
	zk::vector<T> v(3, fill);
	const std::size_t sizes[] = {v.max_size() + 1, static_cast<std::size_t>(-1)};
	for (const std::size_t n : sizes) {
		const std::string before = state_of(v);
		EXPECT_EQ(error_of([&] { v.resize(n); }), too_long) << "resize(" << n << ")";
		EXPECT_EQ(state_of(v), before);
	}
}

TEST(VectorLimits, ResizePastMaxSizeChangesNothing) {
	{
		SCOPED_TRACE("int");
		expect_resize_refused<int>(1);
	}
	{
		SCOPED_TRACE("std::string");
		expect_resize_refused<std::string>(heap_text('a'));
	}
}

// ---- an allocator's own limit ----------------------------------------------------

// The allocator counts in 32 bits and holds at most the ledger's limit of
// elements a block. A count that does not fit its size_type arrives
// truncated: only the container can tell, by checking against max_size()
// before asking.
typedef zk::vector<int, tagged_allocator<int> > limited_ints;

struct refusal_case {
	std::uint32_t limit;
	const char* what;
	std::function<void(limited_ints&)> op;
	bool reserve_message;  // reserve() itself names the check that failed
};

TEST(VectorAllocatorLimit, RequestsAboveTheAllocatorsMaxSizeChangeNothing) {
	const std::vector<int> eight(8, 7), eleven(11, 7);
	const std::size_t past_32_bits = (std::size_t(1) << 32) + 1;
	const refusal_case cases[] = {
	    {10, "reserve past 32 bits", [&](limited_ints& v) { v.reserve(past_32_bits); }, true},
	    {UINT32_MAX, "reserve past 32 bits", [&](limited_ints& v) { v.reserve(past_32_bits); }, true},
	    {10, "reserve(limit + 1)", [](limited_ints& v) { v.reserve(11); }, true},
	    {10, "resize(max_size() + 1)", [](limited_ints& v) { v.resize(v.max_size() + 1); }, false},
	    {UINT32_MAX, "resize past 32 bits", [&](limited_ints& v) { v.resize(past_32_bits); }, false},
	    {10, "resize(limit + 1)", [](limited_ints& v) { v.resize(11); }, false},
	    {10, "insert of a count past the limit", [](limited_ints& v) { v.insert(v.begin(), 8, 7); }, false},
	    {10, "insert of a range past the limit",
	     [&](limited_ints& v) { v.insert(v.begin() + 1, eight.begin(), eight.end()); }, false},
	    {10, "assign of a count past the limit", [](limited_ints& v) { v.assign(11, 7); }, false},
	    {10, "assign of a range past the limit", [&](limited_ints& v) { v.assign(eleven.begin(), eleven.end()); },
	     false},
	};
	for (const refusal_case& c : cases) {
		SCOPED_TRACE(::testing::Message() << c.what << ", limit " << c.limit);
		ledger book(c.limit);
		{
			limited_ints v((tagged_allocator<int>(&book, 1)));
			v.reserve(4);
			for (int i = 1; i <= 3; ++i)
				v.push_back(i);
			const std::string before = state_of(v);
			const std::string error = error_of([&] { c.op(v); });
			if (c.reserve_message)
				EXPECT_EQ(error, too_long);
			else
				EXPECT_EQ(error.substr(0, 13), "length_error:") << error;
			EXPECT_EQ(state_of(v), before);
			EXPECT_EQ(book.oversized, 0);
			// The vector is still fit for growth.
			v.push_back(4);
			v.push_back(5);
			EXPECT_EQ(contents(v), (std::vector<int>{1, 2, 3, 4, 5}));
			EXPECT_EQ(v.capacity(), 8u);
		}
		EXPECT_EQ(book.wrong_frees(), 0);
		EXPECT_TRUE(book.live.empty());
	}
}

TEST(VectorAllocatorLimit, GrowthStopsExactlyAtTheAllocatorsMaxSize) {
	ledger book(10);
	{
		limited_ints v((tagged_allocator<int>(&book, 1)));
		const std::size_t capacities[] = {1, 2, 4, 4, 8, 8, 8, 8, 10, 10};
		for (int i = 0; i < 10; ++i) {
			EXPECT_EQ(error_of([&] { v.push_back(i); }), "nothing thrown") << "push number " << i + 1;
			EXPECT_EQ(v.capacity(), capacities[i]) << "after push number " << i + 1;
		}
		const std::string full = state_of(v);
		const std::vector<int> one(1, 0);
		const std::function<void()> growths[] = {
		    [&] { v.push_back(10); },
		    [&] { v.insert(v.begin(), 10); },
		    [&] { v.insert(v.begin() + 3, 1, 10); },
		    [&] { v.insert(v.end(), one.begin(), one.end()); },
		    [&] { v.resize(11); },
		};
		for (std::size_t i = 0; i < sizeof growths / sizeof *growths; ++i) {
			EXPECT_EQ(error_of(growths[i]).substr(0, 13), "length_error:") << "growth " << i;
			EXPECT_EQ(state_of(v), full) << "growth " << i;
		}
	}
	EXPECT_EQ(book.oversized, 0);
	EXPECT_EQ(book.wrong_frees(), 0);
	EXPECT_TRUE(book.live.empty());

	// From a full block of eight, every way of growing by one or two stops
	// at the limit instead of doubling past it.
	const std::vector<int> two(2, 9);
	const std::function<void(limited_ints&)> to_the_limit[] = {
	    [](limited_ints& v) { v.push_back(9); },
	    [](limited_ints& v) { v.insert(v.begin(), 9); },
	    [](limited_ints& v) { v.insert(v.begin() + 4, 2, 9); },
	    [&](limited_ints& v) { v.insert(v.end(), two.begin(), two.end()); },
	    [](limited_ints& v) { v.resize(10, 9); },
	    [](limited_ints& v) { v.reserve(10); },
	};
	for (std::size_t i = 0; i < sizeof to_the_limit / sizeof *to_the_limit; ++i) {
		ledger eight(10);
		{
			limited_ints v(8, 1, tagged_allocator<int>(&eight, 1));
			ASSERT_EQ(v.capacity(), 8u);
			EXPECT_EQ(error_of([&] { to_the_limit[i](v); }), "nothing thrown") << "growth " << i;
			EXPECT_EQ(v.capacity(), 10u) << "growth " << i;
		}
		EXPECT_EQ(eight.oversized, 0) << "growth " << i;
		EXPECT_EQ(eight.wrong_frees(), 0) << "growth " << i;
	}
}

// ---- allocators that compare unequal -------------------------------------------

typedef zk::vector<std::string, tagged_allocator<std::string> > tagged_strings;

TEST(VectorOwnership, SwapExchangesTheAllocators) {
	const int second_ids[] = {2, 1};  // unequal, then equal
	for (const int other : second_ids) {
		SCOPED_TRACE(::testing::Message() << "allocators 1 and " << other);
		ledger book;
		{
			tagged_strings a(3, heap_text('a'), tagged_allocator<std::string>(&book, 1));
			tagged_strings b(5, heap_text('b'), tagged_allocator<std::string>(&book, other));
			a.swap(b);
			EXPECT_EQ(a.get_allocator().id, other);
			EXPECT_EQ(b.get_allocator().id, 1);
			EXPECT_EQ(contents(a), std::vector<std::string>(5, heap_text('b')));
			// Growth frees each old block through the allocator now held.
			a.push_back(heap_text('c'));
			b.push_back(heap_text('d'));
			EXPECT_EQ(a.capacity(), 10u);
			EXPECT_EQ(b.capacity(), 6u);
			if (other != 1) {
				EXPECT_EQ(book.outstanding(1), 1u);
				EXPECT_EQ(book.outstanding(other), 1u);
			}
			b.swap(a);
			EXPECT_EQ(a.get_allocator().id, 1);
			a.reserve(40);
		}
		EXPECT_EQ(book.foreign_frees, 0);
		EXPECT_EQ(book.unknown_frees, 0);
		EXPECT_EQ(book.outstanding(), 0u);
	}
}

TEST(VectorOwnership, CopyAssignmentKeepsTheDestinationsAllocator) {
	ledger book;
	{
		tagged_strings a(2, heap_text('a'), tagged_allocator<std::string>(&book, 1));
		tagged_strings b(6, heap_text('b'), tagged_allocator<std::string>(&book, 2));
		a = b;
		EXPECT_EQ(a.get_allocator().id, 1);
		EXPECT_EQ(contents(a), contents(b));
		EXPECT_EQ(book.outstanding(1), 1u);
		EXPECT_EQ(book.outstanding(2), 1u);
		tagged_strings copy(b);
		EXPECT_EQ(copy.get_allocator().id, 2);
	}
	EXPECT_EQ(book.foreign_frees, 0);
	EXPECT_EQ(book.unknown_frees, 0);
	EXPECT_EQ(book.outstanding(), 0u);
}

// ---- single-pass ranges ------------------------------------------------------------

typedef std::vector<int> ints;

// Runs `fn(first, last)` over `items` read through a single-pass iterator
// of the given kind: a std::istream_iterator over their text, or a
// single_pass_iterator, which must then have been walked exactly once.
enum pass_kind { from_a_stream, strictly_once };

const char* name_of(pass_kind kind) {
	return kind == from_a_stream ? "std::istream_iterator" : "single_pass_iterator";
}

template <class Fn>
::testing::AssertionResult over_single_pass(pass_kind kind, std::initializer_list<int> items, Fn fn) {
	if (kind == from_a_stream) {
		std::ostringstream text;
		for (int i : items)
			text << i << ' ';
		std::istringstream in(text.str());
		fn(std::istream_iterator<int>(in), std::istream_iterator<int>());
		return ::testing::AssertionSuccess();
	}
	single_pass_source<int> src(items, -1);
	fn(src.begin(), src.end());
	if (src.consumed_once())
		return ::testing::AssertionSuccess();
	return ::testing::AssertionFailure() << src.stale_uses << " uses of a stale copy, " << src.past_end
	                                     << " steps past the end, " << src.at << " of " << src.items.size()
	                                     << " read";
}

const pass_kind single_pass_kinds[] = {from_a_stream, strictly_once};

TEST(VectorSinglePass, ConstructionAndAssignmentReadEveryElement) {
	for (const pass_kind kind : single_pass_kinds) {
		SCOPED_TRACE(name_of(kind));
		EXPECT_TRUE(over_single_pass(kind, {1, 2, 3, 4, 5}, [](auto first, auto last) {
			zk::vector<int> v(first, last);
			EXPECT_EQ(contents(v), (ints{1, 2, 3, 4, 5}));
		}));
		EXPECT_TRUE(over_single_pass(kind, {}, [](auto first, auto last) {
			zk::vector<int> v(first, last);
			EXPECT_TRUE(v.empty());
		}));
		for (const std::size_t capacity : {std::size_t(2), std::size_t(16)}) {
			zk::vector<int> v = holding({8, 9}, capacity);
			EXPECT_TRUE(over_single_pass(kind, {1, 2, 3, 4, 5}, [&](auto first, auto last) { v.assign(first, last); }));
			EXPECT_EQ(contents(v), (ints{1, 2, 3, 4, 5})) << "capacity " << capacity;
			EXPECT_TRUE(over_single_pass(kind, {}, [&](auto first, auto last) { v.assign(first, last); }));
			EXPECT_TRUE(v.empty());
		}
	}
}

struct single_pass_insert {
	std::size_t position;
	std::initializer_list<int> items;
	ints expected;
};

// With exactly enough room for the two elements, with room for one more,
// and with room for all.
TEST(VectorSinglePass, InsertReadsEveryElementInOrder) {
	const single_pass_insert cases[] = {
	    {0, {7, 8, 9}, {7, 8, 9, 1, 2}},
	    {1, {7, 8, 9}, {1, 7, 8, 9, 2}},
	    {2, {7, 8, 9}, {1, 2, 7, 8, 9}},
	    {1, {7}, {1, 7, 2}},
	    {0, {}, {1, 2}},
	};
	for (const pass_kind kind : single_pass_kinds) {
		for (const std::size_t capacity : {std::size_t(2), std::size_t(3), std::size_t(16)}) {
			for (const single_pass_insert& c : cases) {
				SCOPED_TRACE(::testing::Message() << name_of(kind) << ", capacity " << capacity << ", "
				                                  << c.items.size() << " at " << c.position);
				zk::vector<int> v = holding({1, 2}, capacity);
				EXPECT_TRUE(over_single_pass(kind, c.items, [&](auto first, auto last) {
					v.insert(v.begin() + c.position, first, last);
				}));
				EXPECT_EQ(contents(v), c.expected);
			}
		}
	}
}

// Ranges that can be walked twice are counted first, so the block is sized
// once, exactly as for pointers.
template <class Range>
void expect_counted_capacities() {
	const Range five = {1, 2, 3, 4, 5};
	const Range three = {7, 8, 9};

	zk::vector<int> built(five.begin(), five.end());
	EXPECT_EQ(contents(built), (ints{1, 2, 3, 4, 5}));
	EXPECT_EQ(built.capacity(), 5u);

	zk::vector<int> empty;
	empty.assign(five.begin(), five.end());
	EXPECT_EQ(contents(empty), (ints{1, 2, 3, 4, 5}));
	EXPECT_EQ(empty.capacity(), 5u);

	zk::vector<int> roomy = holding({8}, 8);
	roomy.assign(five.begin(), five.end());
	EXPECT_EQ(roomy.capacity(), 8u);

	zk::vector<int> full = holding({1, 2}, 2);
	full.insert(full.begin() + 1, three.begin(), three.end());
	EXPECT_EQ(contents(full), (ints{1, 7, 8, 9, 2}));
	EXPECT_EQ(full.capacity(), 5u);

	zk::vector<int> spare = holding({1, 2}, 5);
	const int* block = spare.begin();
	spare.insert(spare.begin() + 1, three.begin(), three.end());
	EXPECT_EQ(contents(spare), (ints{1, 7, 8, 9, 2}));
	EXPECT_EQ(spare.begin(), block);
	EXPECT_EQ(spare.capacity(), 5u);
}

TEST(VectorSinglePass, ForwardRangesKeepTheirCountedCapacity) {
	{
		SCOPED_TRACE("std::forward_list");
		expect_counted_capacities<std::forward_list<int> >();
	}
	{
		SCOPED_TRACE("std::list");
		expect_counted_capacities<std::list<int> >();
	}
}

// ---- values that are the vector's own elements -------------------------------------

// An operation that takes its value by reference, at a position given as
// an offset from begin(), or -1 for end().
enum own_form { assign_count, insert_one, insert_count, push_back_one, resize_to };

struct own_value_case {
	own_form form;
	std::size_t count;  // assigned, inserted or resized to
	std::ptrdiff_t at;
};

template <class V>
void apply(V& v, const own_value_case& c, const typename V::value_type& x) {
	const typename V::iterator at = c.at < 0 ? v.end() : v.begin() + c.at;
	switch (c.form) {
	case assign_count:
		v.assign(c.count, x);
		break;
	case insert_one:
		v.insert(at, x);
		break;
	case insert_count:
		v.insert(at, c.count, x);
		break;
	case push_back_one:
		v.push_back(x);
		break;
	case resize_to:
		v.resize(c.count, x);
		break;
	}
}

std::string call_of(const own_value_case& c, std::size_t source) {
	const std::string at = c.at < 0 ? "end()" : "begin() + " + std::to_string(c.at);
	const std::string x = "v[" + std::to_string(source) + "]";
	const std::string n = std::to_string(c.count);
	switch (c.form) {
	case assign_count:
		return "assign(" + n + ", " + x + ")";
	case insert_one:
		return "insert(" + at + ", " + x + ")";
	case insert_count:
		return "insert(" + at + ", " + n + ", " + x + ")";
	case push_back_one:
		return "push_back(" + x + ")";
	default:
		return "resize(" + n + ", " + x + ")";
	}
}

// The value passed by reference may be destroyed, overwritten, moved by
// the shift or freed by the operation it feeds: it must be read as it was
// before. Every operation takes each of the four elements in turn, the
// first and the last among them, and inserts before, at and after it.
// Exact capacity makes each growing operation reallocate, spare capacity
// makes it work in place. The result is the standard vector's, given a
// copy of the value.
TEST(VectorOwnElements, AValueOfItsOwnIsReadBeforeItIsDisturbed) {
	const own_value_case cases[] = {
	    {assign_count, 2, 0},  {assign_count, 3, 0},  {assign_count, 6, 0},  {insert_one, 1, 0},
	    {insert_one, 1, 1},    {insert_one, 1, 2},    {insert_one, 1, -1},   {insert_count, 2, 0},
	    {insert_count, 2, 1},  {insert_count, 3, 1},  {insert_count, 3, 3},  {insert_count, 2, -1},
	    {push_back_one, 1, 0}, {resize_to, 6, 0},
	};
	texts start;
	for (const char letter : std::string("abcd"))
		start.push_back(heap_text(letter));
	for (const std::size_t capacity : {std::size_t(4), std::size_t(16)}) {
		for (std::size_t source = 0; source < start.size(); ++source) {
			for (const own_value_case& c : cases) {
				strings v = holding(start, capacity);
				apply(v, c, v[source]);
				texts expected = start;
				const std::string copy = expected[source];
				apply(expected, c, copy);
				EXPECT_EQ(contents(v), expected) << call_of(c, source) << ", capacity " << capacity;
			}
		}
	}
}

// ---- iterators that overload the comma operator ----------------------------------

TEST(OverloadedComma, AlgorithmsAdvanceWithoutIt) {
	const int a[] = {1, 2, 3};
	const int b[] = {1, 2, 4};
	comma_calls = 0;
	EXPECT_TRUE(zk::equal(wary(a), wary(a + 3), wary(a)));
	EXPECT_FALSE(zk::equal(wary(a), wary(a + 3), wary(b)));
	EXPECT_TRUE(zk::equal(wary(a), wary(a + 2), b));
	EXPECT_TRUE(zk::lexicographical_compare(wary(a), wary(a + 3), wary(b), wary(b + 3)));
	EXPECT_FALSE(zk::lexicographical_compare(wary(b), wary(b + 3), wary(a), wary(a + 3)));
	EXPECT_FALSE(zk::lexicographical_compare(wary(a), wary(a + 3), wary(a), wary(a + 3)));
	EXPECT_TRUE(zk::lexicographical_compare(wary(a), wary(a + 2), wary(a), wary(a + 3)));
	EXPECT_TRUE(zk::lexicographical_compare(wary(a), wary(a + 3), b, b + 3));
	EXPECT_EQ(comma_calls, 0);
}

struct comma_case {
	const char* what;
	ints start;
	std::size_t capacity;
	int position;  // where the range goes in; negative: it replaces the contents
	ints expected;
};

// Every range operation, in place and growing, over the standard allocator
// (which the vector may hand to the standard's uninitialized algorithms)
// and over one of its own (element by element).
template <class V>
void expect_range_operations_without_comma(const typename V::allocator_type& alloc) {
	const int src[] = {7, 8, 9, 10};
	const comma_case cases[] = {
	    {"assign growing", {1, 2}, 2, -1, {7, 8, 9, 10}},
	    {"assign in place", {1, 2}, 8, -1, {7, 8, 9, 10}},
	    {"insert growing", {1, 2}, 2, 1, {1, 7, 8, 9, 10, 2}},
	    {"insert in place, shorter than the tail", {1, 2, 3, 4, 5, 6}, 16, 1, {1, 7, 8, 9, 10, 2, 3, 4, 5, 6}},
	    {"insert in place, longer than the tail", {1, 2}, 16, 1, {1, 7, 8, 9, 10, 2}},
	    {"insert in place, at the end", {1, 2}, 16, 2, {1, 2, 7, 8, 9, 10}},
	};
	comma_calls = 0;
	{
		V built(wary(src), wary(src + 4), alloc);
		EXPECT_EQ(contents(built), (ints{7, 8, 9, 10}));
	}
	EXPECT_EQ(comma_calls, 0) << "range construction";
	for (const comma_case& c : cases) {
		V v(alloc);
		v.reserve(c.capacity);
		for (int i : c.start)
			v.push_back(i);
		comma_calls = 0;
		if (c.position < 0)
			v.assign(wary(src), wary(src + 4));
		else
			v.insert(v.begin() + c.position, wary(src), wary(src + 4));
		EXPECT_EQ(contents(v), c.expected) << c.what;
		EXPECT_EQ(comma_calls, 0) << c.what;
	}
}

TEST(OverloadedComma, VectorRangeOperationsAdvanceWithoutIt) {
	{
		SCOPED_TRACE("std::allocator");
		expect_range_operations_without_comma<zk::vector<int> >(std::allocator<int>());
	}
	ledger book;
	{
		SCOPED_TRACE("tagged_allocator");
		expect_range_operations_without_comma<zk::vector<int, tagged_allocator<int> > >(
		    tagged_allocator<int>(&book, 1));
	}
	EXPECT_EQ(book.outstanding(), 0u);
}

}  // namespace
