#pragma once

#include <functional>

namespace registrations {

// The customer search of a list's filter: the list's own replacement when one is set (its
// tests set one), else the customer search window; the chosen code, 0 when cancelled. The
// replacement is read at each search, so it must live as long as the search is offered.
std::function<int()> ProcuraCliente(const std::function<int()>& Substituta);

}  // namespace registrations
