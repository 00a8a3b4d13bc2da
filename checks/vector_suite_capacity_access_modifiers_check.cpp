// Expected reports of the vector suite's capacity, access, insertion,
// removal, exchange and comparison tests, built from the report format and
// the value rules alone; nothing here calls the runner's val() or print().

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "expected_text.hpp"
#include "main.hpp"
#include "report.hpp"

namespace {

using expected::Kind;
using expected::char_code;
using expected::default_text;
using expected::text;
using expected::vector_listing;

// The max_size figures are 2^64 - 1 divided by an element size and rounded down: dividing by 4
// gives the Int figure, 2^62 - 1, and dividing by 32 gives the Text figure, 2^59 - 1. They
// therefore hold only where size_t and the element types have matching widths.
struct TypeRow {
	Kind kind;
	std::uint64_t max_size;
};

// In registration order: int, char, std::string, mystruct*.
const TypeRow kTypes[] = {
    {expected::Int, 4611686018427387903ull},
    {expected::Char, 18446744073709551615ull},
    {expected::Text, 576460752303423487ull},
    {expected::Ptr, 2305843009213693951ull},
};

// What toi() gives back for the element made from n.
int back_to_int(Kind k, int n) {
	// Totals in the reports are added up from these results, so Char sums use character codes
	// where the other kinds use n itself.
	return k == expected::Char ? char_code(n) : n;
}

typedef std::vector<std::string> Elems;

Elems els(Kind k, std::initializer_list<int> ns) {
	return expected::texts(k, ns);
}

// Both ends are included, so 1 to 5 gives five elements.
Elems els_range(Kind k, int first, int last) {
	Elems out;
	for (int n = first; n <= last; ++n)
		out.push_back(text(k, n));
	return out;
}

Elems copies(std::size_t count, const std::string& e) {
	return Elems(count, e);
}

// The left operand is a copy, so sums can be chained without changing the caller's lists.
Elems operator+(Elems a, const Elems& b) {
	a.insert(a.end(), b.begin(), b.end());
	return a;
}

// The body builders read this while a test runs, not while the tables are set up, so it does not
// matter whether the string it refers to is initialised before kOps.
const std::string& R = report::reference_colon;

// Ten numbered elements and nine copies make up the last reported size, 19; the capacity stays at
// 20, the largest size reached.
std::string size_body(const TypeRow& t) {
	Kind k = t.kind;
	return R + "0. size: 0\n1. size: 10\n2. size: 20\n3. size: 19\n" +
	       vector_listing("myarr", els_range(k, 0, 9) + copies(9, text(k, 100)), 20);
}

std::string max_size_body(const TypeRow& t) {
	return R + "size: 100\ncapacity: 128\nmax_size: " + std::to_string(t.max_size) + "\n" +
	       vector_listing("myvector", els_range(t.kind, 0, 99), 128);
}

std::string resize_body(const TypeRow& t) {
	Kind k = t.kind;
	Elems ones = copies(10, text(k, 1));
	std::string out = R + vector_listing("myvector",
	                                     els_range(k, 1, 5) + copies(3, text(k, 100)) + copies(4, default_text(k)), 16);
	out += report::section("test size and capacity 1 :") + "size: 0 - capacity: 0\n\n";
	out += "assign(10, 1)\n" + vector_listing("vector2", ones, 10) + "\n";
	// Starting from a full block of 10, resize(15) gives max(20, 15) = 20. Shrinking to 10 and
	// going back up to 20 stay within that block, and 21 doubles it to 40.
	const struct {
		int n;
		std::size_t capacity;
	} passes[] = {{15, 20}, {10, 20}, {19, 20}, {20, 20}, {21, 40}};
	// Elements past the first ten are defaults in every pass, even after the shrink to 10, where
	// p.n - 10 is zero and no defaults are added.
	for (const auto& p : passes)
		out += "resize(" + std::to_string(p.n) + ")\n" +
		       vector_listing("vector2", ones + copies(p.n - 10, default_text(k)), p.capacity) + "\n";
	out += report::section("test size and capacity 2 :") + "size: 0 - capacity: 0\n\n";
	out += "assign(10, 1)\n" + vector_listing("vector3", ones, 10) + "\n";
	// Going from 10 to 21 in one step needs more than the doubled 20, so the capacity is 21 here
	// and not the 40 reached above.
	out += "resize(21)\n" + vector_listing("vector3", ones + copies(11, default_text(k)), 21) + "\n";
	return out;
}

std::string capacity_body(const TypeRow& t) {
	// Only the low 32 bits survive the conversion to int.
	std::int32_t as_int = static_cast<std::int32_t>(static_cast<std::uint32_t>(t.max_size));
	// All four max_size values end in 32 one bits, so each type prints -1.
	return R + "size: 100\ncapacity: 128\nmax_size: " + std::to_string(as_int) + "\n";
}

std::string empty_body(const TypeRow& t) {
	int sum = 0;
	for (int n = 1; n <= 10; ++n)
		sum += back_to_int(t.kind, n);
	return R + "total: " + std::to_string(sum) + "\n";
}

// The text is the same for every type, hence the unused parameter. Doubling from 1 gives eight
// lines for foo, while bar changes once, straight to 100.
std::string reserve_body(const TypeRow&) {
	std::string out = R + "making foo grow:\n";
	for (int c = 1; c <= 128; c *= 2)
		out += "capacity changed: " + std::to_string(c) + "\n";
	return out + "making bar grow:\ncapacity changed: 100\n";
}

std::string operator_access_body(const TypeRow& t) {
	Elems reversed;
	for (int n = 9; n >= 0; --n)
		reversed.push_back(text(t.kind, n));
	return R + vector_listing("myvector", reversed, 10);
}

std::string at_body(const TypeRow& t) {
	return R + vector_listing("myvector", els_range(t.kind, 0, 9), 10);
}

// back's test reads front() as well, so both share this report.
std::string front_body(const TypeRow& t) {
	return R + "myvector.front() is now " + text(t.kind, 78) + "\n" +
	       vector_listing("myvector", els(t.kind, {78, 16}), 2);
}

// Eleven elements are already in place, so push number i, counted from zero, makes 12 + i. For i =
// 4 that is 16 and still fits; for i = 5 it is 17 and the capacity becomes 32.
std::size_t big_push_back_capacity(int i) {
	std::size_t c = 16;
	while (c < static_cast<std::size_t>(12 + i))
		c *= 2;
	return c;
}

std::string push_back_body(const TypeRow& t) {
	Kind k = t.kind;
	const int table[] = {12434, -2432, 12, 5345, 23, 0, -4, 387, 8432, -934723, 1};
	// The capacity after each push: the third needs 4 slots, the fifth 8 and the ninth 16.
	const int capacities[] = {1, 2, 4, 4, 8, 8, 8, 8, 16, 16, 16};
	std::ostringstream o;
	o << R;
	Elems elems;
	for (int i = 0; i < 11; ++i) {
		elems.push_back(text(k, table[i]));
		// A width applies only to the next value written, so it is set again for each line;
		// capacity 1 prints with a leading space.
		o << "[capacity : " << std::setw(2) << capacities[i] << "] " << elems.back() << "\n";
	}
	o << vector_listing("myvector", elems, 16) << report::section("big push back :");
	for (int i = 0; i < 72363; ++i)
		o << "[" << i << ":" << big_push_back_capacity(i) << "] ";
	// The size is 11 + 72363 = 72374, which lies between 65536 and 131072.
	o << "  -> size : 72374 , capacity :131072\n";
	return o.str();
}

// Three elements take four slots when the capacity doubles from 1, and popping them all leaves the
// four in place.
std::string pop_back_body(const TypeRow& t) {
	int sum = back_to_int(t.kind, 100) + back_to_int(t.kind, 200) + back_to_int(t.kind, 300);
	return R + "The elements of myvector add up to " + std::to_string(sum) + "\n" + report::section("check state :") +
	       "size : 0\ncapacity : 4\n";
}

// In the position tests 200 joins three elements of 100 at the front, at the end and before the
// last. The block of three is full each time, so the capacity doubles to 6.
std::string insert_body(const TypeRow& t) {
	Kind k = t.kind;
	return R + vector_listing("myvector", els(k, {501, 502, 503, 300, 300, 400, 400, 200, 100, 100, 100}), 12) +
	       report::section("tests positions on insert(pos, value) :") + "size:3 capacity:3\n" +
	       vector_listing("myvector2", els(k, {200, 100, 100, 100}), 6) + "\nsize:3 capacity:3\n" +
	       vector_listing("myvector3", els(k, {100, 100, 100, 200}), 6) + "\nsize:3 capacity:3\n" +
	       vector_listing("myvector4", els(k, {100, 100, 200, 100}), 6) +
	       report::section("tests insert(pos, size, value) :") +
	       vector_listing("myvector5", els(k, {100, 150, 200, 300, 400, 500, 550, 550, 600, 600}), 16) +
	       report::section("tests insert(pos, first, last) :") +
	       vector_listing("myvector6", els(k, {42, 42, 300, 400, 500, 550, 550, 42, 42, 42}), 10);
}

std::string erase_body(const TypeRow& t) {
	Kind k = t.kind;
	// Offsets 7 up to but not including 36 hold the values 8 to 36, so 1 to 7 and 37 to 100
	// remain.
	Elems after_first = els_range(k, 1, 7) + els_range(k, 37, 100);
	// After the first erase offset 46 holds 76 and offset 54 holds 84, so the values 76 to 83 go.
	// The last erase has an empty range and repeats this listing.
	Elems after_second = els_range(k, 1, 7) + els_range(k, 37, 75) + els_range(k, 84, 100);
	return R + vector_listing("myvector", els(k, {4, 5, 7, 8, 9, 10}), 16) +
	       report::section("test iterator bigger or equal :") + vector_listing("vector2", els_range(k, 1, 100), 128) +
	       "\nerase pos(7,36) :\n" + vector_listing("vector2", after_first, 128) + "\nerase pos(46,54) :\n" +
	       vector_listing("vector2", after_second, 128) + "\nerase pos(7,7) :\n" +
	       vector_listing("vector2", after_second, 128);
}

// swap_non_member's test also goes through the member swap.
std::string swap_body(const TypeRow& t) {
	// The capacities 5 and 3 go with the elements, since a swap exchanges whole blocks.
	return R + vector_listing("foo", copies(5, text(t.kind, 200)), 5) +
	       vector_listing("bar", copies(3, text(t.kind, 100)), 3);
}

// Clearing keeps the block, so the second listing still shows 4 slots for two elements.
std::string clear_body(const TypeRow& t) {
	return R + vector_listing("myvector", els(t.kind, {100, 200, 300}), 4) +
	       vector_listing("myvector", els(t.kind, {1101, 2202}), 4);
}

std::string relational_lines(bool foo_first) {
	return foo_first ? "foo and bar are not equal\nfoo is less than bar\nfoo is less than or equal to bar\n"
	                 : "foo and bar are not equal\nfoo is greater than bar\nfoo is greater than or equal to bar\n";
}

// foo holds three of val(100), bar two of val(200): the first elements decide.
std::vector<std::string> relational_bodies(const TypeRow& t) {
	// Each kind is ordered by its own rule: Char by the codes char_code() gives, Text character by
	// character.
	switch (t.kind) {
		case expected::Int:
			return {R + relational_lines(100 < 200)};
		case expected::Char:
			return {R + relational_lines(char_code(100) < char_code(200))};
		case expected::Text:
			return {R + relational_lines(std::string("100") < std::string("200"))};
		default:
			// Pointers compare by address, which the heap decides.
			return {R + relational_lines(true), R + relational_lines(false)};
	}
}

typedef std::string (*BodyFn)(const TypeRow&);

// Exactly one of body and alternatives is set in each row. expected_reports() calls alternatives
// whenever body is null, so a row with neither would call a null pointer.
struct OpRow {
	// Serves as the end of the suite name and as the test's parameter name, so it must be unique
	// and hold only letters, digits and underscores.
	const char* op;
	void (*registration)();
	BodyFn body;
	std::vector<std::string> (*alternatives)(const TypeRow&);
};

const OpRow kOps[] = {
    {"size", tests_vector_size, size_body, nullptr},
    {"max_size", tests_vector_max_size, max_size_body, nullptr},
    {"resize", tests_vector_resize, resize_body, nullptr},
    {"capacity", tests_vector_capacity, capacity_body, nullptr},
    {"empty", tests_vector_empty, empty_body, nullptr},
    {"reserve", tests_vector_reserve, reserve_body, nullptr},
    {"operator_access", tests_vector_operator_access, operator_access_body, nullptr},
    {"at", tests_vector_at, at_body, nullptr},
    {"front", tests_vector_front, front_body, nullptr},
    {"back", tests_vector_back, front_body, nullptr},
    {"push_back", tests_vector_push_back, push_back_body, nullptr},
    {"pop_back", tests_vector_pop_back, pop_back_body, nullptr},
    {"insert", tests_vector_insert, insert_body, nullptr},
    {"erase", tests_vector_erase, erase_body, nullptr},
    {"swap", tests_vector_swap, swap_body, nullptr},
    {"clear", tests_vector_clear, clear_body, nullptr},
    {"relational_operators", tests_vector_relational_operators, nullptr, relational_bodies},
    {"swap_non_member", tests_vector_swap_non_member, swap_body, nullptr},
};

// Collects one list of accepted bodies per type, in the order of kTypes. The lists hold a single
// body except for pointers in the relational row, which have two, so the result is a set of whole
// reports of which any one may match.
std::vector<std::string> expected_reports(const OpRow& row) {
	std::vector<std::vector<std::string> > outputs;
	for (const TypeRow& t : kTypes)
		outputs.push_back(row.body ? std::vector<std::string>{row.body(t)} : row.alternatives(t));
	return report::group_reports(std::string("tests_vector_") + row.op, report::vector_labels, outputs);
}

// GoogleTest finds this by argument-dependent lookup and prints the operation's name in messages
// instead of the struct's raw bytes.
void PrintTo(const OpRow& row, std::ostream* os) {
	*os << row.op;
}

class VectorSuiteOpsReport : public ::testing::TestWithParam<OpRow> {};

TEST_P(VectorSuiteOpsReport, MatchesTheExpectedTextForEveryType) {
	const OpRow& row = GetParam();
	// Comes before the run, because the mem_list check at the end is meant for values made by this
	// operation alone.
	delete_structs();
	std::string actual = report::run(row.registration);
	EXPECT_TRUE(expected::one_of(actual, expected_reports(row)));
	// Every test frees the values it made.
	EXPECT_TRUE(mem_list.empty());
}

INSTANTIATE_TEST_SUITE_P(VectorSuiteOps, VectorSuiteOpsReport, ::testing::ValuesIn(kOps),
                         [](const ::testing::TestParamInfo<OpRow>& info) { return std::string(info.param.op); });

}  // namespace
