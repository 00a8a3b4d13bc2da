// Drives zk::map and std::map with the same operations, read from the
// fuzzer's bytes, and aborts on the first difference or broken invariant.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "map_invariants.hpp"

namespace {

typedef zk::map<unsigned char, std::string> subject;
typedef std::map<unsigned char, std::string> model;

void require(bool ok, const char* what) {
	if (!ok) {
		std::fprintf(stderr, "mismatch: %s\n", what);
		std::abort();
	}
}

void compare(const subject& s, const model& m) {
	::testing::AssertionResult valid = zk::map_inspector<subject>::valid(s);
	if (!valid) {
		std::fprintf(stderr, "%s\n", valid.message());
		std::abort();
	}
	require(s.size() == m.size(), "size");
	model::const_iterator mi = m.begin();
	for (subject::const_iterator si = s.begin(); si != s.end(); ++si, ++mi)
		require(si->first == mi->first && si->second == mi->second, "contents");
}

template <class It, class MIt>
void same_position(const subject& s, It it, const model& m, MIt mit) {
	if (mit == m.end())
		require(it == s.end(), "position at end");
	else
		require(it != s.end() && it->first == mit->first, "position");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
	subject s;
	model m;
	for (std::size_t i = 0; i + 1 < size; i += 2) {
		unsigned char key = data[i + 1] % 64;
		std::string value(1, static_cast<char>('a' + data[i] % 26));
		switch (data[i] % 8) {
		case 0:
			s.insert(zk::make_pair(key, value));
			m.insert(std::make_pair(key, value));
			break;
		case 1:
			s[key] = value;
			m[key] = value;
			break;
		case 2:
			require(s.erase(key) == m.erase(key), "erase by key");
			break;
		case 3:
			if (!m.empty()) {
				subject::iterator it = s.lower_bound(key);
				model::iterator mit = m.lower_bound(key);
				if (mit != m.end()) {
					s.erase(it);
					m.erase(mit);
				}
			}
			break;
		case 4: {
			subject::iterator first = s.lower_bound(key), last = s.upper_bound(key + 8);
			s.erase(first, last);
			m.erase(m.lower_bound(key), m.upper_bound(key + 8));
			break;
		}
		case 5:
			same_position(s, s.find(key), m, m.find(key));
			require(s.count(key) == m.count(key), "count");
			same_position(s, s.upper_bound(key), m, m.upper_bound(key));
			break;
		case 6: {
			subject copy(s);
			compare(copy, m);
			require(copy == s && !(copy < s), "copy compares equal");
			s = copy;
			break;
		}
		case 7:
			if (key % 16 == 0) {
				s.clear();
				m.clear();
			}
			break;
		}
		compare(s, m);
	}
	if (!m.empty()) {
		subject::reverse_iterator r = s.rbegin();
		require(r->first == m.rbegin()->first, "last element through the sentinel");
	}
	return 0;
}
