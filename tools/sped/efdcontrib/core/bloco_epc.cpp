/*
 * Writes a block's opening and closing lines around the records a derived block supplies, counting
 * the lines Add accepts; LimpaRegistros returns the block to its unwritten state.
 */
#include "tools/sped/efdcontrib/core/bloco_epc.h"

namespace tools::sped::efdcontrib {

void TBlocoEpc::CriaAbertura() {
    abertura_ = std::make_unique<TOpenBlocos>();
    aberturaAtual_ = abertura_.get();
}

void TBlocoEpc::Linha(const QString& linha) {
    if (Add(linha) >= 0) {
        ++qtdLin_;
    }
}

void TBlocoEpc::WriteAbertura() {
    // A block written in parts opens once.
    if (qtdLin_ > 0) {
        if (Abertura().IND_MOV == imComDados) {
            WriteRegistros();
        }
        return;
    }
    Linha(LFill(QString(letra_) + QStringLiteral("001")) +
          LFill(static_cast<qint64>(Abertura().IND_MOV)));
    if (Abertura().IND_MOV == imComDados) {
        WriteRegistros();
    }
}

void TBlocoEpc::WriteFechamento() {
    // Counted before the line is built, since X990 includes itself: X001, three records and X990
    // give 5.
    ++qtdLin_;
    Add(LFill(QString(letra_) + QStringLiteral("990")) + LFill(qtdLin_));
}

void TBlocoEpc::LimpaRegistros() {
    Conteudo().clear();
    LimpaContagem();
    CriaAbertura();
    CriaRegistrosDoBloco();
    qtdLin_ = 0;
}

}  // namespace tools::sped::efdcontrib
