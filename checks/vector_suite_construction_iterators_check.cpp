// The vector suite's construction, assignment and iterator tests: the
// whole report each registration writes, built from the report format and
// the value rules alone, and the group of four tests each registration
// opens, every one of which frees its values.

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "expected_text.hpp"
#include "main.hpp"
#include "report.hpp"

namespace {

using expected::Kind;
using expected::text;
using expected::vector_listing;

// from, from +/- 1, ... to, counting down when to < from.
std::vector<int> range(int from, int to) {
	// The step's sign follows the direction, so the loop below meets `to` exactly: range(5, 1)
	// steps by -1 and gives 5, 4, 3, 2, 1.
	const int step = from <= to ? 1 : -1;
	std::vector<int> v(1, from);
	// Starting from one element keeps back() valid, and testing before pushing means that equal
	// ends give a single value.
	while (v.back() != to)
		v.push_back(v.back() + step);
	return v;
}

// Wraps each value separately, so the side chosen decides where the extra blank falls: " " as
// `before` gives a leading one, " " as `after` a trailing one. The report comparison sees both.
std::string joined(Kind k, const std::vector<int>& values, const std::string& before, const std::string& after) {
	std::string out;
	for (int n : values)
		out += before + text(k, n) + after;
	return out;
}

using report::section;

std::string constructor_body(Kind k) {
	return report::reference + vector_listing(k, "fifth", {16, 2, 77, 29}, 4);
}

// The last argument is given apart from the values because the two differ: foo is listed with no
// values but 3, bar with three zeros but 5.
std::string operator_assignation_body(Kind k) {
	return report::reference + "Size of foo: 0\n" + "Size of bar: 3\n" + section("more informations") +
	       vector_listing(k, "foo", {}, 3) + vector_listing(k, "bar", {0, 0, 0}, 5);
}

std::string begin_end_body(Kind k) {
	return report::reference_colon + vector_listing(k, "myvector", range(1, 5), 8);
}

std::string rbegin_rend_body(Kind k) {
	return report::reference_colon + vector_listing(k, "myvector", range(5, 1), 5);
}

// The final number follows the values to 1, 3 and 7268, but stays 1 when "assign 0" empties
// it_vector, then becomes 81 with the 81 ones. Deriving it from the count would break the empty
// case.
std::string assign_body(Kind k) {
	return report::reference_colon + "Size of first: 7\n" + "Size of second: 5\n" + "Size of third: 3\n" +
	       section("capacity tests of assignation :") + "capacity before assignation : 0\n" +
	       "\nassign 1\n" + vector_listing(k, "myvector", std::vector<int>(1, 12), 1) +
	       "\nassign 3\n" + vector_listing(k, "myvector", std::vector<int>(3, 12), 3) +
	       "\nassign 7268\n" + vector_listing(k, "myvector", std::vector<int>(7268, 12), 7268) +
	       section("tests of iterators :") +
	       "\nassign 1\n" + vector_listing(k, "it_vector", std::vector<int>(1, 12), 1) +
	       "\nassign 0\n" + vector_listing(k, "it_vector", {}, 1) +
	       "\nassign 266 - 13 - 172 = 81\n" + vector_listing(k, "it_vector", std::vector<int>(81, 1), 81);
}

std::string get_allocator_body(Kind k) {
	return report::reference_colon + "The allocated array contains:" + joined(k, range(0, 4), " ", "") + "\n";
}

// The positions refer to the values 0 to 9. Counted from the end they run 9, 8, 7, 6, so the third
// is 7 and the fourth is 6, while three before rend() is 2. The "::operator->" lines are the same
// for each kind.
std::string reverse_iterators_body(Kind k) {
	const std::string fourth = "The fourth element from the end is: " + text(k, 6) + "\n";
	return report::reference + section("::constructor ::operator* ::operator++(val)") +
	       "myvector:" + joined(k, range(9, 0), " ", "") + "\n" +
	       section("::operator++") + "myvector:\n" +
	       section("::base") + "myvector:" + joined(k, range(0, 9), " ", "") + "\n" +
	       section("::operator+") + fourth +
	       section("::operator+=") + "The third element from the end is: " + text(k, 7) + "\n" +
	       section("::operator-") + "myvector.rend()-3 points to: " + text(k, 2) + "\n" +
	       section("::operator--") + joined(k, range(9, 0), "", " ") + "\n" + joined(k, range(0, 9), "", " ") + "\n" +
	       section("::operator-=") + "rev_it_minus_equal now points to: " + text(k, 3) + "\n" +
	       section("::operator->") + "3 three\n2 two\n1 one\n" +
	       section("::operator[]") + fourth +
	       section("::operator- non-member") + "myvector has 10 elements.\n" +
	       section("::operator+ non-member") + fourth;
}

// The name is both the title expected in the report and the suffix of the test case's name, so it
// must be unique and hold only letters, digits and underscores.
struct Row {
	const char* name;
	void (*registration)();
	std::string (*body)(Kind);
};

void PrintTo(const Row& row, std::ostream* os) {
	*os << row.name;
}

const Row rows[] = {
    {"tests_vector_constructor", tests_vector_constructor, constructor_body},
    {"tests_vector_operator_assignation", tests_vector_operator_assignation, operator_assignation_body},
    {"tests_vector_begin", tests_vector_begin, begin_end_body},
    {"tests_vector_end", tests_vector_end, begin_end_body},
    {"tests_vector_rbegin", tests_vector_rbegin, rbegin_rend_body},
    {"tests_vector_rend", tests_vector_rend, rbegin_rend_body},
    {"tests_vector_assign", tests_vector_assign, assign_body},
    {"tests_vector_get_allocator", tests_vector_get_allocator, get_allocator_body},
    {"tests_vector_reverse_iterators", tests_vector_reverse_iterators, reverse_iterators_body},
};

class VectorSuiteReport : public ::testing::TestWithParam<Row> {};

TEST_P(VectorSuiteReport, WholeReportOfOneRegistration) {
	const Row& row = GetParam();
	std::vector<std::string> bodies;
	for (Kind k : expected::vector_kinds)
		bodies.push_back(row.body(k));
	const std::string want = report::single_group(row.name, report::vector_labels, bodies);
	EXPECT_TRUE(expected::same_report(report::run(row.registration), want));
}

INSTANTIATE_TEST_SUITE_P(Tests, VectorSuiteReport, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

class VectorSuiteFrame : public ::testing::TestWithParam<Row> {};

// Each call opens one group of four fresh tests; every test, mystruct* too,
// leaves no test value behind.
TEST_P(VectorSuiteFrame, OneGroupOfFourTestsThatFreeTheirValues) {
	const Row& row = GetParam();
	// test_list outlives a single case, so groups left by an earlier one would upset the count of
	// 2 below. clear() drops the pointers without deleting their targets.
	delete_structs();
	test_list.clear();
	row.registration();
	row.registration();
	ASSERT_EQ(test_list.size(), 2u);
	for (const std::vector<A_test*>& group : test_list) {
		// Stops the test on a wrong size, because the loops below use positions 0 to 3 without
		// looking again.
		ASSERT_EQ(group.size(), 4u);
		for (std::size_t j = 0; j < group.size(); ++j) {
			EXPECT_EQ(group[j]->title, row.name);
			EXPECT_EQ(group[j]->type, report::vector_labels[j]);
		}
	}
	for (std::size_t j = 0; j < 4; ++j)
		EXPECT_NE(test_list[0][j], test_list[1][j]);

	std::vector<std::vector<A_test*> > groups;
	// After the swap the global list is empty, so deleting through groups leaves no dangling
	// pointers in it.
	groups.swap(test_list);
	report::captured_cout sink;
	for (std::vector<A_test*>& group : groups) {
		for (std::size_t j = 0; j < group.size(); ++j) {
			group[j]->func();
			// Checked after each func() and before the next one, so that a leftover is tied to the
			// test type that first left it.
			EXPECT_TRUE(mem_list.empty()) << row.name << " for " << report::vector_labels[j];
			delete group[j];
		}
	}
}

INSTANTIATE_TEST_SUITE_P(Tests, VectorSuiteFrame, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
