#pragma once

#include <QHash>
#include <QString>

#include "tools/sped/efd/core/efd_tipos.h"
#include "tools/sped/efd/core/eventos_bloco.h"
#include "tools/sped/efd/core/lista_registros.h"
#include "tools/sped/txt/core/fx_txt_class.h"
#include "tools/sped/txt/core/layout_registro.h"

namespace tools::sped::efd {

class TBloco_0;
using tools::sped::TFxSPED;
using tools::sped::TWriteRegistroEvent;

// The children step of a record list whose records have none.
inline constexpr auto semFilhos = [](const auto&) {};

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
    // Adds a record's line (through its line event) and counts it in QTD_LIN_X.
    void Linha(const QString& linha, const TWriteRegistroEvent& evento = {}) {
        AddLinhaDoRegistro(*this, linha, evento);
        SetQtdLinhas(QtdLinhas() + 1);
    }
    // One record list written the common way: each record's line (through the line event),
    // then its descendants, one QTD_LIN_X per record; the before and after events once per
    // list, their lines counted nowhere; the counter grows by the list's size afterwards.
    template <class R, class Filhos>
    void EscreveLista(const TListaRegistros<R>& lista, const tools::sped::LayoutRegistro<R>& layout,
                      int& contador, Filhos filhos, const TWriteRegistroEvent& antes = {},
                      const TWriteRegistroEvent& evento = {},
                      const TWriteRegistroEvent& depois = {}) {
        AddLinhaDeEvento(*this, antes);
        for (const auto& r : lista) {
            Linha(MontaLinha(*this, layout, *r), evento);
            filhos(*r);
        }
        contador += lista.Count();
        AddLinhaDeEvento(*this, depois);
    }
    // The same for a list whose records are checked first: `verificar` runs just before each
    // record's line and may report or raise (a raise leaves the list uncounted).
    template <class R, class Verificar, class Filhos>
    void EscreveListaVerificada(const TListaRegistros<R>& lista,
                                const tools::sped::LayoutRegistro<R>& layout, int& contador,
                                Verificar verificar, Filhos filhos) {
        for (const auto& r : lista) {
            verificar(*r);
            Linha(MontaLinha(*this, layout, *r));
            filhos(*r);
        }
        contador += lista.Count();
    }
    // The last record of a parent list; an empty list raises "O registro <filho> deve ser
    // filho do registro <pai>…", as the writer's own plain error when `propria`, otherwise
    // as EFxSPEDFiscalException.
    template <class T>
    static T& UltimoPai(const TListaRegistros<T>& lista, const char* filho, const char* pai,
                        bool propria = false) {
        if (lista.Vazia()) {
            FaltaPai(filho, pai, propria);
        }
        return *lista.Ultimo();
    }
    [[noreturn]] static void FaltaPai(const char* filho, const char* pai, bool propria);
    // The layout version of record 0000 of block 0 (the first version without block 0).
    TFxVersaoLeiauteSPEDFiscal VersaoLeiaute() const;
    // The establishment's state in record 0000 of block 0 (empty without block 0).
    QString UFContribuinte() const;
    // The counter of a record type from a table code -> member of the block (0 when the code
    // has none).
    template <class B>
    static int ContadorDoRegistro(const B& bloco, const QHash<QString, int B::*>& contadores,
                                  const QString& registro) {
        int B::*membro = contadores.value(registro, nullptr);
        return membro ? bloco.*membro : 0;
    }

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
