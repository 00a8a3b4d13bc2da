#ifndef ZK_REVERSE_ITERATOR_HPP
#define ZK_REVERSE_ITERATOR_HPP

#include "iterator_traits.hpp"

namespace zk {

// Walks a bidirectional iterator backwards. A reverse iterator denotes the
// element just before its base, so one built on end() denotes the last
// element and one built on begin() is the reverse end.
template <class Iter>
class reverse_iterator {
public:
	typedef Iter iterator_type;
	typedef typename iterator_traits<Iter>::difference_type difference_type;
	typedef typename iterator_traits<Iter>::value_type value_type;
	typedef typename iterator_traits<Iter>::pointer pointer;
	typedef typename iterator_traits<Iter>::reference reference;
	typedef typename iterator_traits<Iter>::iterator_category iterator_category;

	reverse_iterator() : _it() {}
	explicit reverse_iterator(iterator_type it) : _it(it) {}
	template <class Other>
	reverse_iterator(const reverse_iterator<Other>& other) : _it(other.base()) {}

	iterator_type base() const { return _it; }

	reference operator*() const {
		Iter tmp = _it;
		return *--tmp;
	}
	pointer operator->() const { return &operator*(); }
	reference operator[](difference_type n) const { return _it[-n - 1]; }

	reverse_iterator& operator++() {
		--_it;
		return *this;
	}
	reverse_iterator operator++(int) {
		reverse_iterator old(*this);
		++*this;
		return old;
	}
	reverse_iterator& operator--() {
		++_it;
		return *this;
	}
	reverse_iterator operator--(int) {
		reverse_iterator old(*this);
		--*this;
		return old;
	}

	reverse_iterator operator+(difference_type n) const { return reverse_iterator(_it - n); }
	reverse_iterator operator-(difference_type n) const { return reverse_iterator(_it + n); }
	reverse_iterator& operator+=(difference_type n) {
		_it = _it + (-n);
		return *this;
	}
	reverse_iterator& operator-=(difference_type n) {
		_it += n;
		return *this;
	}

private:
	Iter _it;
};

// Each comparison comes in two forms. The one over a single type is the
// more specialised, so it is chosen over an unconstrained operator template
// (say `template <class T> bool operator==(T, T)`) that argument-dependent
// lookup finds in the element's namespace; the mixed form compares const
// with non-const reverse iterators.
template <class Iter>
bool operator==(const reverse_iterator<Iter>& lhs, const reverse_iterator<Iter>& rhs) {
	return lhs.base() == rhs.base();
}
template <class Iter>
bool operator!=(const reverse_iterator<Iter>& lhs, const reverse_iterator<Iter>& rhs) {
	return lhs.base() != rhs.base();
}
template <class Iter>
bool operator<(const reverse_iterator<Iter>& lhs, const reverse_iterator<Iter>& rhs) {
	return rhs.base() < lhs.base();
}
template <class Iter>
bool operator>(const reverse_iterator<Iter>& lhs, const reverse_iterator<Iter>& rhs) {
	return lhs.base() < rhs.base();
}
template <class Iter>
bool operator<=(const reverse_iterator<Iter>& lhs, const reverse_iterator<Iter>& rhs) {
	return !(lhs.base() < rhs.base());
}
template <class Iter>
bool operator>=(const reverse_iterator<Iter>& lhs, const reverse_iterator<Iter>& rhs) {
	return !(rhs.base() < lhs.base());
}

template <class L, class R>
bool operator==(const reverse_iterator<L>& lhs, const reverse_iterator<R>& rhs) {
	return lhs.base() == rhs.base();
}
template <class L, class R>
bool operator!=(const reverse_iterator<L>& lhs, const reverse_iterator<R>& rhs) {
	return lhs.base() != rhs.base();
}
// Ordering is inverted: the reverse iterator further along has the smaller base.
template <class L, class R>
bool operator<(const reverse_iterator<L>& lhs, const reverse_iterator<R>& rhs) {
	return rhs.base() < lhs.base();
}
template <class L, class R>
bool operator>(const reverse_iterator<L>& lhs, const reverse_iterator<R>& rhs) {
	return lhs.base() < rhs.base();
}
template <class L, class R>
bool operator<=(const reverse_iterator<L>& lhs, const reverse_iterator<R>& rhs) {
	return !(lhs.base() < rhs.base());
}
template <class L, class R>
bool operator>=(const reverse_iterator<L>& lhs, const reverse_iterator<R>& rhs) {
	return !(rhs.base() < lhs.base());
}

template <class Iter>
reverse_iterator<Iter> operator+(typename reverse_iterator<Iter>::difference_type n,
                                 const reverse_iterator<Iter>& rhs) {
	return reverse_iterator<Iter>(rhs.base() - n);
}

template <class Iter>
typename reverse_iterator<Iter>::difference_type operator-(const reverse_iterator<Iter>& lhs,
                                                           const reverse_iterator<Iter>& rhs) {
	return rhs.base() - lhs.base();
}

template <class L, class R>
typename reverse_iterator<L>::difference_type operator-(const reverse_iterator<L>& lhs,
                                                        const reverse_iterator<R>& rhs) {
	return rhs.base() - lhs.base();
}

}  // namespace zk

#endif
