#ifndef ZK_CHECKS_MISUSE_HPP
#define ZK_CHECKS_MISUSE_HPP

// How the odd iterators and allocators of the checks report a use their kind
// does not allow. Each misuse is counted where the helper keeps its counts,
// for a check to read and explain, and then handed to misuse_handler: the
// fuzz targets, which have no one to explain it to, set that to abort on
// the spot, with the code at fault still on the stack.

inline void (*misuse_handler)(const char* what) = nullptr;

inline void misuse(int& count, const char* what) {
	++count;
	if (misuse_handler)
		misuse_handler(what);
}

#endif
