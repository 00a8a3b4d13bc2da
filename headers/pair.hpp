/*
 * Couples two values of independent types and orders them lexicographically, first before second.
 */
#ifndef ZK_PAIR_HPP
#define ZK_PAIR_HPP

namespace zk {

template <class T1, class T2>
struct pair {
	typedef T1 first_type;
	typedef T2 second_type;

	T1 first;
	T2 second;

	pair() : first(), second() {}
	// Implicit and member by member, so a pair<K, V> converts to the pair<const K, V> that map
	// iterators expose.
	template <class U, class V>
	pair(const pair<U, V>& pr) : first(pr.first), second(pr.second) {}
	pair(const first_type& a, const second_type& b) : first(a), second(b) {}
};

template <class T1, class T2>
pair<T1, T2> make_pair(T1 x, T2 y) {
	return pair<T1, T2>(x, y);
}

template <class T1, class T2>
bool operator==(const pair<T1, T2>& lhs, const pair<T1, T2>& rhs) {
	return lhs.first == rhs.first && lhs.second == rhs.second;
}

template <class T1, class T2>
bool operator!=(const pair<T1, T2>& lhs, const pair<T1, T2>& rhs) {
	return !(lhs == rhs);
}

template <class T1, class T2>
bool operator<(const pair<T1, T2>& lhs, const pair<T1, T2>& rhs) {
	// Needs only < on the members: (1, 5) < (1, 7) passes because neither first is less, so the
	// seconds decide.
	return lhs.first < rhs.first || (!(rhs.first < lhs.first) && lhs.second < rhs.second);
}

}  // namespace zk

#endif
