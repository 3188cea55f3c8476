#pragma once
#include <stdexcept>

namespace tavro {

// Raised when a singleton is constructed a second time; its message tells the caller to use
// getInstance().
class IllegalOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace tavro
