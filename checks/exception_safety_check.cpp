// Exception safety of zk::vector and zk::map under a failing allocator and
// failing element copies, assignments and comparisons. Each operation is
// run once for every step it takes that can throw (see
// exception_safety.hpp): whichever step fails, the container is left valid
// and, once destroyed, has given back every block and destroyed every
// object. The operations that promise more leave the container as it was,
// down to its block or its nodes, so that iterators stay good.

#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "exception_safety.hpp"
#include "map_invariants.hpp"
#include "odd_iterators.hpp"
#include "vector.hpp"

namespace {

using failure_injection::allocated;
using failure_injection::constructed;
using failure_injection::on_failure;
using failure_injection::value;

// Plain integers rather than value, because copying or comparing a value is itself a step that can
// throw. Expected results and snapshots can then be handled without drawing on the step counter.
typedef std::vector<std::size_t> numbers;

// A map element, key:mapped.
std::ostream& operator<<(std::ostream& out, const std::pair<std::size_t, std::size_t>& e) {
	return out << e.first << ':' << e.second;
}

// The pair printer above has to be declared before this template. std::pair of integers belongs to
// namespace std, so argument-dependent lookup would not find an operator in this unnamed
// namespace; only ordinary lookup from the template's definition does.
template <class T>
void print_list(std::ostream& out, const std::vector<T>& items) {
	out << '{';
	// The separator goes before each item but the first, so three items print as {0, 1, 2} and an
	// empty list as {}.
	for (std::size_t i = 0; i < items.size(); ++i)
		out << (i ? ", " : "") << items[i];
	out << '}';
}

// ---- vector ----------------------------------------------------------------

typedef zk::vector<value, __gnu_cxx::throw_allocator_limit<value> > vec;

// Declared ahead because the two types refer to each other: a case's run takes a bench, and a
// bench is built from its case.
struct vector_bench;

struct vector_case {
	// Becomes part of the test's name through case_name, so it has to be unique within the table
	// and hold only letters, digits and underscores, as GoogleTest requires.
	const char* name;
	// A row may promise unchanged only if some step of its operation can throw:
	// every_failure_point fails such a row when it completes on the very first run. An operation
	// with nothing to fail has to be listed as stays_valid.
	on_failure promise;
	// The vector operated on holds 0, 1, ... size - 1 in a block of exactly
	// `capacity` slots (none when 0).
	std::size_t size, capacity;
	// A plain function pointer, which the captureless lambdas of the table convert to. An
	// operation therefore gets its operands from the bench, where they were built before any limit
	// was set.
	void (*run)(vector_bench&);
	numbers expected;  // once the operation completes
	std::size_t expected_capacity;
};

// GoogleTest prints a test's parameter with this operator; without it the report would show the
// raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const vector_case& c) {
	return out << c.name;
}

// The block is kept as an address to compare and print, not to read through: by the time of the
// comparison the operation may have freed it. Comparing it makes unchanged stricter than equal
// contents, since a vector that moved the same values to another block no longer matches.
struct vector_state {
	const value* block;
	std::size_t capacity;
	numbers values;

	bool operator==(const vector_state& o) const {
		return block == o.block && capacity == o.capacity && values == o.values;
	}
};

std::ostream& operator<<(std::ostream& out, const vector_state& s) {
	out << "block " << static_cast<const void*>(s.block) << ", capacity " << s.capacity << ", values ";
	print_list(out, s.values);
	return out;
}

// Relies on the const iterator of zk::vector converting to a plain pointer, so that begin() gives
// the start of the block, even for an empty vector.
vector_state state_of(const vec& v) {
	vector_state s = {v.begin(), v.capacity(), numbers()};
	// Takes the integer out of each element instead of copying the element, which would count as a
	// step.
	for (std::size_t i = 0; i < v.size(); ++i)
		s.values.push_back(v[i]._M_i);
	return s;
}

// One live block of `capacity` slots, of which exactly the first `size`
// hold objects, each constructed once through the allocator.
::testing::AssertionResult vector_valid(const vec& v) {
	if (v.size() > v.capacity())
		return ::testing::AssertionFailure() << "size " << v.size() << " above capacity " << v.capacity();
	// With no block there is nothing to look up in the allocator's log, and the test above has
	// already shown that the size is 0 as well.
	if (v.capacity() == 0)
		return ::testing::AssertionSuccess();
	// The log is asked for a block that starts at begin() and has exactly this many bytes, so a
	// capacity that disagrees with what was really allocated fails here, even if every element is
	// sound.
	if (!allocated(v.begin(), v.capacity() * sizeof(value)))
		return ::testing::AssertionFailure() << "the block is not a live allocation of " << v.capacity() << " slots";
	// Goes through the whole block, not just the elements. With size 3 and capacity 4, slots 0 to
	// 2 must hold objects and slot 3 must not, so both a missing element and one left behind past
	// the end are found. The raw slots are only looked up by address, not read.
	for (std::size_t i = 0; i < v.capacity(); ++i)
		if (constructed(v.begin() + i) != (i < v.size()))
			return ::testing::AssertionFailure() << "slot " << i << (i < v.size() ? " is raw" : " holds an object")
			                                     << " at size " << v.size();
	return ::testing::AssertionSuccess();
}

// Uses the standard allocator, so these values do not appear in the throw allocators' log and
// cannot upset the count of what is still held.
std::vector<value> ten_to_fourteen() {
	std::vector<value> items;
	for (std::size_t i = 10; i < 15; ++i)
		items.push_back(value(i));
	return items;
}

// The vector operated on, a source vector holding 10, 11, 12, 13, 14, a
// strictly single-pass stream of the same values, and the value 9 to
// insert.
struct vector_bench {
	vec v, src;
	single_pass_source<value> stream;
	// Built together with the bench, so that making the operand is not one of the steps under
	// test.
	value x;

	explicit vector_bench(const vector_case& c) : stream(ten_to_fourteen()), x(9) {
		// Reserving first gives a block of exactly the capacity the row asks for, and the pushes
		// then fill it without growing. This needs size to be no more than capacity in each row; 3
		// in 4, for instance, leaves one free slot.
		v.reserve(c.capacity);
		for (std::size_t i = 0; i < c.size; ++i)
			v.push_back(value(i));
		src.reserve(5);
		for (std::size_t i = 10; i < 15; ++i)
			src.push_back(value(i));
	}

	vector_state snapshot() const { return state_of(v); }

	::testing::AssertionResult valid() const {
		::testing::AssertionResult ok = vector_valid(v);
		if (!ok)
			return ok;
		// No row may alter the source, even when it fails half-way. Rows that build a new vector
		// from it swap that one into v and leave src alone.
		if (!(state_of(src).values == numbers{10, 11, 12, 13, 14}))
			return ::testing::AssertionFailure() << "the source changed: " << state_of(src);
		// Checked after failed runs too: stopping early is no excuse for having used an outdated
		// iterator copy or read past the end.
		if (stream.stale_uses || stream.past_end)
			return ::testing::AssertionFailure() << "the single pass was misused: " << stream.stale_uses
			                                     << " uses of a stale copy, " << stream.past_end
			                                     << " reads or steps at its end";
		// The added text tells a failure in the source from one in v, as both come from the same
		// function.
		return vector_valid(src) << " (the source)";
	}

	::testing::AssertionResult completed(const vector_case& c) const {
		// Asked only of a completed run, since a failure may rightly stop the reading part-way. A
		// generation of zero skips the question, so rows that do not touch the stream are not
		// failed for leaving it unread.
		if (stream.generation && !stream.consumed_once())
			return ::testing::AssertionFailure() << "the single pass was not read to its end: " << stream.at
			                                     << " of " << stream.items.size();
		const vector_state s = state_of(v);
		// The block's address is left out, because where a new block lands cannot be known
		// beforehand. The capacity is compared exactly, so a change of growth policy shows up here
		// even when the values are right.
		if (s.values == c.expected && s.capacity == c.expected_capacity)
			return ::testing::AssertionSuccess();
		::testing::AssertionResult fail = ::testing::AssertionFailure() << "expected capacity " << c.expected_capacity
		                                                                << ", values ";
		// print_list writes to a std::ostream, which an AssertionResult is not, so the list is
		// formatted apart and then appended.
		std::ostringstream want;
		print_list(want, c.expected);
		return fail << want.str() << "\ngot " << s;
	}
};

// When an insertion grows the block, the expected capacity is the larger of twice the old size and
// the size needed. Inserting 2 into 3 gives 6, and inserting 5 into 3 gives 8. Three more into 3
// elements in 4 slots gives 6, not 8, so the doubling starts from the size and not from the
// capacity. Reserve and copy assignment get just what they ask for, 7 and 5.
const vector_case vector_cases[] = {
    // Growth keeps the old block until the new one is complete; so does the
    // copy assignment, which builds the copy apart.
    {"reserve_beyond_capacity", on_failure::unchanged, 4, 4, [](vector_bench& b) { b.v.reserve(7); },
     {0, 1, 2, 3}, 7},
    {"push_back_at_capacity", on_failure::unchanged, 4, 4, [](vector_bench& b) { b.v.push_back(b.x); },
     {0, 1, 2, 3, 9}, 8},
    {"push_back_without_a_block", on_failure::unchanged, 0, 0, [](vector_bench& b) { b.v.push_back(b.x); },
     {9}, 1},
    {"push_back_of_an_own_element_at_capacity", on_failure::unchanged, 4, 4,
     [](vector_bench& b) { b.v.push_back(b.v[1]); }, {0, 1, 2, 3, 1}, 8},
    {"push_back_within_capacity", on_failure::unchanged, 3, 4, [](vector_bench& b) { b.v.push_back(b.x); },
     {0, 1, 2, 9}, 4},
    {"insert_one_reallocating", on_failure::unchanged, 4, 4,
     [](vector_bench& b) { b.v.insert(b.v.begin() + 1, b.x); }, {0, 9, 1, 2, 3}, 8},
    {"insert_of_an_own_element_reallocating", on_failure::unchanged, 4, 4,
     [](vector_bench& b) { b.v.insert(b.v.begin(), b.v[3]); }, {3, 0, 1, 2, 3}, 8},
    {"insert_count_reallocating", on_failure::unchanged, 3, 4,
     [](vector_bench& b) { b.v.insert(b.v.begin() + 1, 3, b.x); }, {0, 9, 9, 9, 1, 2}, 6},
    {"insert_range_reallocating", on_failure::unchanged, 3, 3,
     [](vector_bench& b) { b.v.insert(b.v.begin() + 2, b.src.begin(), b.src.begin() + 2); }, {0, 1, 10, 11, 2}, 6},
    {"insert_range_without_a_block", on_failure::unchanged, 0, 0,
     [](vector_bench& b) { b.v.insert(b.v.end(), b.src.begin(), b.src.end()); }, {10, 11, 12, 13, 14}, 5},
    // A single-pass range is read into a temporary first: a failure while
    // reading it, at whichever element, leaves the vector as it was too.
    {"insert_single_pass_range_reallocating", on_failure::unchanged, 3, 3,
     [](vector_bench& b) { b.v.insert(b.v.begin() + 2, b.stream.begin(), b.stream.end()); },
     {0, 1, 10, 11, 12, 13, 14, 2}, 8},
    {"insert_single_pass_range_at_the_end_within_capacity", on_failure::unchanged, 3, 8,
     [](vector_bench& b) { b.v.insert(b.v.end(), b.stream.begin(), b.stream.end()); },
     {0, 1, 2, 10, 11, 12, 13, 14}, 8},
    {"resize_growing_reallocating", on_failure::unchanged, 3, 4, [](vector_bench& b) { b.v.resize(6, b.x); },
     {0, 1, 2, 9, 9, 9}, 6},
    {"resize_growing_within_capacity", on_failure::unchanged, 2, 8, [](vector_bench& b) { b.v.resize(5, b.x); },
     {0, 1, 9, 9, 9}, 8},
    {"copy_assignment_needing_a_larger_block", on_failure::unchanged, 2, 2, [](vector_bench& b) { b.v = b.src; },
     {10, 11, 12, 13, 14}, 5},
    {"copy_assignment_within_capacity", on_failure::unchanged, 6, 8, [](vector_bench& b) { b.v = b.src; },
     {10, 11, 12, 13, 14}, 8},

    // The rest may stop part-way, leaving a valid vector.
    {"copy_construction", on_failure::stays_valid, 0, 0,
     [](vector_bench& b) {
	     // If the constructor throws, made does not exist and its destructor will not run, so the
	     // constructor itself must give back what it had built. The swap then puts the result into
	     // v, where completed() looks for it.
	     vec made(b.src);
	     b.v.swap(made);
     },
     {10, 11, 12, 13, 14}, 5},
    {"range_construction", on_failure::stays_valid, 0, 0,
     [](vector_bench& b) {
	     // The length of this range can be measured beforehand, hence a block of exactly 4 for the
	     // values 11 to 14.
	     vec made(b.src.begin() + 1, b.src.end());
	     b.v.swap(made);
     },
     {11, 12, 13, 14}, 4},
    // Read once, growing as push_back does.
    {"range_construction_from_a_single_pass", on_failure::stays_valid, 0, 0,
     [](vector_bench& b) {
	     // The length is unknown until the stream ends, so the capacity goes 1, 2, 4, 8 and the
	     // fifth value leaves it at 8, where the source vector's own range would give 5.
	     vec made(b.stream.begin(), b.stream.end());
	     b.v.swap(made);
     },
     {10, 11, 12, 13, 14}, 8},
    {"count_construction", on_failure::stays_valid, 0, 0,
     [](vector_bench& b) {
	     vec made(4, b.x);
	     b.v.swap(made);
     },
     {9, 9, 9, 9}, 4},
    {"count_construction_of_defaults", on_failure::stays_valid, 0, 0,
     [](vector_bench& b) {
	     // A default-constructed value holds 0, which is where the three expected zeros come from.
	     vec made(3);
	     b.v.swap(made);
     },
     {0, 0, 0}, 3},
    {"assign_count_needing_a_larger_block", on_failure::stays_valid, 2, 2,
     [](vector_bench& b) { b.v.assign(5, b.x); }, {9, 9, 9, 9, 9}, 5},
    {"assign_count_within_capacity", on_failure::stays_valid, 5, 8, [](vector_bench& b) { b.v.assign(2, b.x); },
     {9, 9}, 8},
    {"assign_range_needing_a_larger_block", on_failure::stays_valid, 2, 2,
     [](vector_bench& b) { b.v.assign(b.src.begin(), b.src.end()); }, {10, 11, 12, 13, 14}, 5},
    {"assign_range_within_capacity", on_failure::stays_valid, 6, 8,
     [](vector_bench& b) { b.v.assign(b.src.begin(), b.src.end()); }, {10, 11, 12, 13, 14}, 8},
    {"assign_single_pass_range_needing_a_larger_block", on_failure::stays_valid, 2, 2,
     [](vector_bench& b) { b.v.assign(b.stream.begin(), b.stream.end()); }, {10, 11, 12, 13, 14}, 8},
    {"assign_single_pass_range_within_capacity", on_failure::stays_valid, 6, 8,
     [](vector_bench& b) { b.v.assign(b.stream.begin(), b.stream.end()); }, {10, 11, 12, 13, 14}, 8},
    {"insert_one_within_capacity", on_failure::stays_valid, 4, 8,
     [](vector_bench& b) { b.v.insert(b.v.begin() + 1, b.x); }, {0, 9, 1, 2, 3}, 8},
    {"insert_one_at_the_end_within_capacity", on_failure::stays_valid, 4, 8,
     [](vector_bench& b) { b.v.insert(b.v.end(), b.x); }, {0, 1, 2, 3, 9}, 8},
    {"insert_count_longer_than_the_tail", on_failure::stays_valid, 4, 8,
     [](vector_bench& b) { b.v.insert(b.v.begin() + 3, 3, b.x); }, {0, 1, 2, 9, 9, 9, 3}, 8},
    {"insert_count_shorter_than_the_tail", on_failure::stays_valid, 5, 8,
     [](vector_bench& b) { b.v.insert(b.v.begin() + 1, 2, b.x); }, {0, 9, 9, 1, 2, 3, 4}, 8},
    {"insert_range_longer_than_the_tail", on_failure::stays_valid, 4, 8,
     [](vector_bench& b) { b.v.insert(b.v.begin() + 3, b.src.begin(), b.src.begin() + 3); },
     {0, 1, 2, 10, 11, 12, 3}, 8},
    {"insert_range_shorter_than_the_tail", on_failure::stays_valid, 5, 8,
     [](vector_bench& b) { b.v.insert(b.v.begin() + 1, b.src.begin(), b.src.begin() + 2); },
     {0, 10, 11, 1, 2, 3, 4}, 8},
    {"insert_single_pass_range_within_capacity", on_failure::stays_valid, 4, 10,
     [](vector_bench& b) { b.v.insert(b.v.begin() + 1, b.stream.begin(), b.stream.end()); },
     {0, 10, 11, 12, 13, 14, 1, 2, 3}, 10},
    {"erase_one", on_failure::stays_valid, 5, 5, [](vector_bench& b) { b.v.erase(b.v.begin() + 1); },
     {0, 2, 3, 4}, 5},
    {"erase_range", on_failure::stays_valid, 6, 6,
     [](vector_bench& b) { b.v.erase(b.v.begin() + 1, b.v.begin() + 4); }, {0, 4, 5}, 6},
    {"resize_shrinking", on_failure::stays_valid, 5, 8, [](vector_bench& b) { b.v.resize(2); }, {0, 1}, 8},
};

// Empty because a fixture object lasts for a whole test, while each failure point needs a fresh
// start. That state lives in the bench, which every_failure_point builds anew for each run.
class VectorUnderFailure : public ::testing::TestWithParam<vector_case> {};

TEST_P(VectorUnderFailure, AtEveryStep) {
	// Only the bench type is spelled out; the case type is deduced from the parameter. One test
	// thus covers all the failure points of one row.
	failure_injection::every_failure_point<vector_bench>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(ExceptionSafety, VectorUnderFailure, ::testing::ValuesIn(vector_cases),
                         failure_injection::case_name<vector_case>);

// ---- map -------------------------------------------------------------------

typedef zk::pair<const value, value> item;
// std::less compares values with their own operator, so each key comparison during a descent is a
// step that can throw, beside the allocations and copies. The allocator is named for the element,
// but nodes_live expects blocks the size of a whole node, so the map has to rebind it.
typedef zk::map<value, value, std::less<value>, __gnu_cxx::throw_allocator_limit<item> > dict;
typedef zk::map_inspector<dict> inspector;
typedef inspector::node_type node_type;
typedef std::vector<std::pair<std::size_t, std::size_t> > entries;

struct map_bench;

struct map_case {
	const char* name;
	on_failure promise;
	numbers keys;  // of the map operated on, inserted in this order, each k mapped to 10 k
	void (*run)(map_bench&);
	// Listed in ascending key order, since state_of() walks the map from begin() and the two lists
	// are compared position by position.
	entries expected;  // once the operation completes
};

std::ostream& operator<<(std::ostream& out, const map_case& c) {
	return out << c.name;
}

// Each field catches a change the others would miss: a rotation keeps nodes and elements but
// alters the shape, while a rebuilt copy has the same shape and elements but other nodes.
struct map_state {
	std::string shape;
	const void* sentinel;
	std::vector<const void*> nodes;  // in order
	entries elements;

	bool operator==(const map_state& o) const {
		return shape == o.shape && sentinel == o.sentinel && nodes == o.nodes && elements == o.elements;
	}
};

std::ostream& operator<<(std::ostream& out, const map_state& s) {
	out << "shape " << s.shape << ", sentinel " << s.sentinel << ", elements ";
	print_list(out, s.elements);
	out << " at ";
	print_list(out, s.nodes);
	return out;
}

map_state state_of(const dict& m) {
	map_state s = {tree_shape(m), inspector::sentinel(m), std::vector<const void*>(), entries()};
	for (dict::const_iterator it = m.begin(); it != m.end(); ++it) {
		// This is the address of the element inside its node. It identifies the node just as well,
		// since an element stays at the same place in its node.
		s.nodes.push_back(&*it);
		s.elements.push_back(std::make_pair(it->first._M_i, it->second._M_i));
	}
	return s;
}

::testing::AssertionResult nodes_live(const node_type* n) {
	// A missing child is a null pointer, which ends the recursion. An empty tree passes for the
	// same reason.
	if (!n)
		return ::testing::AssertionSuccess();
	// The node must be a block of its own of exactly this size, and must have been constructed as
	// a whole through the allocator at that same address.
	if (!allocated(n, sizeof(node_type)) || !constructed(n))
		return ::testing::AssertionFailure() << "the node of key " << n->value.first << " is not a live object";
	::testing::AssertionResult left = nodes_live(n->left);
	// A failure on the left is handed up as it is, so the message names the first bad node met and
	// the right side is not visited.
	return left ? nodes_live(n->right) : left;
}

// Every tree invariant holds, and the sentinel and every node are live
// objects of the allocator.
::testing::AssertionResult map_valid(const dict& m) {
	::testing::AssertionResult tree = tree_valid(m);
	// This has to come before nodes_live(), which follows the child pointers without any guard and
	// so needs them to form a proper tree.
	if (!tree)
		return tree;
	const void* sentinel = inspector::sentinel(m);
	// The size comes from the sentinel's own type, as the void pointer no longer knows it. The
	// sentinel is checked for an empty map too, which must own one even without any node.
	if (!allocated(sentinel, sizeof(*inspector::sentinel(m))) || !constructed(sentinel))
		return ::testing::AssertionFailure() << "the sentinel is not a live object";
	return nodes_live(inspector::root(m));
}

// Used both to fill the source map and as the expected result of the rows that copy it or swap
// with it, so the two cannot drift apart. It must stay in ascending key order to match a walk of
// the map.
entries source_entries() {
	return entries{{2, 102}, {5, 105}, {8, 108}, {11, 111}};
}

std::vector<item> range_items() {
	std::vector<item> items;
	// The keys are out of order and 4 comes twice. Insertion keeps the element already there, so 4
	// ends up with 104 and not 204; in a map that already has 9 mapped to 90, the 109 is dropped
	// likewise.
	const std::size_t range[][2] = {{4, 104}, {0, 100}, {9, 109}, {4, 204}, {12, 112}};
	for (std::size_t i = 0; i < sizeof range / sizeof *range; ++i)
		items.push_back(item(value(range[i][0]), value(range[i][1])));
	return items;
}

// The map operated on; a source map of 2, 5, 8, 11, each k mapped to
// 100 + k; a range of items with a repeated key, and a strictly
// single-pass stream of the same items; the item 6 -> 66 and the key 6.
struct map_bench {
	dict m, src;
	std::vector<item> items;
	single_pass_source<item> stream;
	// This item and the probe key are ready before the limit is set, so the steps counted in a run
	// do not include making them.
	item single;
	value probe;

	explicit map_bench(const map_case& c)
	    : items(range_items()), stream(range_items()), single(value(6), value(66)), probe(6) {
		// The mapped values tell where an element came from: key 6 has 60 from this loop and 66
		// from single. Inserting a present key must therefore leave 60.
		for (std::size_t i = 0; i < c.keys.size(); ++i)
			m.insert(item(value(c.keys[i]), value(10 * c.keys[i])));
		const entries from_source = source_entries();
		for (std::size_t i = 0; i < from_source.size(); ++i)
			src.insert(item(value(from_source[i].first), value(from_source[i].second)));
	}

	map_state snapshot() const { return state_of(m); }

	::testing::AssertionResult valid() const {
		::testing::AssertionResult ok = map_valid(m);
		if (!ok)
			return ok;
		if (stream.stale_uses || stream.past_end)
			return ::testing::AssertionFailure() << "the single pass was misused: " << stream.stale_uses
			                                     << " uses of a stale copy, " << stream.past_end
			                                     << " reads or steps at its end";
		// Only the source's validity is checked, not its contents as in the vector bench, because
		// the swap row rightly leaves it holding the other map's elements.
		return map_valid(src) << " (the source)";
	}

	::testing::AssertionResult completed(const map_case& c) const {
		if (stream.generation && !stream.consumed_once())
			return ::testing::AssertionFailure() << "the single pass was not read to its end: " << stream.at
			                                     << " of " << stream.items.size();
		const map_state s = state_of(m);
		// The shape is not compared with a fixed one: tree_valid() already judges the balance, and
		// the rows state only which elements must be there.
		if (s.elements == c.expected)
			return ::testing::AssertionSuccess();
		std::ostringstream want;
		print_list(want, c.expected);
		return ::testing::AssertionFailure() << "expected " << want.str() << "\ngot " << s;
	}
};

// The fourth node in order.
dict::iterator fourth(dict& m) {
	// The map must have at least four elements. The rows that call this hold the keys 1 to 7, so
	// it lands on key 4.
	dict::iterator it = m.begin();
	for (int i = 0; i < 3; ++i)
		++it;
	return it;
}

// The subscript of an absent key is expected to add 6 with a default mapped value of 0. For a
// present key the row writes the integer member directly, because assigning a value could throw
// and blur which step failed. The range erase runs from the second element up to but not including
// the fourth, so of 1 to 7 it removes 2 and 3.
const map_case map_cases[] = {
    // A single insertion links its node only once it is complete; the copy
    // assignment builds its tree apart.
    {"insert_rotating_at_the_root", on_failure::unchanged, {1, 2, 3, 4, 5},
     [](map_bench& b) { b.m.insert(b.single); }, {{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}, {6, 66}}},
    {"insert_into_an_empty_map", on_failure::unchanged, {}, [](map_bench& b) { b.m.insert(b.single); },
     {{6, 66}}},
    {"insert_of_a_present_key", on_failure::unchanged, {4, 6, 2}, [](map_bench& b) { b.m.insert(b.single); },
     {{2, 20}, {4, 40}, {6, 60}}},
    {"insert_with_a_hint", on_failure::unchanged, {1, 3, 5, 7},
     [](map_bench& b) { b.m.insert(b.m.begin(), b.single); }, {{1, 10}, {3, 30}, {5, 50}, {6, 66}, {7, 70}}},
    {"subscript_of_an_absent_key", on_failure::unchanged, {2, 4, 8}, [](map_bench& b) { (void)b.m[b.probe]; },
     {{2, 20}, {4, 40}, {6, 0}, {8, 80}}},
    {"subscript_of_a_present_key", on_failure::unchanged, {5, 6, 7},
     [](map_bench& b) { b.m[b.probe]._M_i = 61; }, {{5, 50}, {6, 61}, {7, 70}}},
    {"copy_assignment_over_a_tree", on_failure::unchanged, {1, 3, 5, 7, 9}, [](map_bench& b) { b.m = b.src; },
     source_entries()},
    {"copy_assignment_over_an_empty_map", on_failure::unchanged, {}, [](map_bench& b) { b.m = b.src; },
     source_entries()},

    // The rest may stop part-way, leaving a valid map.
    {"copy_construction", on_failure::stays_valid, {},
     [](map_bench& b) {
	     // A failure after some nodes are copied leaves no object to clean up after itself, so the
	     // constructor must free those nodes and its sentinel; the comparison of held() shows
	     // whether it did.
	     dict made(b.src);
	     b.m.swap(made);
     },
     source_entries()},
    {"range_construction", on_failure::stays_valid, {},
     [](map_bench& b) {
	     // Five items give four elements, because the second item with key 4 is turned away.
	     dict made(b.items.begin(), b.items.end());
	     b.m.swap(made);
     },
     {{0, 100}, {4, 104}, {9, 109}, {12, 112}}},
    {"range_insert", on_failure::stays_valid, {3, 9, 1},
     [](map_bench& b) { b.m.insert(b.items.begin(), b.items.end()); },
     {{0, 100}, {1, 10}, {3, 30}, {4, 104}, {9, 90}, {12, 112}}},
    {"range_construction_from_a_single_pass", on_failure::stays_valid, {},
     [](map_bench& b) {
	     // The repeated key must still be read and stepped over, since completed() wants the
	     // stream consumed to its end.
	     dict made(b.stream.begin(), b.stream.end());
	     b.m.swap(made);
     },
     {{0, 100}, {4, 104}, {9, 109}, {12, 112}}},
    {"range_insert_from_a_single_pass", on_failure::stays_valid, {3, 9, 1},
     [](map_bench& b) { b.m.insert(b.stream.begin(), b.stream.end()); },
     {{0, 100}, {1, 10}, {3, 30}, {4, 104}, {9, 90}, {12, 112}}},
    {"erase_of_the_first", on_failure::stays_valid, {1, 2, 3, 4, 5},
     [](map_bench& b) { b.m.erase(b.m.begin()); }, {{2, 20}, {3, 30}, {4, 40}, {5, 50}}},
    {"erase_of_a_node_with_two_children", on_failure::stays_valid, {1, 2, 3, 4, 5, 6, 7},
     [](map_bench& b) { b.m.erase(fourth(b.m)); },
     {{1, 10}, {2, 20}, {3, 30}, {5, 50}, {6, 60}, {7, 70}}},
    {"erase_of_a_present_key", on_failure::stays_valid, {1, 2, 3, 4, 5, 6, 7},
     [](map_bench& b) { b.m.erase(b.probe); }, {{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}, {7, 70}}},
    {"erase_of_an_absent_key", on_failure::stays_valid, {1, 2, 3}, [](map_bench& b) { b.m.erase(b.probe); },
     {{1, 10}, {2, 20}, {3, 30}}},
    {"erase_of_a_range", on_failure::stays_valid, {1, 2, 3, 4, 5, 6, 7},
     [](map_bench& b) { b.m.erase(++b.m.begin(), fourth(b.m)); }, {{1, 10}, {4, 40}, {5, 50}, {6, 60}, {7, 70}}},
    {"clear", on_failure::stays_valid, {1, 2, 3, 4, 5}, [](map_bench& b) { b.m.clear(); }, {}},
    {"swap", on_failure::stays_valid, {1, 2}, [](map_bench& b) { b.m.swap(b.src); }, source_entries()},
};

class MapUnderFailure : public ::testing::TestWithParam<map_case> {};

TEST_P(MapUnderFailure, AtEveryStep) {
	failure_injection::every_failure_point<map_bench>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(ExceptionSafety, MapUnderFailure, ::testing::ValuesIn(map_cases),
                         failure_injection::case_name<map_case>);

// ---- vector with the standard allocator ---------------------------------------

// With std::allocator the vector copies ranges with the standard's
// uninitialized algorithms rather than one construct() call at a time; a
// copy failing part-way must still destroy what it built and, on the
// growth paths, leave the vector as it was. Without the throw allocator's
// log, the elements count themselves.
struct counted : value {
	// One count for all objects of this type, carried over from run to run. An element leaked when
	// one bench is destroyed therefore makes valid() fail in the next run.
	static std::size_t live;
	// The base is built before the body runs. If it throws, the count has not gone up, and the
	// destructor will not run for the unfinished object either, so the two stay in balance.
	// Declaring the copy operations and the destructor also means there is no implicit move that
	// could create an object uncounted.
	explicit counted(std::size_t v) : value(v) { ++live; }
	counted(const counted& other) : value(other) { ++live; }
	// Assignment creates and destroys nothing, so the count stays as it is, even when the base's
	// assignment throws.
	counted& operator=(const counted& other) {
		value::operator=(other);
		return *this;
	}
	~counted() { --live; }
};
std::size_t counted::live = 0;

typedef zk::vector<counted> plain_vec;

struct plain_bench;

// There is no size or capacity here, as each row starts from the same two vectors.
struct plain_case {
	const char* name;
	on_failure promise;
	void (*run)(plain_bench&);
	numbers expected;
};

std::ostream& operator<<(std::ostream& out, const plain_case& c) {
	return out << c.name;
}

// The vector operated on holds 0, 1, 2, 3 at capacity; the source holds
// 10, 11, 12, 13.
struct plain_bench {
	plain_vec v, src;

	// Nothing is reserved: the pushes grow the block through 1, 2 and 4, so four elements fill it
	// exactly. The rows that must reallocate depend on that.
	explicit plain_bench(const plain_case&) {
		for (std::size_t i = 0; i < 4; ++i) {
			v.push_back(counted(i));
			src.push_back(counted(10 + i));
		}
	}

	// Gathers the same state as state_of(), which accepts only the vector with the throw
	// allocator.
	vector_state snapshot() const {
		vector_state s = {v.begin(), v.capacity(), numbers()};
		for (std::size_t i = 0; i < v.size(); ++i)
			s.values.push_back(v[i]._M_i);
		return s;
	}

	// Every live element is one that a vector counts.
	::testing::AssertionResult valid() const {
		if (v.size() > v.capacity())
			return ::testing::AssertionFailure() << "size " << v.size() << " above capacity " << v.capacity();
		// Runs once the operation has returned or unwound, when its temporaries are gone. A higher
		// count means a partial copy was left undestroyed, and a lower one that something was
		// destroyed twice.
		if (counted::live != v.size() + src.size())
			return ::testing::AssertionFailure() << counted::live << " elements live, the vectors hold "
			                                     << v.size() + src.size();
		return ::testing::AssertionSuccess();
	}

	::testing::AssertionResult completed(const plain_case& c) const {
		// Compares the values alone; growth is pinned down by the table for the other allocator.
		if (snapshot().values == c.expected)
			return ::testing::AssertionSuccess();
		return ::testing::AssertionFailure() << "got " << snapshot();
	}
};

// The growing insertion puts 4 elements after the first of 4 and so needs 8 slots. The copies made
// into the new block can fail in the middle, and the old block must still be intact then.
const plain_case plain_cases[] = {
    {"reserve", on_failure::unchanged, [](plain_bench& b) { b.v.reserve(9); }, {0, 1, 2, 3}},
    {"push_back_at_capacity", on_failure::unchanged, [](plain_bench& b) { b.v.push_back(b.src[0]); },
     {0, 1, 2, 3, 10}},
    {"range_insert_that_grows", on_failure::unchanged,
     [](plain_bench& b) { b.v.insert(b.v.begin() + 1, b.src.begin(), b.src.end()); },
     {0, 10, 11, 12, 13, 1, 2, 3}},
    {"copy_assignment", on_failure::unchanged, [](plain_bench& b) { b.v = b.src; }, {10, 11, 12, 13}},
    {"copy_construction", on_failure::stays_valid,
     [](plain_bench& b) {
	     // If the third copy throws, the two elements already built must be destroyed by the
	     // constructor, as made does not exist yet; otherwise live stays too high.
	     plain_vec made(b.src);
	     b.v.swap(made);
     },
     {10, 11, 12, 13}},
    {"range_assign", on_failure::stays_valid, [](plain_bench& b) { b.v.assign(b.src.begin(), b.src.end()); },
     {10, 11, 12, 13}},
};

class StandardAllocatorUnderFailure : public ::testing::TestWithParam<plain_case> {};

TEST_P(StandardAllocatorUnderFailure, AtEveryStep) {
	failure_injection::every_failure_point<plain_bench>(GetParam());
	// Covers the last run, which has no later valid() to notice a leak. The comparison of held()
	// inside every_failure_point cannot help, since these vectors do not use the throw allocator.
	EXPECT_EQ(counted::live, 0u) << "elements left once the vectors are gone";
}

INSTANTIATE_TEST_SUITE_P(ExceptionSafety, StandardAllocatorUnderFailure, ::testing::ValuesIn(plain_cases),
                         failure_injection::case_name<plain_case>);

}  // namespace
