// Explicit instantiations: every member of the containers, of their
// iterators and of the reverse iterators over them, and the non-member
// operators, must compile in each language revision, also the ones the
// program never calls, for a built-in, a library and a user element type.
// main() then puts each instantiated container through its operations, so
// that what compiled is also seen to work under every revision and library.
#include <cstddef>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "map.hpp"
#include "map_iterator.hpp"
#include "pair.hpp"
#include "reverse_iterator.hpp"
#include "stack.hpp"
#include "vector.hpp"

// A user type with only what the containers ask of an element or a key:
// default construction, copying, == and <.
struct point {
	int x;
	int y;

	point() : x(0), y(0) {}
	point(int px, int py) : x(px), y(py) {}
};

inline bool operator==(const point& a, const point& b) {
	return a.x == b.x && a.y == b.y;
}

// Orders by x and uses y only to break a tie: (0,3) sorts before (1,0), and (1,0) before (1,1).
inline bool operator<(const point& a, const point& b) {
	return a.x < b.x || (a.x == b.x && a.y < b.y);
}

// ---- pair --------------------------------------------------------------------

template struct zk::pair<int, std::string>;
// The form a map stores. Instantiating the struct compiles its ordinary members too, so one that
// assigned to the const first would fail here.
template struct zk::pair<const int, std::string>;
template struct zk::pair<point, point>;
// Instantiating a class leaves its member templates out, so the converting constructor needs a
// line of its own. The same holds for the range constructors, assign and insert further down.
template zk::pair<const int, std::string>::pair(const zk::pair<int, std::string>&);
template zk::pair<int, std::string> zk::make_pair(int, std::string);
template bool zk::operator==(const zk::pair<int, std::string>&, const zk::pair<int, std::string>&);
template bool zk::operator!=(const zk::pair<int, std::string>&, const zk::pair<int, std::string>&);
template bool zk::operator<(const zk::pair<int, std::string>&, const zk::pair<int, std::string>&);
template bool zk::operator<(const zk::pair<point, point>&, const zk::pair<point, point>&);

// ---- reverse_iterator over random-access iterators (the vector's) --------------

// The whole class, the conversion to the const form, and every non-member
// operator, for like and mixed constness.
#define ZK_REVERSE_RANDOM_ACCESS(T, NAME)                                         \
	typedef zk::reverse_iterator<T*> NAME##_rit;                                  \
	typedef zk::reverse_iterator<const T*> NAME##_crit;                           \
	template class zk::reverse_iterator<T*>;                                      \
	template class zk::reverse_iterator<const T*>;                                \
	template NAME##_crit::reverse_iterator(const NAME##_rit&);                    \
	ZK_REVERSE_COMPARISONS(NAME##_rit, NAME##_rit)                                \
	ZK_REVERSE_COMPARISONS(NAME##_rit, NAME##_crit)                               \
	ZK_REVERSE_COMPARISONS(NAME##_crit, NAME##_rit)                               \
	template NAME##_rit zk::operator+(std::ptrdiff_t, const NAME##_rit&);         \
	template NAME##_crit zk::operator+(std::ptrdiff_t, const NAME##_crit&);       \
	template std::ptrdiff_t zk::operator-(const NAME##_rit&, const NAME##_rit&);  \
	template std::ptrdiff_t zk::operator-(const NAME##_crit&, const NAME##_rit&);

// Defined after the macro that uses it, which works because the inner name is expanded only where
// the outer macro is invoked. It must stay above the first such use.
#define ZK_REVERSE_COMPARISONS(L, R)                  \
	template bool zk::operator==(const L&, const R&); \
	template bool zk::operator!=(const L&, const R&); \
	template bool zk::operator<(const L&, const R&);  \
	template bool zk::operator>(const L&, const R&);  \
	template bool zk::operator<=(const L&, const R&); \
	template bool zk::operator>=(const L&, const R&);

// The second argument exists for token pasting: std::string can't be part of an identifier, so
// string gives string_rit and string_crit. Each name must be unique, or the typedefs of two uses
// would clash.
ZK_REVERSE_RANDOM_ACCESS(int, int)
ZK_REVERSE_RANDOM_ACCESS(std::string, string)
ZK_REVERSE_RANDOM_ACCESS(point, point)

// ---- vector ----------------------------------------------------------------------

// The class, its member templates for pointer ranges and for another
// container's iterators, and the comparisons.
#define ZK_VECTOR(T)                                                                                       \
	template class zk::vector<T>;                                                                          \
	template zk::vector<T>::vector(const T*, const T*, const std::allocator<T>&);                          \
	template zk::vector<T>::vector(std::deque<T>::const_iterator, std::deque<T>::const_iterator,           \
	                               const std::allocator<T>&);                                              \
	template void zk::vector<T>::assign(const T*, const T*);                                               \
	template void zk::vector<T>::assign(std::deque<T>::const_iterator, std::deque<T>::const_iterator);     \
	template void zk::vector<T>::insert(T*, const T*, const T*);                                           \
	template void zk::vector<T>::insert(T*, std::deque<T>::const_iterator, std::deque<T>::const_iterator); \
	template bool zk::operator==(const zk::vector<T>&, const zk::vector<T>&);                              \
	template bool zk::operator!=(const zk::vector<T>&, const zk::vector<T>&);                              \
	template bool zk::operator<(const zk::vector<T>&, const zk::vector<T>&);                               \
	template bool zk::operator>(const zk::vector<T>&, const zk::vector<T>&);                               \
	template bool zk::operator<=(const zk::vector<T>&, const zk::vector<T>&);                              \
	template bool zk::operator>=(const zk::vector<T>&, const zk::vector<T>&);

ZK_VECTOR(int)
ZK_VECTOR(std::string)
ZK_VECTOR(point)

// Two integers take the range constructor, which must hand them on as a
// count and a value.
template zk::vector<int>::vector(int, int, const std::allocator<int>&);
// With the template arguments deduced as std::size_t, this compiles the range form for an unsigned
// integer as well, whether or not an ordinary call with such arguments would choose it.
template zk::vector<std::size_t>::vector(std::size_t, std::size_t, const std::allocator<std::size_t>&);

// ---- stack -----------------------------------------------------------------------

template class zk::stack<int>;
template class zk::stack<std::string>;
template class zk::stack<point>;
// Holds stack to operations that a container other than its default one also offers.
template class zk::stack<int, std::deque<int> >;

// ---- map and its iterators ---------------------------------------------------------

// For map<K, V, C>: the class (its value_compare with it), its member
// templates for pointer ranges and for its own iterators, the comparisons,
// both iterator classes, and the members of the reverse iterators over them
// that a bidirectional iterator supports (the random-access ones, such as
// operator[] and operator+, cannot compile over a map iterator).
#define ZK_MAP(K, V, C, NAME)                                                                        \
	typedef zk::map<K, V, C> NAME##_map;                                                             \
	typedef zk::pair<const K, V> NAME##_value;                                                       \
	typedef zk::map_iterator<K, V, C, std::allocator<NAME##_value> > NAME##_it;                      \
	typedef zk::map_const_iterator<K, V, C, std::allocator<NAME##_value> > NAME##_cit;               \
	typedef zk::reverse_iterator<NAME##_it> NAME##_rit;                                              \
	typedef zk::reverse_iterator<NAME##_cit> NAME##_crit;                                            \
	template class zk::map<K, V, C>;                                                                 \
	template class zk::map_iterator<K, V, C, std::allocator<zk::pair<const K, V> > >;                \
	template class zk::map_const_iterator<K, V, C, std::allocator<zk::pair<const K, V> > >;          \
	template NAME##_map::map(const NAME##_value*, const NAME##_value*, const C&,                     \
	                         const std::allocator<NAME##_value>&);                                   \
	template NAME##_map::map(NAME##_cit, NAME##_cit, const C&, const std::allocator<NAME##_value>&); \
	template NAME##_map::map(NAME##_it, NAME##_it, const C&, const std::allocator<NAME##_value>&);   \
	template void NAME##_map::insert(const NAME##_value*, const NAME##_value*);                      \
	template void NAME##_map::insert(NAME##_cit, NAME##_cit);                                        \
	template void NAME##_map::insert(NAME##_it, NAME##_it);                                          \
	template bool zk::operator==(const NAME##_map&, const NAME##_map&);                              \
	template bool zk::operator!=(const NAME##_map&, const NAME##_map&);                              \
	template bool zk::operator<(const NAME##_map&, const NAME##_map&);                               \
	template bool zk::operator>(const NAME##_map&, const NAME##_map&);                               \
	template bool zk::operator<=(const NAME##_map&, const NAME##_map&);                              \
	template bool zk::operator>=(const NAME##_map&, const NAME##_map&);                              \
	ZK_REVERSE_BIDIRECTIONAL(NAME##_it)                                                              \
	ZK_REVERSE_BIDIRECTIONAL(NAME##_cit)                                                             \
	template NAME##_crit::reverse_iterator(const NAME##_rit&);                                       \
	template bool zk::operator==(const NAME##_rit&, const NAME##_crit&);                             \
	template bool zk::operator!=(const NAME##_rit&, const NAME##_crit&);                             \
	template bool zk::operator==(const NAME##_crit&, const NAME##_rit&);                             \
	template bool zk::operator!=(const NAME##_crit&, const NAME##_rit&);

// Names the members one by one, since instantiating the whole class would pull in the
// random-access ones. Each line must also match its declaration exactly, so a changed return type
// or a lost const stops the build.
#define ZK_REVERSE_BIDIRECTIONAL(IT)                                                                \
	template zk::reverse_iterator<IT>::reverse_iterator();                                          \
	template zk::reverse_iterator<IT>::reverse_iterator(IT);                                        \
	template IT zk::reverse_iterator<IT>::base() const;                                             \
	template zk::reverse_iterator<IT>::reference zk::reverse_iterator<IT>::operator*() const;       \
	template zk::reverse_iterator<IT>::pointer zk::reverse_iterator<IT>::operator->() const;        \
	template zk::reverse_iterator<IT>& zk::reverse_iterator<IT>::operator++();                      \
	template zk::reverse_iterator<IT> zk::reverse_iterator<IT>::operator++(int);                    \
	template zk::reverse_iterator<IT>& zk::reverse_iterator<IT>::operator--();                      \
	template zk::reverse_iterator<IT> zk::reverse_iterator<IT>::operator--(int);                    \
	template bool zk::operator==(const zk::reverse_iterator<IT>&, const zk::reverse_iterator<IT>&); \
	template bool zk::operator!=(const zk::reverse_iterator<IT>&, const zk::reverse_iterator<IT>&);

// The last map sorts by std::greater, so code that assumes ascending keys, or uses < in place of
// the comparator, shows up when the maps are run.
ZK_MAP(int, std::string, std::less<int>, int_string)
ZK_MAP(char, int, std::less<char>, char_int)
ZK_MAP(std::string, point, std::less<std::string>, string_point)
ZK_MAP(point, int, std::less<point>, point_int)
ZK_MAP(std::string, int, std::greater<std::string>, string_int_greater)

// ---- running them ----------------------------------------------------------------

namespace {

// Shared by the exercisers and main(), which turns it into the exit status.
int failures = 0;

// Counts and reports a failed condition but doesn't stop, so one run shows every expectation that
// fails. The EXPECT macro passes the source text of the condition as what; the condition itself is
// evaluated just once, so it may have side effects such as --i or an erase.
void expect(bool ok, const char* what, const char* type, int line) {
	if (ok)
		return;
	++failures;
	std::fprintf(stderr, "all_members.cpp:%d: with %s: expected %s\n", line, type, what);
}

// Every exerciser below names its element types in `type`.
#define EXPECT(cond) expect((cond), #cond, type, __LINE__)

// How many elements each container gets; nth<T>::get(count) is a value none
// of them holds.
const std::size_t count = 24;

// The i-th of a sequence of values that strictly increases under <.
template <class T>
struct nth;
template <>
struct nth<int> {
	static int get(std::size_t i) { return static_cast<int>(i); }
};
// Indices 0 to 23 give '0' to 'G' in ASCII, running through the punctuation between '9' and 'A',
// and index 24 gives 'H'.
template <>
struct nth<char> {
	static char get(std::size_t i) { return static_cast<char>('0' + i); }
};
template <>
struct nth<std::string> {
	// Two digits with a leading zero keep text order equal to index order: 9 gives "k09" and 10
	// gives "k10", whereas "k9" would sort after "k10". This holds for indices up to 99, so count
	// must stay below 100.
	static std::string get(std::size_t i) {
		std::string s("k00");
		s[1] = static_cast<char>('0' + i / 10);
		s[2] = static_cast<char>('0' + i % 10);
		return s;
	}
};
template <>
struct nth<point> {
	// Four points share each x, so both halves of operator< are used: 3 gives (0,3), 4 gives (1,0)
	// and 5 gives (1,1).
	static point get(std::size_t i) { return point(static_cast<int>(i / 4), static_cast<int>(i % 4)); }
};

// The index of the key at position p of a map whose order is, or is the
// reverse of, that of nth.
std::size_t order(bool ascending, std::size_t p) {
	// With 24 keys, position 0 holds index 0 in an ascending map and index 23 in a descending one.
	// The mapping is its own inverse, so it also turns an index into a position.
	return ascending ? p : count - 1 - p;
}

// Fills v once and then keeps it as the reference. The changes are made to copy, which is brought
// back to equal v after the first rounds of edits, so a misplaced element can't pass unnoticed
// into the next round.
template <class T>
void exercise_vector(const char* type) {
	typedef zk::vector<T> V;
	// Serves both as the expected contents and as the pointer range for the constructor, assign
	// and insert; the deque below supplies the same values through iterators that aren't pointers.
	T values[count];
	for (std::size_t i = 0; i < count; ++i)
		values[i] = nth<T>::get(i);
	const std::deque<T> source(values, values + count);

	V v;
	for (std::size_t i = 0; i < count; ++i)
		v.push_back(values[i]);
	// Reading through a const reference selects the const overloads of at(), back(), operator[]
	// and begin().
	const V& cv = v;
	EXPECT(v.size() == count && !v.empty() && v.capacity() >= count && v.max_size() >= count);
	EXPECT(v.front() == values[0] && cv.back() == values[count - 1] && v.at(5) == values[5] && cv[7] == values[7]);
	// Index count is one past the last element. at() must throw std::out_of_range for it; an
	// exception of an unrelated type isn't caught here and ends the program.
	bool threw = false;
	try {
		cv.at(count);
	} catch (const std::out_of_range&) {
		threw = true;
	}
	EXPECT(threw);

	// The index is shared by the two loops: the forward one leaves it at 24, and the reverse one
	// steps it down before each comparison, from 23 to 0.
	std::size_t i = 0;
	for (typename V::const_iterator it = cv.begin(); it != cv.end(); ++it, ++i)
		EXPECT(*it == values[i]);
	EXPECT(i == count);
	for (typename V::reverse_iterator it = v.rbegin(); it != v.rend(); ++it)
		EXPECT(*it == values[--i]);
	EXPECT(i == 0);
	// Built from a plain reverse_iterator, so the conversion to the const form runs, and the
	// comparisons after it mix the two kinds.
	typename V::const_reverse_iterator crit = v.rbegin();
	EXPECT(crit == v.rbegin() && crit < v.rend() && v.rend() > crit && crit <= v.rbegin() && crit >= v.rbegin());
	// Offsets count from the back: crit[2] is the third element from the end, values[21], and crit
	// + 3 points to values[20].
	EXPECT(crit[2] == values[count - 3] && *(crit + 3) == values[count - 4] && *(2 + v.rbegin()) == values[count - 3]);
	EXPECT(v.rend() - v.rbegin() == static_cast<std::ptrdiff_t>(count) && cv.rend() - v.rbegin() == v.rend() - crit);

	V from_pointers(values, values + count);
	V from_deque(source.begin(), source.end());
	V copy(v);
	EXPECT(from_pointers == v && from_deque == v && copy == v && !(copy != v));
	// v is now a proper prefix of copy, and the shorter sequence sorts first.
	copy.push_back(values[0]);
	EXPECT(v < copy && copy > v && v <= copy && copy >= v && v != copy);
	// Equal lengths again, so the order now has to come from the first element, where values[0] is
	// less than values[1].
	copy.pop_back();
	copy[0] = values[1];
	EXPECT(v < copy && !(copy < v) && copy != v);
	copy = v;
	EXPECT(copy == v);

	// The new element takes index 3 and the old values[3] moves to 4. The returned iterator is the
	// one to use afterwards, since an insertion may move the storage and leave older iterators
	// invalid.
	typename V::iterator at = copy.insert(copy.begin() + 3, values[9]);
	EXPECT(at == copy.begin() + 3 && *at == values[9] && copy[4] == values[3] && copy.size() == count + 1);
	copy.erase(at);
	// Four copies go in before the last element, to indices 23 to 26, and the old last one moves
	// to 27. Erasing from end() - 5 to end() - 1 takes out just those four.
	copy.insert(copy.end() - 1, 4, values[2]);
	EXPECT(copy.size() == count + 4 && copy[count - 1] == values[2] && copy.back() == values[count - 1]);
	copy.erase(copy.end() - 5, copy.end() - 1);
	copy.insert(copy.begin(), values + 1, values + 4);
	// Index 0 holds values[1] from the line above, the whole deque then fills indices 1 to 24, and
	// index 25 holds values[2], the rest of the pointer range. The size is 24 + 3 + 24 = 51.
	copy.insert(copy.begin() + 1, source.begin(), source.end());
	EXPECT(copy.size() == 2 * count + 3 && copy[0] == values[1] && copy[1] == values[0] && copy[count + 1] == values[2]);
	// Drops the 27 inserted elements at the front, which leaves the original 24.
	copy.erase(copy.begin(), copy.begin() + static_cast<std::ptrdiff_t>(count) + 3);
	EXPECT(copy == v);

	// First shrinks the vector to five equal elements, then grows it again, so assign() is seen to
	// replace contents of both larger and smaller size.
	copy.assign(5, values[6]);
	EXPECT(copy.size() == 5 && copy[0] == values[6] && copy[4] == values[6]);
	copy.assign(values, values + count);
	EXPECT(copy == v);
	// Leaves three elements; resize() must keep them and fill indices 3 to 23 with values[8].
	copy.assign(source.begin(), source.begin() + 3);
	copy.resize(count, values[8]);
	EXPECT(copy.size() == count && copy[2] == values[2] && copy[3] == values[8] && copy.back() == values[8]);
	// Asks for room for 96 elements, which must not disturb those already there.
	copy.reserve(4 * count);
	EXPECT(copy.capacity() >= 4 * count && copy[2] == values[2]);

	V other;
	// Swapping with an empty vector must leave copy empty, and other must hold what copy had.
	other.swap(copy);
	EXPECT(copy.empty() && other.size() == count && other[0] == values[0]);
	other.clear();
	EXPECT(other.empty() && other.begin() == other.end() && v.get_allocator() == std::allocator<T>());
}

template <class T, class C>
void exercise_stack(const char* type) {
	// The seed value is the one no later push uses, so it marks the bottom of the stack and shows
	// that the constructor took over the container's contents.
	C seed;
	seed.push_back(nth<T>::get(count));
	zk::stack<T, C> s(seed);
	for (std::size_t i = 0; i < count; ++i)
		s.push(nth<T>::get(i));
	const zk::stack<T, C>& cs = s;
	EXPECT(cs.size() == count + 1 && !cs.empty() && cs.top() == nth<T>::get(count - 1));
	// The test comes before the decrement takes effect in the body, so the unsigned index runs
	// from 23 to 0 and the loop ends without using a wrapped value.
	for (std::size_t i = count; i-- > 0;) {
		EXPECT(s.top() == nth<T>::get(i));
		s.pop();
	}
	// After 24 pops only the seed is left; one more empties the stack.
	EXPECT(s.size() == 1 && s.top() == nth<T>::get(count));
	s.pop();
	EXPECT(s.empty());
}

// Runs one map through its operations under either key order. m holds indices 0 to 23 for most of
// the function, and steps that add a key remove it again, so m can serve as the reference for the
// copies made later.
template <class K, class V, class C>
void exercise_map(const char* type) {
	typedef zk::map<K, V, C> M;
	typedef typename M::value_type P;
	typedef typename M::iterator It;
	typedef typename M::const_iterator CIt;
	// Asks the comparator itself, so true under std::less and false under std::greater. The
	// position checks below rely on it through order().
	const bool ascending = C()(nth<K>::get(0), nth<K>::get(1));
	// Comes after each stored key in nth order, so its place is at the end of an ascending map and
	// at the front of a descending one.
	const K missing = nth<K>::get(count);

	M m;
	const M& cm = m;
	for (std::size_t i = 0; i < count; ++i) {
		const std::size_t j = i * 7 % count;  // 7 is prime to count: every key once, out of order
		zk::pair<It, bool> done = m.insert(P(nth<K>::get(j), nth<V>::get(j)));
		EXPECT(done.second && done.first->first == nth<K>::get(j));
	}
	EXPECT(m.size() == count && !m.empty() && m.max_size() >= count);
	// Held across the insertions and erasures of another key below, which must leave it valid; it
	// is read again after them.
	It kept = m.find(nth<K>::get(5));

	// Counts up to 24 on the forward walk and back to 0 on the reverse one, so both walks are
	// checked for length as well as order.
	std::size_t p = 0;
	for (CIt it = cm.begin(); it != cm.end(); ++it, ++p)
		EXPECT(it->first == nth<K>::get(order(ascending, p)) && (*it).second == nth<V>::get(order(ascending, p)));
	EXPECT(p == count);
	for (typename M::reverse_iterator it = m.rbegin(); it != m.rend(); it++)
		EXPECT(it->first == nth<K>::get(order(ascending, --p)));
	// Stepping back from end() must reach the last key, the one rbegin() shows, and base() of
	// rend() must be begin().
	EXPECT(p == 0 && (--m.end())->first == m.rbegin()->first && m.rend().base() == m.begin());
	typename M::const_reverse_iterator crit = m.rbegin();
	EXPECT(crit == m.rbegin() && crit != m.rend() && (--cm.rend())->first == cm.begin()->first);

	for (std::size_t i = 0; i < count; ++i) {
		const K key = nth<K>::get(i);
		It found = m.find(key);
		CIt cfound = cm.find(key);
		// The successor of the found element is what upper_bound() must return; for the last key
		// in order that is end().
		It next = found;
		++next;
		EXPECT(found != m.end() && found->second == nth<V>::get(i) && cfound == found && m.count(key) == 1);
		EXPECT(m.lower_bound(key) == found && cm.lower_bound(key) == cfound && m.upper_bound(key) == next);
		EXPECT(m.equal_range(key).first == found && cm.equal_range(key).second == cm.upper_bound(key));
		// Inserting a key that is present must report false. The size check after the loop shows
		// that none of these attempts, nor operator[] on a present key, added an element.
		EXPECT(m[key] == nth<V>::get(i) && !m.insert(P(key, nth<V>::get(count))).second);
	}
	EXPECT(m.find(missing) == m.end() && cm.find(missing) == cm.end() && m.count(missing) == 0);
	// No key is missing or beyond it in an ascending map, so the bound is end(); in a descending
	// map every key comes after it, so the bound is begin().
	EXPECT(m.lower_bound(missing) == (ascending ? m.end() : m.begin()) && m.size() == count);

	// Relies on && running from left to right: operator[] inserts a default value, the size
	// becomes 25, the first erase removes the key and the second finds nothing.
	EXPECT(m[missing] == V() && m.size() == count + 1 && m.erase(missing) == 1 && m.erase(missing) == 0);
	// In an ascending map begin() is the wrong place for this key, which belongs at the end. The
	// hint must not affect where the element goes, and the returned iterator must point to it.
	It hinted = m.insert(m.begin(), P(missing, nth<V>::get(1)));
	EXPECT(hinted->first == missing && hinted->second == nth<V>::get(1) && m.size() == count + 1);
	m.erase(hinted);
	EXPECT(m.size() == count && kept->first == nth<K>::get(5) && kept->second == nth<V>::get(5));
	// value_comp() takes whole pairs but must order them by key alone, in agreement with
	// key_comp().
	EXPECT(m.value_comp()(P(nth<K>::get(0), V()), P(nth<K>::get(1), V())) == ascending &&
	       m.key_comp()(nth<K>::get(2), nth<K>::get(3)) == ascending);

	// These three pairs equal the ones in m, so merging them with a full map changes nothing.
	const P some[] = {P(nth<K>::get(1), nth<V>::get(1)), P(nth<K>::get(2), nth<V>::get(2)),
	                  P(nth<K>::get(3), nth<V>::get(3))};
	M from_pointers(some, some + 3);
	M from_iterators(m.begin(), m.end());
	M from_const_iterators(cm.begin(), cm.end());
	EXPECT(from_pointers.size() == 3 && from_pointers.find(nth<K>::get(2))->second == nth<V>::get(2));
	EXPECT(from_iterators == m && from_const_iterators == m && !(from_iterators != m));
	// Three of the 24 keys are already present and 21 are added. The next two calls insert only
	// duplicates; between them the three calls use const iterators, pointers and mutable
	// iterators.
	from_pointers.insert(cm.begin(), cm.end());
	from_iterators.insert(some, some + 3);
	from_const_iterators.insert(m.begin(), m.end());
	EXPECT(from_pointers == m && from_iterators == m && from_const_iterators == m);

	// Without its last element copy is a proper prefix of m, so it sorts first under either key
	// order.
	M copy(m);
	copy.erase(--copy.end());
	EXPECT(copy < m && m > copy && copy <= m && m >= copy && copy != m && copy.size() == count - 1);
	copy = m;
	EXPECT(copy == m && copy <= m && copy >= m);
	// Removes the first key, then everything from index 12 on. Ascending, that key is at position
	// 12 and positions 1 to 11 remain, 11 elements; descending, it is at position 11 and 10
	// remain.
	copy.erase(copy.begin());
	copy.erase(copy.find(nth<K>::get(count / 2)), copy.end());
	EXPECT(copy.size() == order(ascending, count / 2) - 1);

	M other;
	// The emptied map must still have working ends, with begin() equal to end() in both
	// directions.
	other.swap(copy);
	EXPECT(copy.empty() && copy.begin() == copy.end() && copy.rbegin() == copy.rend() && !other.empty());
	other.clear();
	EXPECT(other.empty() && other.size() == 0 && m.get_allocator() == std::allocator<P>());
}

}  // namespace

// Runs the exercisers, then checks two things they don't cover: vectors built from two integers,
// and pair. A failure in one doesn't keep the others from running.
int main() {
	exercise_vector<int>("int");
	exercise_vector<std::string>("std::string");
	exercise_vector<point>("point");

	exercise_stack<int, zk::vector<int> >("int");
	exercise_stack<std::string, zk::vector<std::string> >("std::string");
	exercise_stack<point, zk::vector<point> >("point");
	exercise_stack<int, std::deque<int> >("int over std::deque");

	exercise_map<int, std::string, std::less<int> >("int, std::string");
	exercise_map<char, int, std::less<char> >("char, int");
	exercise_map<std::string, point, std::less<std::string> >("std::string, point");
	exercise_map<point, int, std::less<point> >("point, int");
	exercise_map<std::string, int, std::greater<std::string> >("std::string, int, std::greater");

	// EXPECT reads a variable called type, which is a parameter in the exercisers and so has to be
	// declared here.
	const char* type = "two integers";
	const zk::vector<int> ints(3, 7);
	// Must be read as a count and a value: ints is three sevens, not a range from 3 to 7.
	const zk::vector<std::size_t> sizes(std::size_t(2), std::size_t(9));
	EXPECT(ints.size() == 3 && ints[2] == 7 && sizes.size() == 2 && sizes[1] == 9);

	type = "pair";
	const zk::pair<int, std::string> a = zk::make_pair(1, std::string("a"));
	// Goes through the converting constructor, as first changes from int to const int.
	const zk::pair<const int, std::string> b(a);
	typedef zk::pair<point, point> points;
	const points origin;
	EXPECT(b.first == 1 && b.second == "a" && a == zk::make_pair(1, std::string("a")));
	EXPECT(a != zk::make_pair(1, std::string("b")) && a < zk::make_pair(1, std::string("b")));
	// The first points are equal, so the second ones decide: (0,0) is less than (0,1).
	EXPECT(origin < points(point(), point(0, 1)) && !(points(point(), point(0, 1)) < origin));

	if (failures != 0)
		std::fprintf(stderr, "%d failed expectations\n", failures);
	// Returns 1 and not the count, because a system that keeps only the low eight bits of the
	// status would show 256 failures as success.
	return failures == 0 ? 0 : 1;
}
