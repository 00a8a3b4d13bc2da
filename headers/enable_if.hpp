/*
 * Supplies compile-time tests for choosing overloads by type. is_integral inherits its answer from
 * true_type or false_type, and its value can serve as the condition of enable_if. The primary
 * template answers false, so a type counts as integral only through a specialization;
 * cv-qualifiers are stripped first.
 */
#ifndef ZK_ENABLE_IF_HPP
#define ZK_ENABLE_IF_HPP

namespace zk {

// Compile-time switch: only enable_if<true, T> names a `type`, so a
// declaration whose result is enable_if<false, T>::type drops out of
// overload resolution instead of failing to compile.
template <bool B, class T = void>
struct enable_if {};

template <class T>
struct enable_if<true, T> {
	typedef T type;
};

template <class T, T v>
struct integral_constant {
	static const T value = v;
	typedef T value_type;
	typedef integral_constant type;
};

// Gives the constant storage, which C++98 needs once value is bound to a reference; as a
// template's member it may be defined in a header.
template <class T, T v>
const T integral_constant<T, v>::value;

typedef integral_constant<bool, true> true_type;
typedef integral_constant<bool, false> false_type;

template <class T> struct is_integral : false_type {};
template <class T> struct is_integral<const T> : is_integral<T> {};
template <class T> struct is_integral<volatile T> : is_integral<T> {};
// Without this one, const volatile int would match the const and the volatile specialization
// equally well, an ambiguity error.
template <class T> struct is_integral<const volatile T> : is_integral<T> {};

template <> struct is_integral<bool> : true_type {};
template <> struct is_integral<char> : true_type {};
template <> struct is_integral<signed char> : true_type {};
template <> struct is_integral<unsigned char> : true_type {};
template <> struct is_integral<wchar_t> : true_type {};
template <> struct is_integral<short> : true_type {};
template <> struct is_integral<unsigned short> : true_type {};
template <> struct is_integral<int> : true_type {};
template <> struct is_integral<unsigned int> : true_type {};
template <> struct is_integral<long> : true_type {};
template <> struct is_integral<unsigned long> : true_type {};
#if __cplusplus >= 201103L
template <> struct is_integral<char16_t> : true_type {};
template <> struct is_integral<char32_t> : true_type {};
template <> struct is_integral<long long> : true_type {};
template <> struct is_integral<unsigned long long> : true_type {};
#endif

}  // namespace zk

#endif
