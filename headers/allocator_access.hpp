#ifndef ZK_ALLOCATOR_ACCESS_HPP
#define ZK_ALLOCATOR_ACCESS_HPP

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#if __cplusplus >= 201103L
#include <type_traits>
#endif

namespace zk {

namespace detail {

// The containers reach their allocators only through this class. From C++11
// on it goes through std::allocator_traits, since std::allocator lost its
// `reference`, `rebind`, `construct` and `destroy` members in C++20 (and
// libc++ deprecates them before); in C++98 it calls the allocator's own
// members. Counts cross into the allocator's own size_type only after the
// caller has checked them against max_size().
template <class Alloc>
struct allocator_access {
#if __cplusplus >= 201103L
	typedef std::allocator_traits<Alloc> traits;
	typedef typename traits::value_type value_type;
	typedef value_type& reference;
	typedef const value_type& const_reference;
	typedef typename traits::pointer pointer;
	typedef typename traits::const_pointer const_pointer;
	typedef typename traits::size_type size_type;

	// The allocator for U that a copy of an Alloc converts to.
	template <class U>
	struct rebind {
		typedef typename traits::template rebind_alloc<U> other;
	};
#else
	typedef typename Alloc::value_type value_type;
	typedef typename Alloc::reference reference;
	typedef typename Alloc::const_reference const_reference;
	typedef typename Alloc::pointer pointer;
	typedef typename Alloc::const_pointer const_pointer;
	typedef typename Alloc::size_type size_type;

	template <class U>
	struct rebind {
		typedef typename Alloc::template rebind<U>::other other;
	};
#endif

	// Needs n <= max_size(a).
	static pointer allocate(Alloc& a, std::size_t n) { return a.allocate(static_cast<size_type>(n)); }
	static void deallocate(Alloc& a, pointer p, std::size_t n) { a.deallocate(p, static_cast<size_type>(n)); }

	// The most elements one allocation may hold.
	static std::size_t max_size(const Alloc& a) {
#if __cplusplus >= 201103L
		return static_cast<std::size_t>(traits::max_size(a));
#else
		return static_cast<std::size_t>(a.max_size());
#endif
	}

	// Copy-constructs v into the raw slot p.
	static void construct(Alloc& a, value_type* p, const value_type& v) {
#if __cplusplus >= 201103L
		traits::construct(a, p, v);
#else
		a.construct(p, v);
#endif
	}

	// Builds a value_type from `arg` in the raw slot p (a map node from its
	// element); C++98 allocators can only copy, so there it goes through a
	// temporary.
	template <class Arg>
	static void construct(Alloc& a, value_type* p, const Arg& arg) {
#if __cplusplus >= 201103L
		traits::construct(a, p, arg);
#else
		a.construct(p, value_type(arg));
#endif
	}

	// Default-constructs into the raw slot p.
	static void construct(Alloc& a, value_type* p) {
#if __cplusplus >= 201103L
		traits::construct(a, p);
#else
		a.construct(p, value_type());
#endif
	}

	static void destroy(Alloc& a, value_type* p) {
#if __cplusplus >= 201103L
		traits::destroy(a, p);
#else
		a.destroy(p);
#endif
	}

	// What a container's swap does with its allocators: from C++11 on they
	// are exchanged exactly when propagate_on_container_swap says so, in
	// C++98 when they compare unequal. Growth and copying never come here,
	// so an allocator that cannot be assigned serves them all.
	static void swap_on_container_swap(Alloc& a, Alloc& b) {
#if __cplusplus >= 201103L
		_exchange(a, b, std::integral_constant<bool, traits::propagate_on_container_swap::value>());
#else
		if (a != b)
			_exchange(a, b);
#endif
	}

private:
#if __cplusplus >= 201103L
	static void _exchange(Alloc& a, Alloc& b, std::true_type) { _exchange(a, b); }
	static void _exchange(Alloc&, Alloc&, std::false_type) {}
#endif
	static void _exchange(Alloc& a, Alloc& b) {
		using std::swap;
		swap(a, b);
	}
};

// Whether constructing through an allocator is plain copy construction, as
// the standard's uninitialized algorithms do it (these copy trivial types
// in bulk).
template <class Alloc>
struct constructs_in_place {
	static const bool value = false;
};
template <class T>
struct constructs_in_place<std::allocator<T> > {
	static const bool value = true;
};

}  // namespace detail

}  // namespace zk

#endif
