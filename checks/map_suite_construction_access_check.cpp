// The map suite's simple, construction, assignment, iterator, capacity,
// element access and insertion tests: the whole report each registration
// writes, built from the report format and the value rules alone, and the
// group of eight labelled tests each registration opens.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "expected_text.hpp"
#include "main.hpp"
#include "report.hpp"

namespace {

using expected::Entries;
using expected::map_listing;
using expected::map_pairs;
using expected::PairType;

// Takes the elements already joined by spaces but without a final one, and adds the space that
// follows the last element in a listing. ("mp", "[0]a:+", 1) gives "\nmp:(map)\n[0]a:+
// \nsize:1\n".
std::string listing_of_lines(const std::string& name, const std::string& element_line, int size) {
	return "\n" + name + ":(map)\n" + element_line + " \nsize:" + std::to_string(size) + "\n";
}

// The index is p's distance from the start of map_pairs, so p must refer to an element of that
// very array; a copied PairType would give a meaningless index. The parameter type also refuses a
// table that doesn't have 8 entries.
std::string row(const PairType& p, const char* const (&rows)[8]) {
	return rows[&p - map_pairs];
}

std::string simple_body(const PairType& p) {
	// Four mapped types under a char key, then the same four under an int key. A char value of 10
	// is not printable and folds to 10 % 94 + 33 = 43, which is '+'.
	static const char* const lines[8] = {"[0]a:10",  "[0]a:+",  "[0]a:10",  "[0]a:10,10",
	                                     "[0]97:10", "[0]97:+", "[0]97:10", "[0]97:10,10"};
	return report::simple + listing_of_lines("mp", row(p, lines), 1);
}

std::string constructor_body(const PairType& p) {
	Entries abcd = {{97, 10}, {98, 30}, {99, 50}, {100, 70}};
	return report::reference + map_listing(p, "first", abcd) + map_listing(p, "second", abcd) +
	       map_listing(p, "third", abcd);
}

std::string assignation_body(const PairType& p) {
	Entries xyz = {{120, 8}, {121, 16}, {122, 32}};
	Entries none;
	// The sizes printed between the two pairs of listings already belong to the second state:
	// first has become empty and second holds the three entries.
	return report::reference + map_listing(p, "first", xyz) + map_listing(p, "second", none) +
	       "Size of first: 0\nSize of second: 3\n" + map_listing(p, "first", none) + map_listing(p, "second", xyz);
}

// For char values 200 folds to 200 % 94 + 33 = 45, '-', and 300 to 51, '3', while 100 is printable
// already and stays 'd'.
const char* const kBeginLines[8] = {
    "[0]a:200 [1]b:100 [2]c:300",  "[0]a:- [1]b:d [2]c:3",  "[0]a:200 [1]b:100 [2]c:300",
    "[0]a:200,200 [1]b:100,100 [2]c:300,300",                 "[0]97:200 [1]98:100 [2]99:300",
    "[0]97:- [1]98:d [2]99:3",     "[0]97:200 [1]98:100 [2]99:300", "[0]97:200,200 [1]98:100,100 [2]99:300,300",
};

// end's test writes what begin's writes.
std::string begin_body(const PairType& p) {
	return report::reference + listing_of_lines("mymap", row(p, kBeginLines), 3);
}

// Lines run from the highest key to the lowest, as a reverse walk meets them; 120 to 122 are the
// codes of x, y and z.
const char* const kReverseLines[8] = {
    "z => 300\ny => 200\nx => 100\n",
    "z => 3\ny => -\nx => d\n",
    "z => 300\ny => 200\nx => 100\n",
    "z => 300,300\ny => 200,200\nx => 100,100\n",
    "122 => 300\n121 => 200\n120 => 100\n",
    "122 => 3\n121 => -\n120 => d\n",
    "122 => 300\n121 => 200\n120 => 100\n",
    "122 => 300,300\n121 => 200,200\n120 => 100,100\n",
};

// rend's test writes what rbegin's writes.
std::string reverse_body(const PairType& p) {
	return report::reference + row(p, kReverseLines);
}

std::string empty_body(const PairType& p) {
	std::string out = report::reference;
	for (const auto& e : Entries{{97, 10}, {98, 20}, {99, 30}})
		out += expected::arrow_line(p, e.first, e.second);
	return out;
}

std::string size_body(const PairType& p) {
	return report::reference + "mymap.size() is 3\n" + map_listing(p, "mymap", {{97, 101}, {98, 202}, {99, 302}});
}

std::string max_size_body(const PairType&) {
	return report::reference + "The map contains 1000 elements.\n";
}

std::string operator_access_body(const PairType& p) {
	// Columns by mapped type; the key type changes nothing.
	struct Lines {
		const char* a;
		const char* b;
	};
	// Indexed by the numeric value of p.mapped, so the rows must keep the order of its
	// enumerators: int, char, string, pointer.
	static const Lines by_mapped[4] = {
	    {"65", "97"},
	    {"A", "a"},
	    {"An element", "another element"},
	    {"65,65", "97,97"},
	};
	const Lines& l = by_mapped[p.mapped];
	// Reading mymap['d'] inserts that key with a default value, which is why the map ends with 4
	// elements; 'c' shows the same text as 'b'.
	return report::reference + "mymap['a'] is " + l.a + "\nmymap['b'] is " + l.b + "\nmymap['c'] is " + l.b +
	       "\nmymap['d'] is " + expected::default_text(p.mapped) + "\nmymap now contains 4 elements.\n";
}

// The reported value of 'z' and the one listed under key 122 are both 200: a refused insertion
// leaves the stored value alone.
std::string insert_body(const PairType& p) {
	return report::reference + "element 'z' already existed with a value of " + expected::text(p.mapped, 200) +
	       "\n" + map_listing(p, "mymap", {{97, 100}, {98, 300}, {99, 400}, {122, 200}}) +
	       map_listing(p, "anothermap", {{97, 100}, {98, 300}});
}

// The name is used twice, as the suffix of the parameterised test and, behind "tests_map_", as the
// report title. It must therefore be unique and hold only letters, digits and underscores, as
// GoogleTest demands of parameter names.
struct Row {
	const char* name;
	void (*registration)();
	std::string (*body)(const PairType&);
};

void PrintTo(const Row& r, std::ostream* os) {
	*os << r.name;
}

const Row kRows[] = {
    {"simple", tests_map_simple, simple_body},
    {"constructor", tests_map_constructor, constructor_body},
    {"operator_assignation", tests_map_operator_assignation, assignation_body},
    {"begin", tests_map_begin, begin_body},
    {"end", tests_map_end, begin_body},
    {"rbegin", tests_map_rbegin, reverse_body},
    {"rend", tests_map_rend, reverse_body},
    {"empty", tests_map_empty, empty_body},
    {"size", tests_map_size, size_body},
    {"max_size", tests_map_max_size, max_size_body},
    {"operator_access", tests_map_operator_access, operator_access_body},
    {"insert", tests_map_insert, insert_body},
};

std::string title_of(const Row& r) {
	return std::string("tests_map_") + r.name;
}

class MapSuiteReport : public ::testing::TestWithParam<Row> {};

// One registration alone writes its whole group; every test frees its
// mystructs.
TEST_P(MapSuiteReport, WholeReportOfOneRegistration) {
	const Row& r = GetParam();
	// Mystructs left by an earlier test would otherwise be counted against this registration when
	// mem_list is examined below.
	delete_structs();
	std::vector<std::string> bodies;
	// Iterates by reference because row() needs the address of the array element itself.
	for (const PairType& p : map_pairs)
		bodies.push_back(r.body(p));
	const std::string want = report::single_group(title_of(r), report::map_labels, bodies);
	EXPECT_TRUE(expected::same_report(report::run(r.registration), want));
	EXPECT_TRUE(mem_list.empty()) << title_of(r) << " left mystructs behind";
	delete_structs();
}

INSTANTIATE_TEST_SUITE_P(MapSuite, MapSuiteReport, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

TEST(MapSuiteRegistration, OneGroupOfEightLabelledTests) {
	for (const Row& r : kRows) {
		test_list.clear();
		r.registration();
		// These two stop the test at once on a mismatch, since the loop below indexes test_list[0]
		// up to 7 without further checks.
		ASSERT_EQ(test_list.size(), 1u) << title_of(r);
		ASSERT_EQ(test_list[0].size(), 8u) << title_of(r);
		for (std::size_t i = 0; i < 8; ++i) {
			EXPECT_EQ(test_list[0][i]->title, title_of(r));
			EXPECT_EQ(test_list[0][i]->type, map_pairs[i].label) << title_of(r);
			// The tests are never run here, so the check deletes them itself; clearing test_list
			// would drop only the pointers.
			delete test_list[0][i];
		}
		test_list.clear();
	}
}

TEST(MapSuiteRegistration, GroupsFollowTheOrderOfTheCalls) {
	std::vector<void (*)()> both = {tests_map_insert, tests_map_simple};
	std::string out = report::run(both);
	// Position 0 means the report opens with this header, so nothing may be written before the
	// first group.
	EXPECT_EQ(out.find(report::group_header(1, 2, "tests_map_insert")), 0u);
	// Joining both headers also requires the group's first test to follow its header directly.
	EXPECT_NE(out.find(report::group_header(2, 2, "tests_map_simple") + report::test_header("char, int")),
	          std::string::npos);
	delete_structs();
}

}  // namespace
