#pragma once

namespace framework {
class TRegistroEditoresConfiguracao;
}

// The CIOT screens of the program: the settings centre's section "CIOT" (the channel
// configurations), each time opened over the repository the composition root gives.

namespace transport {

void RegistrarTelasCIOT(framework::TRegistroEditoresConfiguracao& editores);

}  // namespace transport
