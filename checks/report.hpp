#ifndef ZK_CHECKS_REPORT_HPP
#define ZK_CHECKS_REPORT_HPP

// Runs registration functions through the runner's main loop and returns
// the report it wrote, plus builders for the report's fixed frame.

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "main.hpp"

namespace report {

// Registers each function in order on an empty registry, runs the main loop
// with std::cout captured, and returns what it wrote. The stream's format
// flags are restored afterwards (one suite leaves booleans as words).
inline std::string run(const std::vector<void (*)()>& registrations) {
	test_list.clear();
	for (std::size_t i = 0; i < registrations.size(); ++i)
		registrations[i]();
	std::ostringstream captured;
	std::streambuf* saved = std::cout.rdbuf(captured.rdbuf());
	std::ios_base::fmtflags flags = std::cout.flags();
	run_tests();
	std::cout.flags(flags);
	std::cout.rdbuf(saved);
	test_list.clear();
	return captured.str();
}

inline std::string run(void (*registration)()) {
	return run(std::vector<void (*)()>(1, registration));
}

inline std::string group_header(int number, int count, const std::string& title) {
	std::ostringstream o;
	o << "\n\x1b[1;33m[" << number << "/" << count << "] " << title << "\x1b[0m\n";
	return o.str();
}

inline std::string test_header(const std::string& label) {
	return "\n\x1b[1;36m-- " + label + " --\x1b[0m\n";
}

inline std::string section(const std::string& text) {
	return "\n\x1b[1;35m" + text + "\x1b[0m\n\n";
}

const std::string reference = section("cppreference reference");
const std::string reference_colon = section("cppreference reference :");
const std::string simple = section("simple test");

const char* const vector_labels[] = {"int", "char", "std::string", "mystruct*"};
const char* const map_labels[] = {"char, int",   "char, char", "char, std::string", "char, mystruct*",
                                  "int, int",    "int, char",  "int, std::string",  "int, mystruct*"};

// The whole report of one group: its header, then each label's test header
// followed by that test's own output (bodies[i] for labels[i]), then the
// runner's closing newline.
inline std::string single_group(const std::string& title, const char* const* labels,
                                const std::vector<std::string>& bodies) {
	std::string out = group_header(1, 1, title);
	for (std::size_t i = 0; i < bodies.size(); ++i)
		out += test_header(labels[i]) + bodies[i];
	return out + "\n";
}

}  // namespace report

#endif
