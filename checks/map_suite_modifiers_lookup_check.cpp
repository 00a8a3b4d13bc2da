// The map suite's erasure, exchange, observer, lookup, allocator and
// comparison tests: every report each registration may write, built from
// the report format and the value rules alone; the rendering rules against
// lines written out in full; and the boolean format the comparisons leave
// set for later tests.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "expected_text.hpp"
#include "main.hpp"
#include "report.hpp"

namespace {

using expected::arrow_line;
using expected::Entries;
using expected::PairType;
using expected::map_listing;
using expected::map_pairs;
using expected::text;

// Concatenates in the order given and does not sort, so callers list the entries by ascending key,
// as the map prints them.
std::string arrow_lines(const PairType& p, const Entries& entries) {
	std::string out;
	for (std::size_t i = 0; i < entries.size(); ++i)
		out += arrow_line(p, entries[i].first, entries[i].second);
	return out;
}

// The complete texts a test may print for one pair. More than one is needed where the result
// depends on object addresses.
typedef std::vector<std::string> Outcomes;

// For the usual case of a single permitted text; it also puts the report::reference opening in
// front, so the bodies below leave that out.
Outcomes one(const std::string& body) {
	return Outcomes(1, report::reference + body);
}

Outcomes erase_body(const PairType& p) {
	return one(map_listing(p, "mymap", {{97, 10}, {100, 40}}));
}

Outcomes swap_body(const PairType& p) {
	return one(map_listing(p, "foo", {{97, 11}, {98, 22}, {99, 33}}) + map_listing(p, "bar", {{120, 100}, {121, 200}}));
}

Outcomes clear_body(const PairType& p) {
	return one(map_listing(p, "mymap", {{120, 100}, {121, 200}, {122, 300}}) +
	           map_listing(p, "mymap", {{97, 1101}, {98, 2202}}));
}

Outcomes key_comp_body(const PairType& p) {
	// The extra newline leaves a blank line after the entries, which the value_comp body does not
	// have.
	return one("mymap contains:\n" + arrow_lines(p, {{97, 100}, {98, 200}, {99, 300}}) + "\n");
}

Outcomes value_comp_body(const PairType& p) {
	return one("mymap contains:\n" + arrow_lines(p, {{120, 1001}, {121, 2002}, {122, 3003}}));
}

Outcomes find_body(const PairType& p) {
	return one("elements in mymap:\na => " + text(p.mapped, 50) + "\nc => " + text(p.mapped, 150) +
	           "\nd => " + text(p.mapped, 200) + "\n");
}

// Asks for the seven keys 97 to 103, 'a' to 'g', of which a, c and f are present. The key is
// written by the key type's rule, so an int key gives "98 is not an element of mymap."
Outcomes count_body(const PairType& p) {
	std::string out;
	for (int k = 97; k < 104; ++k) {
		bool present = k == 97 || k == 99 || k == 102;
		out += text(p.key, k) + (present ? " is an element of mymap.\n" : " is not an element of mymap.\n");
	}
	return one(out);
}

Outcomes bounds_erase_body(const PairType& p) {
	return one(map_listing(p, "mymap", {{97, 20}, {101, 100}}));
}

// The range sought is that of key 98: the lower bound is the entry itself, with value 20, and the
// upper bound is the next one, 99 with 30.
Outcomes equal_range_body(const PairType& p) {
	return one("lower bound points to: " + arrow_line(p, 98, 20) + "upper bound points to: " + arrow_line(p, 99, 30));
}

// Five elements of the target's layout: 64-bit pointers and a 32-byte
// std::string, with zk::pair padded as any two-member struct.
static_assert(sizeof(void*) == 8 && sizeof(std::string) == 32, "sizes below are for the target platform");

// Each figure is five times the padded size of a pair. Two ints take 8 bytes, giving 40; a key
// padded to 8 plus a 32-byte string takes 40, giving 200; a padded key plus a pointer takes 16,
// giving 80.
Outcomes get_allocator_body(const PairType& p) {
	int bytes = 0;
	switch (p.mapped) {
	case expected::Int:
		bytes = 40;
		break;
	case expected::Char:
		// Two chars need no padding, so 5 * 2 = 10. With an int key the pair is padded to the
		// int's alignment, 8 bytes instead of 5, hence 40.
		bytes = p.key == expected::Char ? 10 : 40;
		break;
	case expected::Text:
		bytes = 200;
		break;
	case expected::Ptr:
		bytes = 80;
		break;
	}
	return one("The allocated array has a size of " + std::to_string(bytes) + " bytes.\n");
}

// results follows the order of ops, from == to >=. The one-character operators carry a trailing
// space to keep the columns aligned, so a line reads "alice <  bob returns true" with two spaces.
std::string comparisons(const char* other, const bool (&results)[6]) {
	static const char* const ops[] = {"==", "!=", "< ", "<=", "> ", ">="};
	std::string out;
	for (int i = 0; i < 6; ++i)
		out += std::string("alice ") + ops[i] + " " + other + " returns " + (results[i] ? "true" : "false") + "\n";
	return out;
}

Outcomes relational_body(const PairType& p) {
	static const bool against_bob[6] = {false, true, true, true, false, false};
	static const bool equal[6] = {true, false, false, true, false, true};
	// alice's and eve's values are distinct objects, ordered by address.
	static const bool alice_lower[6] = {false, true, true, true, false, false};
	static const bool alice_higher[6] = {false, true, false, false, true, true};
	std::string first = report::reference + comparisons("bob", against_bob) + "\n";
	// Ints, chars and strings compare by content, so alice and eve are equal and only one text is
	// possible.
	if (p.mapped != expected::Ptr)
		return Outcomes(1, first + comparisons("eve", equal));
	// Pointers compare by address, and nothing fixes which object lies lower, so both orders are
	// accepted; == is false and != true in either.
	return Outcomes{first + comparisons("eve", alice_lower), first + comparisons("eve", alice_higher)};
}

// The keys 1 to 10 are not printable, so a char key is folded as values are: 7 becomes 40, '('.
Outcomes swap_non_member_body(const PairType& p) {
	Entries a = {{1, 97}, {2, 98}, {3, 99}};
	Entries b = {{7, 90}, {8, 89}, {9, 88}, {10, 87}};
	return one(map_listing(p, "alice", a) + map_listing(p, "bob", b) + "-- SWAP\n" + map_listing(p, "alice", b) +
	           map_listing(p, "bob", a));
}

// body returns every text permitted for one pair, while name completes both the report title and
// the parameterised test's name, so it must be unique and made of letters, digits and underscores.
struct Case {
	const char* name;
	void (*registration)();
	Outcomes (*body)(const PairType&);
};

const Case cases[] = {
    {"erase", tests_map_erase, erase_body},
    {"swap", tests_map_swap, swap_body},
    {"clear", tests_map_clear, clear_body},
    {"key_comp", tests_map_key_comp, key_comp_body},
    {"value_comp", tests_map_value_comp, value_comp_body},
    {"find", tests_map_find, find_body},
    {"count", tests_map_count, count_body},
    {"lower_bound", tests_map_lower_bound, bounds_erase_body},
    {"upper_bound", tests_map_upper_bound, bounds_erase_body},
    {"equal_range", tests_map_equal_range, equal_range_body},
    {"get_allocator", tests_map_get_allocator, get_allocator_body},
    {"relational_operators", tests_map_relational_operators, relational_body},
    {"swap_non_member", tests_map_swap_non_member, swap_non_member_body},
};

// Collects one Outcomes per pair, in the order of map_pairs, which has to agree with the order of
// report::map_labels. For relational_operators the two pointer pairs bring two texts each and the
// other six bring one.
std::vector<std::string> allowed_reports(const Case& c) {
	std::vector<Outcomes> outputs;
	for (const PairType& p : map_pairs)
		outputs.push_back(c.body(p));
	return report::group_reports(std::string("tests_map_") + c.name, report::map_labels, outputs);
}

void PrintTo(const Case& c, std::ostream* os) {
	*os << c.name;
}

class MapSuiteOpsReport : public ::testing::TestWithParam<Case> {};

TEST_P(MapSuiteOpsReport, IsOneTheGroupMayWrite) {
	const Case& c = GetParam();
	std::string actual = report::run(c.registration);
	EXPECT_TRUE(expected::one_of(actual, allowed_reports(c)));
	EXPECT_TRUE(mem_list.empty()) << "every test frees its values before it ends";
}

INSTANTIATE_TEST_SUITE_P(MapSuiteOps, MapSuiteOpsReport, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The shared rendering rules against lines written out in full for the
// character pairs, whose folding is the easiest to get wrong.
TEST(MapSuiteOpsExpectations, RulesReproduceWrittenOutLines) {
	// The positions pick char to char, char to int and int to char, so folding is exercised on
	// keys and values separately as well as together.
	const PairType& cc = map_pairs[1];
	const PairType& ci = map_pairs[0];
	const PairType& ic = map_pairs[5];
	EXPECT_EQ(map_listing(cc, "m", {{97, 10}, {100, 40}}), "\nm:(map)\n[0]a:+ [1]d:( \nsize:2\n");
	// 33 is the lowest code left as it is and prints '!', whereas 11 and 22 fold to 44, ',', and
	// 55, '7'.
	EXPECT_EQ(map_listing(cc, "m", {{97, 11}, {98, 22}, {99, 33}}), "\nm:(map)\n[0]a:, [1]b:7 [2]c:! \nsize:3\n");
	EXPECT_EQ(map_listing(ic, "m", {{120, 100}, {121, 200}, {122, 300}}),
	          "\nm:(map)\n[0]120:d [1]121:- [2]122:3 \nsize:3\n");
	// Larger numbers wrap several times: 1101 % 94 = 67 and 67 + 33 = 100, 'd'; 2202 % 94 = 40
	// gives 73, 'I'.
	EXPECT_EQ(map_listing(cc, "m", {{97, 1101}, {98, 2202}}), "\nm:(map)\n[0]a:d [1]b:I \nsize:2\n");
	EXPECT_EQ(map_listing(ci, "m", {{1, 97}, {2, 98}, {3, 99}}), "\nm:(map)\n[0]\":97 [1]#:98 [2]$:99 \nsize:3\n");
	EXPECT_EQ(map_listing(cc, "m", {{7, 90}, {8, 89}, {9, 88}, {10, 87}}),
	          "\nm:(map)\n[0](:Z [1]):Y [2]*:X [3]+:W \nsize:4\n");
	// The remainders of 1001, 2002 and 3003 are 61, 28 and 89, giving codes 94, 61 and 122.
	EXPECT_EQ(arrow_lines(cc, {{120, 1001}, {121, 2002}, {122, 3003}}), "x => ^\ny => =\nz => z\n");
	EXPECT_EQ(text(expected::Char, 50) + text(expected::Char, 150) + text(expected::Char, 200), "2Y-");
	EXPECT_EQ(map_listing(cc, "m", {{97, 20}, {101, 100}}), "\nm:(map)\n[0]a:5 [1]e:d \nsize:2\n");
	EXPECT_EQ(arrow_line(cc, 99, 30), "c => ?\n");
	EXPECT_EQ(text(expected::Ptr, 10), "10,10");
}

// Writes two booleans with whatever flags std::cout has at that moment.
struct BoolProbe : A_test {
	// Leaves the stream's flags alone; setting or resetting them here would hide what an earlier
	// test left behind.
	void func() { std::cout << true << ' ' << false << '\n'; }
};

void register_bool_probe() {
	add_to_list("", "", NULL);
	add_to_list("bool_probe", "bool", new BoolProbe());
}

TEST(MapSuiteOpsBoolalpha, StaysSetForLaterTests) {
	std::string tail = report::test_header("bool");
	// Run alone, the probe prints the default form 1 0, so the words in the second run must come
	// from the relational operators group before it.
	EXPECT_EQ(report::run(register_bool_probe), report::group_header(1, 1, "bool_probe") + tail + "1 0\n\n");
	std::string after = report::run({tests_map_relational_operators, register_bool_probe});
	std::string expected_end = report::group_header(2, 2, "bool_probe") + tail + "true false\n\n";
	// Without this the unsigned subtraction below would wrap for a short report, and substr would
	// throw std::out_of_range.
	ASSERT_GE(after.size(), expected_end.size());
	// Compares only the tail, because the text of the relational group in front of it varies with
	// the addresses of its objects.
	EXPECT_EQ(after.substr(after.size() - expected_end.size()), expected_end);
}

}  // namespace
