#pragma once

namespace banking {

// Puts in place the layout of every collection type this build carries (each bank's layouts and
// the correspondents'); the other types refuse their operations naming the bank. The programs
// call it once at start-up.
void RegistrarLeiautesDosBancos();

}  // namespace banking
