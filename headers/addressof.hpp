#ifndef ZK_ADDRESSOF_HPP
#define ZK_ADDRESSOF_HPP

namespace zk {

namespace detail {

// The address of `r`, even when its type declares a unary operator& of its
// own: the containers compare element addresses and must not call it.
template <class T>
T* addressof(T& r) {
	return reinterpret_cast<T*>(&const_cast<char&>(reinterpret_cast<const volatile char&>(r)));
}

}  // namespace detail

}  // namespace zk

#endif
