// Explicit instantiations: every member of the containers, of their
// iterators and of the reverse iterators over them, and the non-member
// operators, must compile in each language revision, also the ones the
// program never calls, for a built-in, a library and a user element type.
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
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

inline bool operator<(const point& a, const point& b) {
	return a.x < b.x || (a.x == b.x && a.y < b.y);
}

// ---- pair --------------------------------------------------------------------

template struct zk::pair<int, std::string>;
template struct zk::pair<const int, std::string>;
template struct zk::pair<point, point>;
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

#define ZK_REVERSE_COMPARISONS(L, R)                  \
	template bool zk::operator==(const L&, const R&); \
	template bool zk::operator!=(const L&, const R&); \
	template bool zk::operator<(const L&, const R&);  \
	template bool zk::operator>(const L&, const R&);  \
	template bool zk::operator<=(const L&, const R&); \
	template bool zk::operator>=(const L&, const R&);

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
template zk::vector<std::size_t>::vector(std::size_t, std::size_t, const std::allocator<std::size_t>&);

// ---- stack -----------------------------------------------------------------------

template class zk::stack<int>;
template class zk::stack<std::string>;
template class zk::stack<point>;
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

ZK_MAP(int, std::string, std::less<int>, int_string)
ZK_MAP(char, int, std::less<char>, char_int)
ZK_MAP(std::string, point, std::less<std::string>, string_point)
ZK_MAP(point, int, std::less<point>, point_int)
ZK_MAP(std::string, int, std::greater<std::string>, string_int_greater)
