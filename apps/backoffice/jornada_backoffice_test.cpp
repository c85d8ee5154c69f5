// A shop's first day through backoffice's own windows, offscreen at 1366x768, on a database as
// dbinit makes it and nothing else, step after step as one user works through it.
#include "apps/backoffice/jornada_backoffice.h"

namespace {

using backoffice::teste::JornadaBackoffice;

TEST_F(JornadaBackoffice, TheFirstDayFromTheProgramsWindows) {
    VendaAteNota();
    if (HasFatalFailure())
        return;
    NFeAutorizada();
    if (HasFatalFailure())
        return;
    ContaRecebida();
    if (HasFatalFailure())
        return;
    CompraEEstoque();
    if (HasFatalFailure())
        return;
    NotaDigitada();
    if (HasFatalFailure())
        return;
    EstoqueLancado();
    if (HasFatalFailure())
        return;
    ContaDigitada();
    if (HasFatalFailure())
        return;
    OrdemServicoGeral();
    if (HasFatalFailure())
        return;
    ProgramasDoMenu();
}

}  // namespace
