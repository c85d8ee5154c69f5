#pragma once

#include <QString>
#include <memory>

#include "platform/base/currency.h"
#include "tools/sped/efd/core/bloco_efd.h"
#include "tools/sped/efd/core/lista_registros.h"

// Block B of the EFD ICMS/IPI file: the ISS that establishments of the Federal District
// declare.
namespace tools::sped::efd {

using platform::base::Currency;
using tools::sped::TDateTime;

// The record types of block B with a counter, in record order.
#define BO_EFD_BLOCO_B_CONTADORES(X) \
    X(B020) X(B025) X(B030) X(B035) X(B350) X(B420) X(B440) X(B460) X(B470) X(B500) X(B510)

// Per-service detail of a service document (B025) and of a consolidated document (B035).
struct TRegistroB025 {
    Currency VL_CONT_P, VL_BC_ISS_P, ALIQ_ISS, VL_ISS_P, VL_ISNT_ISS_P;
    QString COD_SERV;
};
using TRegistroB025List = TListaRegistros<TRegistroB025>;
using TRegistroB035 = TRegistroB025;
using TRegistroB035List = TListaRegistros<TRegistroB035>;

struct TRegistroB020 {
    TFxIndOper IND_OPER = tpEntradaAquisicao;
    TFxIndEmit IND_EMIT = edEmissaoPropria;
    QString COD_PART, COD_MOD;
    TFxCodSit COD_SIT = sdRegular;
    QString SER, NUM_DOC, CHV_NFE;
    TDateTime DT_DOC = 0;
    QString COD_MUN_SERV;
    Currency VL_CONT, VL_MAT_TERC, VL_SUB, VL_ISNT_ISS, VL_DED_BC, VL_BC_ISS, VL_BC_ISS_RT,
        VL_ISS_RT, VL_ISS;
    QString COD_INF_OBS;
    TRegistroB025List RegistroB025;
};
using TRegistroB020List = TListaRegistros<TRegistroB020>;

struct TRegistroB030 {
    QString COD_MOD, SER, NUM_DOC_INI, NUM_DOC_FIN;
    TDateTime DT_DOC = 0;
    Currency QTD_CANC, VL_CONT, VL_ISNT_ISS, VL_BC_ISS, VL_ISS;
    QString COD_INF_OBS;
    TRegistroB035List RegistroB035;
};
using TRegistroB030List = TListaRegistros<TRegistroB030>;

struct TRegistroB350 {
    QString COD_CTD, CTA_ISS, CTA_COSIF;
    Currency QTD_OCOR;
    QString COD_SERV;
    Currency VL_CONT, VL_BC_ISS, ALIQ_ISS, VL_ISS;
    QString COD_INF_OBS;
};
using TRegistroB350List = TListaRegistros<TRegistroB350>;

struct TRegistroB420 {
    Currency VL_CONT, VL_BC_ISS, ALIQ_ISS, VL_ISNT_ISS, VL_ISS;
    QString COD_SERV;
};
using TRegistroB420List = TListaRegistros<TRegistroB420>;

struct TRegistroB440 {
    TFxIndOper IND_OPER = tpEntradaAquisicao;
    QString COD_PART;
    Currency VL_CONT_RT, VL_BC_ISS_RT, VL_ISS_RT;
};
using TRegistroB440List = TListaRegistros<TRegistroB440>;

struct TRegistroB460 {
    TFxIndicadorDeducao IND_DED = tidCompensacaoISS;
    Currency VL_DED;
    QString NUM_PROC;
    TFxIndicadorProcesso IND_PROC = tipSefin;
    QString PROC, COD_INF_OBS;
    TFxIndicadorObrigacao IND_OBR = tioISSProprio;
};
using TRegistroB460List = TListaRegistros<TRegistroB460>;

struct TRegistroB470 {
    Currency VL_CONT, VL_MAT_TERC, VL_MAT_PROP, VL_SUB, VL_ISNT, VL_DED_BC, VL_BC_ISS, VL_BC_ISS_RT,
        VL_ISS, VL_ISS_RT, VL_DED, VL_ISS_REC, VL_ISS_ST, VL_ISS_REC_UNI;
};
using TRegistroB470List = TListaRegistros<TRegistroB470>;

struct TRegistroB510 {
    QString IND_PROF, IND_ESC, IND_SOC, CPF, NOME;
};
using TRegistroB510List = TListaRegistros<TRegistroB510>;

struct TRegistroB500 {
    Currency VL_REC, QTD_PROF, VL_OR;
    TRegistroB510List RegistroB510;
};
using TRegistroB500List = TListaRegistros<TRegistroB500>;

struct TRegistroB001 : TOpenBlocos {
    TRegistroB001() { IND_MOV = imSemDados; }
    TRegistroB020List RegistroB020;
    TRegistroB030List RegistroB030;
    TRegistroB350List RegistroB350;
    TRegistroB420List RegistroB420;
    TRegistroB440List RegistroB440;
    TRegistroB460List RegistroB460;
    TRegistroB470List RegistroB470;
    TRegistroB500List RegistroB500;
};

struct TRegistroB990 {
    int QTD_LIN_B = 0;
};

// The block B writer: the record tree under RegistroB001, its lines, the line count
// QTD_LIN_B and one counter per record type. Only an establishment in "DF" writes records
// below B001; the B020 and B030 documents are freed once written.
class TBloco_B : public TBlocoEfd {
public:
    TBloco_B() { CriaRegistrosB(); }

    TRegistroB001* RegistroB001New() { return registroB001_.get(); }
    TRegistroB001& RegistroB001() const { return *registroB001_; }
    TRegistroB990& RegistroB990() const { return *registroB990_; }

    // A New below B001 attaches the record under the last record of the level above and
    // raises EFxSPEDFiscalException when that parent is missing (nothing is appended).
    TRegistroB020* RegistroB020New() { return registroB001_->RegistroB020.New(); }
    TRegistroB025* RegistroB025New();
    TRegistroB030* RegistroB030New() { return registroB001_->RegistroB030.New(); }
    TRegistroB035* RegistroB035New();
    TRegistroB350* RegistroB350New() { return registroB001_->RegistroB350.New(); }
    TRegistroB420* RegistroB420New() { return registroB001_->RegistroB420.New(); }
    TRegistroB440* RegistroB440New() { return registroB001_->RegistroB440.New(); }
    TRegistroB460* RegistroB460New() { return registroB001_->RegistroB460.New(); }
    TRegistroB470* RegistroB470New() { return registroB001_->RegistroB470.New(); }
    TRegistroB500* RegistroB500New() { return registroB001_->RegistroB500.New(); }
    TRegistroB510* RegistroB510New();

    // B001 only while no line of the block is written; then, in "DF" with data, the groups.
    // Outside "DF" IND_MOV becomes imSemDados.
    void WriteRegistroB001();
    void WriteRegistroB990();

#define BO_EFD_CONTADOR_B(c) int Registro##c##Count = 0;
    BO_EFD_BLOCO_B_CONTADORES(BO_EFD_CONTADOR_B)
#undef BO_EFD_CONTADOR_B

    int Contagem(const QString& registro) const override;

    void WriteAbertura() override {
        WriteRegistroB001();
    }
    void WriteFechamento() override {
        WriteRegistroB990();
    }
    QString Letra() const override {
        return QStringLiteral("B");
    }
    TOpenBlocos& Abertura() const override {
        return *registroB001_;
    }
    int QtdLinhas() const override {
        return registroB990_->QTD_LIN_B;
    }
    void SetQtdLinhas(int valor) override {
        registroB990_->QTD_LIN_B = valor;
    }
    void LimpaRegistros() override {
        Conteudo().clear();
        LimpaContagem();
        CriaRegistrosB();
    }

private:
    void CriaRegistrosB();

    std::unique_ptr<TRegistroB001> registroB001_;
    std::unique_ptr<TRegistroB990> registroB990_;
};

}  // namespace tools::sped::efd
