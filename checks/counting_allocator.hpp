#ifndef ZK_CHECKS_COUNTING_ALLOCATOR_HPP
#define ZK_CHECKS_COUNTING_ALLOCATOR_HPP

// A standard-conforming allocator that counts live allocations and can be
// told to fail: after `budget` more successful allocate() calls, the next
// one throws std::bad_alloc. One ledger is shared by every element type, so
// a container's rebound copies count together.

#include <cstddef>
#include <memory>
#include <new>

struct allocation_ledger {
	long live_blocks = 0;
	long allocations = 0;
	long budget = -1;  // negative: unlimited
};

inline allocation_ledger& ledger() {
	static allocation_ledger l;
	return l;
}

inline void reset_ledger(long budget = -1) {
	ledger() = allocation_ledger();
	ledger().budget = budget;
}

template <class T>
struct counting_allocator {
	typedef T value_type;
	typedef T* pointer;
	typedef const T* const_pointer;
	typedef T& reference;
	typedef const T& const_reference;
	typedef std::size_t size_type;
	typedef std::ptrdiff_t difference_type;
	template <class U>
	struct rebind {
		typedef counting_allocator<U> other;
	};

	counting_allocator() {}
	template <class U>
	counting_allocator(const counting_allocator<U>&) {}

	T* allocate(std::size_t n) {
		allocation_ledger& l = ledger();
		if (l.budget == 0)
			throw std::bad_alloc();
		if (l.budget > 0)
			--l.budget;
		++l.allocations;
		++l.live_blocks;
		return static_cast<T*>(::operator new(n * sizeof(T)));
	}
	void deallocate(T* p, std::size_t) {
		if (!p)
			return;
		--ledger().live_blocks;
		::operator delete(p);
	}
	void construct(T* p, const T& v) { ::new (static_cast<void*>(p)) T(v); }
	void destroy(T* p) { p->~T(); }
	std::size_t max_size() const { return static_cast<std::size_t>(-1) / sizeof(T); }

	bool operator==(const counting_allocator&) const { return true; }
	bool operator!=(const counting_allocator&) const { return false; }
};

#endif
