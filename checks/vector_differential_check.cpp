/*
 * Keeps two pairs in lockstep, v with m and other with other_m, and runs 4000 steps drawn from one
 * seeded generator. A step makes its random choices once, hands the same values to both sides and
 * works out the expected capacity in a plain counter. The test body then compares contents,
 * capacities and two relational operators, so a mismatch shows up at the step that caused it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "vector.hpp"

namespace {

// Runs random operations on zk::vector and std::vector side by side. After
// each one the contents must agree, and the capacity must be the one the
// growth rule gives: grow to min(max(2 * size, needed), max_size()), never
// shrink, and change only by growth, assignment or swap.
class VectorDifferential : public ::testing::Test {
protected:
	typedef zk::vector<std::string> subject;
	typedef std::vector<std::string> model;

	// The fixed seed makes a failing step number come back on the next run with the same standard
	// library.
	std::mt19937 rng{20261231};
	subject v, other;
	model m, other_m;
	std::size_t capacity = 0, other_capacity = 0;

	// Both ends are included, so pick(m.size()) can choose end().
	std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n)(rng); }
	std::string text() { return std::to_string(pick(999)); }

	// Must run before the model changes, because m.size() has to be the size before growth. From
	// size 5 and capacity 5, one more element gives max(10, 6) = 10, and six more give max(10, 11)
	// = 11.
	void grow_to(std::size_t needed) {
		if (needed > capacity)
			capacity = std::max(2 * m.size(), needed);
	}

	void step(int op) {
		switch (op) {
		case 0: {
			std::string t = text();
			grow_to(m.size() + 1);
			v.push_back(t);
			m.push_back(t);
			break;
		}
		case 1:
			if (!m.empty()) {
				v.pop_back();
				m.pop_back();
			}
			break;
		case 2: {
			std::size_t at = pick(m.size());
			std::string t = text();
			grow_to(m.size() + 1);
			std::size_t got = v.insert(v.begin() + at, t) - v.begin();
			m.insert(m.begin() + at, t);
			ASSERT_EQ(got, at);
			break;
		}
		case 3: {
			std::size_t at = pick(m.size()), n = pick(6);
			std::string t = text();
			if (n)
				grow_to(m.size() + n);
			v.insert(v.begin() + at, n, t);
			m.insert(m.begin() + at, n, t);
			break;
		}
		case 4: {
			// Drawing the length from what is left after from keeps from <= to <= size; the range
			// may be empty.
			std::size_t at = pick(m.size()), from = pick(other_m.size()), to = from + pick(other_m.size() - from);
			if (to > from)
				grow_to(m.size() + (to - from));
			v.insert(v.begin() + at, other.begin() + from, other.begin() + to);
			m.insert(m.begin() + at, other_m.begin() + from, other_m.begin() + to);
			break;
		}
		case 5:
			if (!m.empty()) {
				std::size_t at = pick(m.size() - 1);
				ASSERT_EQ(static_cast<std::size_t>(v.erase(v.begin() + at) - v.begin()), at);
				m.erase(m.begin() + at);
			}
			break;
		case 6: {
			std::size_t from = pick(m.size()), to = from + pick(m.size() - from);
			ASSERT_EQ(static_cast<std::size_t>(v.erase(v.begin() + from, v.begin() + to) - v.begin()), from);
			m.erase(m.begin() + from, m.begin() + to);
			break;
		}
		case 7: {
			std::size_t n = pick(40);
			std::string t = text();
			if (n > m.size())
				grow_to(n);
			v.resize(n, t);
			m.resize(n, t);
			break;
		}
		case 8: {
			std::size_t n = pick(30);
			std::string t = text();
			// Assignment grows to the exact count without doubling: from capacity 8, assigning 20
			// elements gives 20.
			capacity = std::max(capacity, n);
			v.assign(n, t);
			m.assign(n, t);
			break;
		}
		case 9: {
			std::size_t from = pick(other_m.size()), to = from + pick(other_m.size() - from);
			capacity = std::max(capacity, to - from);
			v.assign(other.begin() + from, other.begin() + to);
			m.assign(other_m.begin() + from, other_m.begin() + to);
			break;
		}
		case 10:
			// What counts is the source's size, not its capacity.
			capacity = std::max(capacity, other_m.size());
			v = other;
			m = other_m;
			break;
		case 11:
			v.swap(other);
			m.swap(other_m);
			std::swap(capacity, other_capacity);
			break;
		case 12: {
			std::size_t n = pick(50);
			capacity = std::max(capacity, n);
			v.reserve(n);
			break;
		}
		case 13:
			v.clear();
			m.clear();
			break;
		case 14: {
			// Refill the second vector so ranges, assignment and swap have material.
			std::size_t n = pick(12);
			// Clearing keeps the block, so other_capacity carries over and changes only when a
			// push goes past it.
			other.clear();
			other_m.clear();
			for (std::size_t i = 0; i < n; ++i) {
				std::string t = text();
				if (other_m.size() + 1 > other_capacity)
					other_capacity = std::max(2 * other_m.size(), other_m.size() + 1);
				other.push_back(t);
				other_m.push_back(t);
			}
			break;
		}
		}
	}
};

TEST_F(VectorDifferential, MixedOperationsAgreeWithTheStandardVector) {
	for (int i = 0; i < 4000; ++i) {
		int op = static_cast<int>(pick(14));
		step(op);
		// A failed ASSERT inside step() only returns from step(), so the loop has to ask for it
		// here.
		ASSERT_FALSE(HasFatalFailure()) << "step " << i;
		ASSERT_EQ(model(v.begin(), v.end()), m) << "step " << i << " op " << op;
		ASSERT_EQ(v.capacity(), capacity) << "step " << i << " op " << op;
		ASSERT_EQ(model(other.begin(), other.end()), other_m) << "step " << i;
		ASSERT_EQ(other.capacity(), other_capacity) << "step " << i;
		ASSERT_EQ(v == other, m == other_m);
		ASSERT_EQ(v < other, m < other_m);
	}
}

}  // namespace
