/*
 * Walks the groups in test_list, running and deleting each test in turn, and, unless
 * ZK_RUNNER_NO_MAIN is defined, supplies the main that fills the list first.
 */
#include "main.hpp"

// Constructed in this order, before main: the tests, then the test values.
std::vector<std::vector<A_test*> > test_list;
std::vector<mystruct*> mem_list;

int run_tests() {
	int size = static_cast<int>(test_list.size());
	for (int i = 0; i < size; ++i) {
		// The title is read from element 0, so a group must not be empty.
		std::cout << "\n\x1b[1;33m[" << i + 1 << "/" << size << "] " << test_list[i][0]->title
		          << "\x1b[0m"
		          << "\n";
		int sub_size = static_cast<int>(test_list[i].size());
		for (int j = 0; j < sub_size; ++j) {
			std::cout << "\n"
			          << "\x1b[1;36m"
			          << "-- " << test_list[i][j]->type << " --"
			          << "\x1b[0m\n";
			test_list[i][j]->func();
			delete test_list[i][j];
		}
	}
	std::cout << "\n";
	return 0;
}

#ifndef ZK_RUNNER_NO_MAIN
int main() {
	tests_stack_constructor();
	return run_tests();
}
#endif
