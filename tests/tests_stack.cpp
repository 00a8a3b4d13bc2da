/*
 * Registers one group of tests that build a deque, a vector and an empty zk::stack for four
 * element types.
 */
#include <deque>

#include "main.hpp"
#include "stack.hpp"

template <class T>
struct s_tests_stack_constructor : public A_test {
	void func() {
		std::cout << "\n\x1b[1;35msimple test\x1b[0m\n\n";
		std::deque<T> mydeque(3, val<T>(100));
		std::vector<T> myvector(2, val<T>(200));
		zk::stack<T> first;
	}
};

void tests_stack_constructor() {
	// The null entry opens the group; the tests added after it are deleted by run_tests once they
	// have run.
	add_to_list("", "", NULL);
	add_to_list("tests_stack_constructor", "int", new s_tests_stack_constructor<int>());
	add_to_list("tests_stack_constructor", "char", new s_tests_stack_constructor<char>());
	add_to_list("tests_stack_constructor", "std::string", new s_tests_stack_constructor<std::string>());
	add_to_list("tests_stack_constructor", "mystruct*", new s_tests_stack_constructor<mystruct*>());
}
