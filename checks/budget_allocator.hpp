#ifndef ZK_CHECKS_BUDGET_ALLOCATOR_HPP
#define ZK_CHECKS_BUDGET_ALLOCATOR_HPP

// A stateful allocator for failure checks: it counts what it hands out and
// fails once its budget of allocations is spent.

#include <cstddef>
#include <new>

// Shared by every copy and rebinding of one budget_allocator.
struct budget {
	long allowed = -1;  // allocations still allowed; negative: unlimited
	long allocations = 0;
	long deallocations = 0;
	long live() const { return allocations - deallocations; }
};

template <class T>
struct budget_allocator {
	typedef T value_type;
	typedef T* pointer;
	typedef const T* const_pointer;
	typedef T& reference;
	typedef const T& const_reference;
	typedef std::size_t size_type;
	typedef std::ptrdiff_t difference_type;
	template <class U>
	struct rebind {
		typedef budget_allocator<U> other;
	};

	budget* b;

	explicit budget_allocator(budget* shared) : b(shared) {}
	template <class U>
	budget_allocator(const budget_allocator<U>& other) : b(other.b) {}

	T* allocate(std::size_t n) {
		if (b->allowed == 0)
			throw std::bad_alloc();
		if (b->allowed > 0)
			--b->allowed;
		++b->allocations;
		return static_cast<T*>(::operator new(n * sizeof(T)));
	}
	// A container may hand back the null block it never allocated.
	void deallocate(T* p, std::size_t) {
		if (!p)
			return;
		++b->deallocations;
		::operator delete(p);
	}
	void construct(T* p, const T& v) { ::new (static_cast<void*>(p)) T(v); }
	void destroy(T* p) { p->~T(); }
	std::size_t max_size() const { return static_cast<std::size_t>(-1) / sizeof(T); }

	template <class U>
	bool operator==(const budget_allocator<U>& other) const { return b == other.b; }
	template <class U>
	bool operator!=(const budget_allocator<U>& other) const { return b != other.b; }
};

#endif
