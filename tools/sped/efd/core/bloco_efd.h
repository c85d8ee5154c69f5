#pragma once

#include <QString>

#include "tools/sped/efd/core/efd_tipos.h"
#include "tools/sped/txt/core/fx_txt_class.h"

namespace tools::sped::efd {

class TBloco_0;
using tools::sped::TFxSPED;
using tools::sped::TWriteRegistroEvent;

// What the file component uses of every block between 0 and 9: the opening record X001 with
// its IND_MOV, the closing record's line count (QTD_LIN_X, which counts X001 and X990
// themselves), the tally of each record type and the reference to block 0.
class TBlocoEfd : public TFxSPED {
public:
    virtual QString Letra() const = 0;
    virtual TOpenBlocos& Abertura() const = 0;
    virtual int QtdLinhas() const = 0;
    virtual void SetQtdLinhas(int valor) = 0;
    // Lines written of the record type since construction or the last LimpaRegistros; a
    // block whose writer keeps counters of its own answers from them.
    virtual int Contagem(const QString& registro) const { return LinhasDoRegistro(registro); }

    // The writers of X001 (with the block's records when it has data) and of X990.
    virtual void WriteAbertura() = 0;
    virtual void WriteFechamento() = 0;

    TBloco_0* Bloco_0() const { return bloco0_; }
    void SetBloco_0(TBloco_0* bloco) { bloco0_ = bloco; }

protected:
    // |X001|IND_MOV|, counted in QTD_LIN_X.
    void EscreveLinhaAbertura();
    // Adds 1 to QTD_LIN_X and writes |X990|QTD_LIN_X| with its events.
    void EscreveLinhaFechamento(const TWriteRegistroEvent& antes = {},
                                const TWriteRegistroEvent& linha = {},
                                const TWriteRegistroEvent& depois = {});

private:
    TBloco_0* bloco0_ = nullptr;
};

}  // namespace tools::sped::efd
