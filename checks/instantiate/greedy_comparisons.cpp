// An element type whose namespace declares comparisons for any one type at
// all, `template <class T> bool operator==(T, T)` and the like. Argument-
// dependent lookup brings them to every comparison of a type built on that
// element, the reverse iterators of zk::vector<greedy::item> and of
// zk::map<greedy::item, int> among them. The reverse iterators' own
// comparisons must be the better match, between two of one type as between
// a const and a non-const one, and give the right answers: the greedy ones
// must never be called. (libstdc++'s vector and map take this element in
// every revision.)
#include <cstddef>
#include <cstdio>

#include "expect.hpp"
#include "map.hpp"
#include "vector.hpp"

namespace greedy {

int calls = 0;

struct item {
	int v;

	explicit item(int x = 0) : v(x) {}
};

inline bool operator==(const item& a, const item& b) {
	return a.v == b.v;
}
inline bool operator<(const item& a, const item& b) {
	return a.v < b.v;
}

template <class T>
bool operator==(T, T) {
	++calls;
	return false;
}
template <class T>
bool operator!=(T, T) {
	++calls;
	return false;
}
template <class T>
bool operator<(T, T) {
	++calls;
	return false;
}
template <class T>
bool operator<=(T, T) {
	++calls;
	return false;
}
template <class T>
bool operator>(T, T) {
	++calls;
	return false;
}
template <class T>
bool operator>=(T, T) {
	++calls;
	return false;
}

}  // namespace greedy

namespace {

const int count = 5;

void check(bool ok, const char* op, const char* what, int i, int j) {
	if (!ok)
		std::fprintf(stderr, "%s: position %d %s position %d gave the wrong answer\n", what, i, op, j);
	EXPECT(ok);
}

// a and b stand at positions i and j of one sequence, counted from its
// rbegin(): each comparison must answer as it does for i and j.
#define ZK_COMPARES(op) check(((a op b) == (i op j)), #op, what, i, j)

template <class L, class R>
void compare_equality(const char* what, L a, int i, R b, int j) {
	ZK_COMPARES(==);
	ZK_COMPARES(!=);
}

template <class L, class R>
void compare_order(const char* what, L a, int i, R b, int j) {
	compare_equality(what, a, i, b, j);
	ZK_COMPARES(<);
	ZK_COMPARES(<=);
	ZK_COMPARES(>);
	ZK_COMPARES(>=);
}

#undef ZK_COMPARES

void vector_reverse_iterators() {
	typedef zk::vector<greedy::item> vec;
	vec v;
	for (int k = 0; k < count; ++k)
		v.push_back(greedy::item(k));
	const vec& cv = v;
	// Every pair of positions, rend() included.
	for (int i = 0; i <= count; ++i) {
		for (int j = 0; j <= count; ++j) {
			const vec::reverse_iterator a = v.rbegin() + i;
			const vec::reverse_iterator b = v.rbegin() + j;
			const vec::const_reverse_iterator ca = cv.rbegin() + i;
			const vec::const_reverse_iterator cb = cv.rbegin() + j;
			compare_order("vector reverse_iterator", a, i, b, j);
			compare_order("vector const_reverse_iterator", ca, i, cb, j);
			compare_order("vector reverse_iterator and const_reverse_iterator", a, i, cb, j);
			compare_order("vector const_reverse_iterator and reverse_iterator", ca, i, b, j);
		}
	}
	EXPECT((v.rbegin() + 2)->v == count - 3 && v.rend() - v.rbegin() == count);
}

template <class It>
It advanced(It it, int n) {
	for (; n > 0; --n)
		++it;
	return it;
}

void map_reverse_iterators() {
	typedef zk::map<greedy::item, int> dict;
	dict m;
	for (int k = 0; k < count; ++k)
		m[greedy::item(k)] = 10 * k;
	const dict& cm = m;
	for (int i = 0; i <= count; ++i) {
		for (int j = 0; j <= count; ++j) {
			const dict::reverse_iterator a = advanced(m.rbegin(), i);
			const dict::reverse_iterator b = advanced(m.rbegin(), j);
			const dict::const_reverse_iterator ca = advanced(cm.rbegin(), i);
			const dict::const_reverse_iterator cb = advanced(cm.rbegin(), j);
			compare_equality("map reverse_iterator", a, i, b, j);
			compare_equality("map const_reverse_iterator", ca, i, cb, j);
			compare_equality("map reverse_iterator and const_reverse_iterator", a, i, cb, j);
			compare_equality("map const_reverse_iterator and reverse_iterator", ca, i, b, j);
		}
	}
	EXPECT(advanced(m.rbegin(), 1)->first.v == count - 2 && advanced(m.rbegin(), count) == m.rend());
}

}  // namespace

int main() {
	vector_reverse_iterators();
	map_reverse_iterators();
	EXPECT(greedy::calls == 0);
	return expectations_result();
}
