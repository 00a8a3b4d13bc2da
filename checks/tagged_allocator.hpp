#ifndef ZK_CHECKS_TAGGED_ALLOCATOR_HPP
#define ZK_CHECKS_TAGGED_ALLOCATOR_HPP

// A stateful allocator that knows which blocks are its own, and how large.
// Allocators with different ids compare unequal, so a container must hand
// every block back to the allocator it came from, with the count it was
// given; the ledger, shared by all of them, notes through misuse() any block
// returned otherwise, and keeps what is still out.
//
// Its size_type is 32 bits and its max_size() the ledger's limit, which may
// be small, so that a container that overlooks the allocator's own limits
// either asks for more than max_size() or truncates a count on the way in,
// and then holds a block of another size than it believes.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <new>
#include <type_traits>
#include <utility>

#include "misuse.hpp"

struct ledger {
	// What the allocator of an id handed out at an address.
	struct block {
		int owner;
		std::size_t count;
		std::size_t element_size;
	};

	std::uint32_t limit;                // every allocator's max_size(), whatever its element type
	std::map<const void*, block> live;  // handed out and not yet returned
	int oversized = 0;                  // requests above the limit
	int foreign_frees = 0;              // returned to an allocator that did not give them
	int unknown_frees = 0;              // returned, but no allocator gave them
	int miscounted_frees = 0;           // returned with another count or element type than given

	explicit ledger(std::uint32_t most = std::numeric_limits<std::uint32_t>::max()) : limit(most) {}

	std::size_t outstanding(int id) const {
		std::size_t n = 0;
		for (const auto& entry : live)
			n += entry.second.owner == id;
		return n;
	}
	std::size_t outstanding() const { return live.size(); }
	int wrong_frees() const { return foreign_frees + unknown_frees + miscounted_frees; }

	// Whether p is a live block of exactly `count` elements from the
	// allocator of this id; a null p stands for no block, and so a count of 0.
	bool holds(const void* p, std::size_t count, int id) const {
		if (!p)
			return count == 0;
		std::map<const void*, block>::const_iterator it = live.find(p);
		return it != live.end() && it->second.owner == id && it->second.count == count;
	}
};

template <class T>
struct tagged_allocator {
	typedef T value_type;
	typedef T* pointer;
	typedef const T* const_pointer;
	typedef T& reference;
	typedef const T& const_reference;
	typedef std::uint32_t size_type;
	typedef std::int32_t difference_type;
	template <class U>
	struct rebind {
		typedef tagged_allocator<U> other;
	};
	// The standard containers, where a test takes them as the model, then
	// do what zk promises: the allocators change hands on swap, and an
	// assigned container keeps its own.
	typedef std::true_type propagate_on_container_swap;
	typedef std::false_type propagate_on_container_copy_assignment;
	typedef std::false_type propagate_on_container_move_assignment;

	ledger* book;
	int id;

	tagged_allocator(ledger* shared, int tag) : book(shared), id(tag) {}
	template <class U>
	tagged_allocator(const tagged_allocator<U>& other) : book(other.book), id(other.id) {}

	size_type max_size() const { return book->limit; }

	T* allocate(size_type n, const void* = 0) {
		if (n > book->limit) {
			misuse(book->oversized, "allocate() asked for more than max_size()");
			throw std::bad_alloc();
		}
		// Within a large limit, a truncated count may still be more than
		// this machine should give.
		if (n > (1u << 20))
			throw std::bad_alloc();
		T* p = static_cast<T*>(::operator new(n * sizeof(T)));
		ledger::block b = {id, n, sizeof(T)};
		book->live[p] = b;
		return p;
	}

	// Every allocator takes the same heap, so a block returned to the wrong
	// one, or with the wrong count, is still released, once; what none of
	// them gave is not theirs to release.
	void deallocate(T* p, size_type n) {
		std::map<const void*, ledger::block>::iterator it = book->live.find(p);
		if (it == book->live.end()) {
			misuse(book->unknown_frees, "deallocate() of a block no allocator handed out");
			return;
		}
		if (it->second.owner != id)
			misuse(book->foreign_frees, "deallocate() through another allocator than the one that handed the block out");
		else if (it->second.count != n || it->second.element_size != sizeof(T))
			misuse(book->miscounted_frees, "deallocate() with another count or type than the block was handed out with");
		book->live.erase(it);
		::operator delete(p);
	}

	template <class U, class... Args>
	void construct(U* p, Args&&... args) {
		::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
	}
	template <class U>
	void destroy(U* p) {
		p->~U();
	}

	template <class U>
	bool operator==(const tagged_allocator<U>& other) const { return book == other.book && id == other.id; }
	template <class U>
	bool operator!=(const tagged_allocator<U>& other) const { return !(*this == other); }
};

#endif
