// A long random mix of every mutating and lookup operation, run side by side
// on zk::map and std::map, comparing results and contents at each step.

#include <map>
#include <random>
#include <string>

#include "map_invariants.hpp"

namespace {

typedef zk::map<int, std::string> zmap;
typedef std::map<int, std::string> smap;

::testing::AssertionResult same_contents(const zmap& z, const smap& s) {
	if (z.size() != s.size())
		return ::testing::AssertionFailure() << "size " << z.size() << " vs " << s.size();
	zmap::const_iterator zi = z.begin();
	for (smap::const_iterator si = s.begin(); si != s.end(); ++si, ++zi)
		if (zi == z.end() || zi->first != si->first || zi->second != si->second)
			return ::testing::AssertionFailure() << "differs at key " << si->first;
	if (zi != z.end())
		return ::testing::AssertionFailure() << "extra elements";
	return ::testing::AssertionSuccess();
}

// The key at a position, or a marker for the end position.
int key_or_end(const zmap& z, zmap::const_iterator it) { return it == z.end() ? -1 : it->first; }
int key_or_end(const smap& s, smap::const_iterator it) { return it == s.end() ? -1 : it->first; }

// Every operation of the mix must run at least once on the fixed seed: a
// gate that the seed never opens would leave its operation unchecked.
TEST(MapDifferential, RandomOperations) {
	std::mt19937 rng(20240531u);
	std::uniform_int_distribution<int> key(0, 199);
	const int kinds = 12;
	std::uniform_int_distribution<int> op(0, kinds - 1);
	int ran[kinds] = {};
	zmap z;
	smap s;
	for (int step = 0; step < 4000; ++step) {
		const int k = key(rng);
		const std::string v = std::to_string(step);
		const int which = op(rng);
		SCOPED_TRACE(::testing::Message() << "step " << step << " key " << k << " operation " << which);
		++ran[which];
		switch (which) {
		case 0: {
			zk::pair<zmap::iterator, bool> zr = z.insert(zk::make_pair(k, v));
			std::pair<smap::iterator, bool> sr = s.insert(std::make_pair(k, v));
			ASSERT_EQ(sr.second, zr.second);
			ASSERT_EQ(sr.first->second, zr.first->second);
			break;
		}
		case 1: {
			zmap::iterator hint = z.lower_bound(key(rng));
			ASSERT_EQ(k, z.insert(hint, zk::make_pair(k, v))->first);
			s.insert(std::make_pair(k, v));
			break;
		}
		case 2: {
			zmap other;
			smap sother;
			for (int i = 0; i < 4; ++i) {
				const int ok = key(rng);
				other.insert(zk::make_pair(ok, v));
				sother.insert(std::make_pair(ok, v));
			}
			z.insert(other.begin(), other.end());
			s.insert(sother.begin(), sother.end());
			break;
		}
		case 3:
			z[k] += "x";
			s[k] += "x";
			break;
		case 4:
			ASSERT_EQ(s.erase(k), z.erase(k));
			break;
		case 5: {
			zmap::iterator zi = z.find(k);
			smap::iterator si = s.find(k);
			ASSERT_EQ(si == s.end(), zi == z.end());
			if (si != s.end()) {
				z.erase(zi);
				s.erase(si);
			}
			break;
		}
		case 6: {
			const int lo = k, hi = k + key(rng) % 16;
			z.erase(z.lower_bound(lo), z.upper_bound(hi));
			s.erase(s.lower_bound(lo), s.upper_bound(hi));
			break;
		}
		case 7: {
			const zmap& cz = z;
			ASSERT_EQ(s.count(k), cz.count(k));
			ASSERT_EQ(key_or_end(s, s.find(k)), key_or_end(z, cz.find(k)));
			break;
		}
		case 8:
			ASSERT_EQ(key_or_end(s, s.lower_bound(k)), key_or_end(z, z.lower_bound(k)));
			ASSERT_EQ(key_or_end(s, s.upper_bound(k)), key_or_end(z, z.upper_bound(k)));
			break;
		case 9: {
			const zmap& cz = z;
			std::pair<smap::iterator, smap::iterator> sr = s.equal_range(k);
			zk::pair<zmap::iterator, zmap::iterator> zr = z.equal_range(k);
			zk::pair<zmap::const_iterator, zmap::const_iterator> cr = cz.equal_range(k);
			ASSERT_EQ(key_or_end(s, sr.first), key_or_end(z, zr.first));
			ASSERT_EQ(key_or_end(s, sr.second), key_or_end(z, zr.second));
			ASSERT_EQ(key_or_end(s, sr.first), key_or_end(z, cz.lower_bound(k)));
			ASSERT_EQ(key_or_end(s, sr.second), key_or_end(z, cz.upper_bound(k)));
			ASSERT_TRUE(cr.first == zr.first && cr.second == zr.second);
			break;
		}
		case 10:
			// Only a large tree is cleared, so that the map spends most of
			// the run large; the map grows back to this size many times.
			if (z.size() < 80) {
				--ran[which];
				break;
			}
			z.clear();
			s.clear();
			break;
		case 11: {
			zmap copy(z);
			ASSERT_TRUE(tree_valid(copy));
			ASSERT_TRUE(copy == z);
			zmap swapped;
			swapped.swap(copy);
			z = swapped;
			break;
		}
		}
		ASSERT_TRUE(tree_valid(z));
		ASSERT_TRUE(same_contents(z, s));
	}
	for (int which = 0; which < kinds; ++which)
		EXPECT_GT(ran[which], 0) << "operation " << which << " never ran";
	::testing::Test::RecordProperty("clears", ran[10]);
}

}  // namespace
