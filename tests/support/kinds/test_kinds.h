// The designer tables the tests of the shared floors run with: the report
// designer's values without its commands. A test program that needs other
// values installs its own with use_kind (test_kind_override below).
#pragma once
#include "model/kind/designer_kind.h"

namespace testing_support {

designer_kind report_test_kind();

// For a namespace-scope `const bool`: makes k the table of the test program,
// whichever static initialiser runs first.
inline bool test_kind_override(const designer_kind &k)
{
    use_kind(k);
    return true;
}

}
