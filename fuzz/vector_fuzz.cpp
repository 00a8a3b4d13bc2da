// Drives zk::vector and std::vector with the same operations, read from the
// fuzzer's bytes, and aborts on the first difference.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "vector.hpp"

namespace {

typedef zk::vector<std::string> subject;
typedef std::vector<std::string> model;

void require(bool ok, const char* what) {
	if (!ok) {
		std::fprintf(stderr, "mismatch: %s\n", what);
		std::abort();
	}
}

void compare(const subject& s, const model& m) {
	require(s.size() == m.size(), "size");
	require(s.capacity() >= s.size(), "capacity");
	for (std::size_t i = 0; i < m.size(); ++i)
		require(s.begin()[i] == m[i], "contents");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
	subject s, other;
	model m, other_m;
	for (std::size_t i = 0; i + 2 < size; i += 3) {
		std::size_t a = data[i + 1], b = data[i + 2];
		std::string value(1 + b % 20, static_cast<char>('a' + a % 26));
		std::size_t at = m.empty() ? 0 : a % (m.size() + 1);
		switch (data[i] % 10) {
		case 0:
			s.push_back(value);
			m.push_back(value);
			break;
		case 1:
			s.insert(s.begin() + at, value);
			m.insert(m.begin() + at, value);
			break;
		case 2:
			s.insert(s.begin() + at, b % 9, value);
			m.insert(m.begin() + at, b % 9, value);
			break;
		case 3:
			s.insert(s.begin() + at, other.begin(), other.end());
			m.insert(m.begin() + at, other_m.begin(), other_m.end());
			break;
		case 4:
			if (at < m.size()) {
				s.erase(s.begin() + at);
				m.erase(m.begin() + at);
			}
			break;
		case 5: {
			std::size_t last = at + b % (m.size() - at + 1);
			s.erase(s.begin() + at, s.begin() + last);
			m.erase(m.begin() + at, m.begin() + last);
			break;
		}
		case 6:
			s.resize(b % 40, value);
			m.resize(b % 40, value);
			break;
		case 7:
			s.assign(b % 30, value);
			m.assign(b % 30, value);
			break;
		case 8:
			other = s;
			other_m = m;
			break;
		case 9:
			s.swap(other);
			m.swap(other_m);
			break;
		}
		compare(s, m);
		compare(other, other_m);
		require((s == other) == (m == other_m) && (s < other) == (m < other_m), "comparison");
	}
	return 0;
}
