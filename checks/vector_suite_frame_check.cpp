/*
 * Checks nine vector test registrations in two ways, both driven by the table of rows. The first
 * suite builds the expected report text for four element kinds from fixed values, has the
 * registration run, and compares the two strings byte for byte. The second calls the registration
 * directly and inspects the groups it adds to the global test_list, then runs and deletes the
 * tests while watching the global mem_list. Because those globals are shared, each case of the
 * second suite empties test_list before it registers anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "main.hpp"
#include "report.hpp"

namespace {

enum Kind { Int, Char, Text, Ptr };
// Bodies are built in this order and passed on beside report::vector_labels, so reordering the
// kinds reorders the expected report.
const Kind kinds[] = {Int, Char, Text, Ptr};

// The character a test value stands for: printable non-blank codes as they
// are, everything else folded by the truncating remainder of 94.
char char_of(int n) {
	if (n >= 33 && n <= 126)
		return static_cast<char>(n);
	// For n >= 0 the result stays within 33 to 126: 0 gives '!', 12 gives 45, which is '-', and
	// 127 gives 33 + 33 = 66, which is 'B'.
	return static_cast<char>(n % 94 + 33);
}

// How the element made from n is written to the report.
std::string elem(Kind k, int n) {
	// Int and Text share the plain decimal form; a Ptr element shows its number twice, so 5
	// becomes "5,5".
	switch (k) {
	case Char:
		return std::string(1, char_of(n));
	case Ptr:
		return std::to_string(n) + "," + std::to_string(n);
	default:
		return std::to_string(n);
	}
}

// For Int, {16, 2} with capacity 4 gives the line "[0]16 [1]2 " and then "size:2 capacty:4". The
// trailing blank and the spelling are part of the compared text. With no values, an empty line
// stands between the heading and the size.
std::string printed(Kind k, const std::string& name, const std::vector<int>& values, std::size_t capacity) {
	std::string out = "\n" + name + ":(vector)\n";
	for (std::size_t i = 0; i < values.size(); ++i)
		out += "[" + std::to_string(i) + "]" + elem(k, values[i]) + " ";
	return out + "\nsize:" + std::to_string(values.size()) + " capacty:" + std::to_string(capacity) + "\n";
}

// from, from +/- 1, ... to, counting down when to < from.
std::vector<int> range(int from, int to) {
	const int step = from <= to ? 1 : -1;
	std::vector<int> v(1, from);
	while (v.back() != to)
		v.push_back(v.back() + step);
	return v;
}

std::string joined(Kind k, const std::vector<int>& values, const std::string& before, const std::string& after) {
	std::string out;
	for (int n : values)
		out += before + elem(k, n) + after;
	return out;
}

using report::section;

std::string constructor_body(Kind k) {
	return report::reference + printed(k, "fifth", {16, 2, 77, 29}, 4);
}

std::string operator_assignation_body(Kind k) {
	return report::reference + "Size of foo: 0\n" + "Size of bar: 3\n" + section("more informations") +
	       printed(k, "foo", {}, 3) + printed(k, "bar", {0, 0, 0}, 5);
}

std::string begin_end_body(Kind k) {
	return report::reference_colon + printed(k, "myvector", range(1, 5), 8);
}

std::string rbegin_rend_body(Kind k) {
	return report::reference_colon + printed(k, "myvector", range(5, 1), 5);
}

// Capacity is passed separately since it cannot be read off the values: it is 1, 3 and 7268 for as
// many elements, yet still 1 after "assign 0" leaves none.
std::string assign_body(Kind k) {
	return report::reference_colon + "Size of first: 7\n" + "Size of second: 5\n" + "Size of third: 3\n" +
	       section("capacity tests of assignation :") + "capacity before assignation : 0\n" +
	       "\nassign 1\n" + printed(k, "myvector", std::vector<int>(1, 12), 1) +
	       "\nassign 3\n" + printed(k, "myvector", std::vector<int>(3, 12), 3) +
	       "\nassign 7268\n" + printed(k, "myvector", std::vector<int>(7268, 12), 7268) +
	       section("tests of iterators :") +
	       "\nassign 1\n" + printed(k, "it_vector", std::vector<int>(1, 12), 1) +
	       "\nassign 0\n" + printed(k, "it_vector", {}, 1) +
	       "\nassign 266 - 13 - 172 = 81\n" + printed(k, "it_vector", std::vector<int>(81, 1), 81);
}

std::string get_allocator_body(Kind k) {
	return report::reference_colon + "The allocated array contains:" + joined(k, range(0, 4), " ", "") + "\n";
}

std::string reverse_iterators_body(Kind k) {
	// Of the values 0 to 9, the fourth from the end is 6. Three sections reach that same element
	// by different operators, so they share this line.
	const std::string fourth = "The fourth element from the end is: " + elem(k, 6) + "\n";
	return report::reference + section("::constructor ::operator* ::operator++(val)") +
	       "myvector:" + joined(k, range(9, 0), " ", "") + "\n" +
	       section("::operator++") + "myvector:\n" +
	       section("::base") + "myvector:" + joined(k, range(0, 9), " ", "") + "\n" +
	       section("::operator+") + fourth +
	       section("::operator+=") + "The third element from the end is: " + elem(k, 7) + "\n" +
	       section("::operator-") + "myvector.rend()-3 points to: " + elem(k, 2) + "\n" +
	       section("::operator--") + joined(k, range(9, 0), "", " ") + "\n" + joined(k, range(0, 9), "", " ") + "\n" +
	       section("::operator-=") + "rev_it_minus_equal now points to: " + elem(k, 3) + "\n" +
	       section("::operator->") + "3 three\n2 two\n1 one\n" +
	       section("::operator[]") + fourth +
	       section("::operator- non-member") + "myvector has 10 elements.\n" +
	       section("::operator+ non-member") + fourth;
}

struct Row {
	const char* name;
	void (*registration)();
	std::string (*body)(Kind);
};

// Google Test finds this by argument-dependent lookup, so it must stay in Row's namespace;
// otherwise a parameter would be printed as raw bytes.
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

std::string escaped(const std::string& s) {
	std::ostringstream o;
	// Reading each byte as unsigned keeps codes from 0x80 up positive, so they reach the
	// hexadecimal branch as two digits.
	for (unsigned char c : s) {
		if (c == '\n')
			o << "\\n";
		else if (c < 0x20 || c >= 0x7f)
			o << "\\x" << std::hex << static_cast<int>(c) << std::dec;
		else
			o << c;
	}
	return o.str();
}

// The reports run to some hundred kilobytes: show where they part, not all of them.
::testing::AssertionResult same_report(const std::string& actual, const std::string& expected) {
	if (actual == expected)
		return ::testing::AssertionSuccess();
	// This form of std::mismatch does not check the end of the second range, hence the cut to the
	// shorter length. If one text is a prefix of the other, `at` is the shorter size: "abc"
	// against "abcd" gives 3.
	std::size_t at = std::mismatch(actual.begin(), actual.begin() + std::min(actual.size(), expected.size()),
	                               expected.begin())
	                     .first -
	                 actual.begin();
	// The test avoids unsigned wrap-around: at 50 the excerpt starts at 0, at 1000 it starts at
	// 880. As `from` never exceeds `at`, both substr() calls start within their strings.
	std::size_t from = at < 120 ? 0 : at - 120;
	return ::testing::AssertionFailure()
	       << "reports differ at byte " << at << " (sizes " << actual.size() << " vs " << expected.size()
	       << ")\n  actual:   ..." << escaped(actual.substr(from, 240)) << "\n  expected: ..."
	       << escaped(expected.substr(from, 240));
}

class VectorSuiteReport : public ::testing::TestWithParam<Row> {};

TEST_P(VectorSuiteReport, WholeReportOfOneRegistration) {
	const Row& row = GetParam();
	std::vector<std::string> bodies;
	for (Kind k : kinds)
		bodies.push_back(row.body(k));
	const std::string expected = report::single_group(row.name, report::vector_labels, bodies);
	EXPECT_TRUE(same_report(report::run(row.registration), expected));
}

INSTANTIATE_TEST_SUITE_P(Tests, VectorSuiteReport, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

class VectorSuiteFrame : public ::testing::TestWithParam<Row> {};

// Each call opens one group of four fresh tests; every test, mystruct* too,
// leaves no test value behind.
TEST_P(VectorSuiteFrame, OneGroupOfFourTestsThatFreeTheirValues) {
	const Row& row = GetParam();
	delete_structs();
	test_list.clear();
	row.registration();
	// The second call supplies a group to compare with the first, which shows whether tests are
	// created anew.
	row.registration();
	ASSERT_EQ(test_list.size(), 2u);
	for (const std::vector<A_test*>& group : test_list) {
		ASSERT_EQ(group.size(), 4u);
		for (std::size_t j = 0; j < group.size(); ++j) {
			EXPECT_EQ(group[j]->title, row.name);
			EXPECT_EQ(group[j]->type, report::vector_labels[j]);
		}
	}
	for (std::size_t j = 0; j < 4; ++j)
		EXPECT_NE(test_list[0][j], test_list[1][j]);

	std::vector<std::vector<A_test*> > groups;
	groups.swap(test_list);
	std::ostringstream sink;
	// The old buffer and format flags are kept for restoring after the loop. The checks inside the
	// loop are EXPECT, not ASSERT, since an early return would leave std::cout pointing at the
	// destroyed sink.
	std::streambuf* saved = std::cout.rdbuf(sink.rdbuf());
	std::ios_base::fmtflags flags = std::cout.flags();
	for (std::vector<A_test*>& group : groups) {
		for (std::size_t j = 0; j < group.size(); ++j) {
			group[j]->func();
			EXPECT_TRUE(mem_list.empty()) << row.name << " for " << report::vector_labels[j];
			delete group[j];
		}
	}
	std::cout.flags(flags);
	std::cout.rdbuf(saved);
}

INSTANTIATE_TEST_SUITE_P(Tests, VectorSuiteFrame, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
