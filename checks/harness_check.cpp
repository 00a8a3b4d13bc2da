/*
 * Checks the harness itself: how val() makes typed values and toi() turns them back into numbers,
 * what print() writes for a container, and how report::run() frames the groups it is given. The
 * checks share two globals: mem_list, which records the mystructs made by val(), and test_list,
 * which add_to_list() fills. A test that makes mystructs therefore ends with delete_structs(),
 * because others assert the exact size of mem_list.
 */
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>

#include "main.hpp"
#include "report.hpp"

namespace {

std::string written(const mystruct* s) {
	std::ostringstream o;
	o << s;
	return o.str();
}

// Codes from 33 to 126 stand for themselves and others become n % 94 + 33: 127 leaves 33 and gives
// 66, 'B', while 200 leaves 12 and gives 45, '-'. The remainder keeps the sign of n, so -1 gives
// 32, a space.
TEST(TestValues, CharsFoldOutsideThePrintableRange) {
	struct {
		int n;
		char expected;
	} const cases[] = {
	    {100, 'd'}, {126, '~'}, {127, 'B'}, {200, '-'}, {0, '!'}, {-1, ' '}, {33, '!'}, {32, 'A'}, {-94, '!'},
	    {1, '"'}, {10, '+'},
	};
	for (const auto& c : cases)
		EXPECT_EQ(val<char>(c.n), c.expected) << c.n;
	// The sum is -60, so the char is read as signed before comparing; a plain char may be
	// unsigned.
	EXPECT_EQ(static_cast<signed char>(val<char>(-93)), -93 % 94 + 33);
}

TEST(TestValues, IntsAndTexts) {
	for (int n : {0, 7, -42, 100, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()})
		EXPECT_EQ(val<int>(n), n);
	EXPECT_EQ(val<std::string>(100), "100");
	EXPECT_EQ(val<std::string>(-5), "-5");
	EXPECT_EQ(toi<std::string>("123"), 123);
	EXPECT_EQ(toi<std::string>(""), 0);
	EXPECT_EQ(toi<std::string>("x9"), 0);
	EXPECT_EQ(toi<std::string>("99999999999"), std::numeric_limits<int>::max());
	EXPECT_EQ(toi<char>(static_cast<char>(-56)), -56);
	EXPECT_EQ(toi<char>('a'), 97);
}

TEST(TestValues, RoundTrips) {
	for (int n : {-300, -1, 0, 33, 77, 126, 5000}) {
		EXPECT_EQ(toi<int>(val<int>(n)), n);
		EXPECT_EQ(toi<std::string>(val<std::string>(n)), n);
		EXPECT_EQ(toi<mystruct*>(val<mystruct*>(n)), n);
		// Only these codes survive the trip through char: 5000 folds to 51, and the number is
		// lost.
		if (n >= 33 && n <= 126) {
			EXPECT_EQ(toi<char>(val<char>(n)), n);
		}
	}
	delete_structs();
}

TEST(TestValues, FromTextTakesTheFirstCharacter) {
	EXPECT_EQ(val<int>(std::string("an element")), 97);
	EXPECT_EQ(val<char>(std::string("an element")), 'a');
	EXPECT_EQ(val<char>(std::string("")), '!');
	EXPECT_EQ(val<int>(std::string("")), 0);
	EXPECT_EQ(val<std::string>(std::string("An element")), "An element");
	mystruct* s = val<mystruct*>(std::string("An element"));
	EXPECT_EQ(s->get_data()[0], 65);
	delete_structs();
}

TEST(TestValues, MystructsAreRecordedUntilDeleted) {
	// Starts from an empty list, whatever earlier tests left in it.
	delete_structs();
	EXPECT_TRUE(mem_list.empty());
	mystruct* a = val<mystruct*>(7);
	mystruct* b = val<mystruct*>(-3);
	ASSERT_EQ(mem_list.size(), 2u);
	EXPECT_EQ(mem_list[0], a);
	EXPECT_EQ(mem_list[1], b);
	EXPECT_EQ(written(a), "7,7");
	EXPECT_EQ(written(b), "-3,-3");
	EXPECT_EQ(written(nullptr), "NULL");
	delete_structs();
	EXPECT_TRUE(mem_list.empty());
	// A second call finds nothing recorded and must leave the list empty.
	delete_structs();
	EXPECT_TRUE(mem_list.empty());
}

TEST(Printers, VectorListing) {
	std::string written;
	{
		report::captured_cout out;
		zk::vector<int> empty;
		print(empty, "v");
		// Reserving 4 settles the capacity that is printed, so the expected text doesn't depend on
		// how push_back grows the storage.
		zk::vector<int> three;
		three.reserve(4);
		for (int i = 1; i <= 3; ++i)
			three.push_back(i);
		print(three, "v");
		zk::vector<char> letter(1, 'd');
		print(letter, "");
		zk::vector<mystruct*> objects(1, val<mystruct*>(5));
		print(objects, "o");
		written = out.text();
	}
	EXPECT_EQ(written,
	          "\nv:(vector)\n\nsize:0 capacty:0\n"
	          "\nv:(vector)\n[0]1 [1]2 [2]3 \nsize:3 capacty:4\n"
	          "\n:(vector)\n[0]d \nsize:1 capacty:1\n"
	          "\no:(vector)\n[0]5,5 \nsize:1 capacty:1\n");
	delete_structs();
}

TEST(Printers, MapListing) {
	std::string written;
	{
		report::captured_cout out;
		// Inserted with 'b' first, so the listing shows key order and not insertion order.
		zk::map<char, std::string> m;
		m['b'] = "two";
		m['a'] = "one";
		print(m, "m");
		zk::map<int, int> empty;
		print(empty, "");
		written = out.text();
	}
	EXPECT_EQ(written, "\nm:(map)\n[0]a:one [1]b:two \nsize:2\n\n:(map)\n\nsize:0\n");
}

void register_nothing() {}

TEST(Runner, NoRegistrationWritesOneNewline) {
	EXPECT_EQ(report::run(register_nothing), "\n");
}

TEST(Runner, StackSuiteReport) {
	std::string body = report::simple;
	EXPECT_EQ(report::run(tests_stack_constructor),
	          report::single_group("tests_stack_constructor", report::vector_labels,
	                               std::vector<std::string>(4, body)));
	// Its mystruct* test leaves the objects made from 100 and 200 recorded.
	ASSERT_EQ(mem_list.size(), 2u);
	EXPECT_EQ(mem_list[0]->get_data()[0], 100);
	EXPECT_EQ(mem_list[1]->get_data()[0], 200);
	delete_structs();
}

TEST(Runner, GroupsAreNumberedInRegistrationOrder) {
	std::vector<void (*)()> twice(2, tests_stack_constructor);
	std::string out = report::run(twice);
	// Position 0 means that nothing is written ahead of the first header.
	EXPECT_EQ(out.find(report::group_header(1, 2, "tests_stack_constructor")), 0u);
	EXPECT_NE(out.find(report::group_header(2, 2, "tests_stack_constructor")), std::string::npos);
	delete_structs();
}

struct silent : A_test {
	void func() {}
};

TEST(Runner, AddToListLabelsTestsAndOpensGroups) {
	test_list.clear();
	silent* t = new silent;
	// A NULL test opens a new group and its two texts go unused, so t lands in group 0 and the
	// last call opens an empty group 1.
	add_to_list("ignored", "ignored", NULL);
	add_to_list("title", "label", t);
	add_to_list("x", "y", NULL);
	ASSERT_EQ(test_list.size(), 2u);
	ASSERT_EQ(test_list[0].size(), 1u);
	EXPECT_TRUE(test_list[1].empty());
	EXPECT_EQ(t->title, "title");
	EXPECT_EQ(t->type, "label");
	// The test owns t and frees it here, then clears the list so that no stale pointer stays
	// behind.
	delete t;
	test_list.clear();
}

}  // namespace
