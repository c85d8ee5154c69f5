#pragma once

#include <QString>
#include <memory>

#include "platform/base/currency.h"
#include "tools/sped/efd/core/bloco_efd.h"
#include "tools/sped/efd/core/lista_registros.h"

// Block G of the EFD ICMS/IPI file: the control of ICMS credits on fixed assets (CIAP).
namespace tools::sped::efd {

using platform::base::Currency;
using tools::sped::TDateTime;

// clang-format off
#define BO_EFD_BLOCO_G_CONTADORES(X) X(G110) X(G125) X(G126) X(G130) X(G140)
// clang-format on

struct TRegistroG140 {
    QString NUM_ITEM, COD_ITEM;
    double QTDE = 0;
    QString UNID;
    double VL_ICMS_OP_APLICADO = 0, VL_ICMS_ST_APLICADO = 0, VL_ICMS_FRT_APLICADO = 0,
           VL_ICMS_DIF_APLICADO = 0;
};
using TRegistroG140List = TListaRegistros<TRegistroG140>;

struct TRegistroG130 {
    TFxIndEmit IND_EMIT = edEmissaoPropria;
    QString COD_PART, COD_MOD, SERIE, NUM_DOC, CHV_NFE_CTE;
    TDateTime DT_DOC = 0;
    QString NUM_DA;
    TRegistroG140List RegistroG140;
};
using TRegistroG130List = TListaRegistros<TRegistroG130>;

struct TRegistroG126 {
    TDateTime DT_INI = 0;
    TDateTime DT_FIN = 0;
    int NUM_PARC = 0;
    Currency VL_PARC_PASS, VL_TRIB_OC, VL_TOTAL;
    double IND_PER_SAI = 0;
    Currency VL_PARC_APROP;
};
using TRegistroG126List = TListaRegistros<TRegistroG126>;

struct TRegistroG125 {
    QString COD_IND_BEM;
    TDateTime DT_MOV = 0;
    TFxMovimentoBens TIPO_MOV = mbcSI;
    Currency VL_IMOB_ICMS_OP, VL_IMOB_ICMS_ST, VL_IMOB_ICMS_FRT, VL_IMOB_ICMS_DIF;
    int NUM_PARC = 0;
    Currency VL_PARC_PASS, VL_PARC_APROP;
    TRegistroG130List RegistroG130;
    TRegistroG126List RegistroG126;
};
using TRegistroG125List = TListaRegistros<TRegistroG125>;

struct TRegistroG110 {
    TDateTime DT_INI = 0;
    TDateTime DT_FIN = 0;
    QString MODO_CIAP;
    Currency SALDO_IN_ICMS, SALDO_FN_ICMS, SOM_PARC, VL_TRIB_EXP, VL_TOTAL;
    double IND_PER_SAI = 0;
    Currency ICMS_APROP, SOM_ICMS_OC;
    TRegistroG125List RegistroG125;
};
using TRegistroG110List = TListaRegistros<TRegistroG110>;

struct TRegistroG001 : TOpenBlocos {
    TRegistroG001() { IND_MOV = imSemDados; }
    TRegistroG110List RegistroG110;
};

struct TRegistroG990 {
    int QTD_LIN_G = 0;
};

// The block G writer. The forms of G110, G125, G130 and G140 follow the layout version of
// block 0 (versions below 103 write the forms of version 102); G126 exists from version 103.
// Records stay in the tree after writing until LimpaRegistros.
class TBloco_G : public TBlocoEfd {
public:
    TBloco_G();
    ~TBloco_G() override;

    void LimpaRegistros() override;

    TRegistroG001* RegistroG001New() { return registroG001_.get(); }
    TRegistroG001& RegistroG001() const { return *registroG001_; }
    TRegistroG990& RegistroG990() const { return *registroG990_; }

    // A missing direct parent raises the plain error naming both records; a missing higher
    // ancestor the defined EFxSPEDFiscalException.
    TRegistroG110* RegistroG110New();
    TRegistroG125* RegistroG125New();
    TRegistroG126* RegistroG126New();
    TRegistroG130* RegistroG130New();
    TRegistroG140* RegistroG140New();

    // G001 and, with data, the tree; a G140 item missing from block 0's 0200 list is reported
    // through OnError and written all the same.
    void WriteRegistroG001();
    void WriteRegistroG990();

#define BO_EFD_CONTADOR_G(c) int Registro##c##Count = 0;
    BO_EFD_BLOCO_G_CONTADORES(BO_EFD_CONTADOR_G)
#undef BO_EFD_CONTADOR_G

    int Contagem(const QString& registro) const override;

    void WriteAbertura() override {
        WriteRegistroG001();
    }
    void WriteFechamento() override {
        WriteRegistroG990();
    }
    QString Letra() const override {
        return QStringLiteral("G");
    }
    TOpenBlocos& Abertura() const override {
        return *registroG001_;
    }
    int QtdLinhas() const override {
        return registroG990_->QTD_LIN_G;
    }
    void SetQtdLinhas(int valor) override {
        registroG990_->QTD_LIN_G = valor;
    }

private:
    void CriaRegistrosG();
    void WriteRegistroG125(const TRegistroG110& pai);
    void WriteRegistroG130(const TRegistroG125& pai);
    void WriteRegistroG140(const TRegistroG130& pai);

    std::unique_ptr<TRegistroG001> registroG001_;
    std::unique_ptr<TRegistroG990> registroG990_;
};

}  // namespace tools::sped::efd
