/*
 * Frees a trace with its last holder, which may well outlive the object.
 */
#include "engine/base/Ref.h"

#include <stdexcept>

namespace Engine::Detail {

TraceHold::~TraceHold() {
    if (trace && --trace->holders == 0) delete trace;
}

void ThrowEmptyRef() { throw std::logic_error("used a reference to nothing"); }

}  // namespace Engine::Detail
