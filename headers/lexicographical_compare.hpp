#ifndef ZK_LEXICOGRAPHICAL_COMPARE_HPP
#define ZK_LEXICOGRAPHICAL_COMPARE_HPP

namespace zk {

// Uses only `<` of the elements: two elements neither of which is less
// than the other are equivalent, and a proper prefix is less. The
// iterators step in separate statements, so an iterator's own comma
// operator is never called.
template <class InputIt1, class InputIt2>
bool lexicographical_compare(InputIt1 first1, InputIt1 last1, InputIt2 first2, InputIt2 last2) {
	for (;;) {
		if (first1 == last1)
			return first2 != last2;
		if (first2 == last2)
			return false;
		if (*first2 < *first1)
			return false;
		if (*first1 < *first2)
			return true;
		++first1;
		++first2;
	}
}

}  // namespace zk

#endif
