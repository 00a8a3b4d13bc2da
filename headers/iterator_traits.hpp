/*
 * Lets generic code ask any iterator for its associated types: class iterators answer through
 * their own nested typedefs, raw pointers through partial specializations.
 */
#ifndef ZK_ITERATOR_TRAITS_HPP
#define ZK_ITERATOR_TRAITS_HPP

#include <cstddef>
#include <iterator>

namespace zk {

template <class Iterator>
struct iterator_traits {
	typedef typename Iterator::difference_type difference_type;
	typedef typename Iterator::value_type value_type;
	typedef typename Iterator::pointer pointer;
	typedef typename Iterator::reference reference;
	typedef typename Iterator::iterator_category iterator_category;
};

template <class T>
struct iterator_traits<T*> {
	typedef std::ptrdiff_t difference_type;
	typedef T value_type;
	typedef T* pointer;
	typedef T& reference;
	typedef std::random_access_iterator_tag iterator_category;
};

// More specialized than T*, so const int* lands here and value_type is int, not const int; a local
// of that type stays assignable.
template <class T>
struct iterator_traits<const T*> {
	typedef std::ptrdiff_t difference_type;
	typedef T value_type;
	typedef const T* pointer;
	typedef const T& reference;
	typedef std::random_access_iterator_tag iterator_category;
};

}  // namespace zk

#endif
