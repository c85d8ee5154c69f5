#include "tools/sped/efd/core/bloco_efd.h"

#include "tools/sped/efd/core/eventos_bloco.h"

namespace tools::sped::efd {

void TBlocoEfd::EscreveLinhaAbertura() {
    Add(LFill(Letra() + QStringLiteral("001")) + LFill(static_cast<qint64>(Abertura().IND_MOV)));
    SetQtdLinhas(QtdLinhas() + 1);
}

void TBlocoEfd::EscreveLinhaFechamento(const TWriteRegistroEvent& antes,
                                       const TWriteRegistroEvent& linha,
                                       const TWriteRegistroEvent& depois) {
    AddLinhaDeEvento(*this, antes);
    SetQtdLinhas(QtdLinhas() + 1);
    AddLinhaDoRegistro(*this, LFill(Letra() + QStringLiteral("990")) + LFill(QtdLinhas()), linha);
    AddLinhaDeEvento(*this, depois);
}

}  // namespace tools::sped::efd
