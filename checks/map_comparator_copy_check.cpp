// Comparators whose copy throws. A map operation that copies a comparator
// and fails part-way must leave every map it touched ordered by the
// comparator that map holds, each element found by its own key, the tree
// whole, its nodes owned by the allocator it holds, and nothing it built
// still allocated; copy assignment must leave its target as it was. Each
// operation is run once for every copy it makes, the n-th run refusing the
// n-th copy, until one completes; the two maps order their keys in opposite
// directions, so that a map holding the other's tree shows.

#include <memory>
#include <ostream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "map_invariants.hpp"
#include "tagged_allocator.hpp"

namespace {

struct copy_refused : std::runtime_error {
	copy_refused() : std::runtime_error("comparator copy refused") {}
};

// Ascending or descending by its state. A copy throws when the countdown,
// shared by every comparator, is at zero; each copy counts it down.
struct directed {
	static int copies_left;  // negative: no copy throws

	bool descending;

	explicit directed(bool down = false) : descending(down) {}
	directed(const directed& other) : descending(other.descending) {
		if (copies_left >= 0 && copies_left-- == 0)
			throw copy_refused();
	}
	directed& operator=(const directed& other) {
		descending = other.descending;
		return *this;
	}

	bool operator()(int a, int b) const { return descending ? b < a : a < b; }
};
int directed::copies_left = -1;

typedef zk::pair<const int, int> entry;
typedef tagged_allocator<entry> allocator;
typedef zk::map<int, int, directed, allocator> dict;

// What a map holds: its direction and its elements in iteration order.
struct contents {
	bool descending;
	std::vector<std::pair<int, int> > elements;

	bool operator==(const contents& o) const { return descending == o.descending && elements == o.elements; }
};

std::ostream& operator<<(std::ostream& out, const contents& c) {
	out << (c.descending ? "descending" : "ascending") << " {";
	for (std::size_t i = 0; i < c.elements.size(); ++i)
		out << (i ? ", " : "") << c.elements[i].first << ": " << c.elements[i].second;
	return out << "}";
}

contents contents_of(const dict& m) {
	contents c = {m.key_comp().descending, {}};
	for (dict::const_iterator it = m.begin(); it != m.end(); ++it)
		c.elements.push_back(std::make_pair(it->first, it->second));
	return c;
}

// The tree's invariants hold, each element is found by its own key, and the
// iteration follows the map's comparator.
::testing::AssertionResult whole(const dict& m) {
	::testing::AssertionResult tree = tree_valid(m);
	if (!tree)
		return tree;
	const directed order = m.key_comp();
	const dict::const_iterator end = m.end();
	for (dict::const_iterator it = m.begin(), prev = end; it != end; prev = it, ++it) {
		if (m.find(it->first) != it || m.count(it->first) != 1)
			return ::testing::AssertionFailure() << "key " << it->first << " is not found where it is";
		if (prev != end && !order(prev->first, it->first))
			return ::testing::AssertionFailure()
			       << "key " << prev->first << " then " << it->first << " in a map that is "
			       << (order.descending ? "descending" : "ascending");
	}
	return ::testing::AssertionSuccess();
}

// The blocks still allocated under the map's allocator are its nodes and
// its sentinel, for a map whose allocator no other map here shares.
::testing::AssertionResult owns_its_blocks(const dict& m, const ledger& book) {
	const std::size_t own = book.outstanding(m.get_allocator().id);
	if (own != m.size() + 1)
		return ::testing::AssertionFailure() << own << " blocks of allocator " << m.get_allocator().id
		                                     << " are out, for a map of " << m.size();
	return ::testing::AssertionSuccess();
}

// The two maps an operation works on, each with an allocator of its own,
// and what they held before it.
struct bench {
	ledger& book;
	dict up;
	dict down;
	std::unique_ptr<dict> copy;  // what copy construction made
	contents up_before;
	contents down_before;
	std::size_t held_before;

	explicit bench(ledger& shared)
	    : book(shared), up(directed(false), allocator(&shared, 1)), down(directed(true), allocator(&shared, 2)) {
		for (int k = 1; k <= 8; ++k)
			up[k] = 10 * k;
		for (int k = 20; k <= 25; ++k)
			down[k] = 10 * k;
		up_before = contents_of(up);
		down_before = contents_of(down);
		held_before = book.outstanding();
	}

	dict& source(bool from_up) { return from_up ? up : down; }
	dict& target(bool from_up) { return from_up ? down : up; }
	const contents& before(const dict& m) const { return &m == &up ? up_before : down_before; }
};

// The failures the running test has reported so far.
int failures_so_far() {
	return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

// Runs `op` on a new bench, the n-th time with the n-th comparator copy
// refused, until a run completes; `check(bench, completed)` judges each run.
// Once each bench is gone, every block must be back, each with the
// allocator it came from. Returns how many copies could be refused, or -1
// when it stopped at a run that failed a check.
template <class Op, class Check>
int at_every_copy(Op op, Check check) {
	const int failures_before = failures_so_far();
	for (int n = 0;; ++n) {
		SCOPED_TRACE(::testing::Message() << "comparator copy " << n + 1 << " refused");
		ledger book;
		bool completed = false;
		{
			directed::copies_left = -1;
			bench b(book);
			directed::copies_left = n;
			try {
				op(b);
				completed = true;
			} catch (const copy_refused&) {
			}
			// The checks copy comparators too (key_comp()).
			directed::copies_left = -1;
			check(b, completed);
		}
		EXPECT_EQ(0u, book.outstanding()) << "blocks never given back";
		EXPECT_EQ(0, book.wrong_frees()) << "blocks given back to another allocator than their own";
		if (failures_so_far() != failures_before)
			return -1;
		if (completed)
			return n;
		if (n >= 1000) {
			ADD_FAILURE() << "the operation never completes";
			return -1;
		}
	}
}

// After a refused copy the maps hold what they held, or each the other's,
// with the other's comparator and allocator; once complete, each the other's.
TEST(MapComparatorCopyFailure, SwapLeavesEachMapWhole) {
	at_every_copy([](bench& b) { b.up.swap(b.down); },
	              [](bench& b, bool completed) {
		              EXPECT_TRUE(whole(b.up));
		              EXPECT_TRUE(whole(b.down));
		              EXPECT_TRUE(owns_its_blocks(b.up, b.book));
		              EXPECT_TRUE(owns_its_blocks(b.down, b.book));
		              const bool kept = contents_of(b.up) == b.up_before && contents_of(b.down) == b.down_before;
		              const bool swapped = contents_of(b.up) == b.down_before && contents_of(b.down) == b.up_before;
		              EXPECT_TRUE(swapped || (kept && !completed))
		                  << (completed ? "completed" : "failed") << ": up holds " << contents_of(b.up)
		                  << "\ndown holds " << contents_of(b.down) << "\nup held " << b.up_before
		                  << "\ndown held " << b.down_before;
		              EXPECT_EQ(b.book.outstanding(), b.held_before);
	              });
}

// Strong: after a refused copy the target is as it was, and the temporary
// that was to become its tree is gone.
TEST(MapComparatorCopyFailure, CopyAssignmentLeavesTheTargetAsItWas) {
	for (const bool from_up : {true, false}) {
		SCOPED_TRACE(from_up ? "the descending map assigned the ascending one"
		                     : "the ascending map assigned the descending one");
		const int refusable = at_every_copy([from_up](bench& b) { b.target(from_up) = b.source(from_up); },
		                                    [from_up](bench& b, bool completed) {
			                                    dict& target = b.target(from_up);
			                                    const dict& source = b.source(from_up);
			                                    const int id = &target == &b.up ? 1 : 2;
			                                    EXPECT_TRUE(whole(target));
			                                    EXPECT_TRUE(whole(source));
			                                    EXPECT_TRUE(owns_its_blocks(target, b.book));
			                                    EXPECT_TRUE(owns_its_blocks(source, b.book));
			                                    EXPECT_EQ(b.before(source), contents_of(source));
			                                    EXPECT_EQ(completed ? b.before(source) : b.before(target),
			                                              contents_of(target));
			                                    EXPECT_EQ(id, target.get_allocator().id);
			                                    if (!completed) {
				                                    EXPECT_EQ(b.held_before, b.book.outstanding());
			                                    }
		                                    });
		EXPECT_NE(0, refusable) << "the target took the source's comparator without copying it";
	}
}

// A refused copy leaves no part of the copy allocated; a completed one has
// the source's comparator, elements and allocator.
TEST(MapComparatorCopyFailure, CopyConstructionGivesBackWhatItBuilt) {
	for (const bool from_up : {true, false}) {
		SCOPED_TRACE(from_up ? "a copy of the ascending map" : "a copy of the descending map");
		const int refusable = at_every_copy([from_up](bench& b) { b.copy.reset(new dict(b.source(from_up))); },
		                                    [from_up](bench& b, bool completed) {
			                                    const dict& source = b.source(from_up);
			                                    EXPECT_TRUE(whole(source));
			                                    EXPECT_EQ(b.before(source), contents_of(source));
			                                    ASSERT_EQ(completed, b.copy != nullptr);
			                                    if (!completed) {
				                                    EXPECT_EQ(b.held_before, b.book.outstanding());
				                                    return;
			                                    }
			                                    EXPECT_EQ(b.before(source), contents_of(*b.copy));
			                                    EXPECT_TRUE(b.copy->get_allocator() == source.get_allocator());
			                                    // The source's blocks and the copy's, under one id.
			                                    EXPECT_EQ(source.size() + b.copy->size() + 2,
			                                              b.book.outstanding(source.get_allocator().id));
			                                    EXPECT_TRUE(whole(*b.copy));
		                                    });
		EXPECT_NE(0, refusable) << "the copy took the source's comparator without copying it";
	}
}

}  // namespace
