#ifndef ZK_CHECKS_TAGGED_ALLOCATOR_HPP
#define ZK_CHECKS_TAGGED_ALLOCATOR_HPP

// A stateful allocator that knows which blocks are its own. Allocators with
// different ids compare unequal, so a container must hand every block back
// to the allocator it came from; the ledger, shared by all of them, notes
// any block returned to another one, and what is still out.

#include <cstddef>
#include <map>
#include <new>
#include <set>

struct ledger {
	std::map<int, std::set<const void*> > live;  // by allocator id
	int foreign_frees = 0;                       // returned to an allocator that did not give them
	int unknown_frees = 0;                       // returned, but no allocator gave them

	std::size_t outstanding(int id) const {
		std::map<int, std::set<const void*> >::const_iterator it = live.find(id);
		return it == live.end() ? 0 : it->second.size();
	}
	std::size_t outstanding() const {
		std::size_t n = 0;
		for (const auto& entry : live)
			n += entry.second.size();
		return n;
	}
};

template <class T>
struct tagged_allocator {
	typedef T value_type;
	typedef T* pointer;
	typedef const T* const_pointer;
	typedef T& reference;
	typedef const T& const_reference;
	typedef std::size_t size_type;
	typedef std::ptrdiff_t difference_type;
	template <class U>
	struct rebind {
		typedef tagged_allocator<U> other;
	};

	ledger* book;
	int id;

	tagged_allocator(ledger* shared, int tag) : book(shared), id(tag) {}
	template <class U>
	tagged_allocator(const tagged_allocator<U>& other) : book(other.book), id(other.id) {}

	T* allocate(std::size_t n) {
		T* p = static_cast<T*>(::operator new(n * sizeof(T)));
		book->live[id].insert(p);
		return p;
	}
	// Every allocator takes the same heap, so a block returned to the wrong
	// one is still released, once, and only noted.
	void deallocate(T* p, std::size_t) {
		if (!p)
			return;
		if (book->live[id].erase(p) == 0) {
			bool found = false;
			for (auto& entry : book->live)
				found = entry.second.erase(p) != 0 || found;
			++(found ? book->foreign_frees : book->unknown_frees);
		}
		::operator delete(p);
	}
	void construct(T* p, const T& v) { ::new (static_cast<void*>(p)) T(v); }
	void destroy(T* p) { p->~T(); }
	std::size_t max_size() const { return static_cast<std::size_t>(-1) / sizeof(T); }

	template <class U>
	bool operator==(const tagged_allocator<U>& other) const { return book == other.book && id == other.id; }
	template <class U>
	bool operator!=(const tagged_allocator<U>& other) const { return !(*this == other); }
};

#endif
