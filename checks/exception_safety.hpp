#ifndef ZK_CHECKS_EXCEPTION_SAFETY_HPP
#define ZK_CHECKS_EXCEPTION_SAFETY_HPP

// Failure injection on libstdc++'s throw_allocator_limit and
// throw_value_limit. Both draw on one shared counter: every allocation, and
// every construction, copy, assignment or comparison of a value, is one
// step, and the step the limit names throws __gnu_cxx::forced_error. The
// allocator also logs each block it hands out and each object it constructs
// until they are returned and destroyed, and refuses to free or destroy
// anything it does not hold.

#include <gtest/gtest.h>

#include <cstddef>
#include <ext/throw_allocator.h>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace __gnu_cxx {

// So that failure messages, the map inspector's among them, can show a
// value. Printing takes no step.
inline std::ostream& operator<<(std::ostream& out, const throw_value_limit& v) {
	return out << v._M_i;
}

}  // namespace __gnu_cxx

namespace failure_injection {

typedef __gnu_cxx::throw_value_limit value;
typedef __gnu_cxx::limit_condition steps;

// What the throw allocators still hold, one line per block and one per
// object, as their log prints it; empty once everything is given back.
inline std::string held() {
	std::ostringstream out;
	out << __gnu_cxx::annotate_base();
	return out.str();
}

// Whether `p` is an object a throw allocator constructed and has not
// destroyed since.
inline bool constructed(const void* p) {
	try {
		__gnu_cxx::annotate_base().check_constructed(const_cast<void*>(p));
	} catch (const std::logic_error&) {
		return false;
	}
	return true;
}

// Whether `p` starts a live block of exactly `bytes` from a throw allocator.
inline bool allocated(const void* p, std::size_t bytes) {
	try {
		__gnu_cxx::annotate_base().check_allocated(const_cast<void*>(p), bytes);
	} catch (const std::logic_error&) {
		return false;
	}
	return true;
}

// What a failed operation leaves: a valid container, or the very container
// it was before.
enum class on_failure { stays_valid, unchanged };

template <class Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
	return info.param.name;
}

// Runs one case once for every failure point: run n fails at step n, and
// the runs go on until one completes. Each run gets a fresh Bench, built
// with no limit set. After each run the Bench must be valid and, if the run
// failed and the case promises it, equal to its snapshot from before; after
// the completed run it must hold the expected result. Once the Bench is
// destroyed, the throw allocators must hold no more than before the case.
//
// A Case has `name`, `promise` (an on_failure) and `run` (void(Bench&)).
// A Bench is built from its Case and has `snapshot()`, whose result
// compares with == and prints, and `valid()` and `completed(const Case&)`,
// which return ::testing::AssertionResult.
template <class Bench, class Case>
void every_failure_point(const Case& c) {
	// Whatever an earlier case failed to give back stays in the log.
	const std::string held_before = failure_injection::held();
	for (std::size_t n = 0;; ++n) {
		bool completed = false;
		std::ostringstream when;
		{
			Bench bench(c);
			const auto before = bench.snapshot();
			try {
				steps::limit_adjustor throw_at(n);
				c.run(bench);
				completed = true;
			} catch (const __gnu_cxx::forced_error&) {
			}
			// The checks copy and compare values themselves.
			steps::never_adjustor no_limit;
			if (completed)
				when << "after completing, with " << n << " failure points before";
			else
				when << "after failing at step " << n;
			EXPECT_TRUE(bench.valid()) << when.str();
			if (completed) {
				EXPECT_TRUE(bench.completed(c)) << when.str();
			} else if (c.promise == on_failure::unchanged) {
				EXPECT_TRUE(before == bench.snapshot())
				    << when.str() << "\nbefore: " << before << "\nafter:  " << bench.snapshot();
			}
			if (::testing::Test::HasFailure())
				return;
		}
		EXPECT_EQ(held_before, failure_injection::held()) << "still held once destroyed, " << when.str();
		if (completed) {
			// Otherwise nothing was shown to hold on failure.
			if (c.promise == on_failure::unchanged) {
				EXPECT_GT(n, 0u) << "no step of the operation can fail";
			}
			::testing::Test::RecordProperty("failure_points", static_cast<int>(n));
			return;
		}
		if (::testing::Test::HasFailure())
			return;
		ASSERT_LT(n, 10000u) << "the operation never completes";
	}
}

}  // namespace failure_injection

#endif
