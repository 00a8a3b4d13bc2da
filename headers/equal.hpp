#ifndef ZK_EQUAL_HPP
#define ZK_EQUAL_HPP

namespace zk {

// The second range is unbounded: the caller guarantees it is at least as
// long as [first1, last1). The iterators step in separate statements, so an
// iterator's own comma operator is never called.
template <class InputIt1, class InputIt2>
bool equal(InputIt1 first1, InputIt1 last1, InputIt2 first2) {
	for (; first1 != last1; ++first1) {
		if (!(*first1 == *first2))
			return false;
		++first2;
	}
	return true;
}

}  // namespace zk

#endif
