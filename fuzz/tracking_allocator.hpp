#ifndef ZK_FUZZ_TRACKING_ALLOCATOR_HPP
#define ZK_FUZZ_TRACKING_ALLOCATOR_HPP

// An allocator with an identity, so that a container that keeps blocks or
// nodes apart from the allocator that made them is caught freeing them:
// every block handed out is logged under its allocator's identity until it
// is returned, and returning one another allocator handed out, or with
// another count or element type, aborts. Its size_type is 32 bits and its
// max_size() small, so that a container that overlooks the allocator's own
// limits either asks for more than max_size() (which aborts) or truncates a
// count on the way in (which require_block() sees).
#include <cstddef>
#include <cstdint>
#include <map>
#include <new>
#include <type_traits>
#include <utility>

#include "fuzz_input.hpp"

namespace fuzzing {

// What the allocator of a tracking_id() handed out at an address.
struct block {
	int owner;
	std::size_t count;
	std::size_t element_size;
};

// The blocks handed out and not yet returned, by address.
inline std::map<const void*, block>& live_blocks() {
	static std::map<const void*, block> blocks;
	return blocks;
}

template <class T>
class tracking_allocator {
public:
	typedef T value_type;
	typedef T* pointer;
	typedef const T* const_pointer;
	typedef T& reference;
	typedef const T& const_reference;
	typedef std::uint32_t size_type;
	typedef std::int32_t difference_type;
	template <class U>
	struct rebind {
		typedef tracking_allocator<U> other;
	};
	// The standard containers then do what zk promises: the allocators
	// change hands on swap, and an assigned container keeps its own.
	typedef std::true_type propagate_on_container_swap;
	typedef std::false_type propagate_on_container_copy_assignment;
	typedef std::false_type propagate_on_container_move_assignment;

	explicit tracking_allocator(int id) : _id(id) {}
	template <class U>
	tracking_allocator(const tracking_allocator<U>& other) : _id(other.id()) {}

	int id() const { return _id; }
	size_type max_size() const { return 200; }

	pointer allocate(size_type n, const void* = 0) {
		if (n > max_size())
			fail("allocate() asked for more than max_size()");
		pointer p = static_cast<pointer>(::operator new(n * sizeof(T)));
		block b = {_id, n, sizeof(T)};
		live_blocks()[p] = b;
		return p;
	}

	void deallocate(pointer p, size_type n) {
		std::map<const void*, block>::iterator it = live_blocks().find(p);
		if (it == live_blocks().end())
			fail("deallocate() of a block no allocator handed out");
		if (it->second.owner != _id)
			fail("deallocate() through another allocator than the one that handed the block out");
		if (it->second.count != n || it->second.element_size != sizeof(T))
			fail("deallocate() with another count or type than the block was handed out with");
		live_blocks().erase(it);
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

private:
	int _id;
};

template <class T, class U>
bool operator==(const tracking_allocator<T>& a, const tracking_allocator<U>& b) {
	return a.id() == b.id();
}

template <class T, class U>
bool operator!=(const tracking_allocator<T>& a, const tracking_allocator<U>& b) {
	return !(a == b);
}

// The identity of an allocator that logs its blocks; `untracked` for
// the others, whose blocks are not looked at.
const int untracked = -1;

template <class A>
int tracking_id(const A&) {
	return untracked;
}

template <class T>
int tracking_id(const tracking_allocator<T>& a) {
	return a.id();
}

// Unless `owner` is untracked: p is null and count 0, or p is a live block
// that allocator handed out, of exactly count elements.
inline void require_block(const void* p, std::size_t count, int owner, const char* what) {
	if (owner == untracked)
		return;
	if (!p) {
		require(count == 0, what);
		return;
	}
	std::map<const void*, block>::const_iterator it = live_blocks().find(p);
	require(it != live_blocks().end() && it->second.owner == owner && it->second.count == count, what);
}

// Once every container is gone: every block came back.
inline void require_all_returned() {
	require(live_blocks().empty(), "blocks never returned to the allocator");
}

}  // namespace fuzzing

#endif
