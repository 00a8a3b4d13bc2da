#ifndef ZK_CHECKS_REPORT_HPP
#define ZK_CHECKS_REPORT_HPP

// Runs registration functions through the runner's main loop and returns
// the report it wrote, plus builders for the report's fixed frame and for
// every report a group may write.

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "main.hpp"

namespace report {

// Sends std::cout to a string while it lives, then gives the stream back
// its own buffer and format flags (one suite leaves booleans as words).
class captured_cout {
public:
	captured_cout() : _saved(std::cout.rdbuf(_text.rdbuf())), _flags(std::cout.flags()) {}
	~captured_cout() {
		std::cout.flags(_flags);
		std::cout.rdbuf(_saved);
	}
	std::string text() const { return _text.str(); }

private:
	captured_cout(const captured_cout&);
	captured_cout& operator=(const captured_cout&);

	std::ostringstream _text;
	std::streambuf* _saved;
	std::ios_base::fmtflags _flags;
};

// Registers each function in order on an empty registry, runs the main loop
// with std::cout captured, and returns what it wrote.
inline std::string run(const std::vector<void (*)()>& registrations) {
	test_list.clear();
	for (std::size_t i = 0; i < registrations.size(); ++i)
		registrations[i]();
	std::string written;
	{
		captured_cout out;
		run_tests();
		written = out.text();
	}
	test_list.clear();
	return written;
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

// Every whole report one group may write: its header, then each label's
// test header followed by one of the outputs that test may write
// (outputs[i] for labels[i]), then the runner's closing newline. One
// report for each combination of the tests' outputs.
inline std::vector<std::string> group_reports(const std::string& title, const char* const* labels,
                                              const std::vector<std::vector<std::string> >& outputs) {
	std::vector<std::string> reports(1, group_header(1, 1, title));
	for (std::size_t i = 0; i < outputs.size(); ++i) {
		std::vector<std::string> longer;
		for (std::size_t r = 0; r < reports.size(); ++r)
			for (std::size_t o = 0; o < outputs[i].size(); ++o)
				longer.push_back(reports[r] + test_header(labels[i]) + outputs[i][o]);
		reports.swap(longer);
	}
	for (std::size_t r = 0; r < reports.size(); ++r)
		reports[r] += "\n";
	return reports;
}

// The one report of a group whose every test has a single output.
inline std::string single_group(const std::string& title, const char* const* labels,
                                const std::vector<std::string>& bodies) {
	std::vector<std::vector<std::string> > outputs;
	for (std::size_t i = 0; i < bodies.size(); ++i)
		outputs.push_back(std::vector<std::string>(1, bodies[i]));
	return group_reports(title, labels, outputs).front();
}

}  // namespace report

#endif
