#ifndef ZK_CHECKS_INSTANTIATE_EXPECT_HPP
#define ZK_CHECKS_INSTANTIATE_EXPECT_HPP

// The expectations of the matrix's small programs, which need no test
// framework: each one that fails is printed with its file and line, and
// main() returns expectations_result(), non-zero once any has failed.

#include <cstdio>

inline int& failed_expectations() {
	static int failed = 0;
	return failed;
}

inline void expect(bool ok, const char* what, const char* file, int line) {
	if (ok)
		return;
	++failed_expectations();
	std::fprintf(stderr, "%s:%d: expected %s\n", file, line, what);
}

#define EXPECT(cond) expect((cond), #cond, __FILE__, __LINE__)

inline int expectations_result() {
	if (failed_expectations() != 0)
		std::fprintf(stderr, "%d failed expectations\n", failed_expectations());
	return failed_expectations() == 0 ? 0 : 1;
}

#endif
