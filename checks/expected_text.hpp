#ifndef ZK_CHECKS_EXPECTED_TEXT_HPP
#define ZK_CHECKS_EXPECTED_TEXT_HPP

// How the suites write test values and containers, rebuilt from the report
// format alone: the checks must not borrow the runner's val() or print(),
// or a fault there would be expected as well as written.

#include <gtest/gtest.h>

#include <cstddef>
#include <iomanip>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "report.hpp"

namespace expected {

// In the order of report::vector_labels; OperatorAccess in the map checks
// indexes a table by it.
enum Kind { Int, Char, Text, Ptr };

inline constexpr Kind vector_kinds[] = {Int, Char, Text, Ptr};

// The remainder truncates, so a negative n keeps its sign before the 33 is
// added: val<char>(-4) is 29, not 123.
inline int char_code(int n) {
	return (n >= 33 && n <= 126) ? n : n % 94 + 33;
}

inline char char_of(int n) {
	return static_cast<char>(char_code(n));
}

// The value made from n, as the stream writes it.
inline std::string text(Kind k, int n) {
	switch (k) {
	case Char:
		return std::string(1, char_of(n));
	case Ptr:
		return std::to_string(n) + "," + std::to_string(n);
	default:
		return std::to_string(n);
	}
}

// A default-constructed value, as the stream writes it.
inline std::string default_text(Kind k) {
	switch (k) {
	case Int:
		return "0";
	case Char:
		return std::string(1, '\0');
	case Text:
		return "";
	default:
		return "NULL";
	}
}

inline std::vector<std::string> texts(Kind k, const std::vector<int>& values) {
	std::vector<std::string> out;
	for (int n : values)
		out.push_back(text(k, n));
	return out;
}

// "capacty" is the runner's own spelling.
inline std::string vector_listing(const std::string& name, const std::vector<std::string>& elems,
                                  std::size_t capacity) {
	std::string out = "\n" + name + ":(vector)\n";
	for (std::size_t i = 0; i < elems.size(); ++i)
		out += "[" + std::to_string(i) + "]" + elems[i] + " ";
	return out + "\nsize:" + std::to_string(elems.size()) + " capacty:" + std::to_string(capacity) + "\n";
}

inline std::string vector_listing(Kind k, const std::string& name, const std::vector<int>& values,
                                  std::size_t capacity) {
	return vector_listing(name, texts(k, values), capacity);
}

struct PairType {
	const char* label;
	Kind key;
	Kind mapped;
};

// In the runner's registration order.
inline const PairType map_pairs[8] = {
    {report::map_labels[0], Char, Int}, {report::map_labels[1], Char, Char},
    {report::map_labels[2], Char, Text}, {report::map_labels[3], Char, Ptr},
    {report::map_labels[4], Int, Int},  {report::map_labels[5], Int, Char},
    {report::map_labels[6], Int, Text},  {report::map_labels[7], Int, Ptr},
};

// Key codes and value numbers, in ascending key order; every key set the
// checks use sorts the same as characters and as numbers.
typedef std::vector<std::pair<int, int> > Entries;

inline std::string map_listing(const PairType& p, const std::string& name, const Entries& entries) {
	std::string out = "\n" + name + ":(map)\n";
	for (std::size_t i = 0; i < entries.size(); ++i)
		out += "[" + std::to_string(i) + "]" + text(p.key, entries[i].first) + ":" + text(p.mapped, entries[i].second) +
		       " ";
	return out + "\nsize:" + std::to_string(entries.size()) + "\n";
}

inline std::string arrow_line(const PairType& p, int key, int value) {
	return text(p.key, key) + " => " + text(p.mapped, value) + "\n";
}

// Backslashes are escaped too, so that the shown text reads back unambiguously.
inline std::string escaped(const std::string& s) {
	std::ostringstream o;
	for (unsigned char c : s) {
		if (c == '\n')
			o << "\\n";
		else if (c == '\\')
			o << "\\\\";
		else if (c < 0x20 || c >= 0x7f)
			o << "\\x" << std::hex << std::setw(2) << std::setfill('0') << static_cast<int>(c) << std::dec;
		else
			o << c;
	}
	return o.str();
}

// Reports run to megabytes, so a mismatch is shown only around its first
// differing byte, against the first allowed form.
inline ::testing::AssertionResult one_of(const std::string& actual, const std::vector<std::string>& allowed) {
	for (const std::string& e : allowed)
		if (e == actual)
			return ::testing::AssertionSuccess();
	const std::string& e = allowed.front();
	std::size_t at = 0;
	while (at < e.size() && at < actual.size() && e[at] == actual[at])
		++at;
	std::size_t from = at < 80 ? 0 : at - 80;
	return ::testing::AssertionFailure()
	       << "report differs from the first of " << allowed.size() << " allowed form(s) at byte " << at
	       << " (expected " << e.size() << " bytes, got " << actual.size() << ")\n  expected: ..."
	       << escaped(e.substr(from, 160)) << "\n  actual:   ..." << escaped(actual.substr(from, 160));
}

inline ::testing::AssertionResult same_report(const std::string& actual, const std::string& want) {
	return one_of(actual, std::vector<std::string>(1, want));
}

}  // namespace expected

#endif
