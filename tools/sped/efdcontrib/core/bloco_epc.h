#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <memory>

#include "platform/base/currency.h"
#include "tools/sped/efd/core/lista_registros.h"
#include "tools/sped/efdcontrib/core/epc_tipos.h"
#include "tools/sped/txt/core/fx_txt_class.h"
#include "tools/sped/txt/core/numero_opcional.h"

namespace tools::sped::efdcontrib {

class TBloco_0;
// The names every block's records use.
using platform::base::Currency;
using tools::sped::NumeroOpcional;
using tools::sped::TDateTime;
using tools::sped::TFxSPED;
using tools::sped::efd::TListaRegistros;

// A legal or administrative process referred to by a record (C111, A111, I199 and the like).
struct TRegistroProcesso {
    QString NUM_PROC;
    TFxOrigemProcesso IND_PROC = opJusticaFederal;
};

// The contribution of a bill's items by CST: PIS (C501, D501) and COFINS (C505, D505).
struct TRegistroPisConta {
    TFxCstPis CST_PIS = stpisValorAliquotaNormal;
    Currency VL_ITEM;
    TFxNatBcCred NAT_BC_CRED = bccVazio;
    Currency VL_BC_PIS, ALIQ_PIS, VL_PIS;
    QString COD_CTA;
};
struct TRegistroCofinsConta {
    TFxCstCofins CST_COFINS = stcofinsValorAliquotaNormal;
    Currency VL_ITEM;
    TFxNatBcCred NAT_BC_CRED = bccVazio;
    Currency VL_BC_COFINS, ALIQ_COFINS, VL_COFINS;
    QString COD_CTA;
};

// The establishment loop of the blocks written in passes (A, C, I): each pass writes the
// establishments added since the previous one, each line followed by its records, or, when
// there is none new, the records added since to the last establishment written. False when
// the block holds no establishment at all.
template <class E, class Linha, class Filhos>
bool PassadaEstabelecimentos(const tools::sped::efd::TListaRegistros<E>& lista, int& escritos,
                             Linha linha, Filhos filhos) {
    const int total = lista.Count();
    if (total == 0) {
        return false;
    }
    if (escritos < total) {
        for (int i = escritos; i < total; ++i) {
            linha(*lista.GetItem(i));
            filhos(*lista.GetItem(i));
        }
        escritos = total;
    } else {
        filhos(*lista.GetItem(escritos - 1));
    }
    return true;
}

// What the file component uses of every block between 0 and 9: the opening record X001 with
// its IND_MOV, the closing record's line count (QTD_LIN_X, which counts X001 and X990
// themselves), the counters of the record types in the order of their 9900 entries, and the
// reference to block 0 of the same file.
class TBlocoEpc : public TFxSPED {
public:
    explicit TBlocoEpc(QChar letra) : letra_(letra) { CriaAbertura(); }

    QChar Letra() const { return letra_; }
    TOpenBlocos& Abertura() const { return *aberturaAtual_; }
    int QTD_LIN() const { return qtdLin_; }
    void SetQTD_LIN(int valor) { qtdLin_ = valor; }

    TBloco_0* Bloco_0() const { return bloco0_; }
    void SetBloco_0(TBloco_0* bloco) { bloco0_ = bloco; }

    // The record types below X001 with their counters, in the order of the 9900 entries.
    virtual QList<QPair<QString, int>> Contagens() const { return {}; }

    // |X001|IND_MOV| and, with data, the block's records; then |X990|QTD_LIN_X|.
    virtual void WriteAbertura();
    void WriteFechamento();

    // The records and counters made anew, the lines and the line count emptied; X001 starts
    // with data, as a new opening record does (the component sets the indicators it needs).
    void LimpaRegistros() override;

protected:
    // The block's records below X001, with data.
    virtual void WriteRegistros() {}
    virtual void CriaRegistrosDoBloco() {}
    void CriaAbertura();
    // A block whose opening record holds its records (M001) makes it the opening record.
    void UsaAbertura(TOpenBlocos* abertura) { aberturaAtual_ = abertura; }
    // One line of the block, counted in QTD_LIN_X.
    void Linha(const QString& linha);

private:
    QChar letra_;
    std::unique_ptr<TOpenBlocos> abertura_;
    TOpenBlocos* aberturaAtual_ = nullptr;
    int qtdLin_ = 0;
    TBloco_0* bloco0_ = nullptr;
};

}  // namespace tools::sped::efdcontrib
