#ifndef ZK_RUNNER_TESTS_UTILS_HPP
#define ZK_RUNNER_TESTS_UTILS_HPP

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "map.hpp"
#include "vector.hpp"

// One test of one operation for one element type; the runner calls func()
// once and then deletes the test.
struct A_test {
	std::string title;
	std::string type;

	virtual ~A_test() {}
	virtual void func() = 0;
};

// Opens a new group when test is null; otherwise labels the test and
// appends it to the last group, which must exist.
void add_to_list(std::string title, std::string type, A_test* test);

// A heap test value: two ints, both the number it was made from.
struct mystruct {
public:
	mystruct(int data);
	~mystruct();
	int* get_data() const;

private:
	int* _val;

	mystruct(const mystruct&);
	mystruct& operator=(const mystruct&);
};

// Writes the two ints joined by "," or "NULL" for a null pointer.
std::ostream& operator<<(std::ostream& o, const mystruct* rhs);

// Frees every mystruct made by val() so far and empties the record.
void delete_structs();

extern std::vector<mystruct*> mem_list;

// Test values made from an integer.
template <class T>
T val(int n);

template <>
inline int val<int>(int n) {
	return n;
}

// 33..126 (the printable characters but the blank) stand for themselves;
// anything else is folded by the remainder (with the sign of n) of 94.
template <>
inline char val<char>(int n) {
	if (n >= 33 && n <= 126)
		return static_cast<char>(n);
	return static_cast<char>(n % 94 + 33);
}

template <>
inline std::string val<std::string>(int n) {
	std::stringstream stream(std::stringstream::in | std::stringstream::out);
	std::string str;
	stream << n;
	stream >> str;
	stream.clear();
	return str;
}

template <>
inline mystruct* val<mystruct*>(int n) {
	mystruct* s = new mystruct(n);
	mem_list.push_back(s);
	return s;
}

// Test values made from a text: its first character as a signed code, or
// the text itself for std::string.
template <class T>
T val(std::string str) {
	const std::string& text = str;
	int i = text[0];
	return val<T>(i);
}

template <>
inline std::string val<std::string>(std::string str) {
	return str;
}

// Turns a test value back into an int.
template <class T>
int toi(T value);

template <>
inline int toi<int>(int i) {
	return i;
}

template <>
inline int toi<char>(char c) {
	return c;
}

template <>
inline int toi<std::string>(std::string str) {
	std::stringstream stream(std::stringstream::in | std::stringstream::out);
	int i = 0;
	stream << str;
	stream >> i;
	stream.clear();
	return i;
}

template <>
inline int toi<mystruct*>(mystruct* s) {
	return s->get_data()[0];
}

template <class T>
void print(zk::vector<T>& vec, std::string name) {
	typename zk::vector<T>::iterator it_end = vec.end();
	std::cout << "\n" << name << ":(vector)\n";
	int i = 0;
	for (typename zk::vector<T>::iterator it = vec.begin(); it != it_end; ++it, ++i)
		std::cout << "[" << i << "]" << *it << " ";
	std::cout << "\nsize:" << vec.size() << " capacty:" << vec.capacity() << "\n";
}

template <class T, class U>
void print(zk::map<T, U>& mp, std::string name) {
	typename zk::map<T, U>::iterator it_end = mp.end();
	typename zk::map<T, U>::iterator it;
	std::cout << "\n" << name << ":(map)\n";
	int i = 0;
	for (it = mp.begin(); it != it_end; ++it, ++i)
		std::cout << "[" << i << "]" << it->first << ":" << it->second << " ";
	std::cout << "\nsize:" << mp.size() << "\n";
}

// Section headers: one literal each, written where a part of a test begins.
#define SIMPLE_TEST_HEADER "\n\x1b[1;35msimple test\x1b[0m\n\n"
#define REFERENCE_HEADER "\n\x1b[1;35mcppreference reference\x1b[0m\n\n"
#define REFERENCE_HEADER_COLON "\n\x1b[1;35mcppreference reference :\x1b[0m\n\n"

// One vector test from its operation's name: the class template
// s_tests_vector_<op><T>, the registration function tests_vector_<op>()
// for the four element types, and the head of func(), whose body follows.
#define VECTOR_TEST(op)                                                              \
	template <class T>                                                               \
	struct s_tests_vector_##op : public A_test {                                     \
		void func();                                                                 \
	};                                                                               \
	void tests_vector_##op() {                                                       \
		add_to_list("", "", NULL);                                                   \
		add_to_list("tests_vector_" #op, "int", new s_tests_vector_##op<int>());     \
		add_to_list("tests_vector_" #op, "char", new s_tests_vector_##op<char>());   \
		add_to_list("tests_vector_" #op, "std::string",                              \
		            new s_tests_vector_##op<std::string>());                         \
		add_to_list("tests_vector_" #op, "mystruct*", new s_tests_vector_##op<mystruct*>()); \
	}                                                                                \
	template <class T>                                                               \
	void s_tests_vector_##op<T>::func()

// One map test from its operation's name: the class template
// s_tests_map_<op><T, U> (T the key type, U the mapped type), the
// registration function tests_map_<op>() for the eight key/value pairs,
// and the head of func(), whose body follows.
#define MAP_TEST(op)                                                                       \
	template <class T, class U>                                                            \
	struct s_tests_map_##op : public A_test {                                              \
		void func();                                                                       \
	};                                                                                     \
	void tests_map_##op() {                                                                \
		add_to_list("", "", NULL);                                                         \
		add_to_list("tests_map_" #op, "char, int", new s_tests_map_##op<char, int>());     \
		add_to_list("tests_map_" #op, "char, char", new s_tests_map_##op<char, char>());   \
		add_to_list("tests_map_" #op, "char, std::string",                                 \
		            new s_tests_map_##op<char, std::string>());                            \
		add_to_list("tests_map_" #op, "char, mystruct*",                                   \
		            new s_tests_map_##op<char, mystruct*>());                              \
		add_to_list("tests_map_" #op, "int, int", new s_tests_map_##op<int, int>());       \
		add_to_list("tests_map_" #op, "int, char", new s_tests_map_##op<int, char>());     \
		add_to_list("tests_map_" #op, "int, std::string",                                  \
		            new s_tests_map_##op<int, std::string>());                             \
		add_to_list("tests_map_" #op, "int, mystruct*", new s_tests_map_##op<int, mystruct*>()); \
	}                                                                                      \
	template <class T, class U>                                                            \
	void s_tests_map_##op<T, U>::func()

// The map suite's entry assignment `key => value`: the value is made
// first, then the key, then the element is found or added and assigned.
template <class T, class U>
void assign_entry(zk::map<T, U>& mp, int key, int value) {
	U v = val<U>(value);
	T k = val<T>(key);
	mp[k] = v;
}

#endif
