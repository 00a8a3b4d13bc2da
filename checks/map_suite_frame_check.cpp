/*
 * Runs each map registration by itself and compares the complete report with text assembled here
 * from literal strings and a private copy of the folding and listing rules. Each test hands
 * expect_report a body function, which is called once per entry of kPairs and returns what that
 * pair's test must print. The pair's position in kPairs selects the precomputed line in the
 * tables, so tables and pairs must keep the same order. The last two tests look at registration
 * itself: the contents of test_list, and the order of groups when several functions are run
 * together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main.hpp"
#include "report.hpp"

namespace {

// The values 0 to 3 serve as row numbers of by_mapped in the OperatorAccess test, so reordering
// them means reordering that table.
enum Mapped { kInt, kChar, kText, kObject };

// One key and mapped type combination: label is the text expected in the test's header, while
// char_key and mapped choose how numbers are rendered.
struct PairType {
	const char* label;
	bool char_key;
	Mapped mapped;
};

// Registration order of every map test.
const PairType kPairs[8] = {
    {"char, int", true, kInt},    {"char, char", true, kChar}, {"char, std::string", true, kText},
    {"char, mystruct*", true, kObject}, {"int, int", false, kInt},   {"int, char", false, kChar},
    {"int, std::string", false, kText}, {"int, mystruct*", false, kObject},
};

std::string decimal(long n) {
	return std::to_string(n);
}

// The test character made from a number, independently of the harness.
char folded(int n) {
	// Codes 33 to 126 are the 94 visible ASCII characters and pass through unchanged, so 97 stays
	// 'a'.
	if (n >= 33 && n <= 126)
		return static_cast<char>(n);
	// The remainder is 0 to 93 for any non-negative n, so the sum lands in 33 to 126 again: 10
	// gives 43, '+', and 300 gives 18 + 33 = 51, '3'.
	return static_cast<char>(n % 94 + 33);
}

// Code 97 becomes "a" for a char key and "97" for an int key.
std::string key_text(const PairType& p, int code) {
	return p.char_key ? std::string(1, folded(code)) : decimal(code);
}

// Strings share the default branch with ints because their tests store the number's decimal text.
// An object shows the same number twice, so 10 becomes "10,10".
std::string value_text(const PairType& p, int n) {
	switch (p.mapped) {
		case kChar:
			return std::string(1, folded(n));
		case kObject:
			return decimal(n) + "," + decimal(n);
		default:
			return decimal(n);
	}
}

struct Entry {
	int key;
	int value;
};

// Each element ends with a space, the last one included. For an empty map the loop adds nothing
// and the result is the name line, an empty line and "size:0".
std::string listing(const std::string& name, const PairType& p, const std::vector<Entry>& entries) {
	std::string out = "\n" + name + ":(map)\n";
	for (std::size_t i = 0; i < entries.size(); ++i)
		out += "[" + decimal(static_cast<long>(i)) + "]" + key_text(p, entries[i].key) + ":" +
		       value_text(p, entries[i].value) + " ";
	return out + "\nsize:" + decimal(static_cast<long>(entries.size())) + "\n";
}

// Used with hand-written element lines, so those reports don't depend on folded() or value_text().
// The line is passed without its final space, which is added here.
std::string listing_of_lines(const std::string& name, const std::string& element_line, int size) {
	return "\n" + name + ":(map)\n" + element_line + " \nsize:" + decimal(size) + "\n";
}

// Runs one registration function alone and compares the whole report with
// the group built from `body`; every test must also free its mystructs.
template <class Body>
void expect_report(const std::string& title, void (*registration)(), Body body) {
	// Frees what earlier tests may have left, so that a non-empty mem_list after the run can be
	// blamed on this registration.
	delete_structs();
	std::string expected = report::group_header(1, 1, title);
	// p must stay a reference into kPairs, because row() computes its index from the address.
	for (const PairType& p : kPairs)
		expected += report::test_header(p.label) + body(p);
	// A single blank line closes the group, after the last test's body.
	expected += "\n";
	EXPECT_EQ(report::run(registration), expected);
	EXPECT_TRUE(mem_list.empty()) << title << " left mystructs behind";
	delete_structs();
}

// Subtracting the array's start from p's address gives 0 to 7, the same position the pair has in
// kPairs; this holds only for a p that lies inside that array.
std::string row(const PairType& p, const char* const (&rows)[8]) {
	return rows[&p - kPairs];
}

TEST(MapSuiteReport, Simple) {
	// Being static, the table can be named by the lambda below without a capture.
	static const char* const lines[8] = {"[0]a:10",  "[0]a:+",  "[0]a:10",  "[0]a:10,10",
	                                     "[0]97:10", "[0]97:+", "[0]97:10", "[0]97:10,10"};
	expect_report("tests_map_simple", tests_map_simple, [](const PairType& p) {
		return report::simple + listing_of_lines("mp", row(p, lines), 1);
	});
}

std::string constructor_body(const PairType& p) {
	std::vector<Entry> abcd = {{97, 10}, {98, 30}, {99, 50}, {100, 70}};
	return report::reference + listing("first", p, abcd) + listing("second", p, abcd) +
	       listing("third", p, abcd);
}

TEST(MapSuiteReport, Constructor) {
	expect_report("tests_map_constructor", tests_map_constructor, constructor_body);
}

std::string assignation_body(const PairType& p) {
	std::vector<Entry> xyz = {{120, 8}, {121, 16}, {122, 32}};
	std::vector<Entry> none;
	// Before the assignments first has three entries and second none; afterwards the contents are
	// the other way round, and the printed sizes 0 and 3 describe that later state.
	return report::reference + listing("first", p, xyz) + listing("second", p, none) +
	       "Size of first: 0\nSize of second: 3\n" + listing("first", p, none) + listing("second", p, xyz);
}

TEST(MapSuiteReport, OperatorAssignation) {
	expect_report("tests_map_operator_assignation", tests_map_operator_assignation, assignation_body);
}

// In the char columns 200, 100 and 300 appear as '-', 'd' and '3'; only 100 is in the printable
// range to begin with.
const char* const kBeginLines[8] = {
    "[0]a:200 [1]b:100 [2]c:300",  "[0]a:- [1]b:d [2]c:3",  "[0]a:200 [1]b:100 [2]c:300",
    "[0]a:200,200 [1]b:100,100 [2]c:300,300",                 "[0]97:200 [1]98:100 [2]99:300",
    "[0]97:- [1]98:d [2]99:3",     "[0]97:200 [1]98:100 [2]99:300", "[0]97:200,200 [1]98:100,100 [2]99:300,300",
};

std::string begin_body(const PairType& p) {
	return report::reference + listing_of_lines("mymap", row(p, kBeginLines), 3);
}

TEST(MapSuiteReport, Begin) {
	expect_report("tests_map_begin", tests_map_begin, begin_body);
}

TEST(MapSuiteReport, EndWritesWhatBeginWrites) {
	expect_report("tests_map_end", tests_map_end, begin_body);
}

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

std::string reverse_body(const PairType& p) {
	return report::reference + row(p, kReverseLines);
}

TEST(MapSuiteReport, Rbegin) {
	expect_report("tests_map_rbegin", tests_map_rbegin, reverse_body);
}

TEST(MapSuiteReport, RendWritesWhatRbeginWrites) {
	expect_report("tests_map_rend", tests_map_rend, reverse_body);
}

TEST(MapSuiteReport, Empty) {
	expect_report("tests_map_empty", tests_map_empty, [](const PairType& p) {
		std::string out = report::reference;
		for (Entry e : {Entry{97, 10}, Entry{98, 20}, Entry{99, 30}})
			out += key_text(p, e.key) + " => " + value_text(p, e.value) + "\n";
		return out;
	});
}

TEST(MapSuiteReport, Size) {
	expect_report("tests_map_size", tests_map_size, [](const PairType& p) {
		return report::reference + "mymap.size() is 3\n" +
		       listing("mymap", p, {{97, 101}, {98, 202}, {99, 302}});
	});
}

TEST(MapSuiteReport, MaxSize) {
	expect_report("tests_map_max_size", tests_map_max_size,
	              [](const PairType&) { return report::reference + "The map contains 1000 elements.\n"; });
}

TEST(MapSuiteReport, OperatorAccess) {
	// Columns by mapped type; the key type changes nothing.
	struct Lines {
		const char* a;
		const char* b;
		std::string d_value;
	};
	// The default char is a NUL byte, which has to be built with an explicit length: as a plain C
	// string it would end at once and vanish from the expected text. A default pointer is written
	// as "NULL", a default string as nothing.
	const Lines by_mapped[4] = {
	    {"65", "97", "0"},
	    {"A", "a", std::string(1, '\0')},
	    {"An element", "another element", ""},
	    {"65,65", "97,97", "NULL"},
	};
	// Captures by reference, which is enough because expect_report calls the lambda only before it
	// returns, while by_mapped is still alive.
	expect_report("tests_map_operator_access", tests_map_operator_access, [&](const PairType& p) {
		const Lines& l = by_mapped[p.mapped];
		return report::reference + "mymap['a'] is " + l.a + "\nmymap['b'] is " + l.b + "\nmymap['c'] is " +
		       l.b + "\nmymap['d'] is " + l.d_value + "\nmymap now contains 4 elements.\n";
	});
}

TEST(MapSuiteReport, Insert) {
	expect_report("tests_map_insert", tests_map_insert, [](const PairType& p) {
		// Key 122 is 'z', so the value quoted as already present must equal the one in the
		// listing: 200, shown as "-" for a char value.
		return report::reference + "element 'z' already existed with a value of " + value_text(p, 200) + "\n" +
		       listing("mymap", p, {{97, 100}, {98, 300}, {99, 400}, {122, 200}}) +
		       listing("anothermap", p, {{97, 100}, {98, 300}});
	});
}

struct Registration {
	const char* title;
	void (*fn)();
};

const Registration kRegistrations[] = {
    {"tests_map_simple", tests_map_simple},
    {"tests_map_constructor", tests_map_constructor},
    {"tests_map_operator_assignation", tests_map_operator_assignation},
    {"tests_map_begin", tests_map_begin},
    {"tests_map_end", tests_map_end},
    {"tests_map_rbegin", tests_map_rbegin},
    {"tests_map_rend", tests_map_rend},
    {"tests_map_empty", tests_map_empty},
    {"tests_map_size", tests_map_size},
    {"tests_map_max_size", tests_map_max_size},
    {"tests_map_operator_access", tests_map_operator_access},
    {"tests_map_insert", tests_map_insert},
};

TEST(MapSuiteRegistration, OneGroupOfEightLabelledTests) {
	for (const Registration& r : kRegistrations) {
		// Starts from an empty list, so the count of one group below measures this registration
		// alone.
		test_list.clear();
		r.fn();
		// Must hold before test_list[0] is read; the check after it likewise guards the indexes 0
		// to 7.
		ASSERT_EQ(test_list.size(), 1u) << r.title;
		ASSERT_EQ(test_list[0].size(), 8u) << r.title;
		for (std::size_t i = 0; i < 8; ++i) {
			EXPECT_EQ(test_list[0][i]->title, r.title);
			EXPECT_EQ(test_list[0][i]->type, kPairs[i].label) << r.title;
			// Nothing runs these tests, so they are deleted here, before clear() discards the
			// pointers to them.
			delete test_list[0][i];
		}
		test_list.clear();
	}
}

TEST(MapSuiteRegistration, GroupsFollowTheOrderOfTheCalls) {
	// The calls are given in the reverse of their order in kRegistrations, so the group order can
	// come only from this vector.
	std::vector<void (*)()> both = {tests_map_insert, tests_map_simple};
	std::string out = report::run(both);
	EXPECT_EQ(out.find(report::group_header(1, 2, "tests_map_insert")), 0u);
	EXPECT_NE(out.find(report::group_header(2, 2, "tests_map_simple") + report::test_header("char, int")),
	          std::string::npos);
	delete_structs();
}

}  // namespace
