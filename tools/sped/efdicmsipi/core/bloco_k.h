/*
 * Holds the records of block K as a tree and declares the class that writes them as text lines.
 * K001 owns one K010 and a list of K100 periods, and the production and stock records hang in
 * lists under a K100 or one of its children. A caller fills the tree through the New methods,
 * parent before child, then writes the opening, which carries the whole tree, and the closing,
 * which carries the line total. Writing also counts the records of each type, and LimpaRegistros
 * empties the block for another use.
 */
#pragma once

#include <QString>
#include <memory>

#include "tools/sped/efd/core/bloco_efd.h"
#include "tools/sped/efd/core/lista_registros.h"

// Block K of the EFD ICMS/IPI file: the control of production and stock.
namespace tools::sped::efd {

using tools::sped::TDateTime;

// The record types of block K with a counter, in record order (K010 is counted by the file
// component).
// clang-format off
#define BO_EFD_BLOCO_K_CONTADORES(X) \
    X(K100) X(K200) X(K210) X(K215) X(K220) X(K230) X(K235) X(K250) X(K255) X(K260) \
    X(K265) X(K270) X(K275) X(K280) X(K290) X(K291) X(K292) X(K300) X(K301) X(K302)
// clang-format on

struct TRegistroK010 {
    // Written as 0 by default and as 1 for itlCompleto. A caller that leaves K010 alone therefore
    // gets the reduced layout from version 117.
    TFxIndTipoLeiaute IND_TIPO_LEIAUTE = itlSimplificado;
};

// DT_EST must equal the DT_FIN of the K100 above it. With IND_EST at estPropInformanteTerceiros, a
// COD_PART that is empty or only spaces raises. QTD keeps three decimals in every version, unlike
// the production quantities.
struct TRegistroK200 {
    TDateTime DT_EST = 0;
    QString COD_ITEM;
    double QTD = 0;
    TFxIndEstoque IND_EST = estPropInformantePoder;
    QString COD_PART;
};
using TRegistroK200List = TListaRegistros<TRegistroK200>;

struct TRegistroK215 {
    QString COD_ITEM_DES;
    double QTD_DES = 0;
};
using TRegistroK215List = TListaRegistros<TRegistroK215>;

// A date of 0 means not informed. COD_DOC_OS and the two dates depend on each other: a document
// without DT_INI_OS raises, and so does DT_INI_OS without a document.
struct TRegistroK210 {
    TDateTime DT_INI_OS = 0;
    TDateTime DT_FIN_OS = 0;
    QString COD_DOC_OS, COD_ITEM_ORI;
    double QTD_ORI = 0;
    TRegistroK215List RegistroK215;
};
using TRegistroK210List = TListaRegistros<TRegistroK210>;

// QTD_DEST depends on the period and not on the layout version: a December 2017 line ends at QTD,
// a January 2018 line has QTD_DEST after it.
struct TRegistroK220 {
    TDateTime DT_MOV = 0;
    QString COD_ITEM_ORI, COD_ITEM_DEST;
    double QTD = 0, QTD_DEST = 0;
};
using TRegistroK220List = TListaRegistros<TRegistroK220>;

// A consumption of the production (K235, K255).
struct TRegistroK235 {
    TDateTime DT_SAIDA = 0;
    QString COD_ITEM;
    double QTD = 0;
    QString COD_INS_SUBST;
};
using TRegistroK235List = TListaRegistros<TRegistroK235>;

struct TRegistroK230 {
    TDateTime DT_INI_OP = 0;
    TDateTime DT_FIN_OP = 0;
    QString COD_DOC_OP, COD_ITEM;
    double QTD_ENC = 0;
    TRegistroK235List RegistroK235;
};
using TRegistroK230List = TListaRegistros<TRegistroK230>;

struct TRegistroK255 {
    TDateTime DT_CONS = 0;
    QString COD_ITEM;
    double QTD = 0;
    QString COD_INS_SUBST;
};
using TRegistroK255List = TListaRegistros<TRegistroK255>;

struct TRegistroK250 {
    TDateTime DT_PROD = 0;
    QString COD_ITEM;
    double QTD = 0;
    TRegistroK255List RegistroK255;
};
using TRegistroK250List = TListaRegistros<TRegistroK250>;

struct TRegistroK265 {
    QString COD_ITEM;
    double QTD_CONS = 0, QTD_RET = 0;
};
using TRegistroK265List = TListaRegistros<TRegistroK265>;

struct TRegistroK260 {
    QString COD_OP_OS, COD_ITEM;
    TDateTime DT_SAIDA = 0;
    double QTD_SAIDA = 0;
    TDateTime DT_RET = 0;
    double QTD_RET = 0;
    TRegistroK265List RegistroK265;
};
using TRegistroK260List = TListaRegistros<TRegistroK260>;

struct TRegistroK275 {
    QString COD_ITEM;
    double QTD_COR_POS = 0, QTD_COR_NEG = 0;
    QString COD_INS_SUBST;
};
using TRegistroK275List = TListaRegistros<TRegistroK275>;

struct TRegistroK270 {
    TDateTime DT_INI_AP = 0;
    TDateTime DT_FIN_AP = 0;
    QString COD_OP_OS, COD_ITEM;
    double QTD_COR_POS = 0, QTD_COR_NEG = 0;
    QString ORIGEM;
    TRegistroK275List RegistroK275;
};
using TRegistroK270List = TListaRegistros<TRegistroK270>;

// Corrects the stock of an earlier period, so DT_EST must come before the DT_INI of the K100. A
// correction of zero is written as an empty field, a negative one keeps its sign, and both use
// three decimals in every version.
struct TRegistroK280 {
    TDateTime DT_EST = 0;
    QString COD_ITEM;
    double QTD_COR_POS = 0, QTD_COR_NEG = 0;
    TFxIndEstoque IND_EST = estPropInformantePoder;
    QString COD_PART;
};
using TRegistroK280List = TListaRegistros<TRegistroK280>;

// An item and its quantity of a joint production (K291, K292, K301, K302).
struct TRegistroK291 {
    QString COD_ITEM;
    double QTD = 0;
};
using TRegistroK291List = TListaRegistros<TRegistroK291>;
using TRegistroK292 = TRegistroK291;
using TRegistroK292List = TListaRegistros<TRegistroK292>;
using TRegistroK301 = TRegistroK291;
using TRegistroK301List = TListaRegistros<TRegistroK301>;
using TRegistroK302 = TRegistroK291;
using TRegistroK302List = TListaRegistros<TRegistroK302>;

struct TRegistroK290 {
    TDateTime DT_INI_OP = 0;
    TDateTime DT_FIN_OP = 0;
    QString COD_DOC_OP;
    TRegistroK291List RegistroK291;
    TRegistroK292List RegistroK292;
};
using TRegistroK290List = TListaRegistros<TRegistroK290>;

struct TRegistroK300 {
    TDateTime DT_PROD = 0;
    TRegistroK301List RegistroK301;
    TRegistroK302List RegistroK302;
};
using TRegistroK300List = TListaRegistros<TRegistroK300>;

// The lists stand in the order in which their records are written, each parent followed by its own
// children. Both dates must lie inside the period of the block.
struct TRegistroK100 {
    TDateTime DT_INI = 0;
    TDateTime DT_FIN = 0;
    TRegistroK200List RegistroK200;
    TRegistroK210List RegistroK210;
    TRegistroK220List RegistroK220;
    TRegistroK230List RegistroK230;
    TRegistroK250List RegistroK250;
    TRegistroK260List RegistroK260;
    TRegistroK270List RegistroK270;
    TRegistroK280List RegistroK280;
    TRegistroK290List RegistroK290;
    TRegistroK300List RegistroK300;
};
using TRegistroK100List = TListaRegistros<TRegistroK100>;

struct TRegistroK001 : TOpenBlocos {
    // K010 exists from the start, so RegistroK010New has a record to return before anything is
    // filled in. With imSemDados as the default, an untouched block is written as one without
    // data.
    TRegistroK001() : RegistroK010(std::make_unique<TRegistroK010>()) { IND_MOV = imSemDados; }
    std::unique_ptr<TRegistroK010> RegistroK010;  // written from version 116
    TRegistroK100List RegistroK100;
};

struct TRegistroK990 {
    int QTD_LIN_K = 0;
};

// The block K writer. Quantities carry 3 decimals up to version 111 and 6 from 112; from
// version 117 the reduced layout (K010 not itlCompleto) leaves out K210, K215, K235, K255,
// K260, K265, K275, K292 and K302. A broken rule raises (EFxSPEDFiscalException for K210, the
// plain error otherwise) and ends the writing. Records stay in the tree until LimpaRegistros.
class TBloco_K : public TBlocoEfd {
public:
    TBloco_K();
    ~TBloco_K() override;

    void LimpaRegistros() override;

    TRegistroK001* RegistroK001New() { return registroK001_.get(); }
    // Adds nothing: repeated calls return the same single K010, unlike the New methods of the list
    // records.
    TRegistroK010* RegistroK010New() { return registroK001_->RegistroK010.get(); }
    TRegistroK001& RegistroK001() const { return *registroK001_; }
    TRegistroK990& RegistroK990() const { return *registroK990_; }

    // A missing direct parent raises the plain error naming both records; a level-4 record
    // without any K100 the defined EFxSPEDFiscalException.
    TRegistroK100* RegistroK100New();
    TRegistroK200* RegistroK200New();
    TRegistroK210* RegistroK210New();
    TRegistroK215* RegistroK215New();
    TRegistroK220* RegistroK220New();
    TRegistroK230* RegistroK230New();
    TRegistroK235* RegistroK235New();
    TRegistroK250* RegistroK250New();
    TRegistroK255* RegistroK255New();
    TRegistroK260* RegistroK260New();
    TRegistroK265* RegistroK265New();
    TRegistroK270* RegistroK270New();
    TRegistroK275* RegistroK275New();
    TRegistroK280* RegistroK280New();
    TRegistroK290* RegistroK290New();
    TRegistroK291* RegistroK291New();
    TRegistroK292* RegistroK292New();
    TRegistroK300* RegistroK300New();
    TRegistroK301* RegistroK301New();
    TRegistroK302* RegistroK302New();

    // Writes K001 and, when IND_MOV says there is data, the whole tree below it, so the checks of
    // every level raise from this call.
    void WriteRegistroK001();
    void WriteRegistroK990();

// Expands to one public counter for each type in the list, such as RegistroK100Count, starting at
// 0. A type added to the list gets its counter here and is also covered by the tests that expand
// the same list.
#define BO_EFD_CONTADOR_K(c) int Registro##c##Count = 0;
    BO_EFD_BLOCO_K_CONTADORES(BO_EFD_CONTADOR_K)
#undef BO_EFD_CONTADOR_K

    int Contagem(const QString& registro) const override;

    void WriteAbertura() override {
        WriteRegistroK001();
    }
    void WriteFechamento() override {
        WriteRegistroK990();
    }
    QString Letra() const override {
        return QStringLiteral("K");
    }
    TOpenBlocos& Abertura() const override {
        return *registroK001_;
    }
    int QtdLinhas() const override {
        return registroK990_->QTD_LIN_K;
    }
    void SetQtdLinhas(int valor) override {
        registroK990_->QTD_LIN_K = valor;
    }

private:
    void CriaRegistrosK();
    TRegistroK100& UltimoK100(const char* filho, bool propria) const;
    void WriteRegistroK100();
    void WriteFilhosK100(const TRegistroK100& k100, bool reduzido, int casas);

    // The accessors dereference both pointers without a check, so they must be set from
    // construction on and still be set after LimpaRegistros.
    std::unique_ptr<TRegistroK001> registroK001_;
    std::unique_ptr<TRegistroK990> registroK990_;
};

}  // namespace tools::sped::efd
