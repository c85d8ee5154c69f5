/*
 * Supplies the parts of a block that do not depend on its record types: the opening and closing
 * lines, the parent error and the two values read from block 0, with fallbacks while no block 0 is
 * set.
 */
#include "tools/sped/efd/core/bloco_efd.h"

#include "tools/sped/efd/core/bloco_0.h"
#include "tools/sped/efd/core/efd_excecoes.h"
#include "tools/sped/efd/core/eventos_bloco.h"

namespace tools::sped::efd {

void TBlocoEfd::FaltaPai(const char* filho, const char* pai, bool propria) {
    if (propria) {
        throw SemPaiSimples(filho, pai);
    }
    throw SemPai(filho, pai);
}

TFxVersaoLeiauteSPEDFiscal TBlocoEfd::VersaoLeiaute() const {
    return bloco0_ ? bloco0_->Registro0000().COD_VER : vlVersao100;
}

QString TBlocoEfd::UFContribuinte() const {
    return bloco0_ ? bloco0_->Registro0000().UF : QString();
}

void TBlocoEfd::EscreveLinhaAbertura() {
    Add(LFill(Letra() + QStringLiteral("001")) + LFill(static_cast<qint64>(Abertura().IND_MOV)));
    SetQtdLinhas(QtdLinhas() + 1);
}

void TBlocoEfd::EscreveLinhaFechamento(const TWriteRegistroEvent& antes,
                                       const TWriteRegistroEvent& linha,
                                       const TWriteRegistroEvent& depois) {
    AddLinhaDeEvento(*this, antes);
    // Counted before the line is built, because X990 includes itself: after 5 counted lines it
    // carries 6. Lines added by the before and after events stay out.
    SetQtdLinhas(QtdLinhas() + 1);
    AddLinhaDoRegistro(*this, LFill(Letra() + QStringLiteral("990")) + LFill(QtdLinhas()), linha);
    AddLinhaDeEvento(*this, depois);
}

}  // namespace tools::sped::efd
