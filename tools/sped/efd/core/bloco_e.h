#pragma once

#include <QString>
#include <memory>

#include "platform/base/currency.h"
#include "tools/sped/efd/core/bloco_efd.h"
#include "tools/sped/efd/core/lista_registros.h"

// Block E of the EFD ICMS/IPI file: the period's assessments of own ICMS, ICMS by substitution
// per state, the interstate difference and poverty fund, and IPI.
namespace tools::sped::efd {

using platform::base::Currency;
using tools::sped::TDateTime;

// The record types of block E with a counter, in record order.
// clang-format off
#define BO_EFD_BLOCO_E_CONTADORES(X) \
    X(E100) X(E110) X(E111) X(E112) X(E113) X(E115) X(E116) X(E200) X(E210) X(E220) X(E230) \
    X(E240) X(E250) X(E300) X(E310) X(E311) X(E312) X(E313) X(E316) X(E500) X(E510) X(E520) \
    X(E530) X(E531)
// clang-format on

// A document of a tax adjustment (E112, E230, E312).
struct TRegistroE112 {
    QString NUM_DA, NUM_PROC;
    TFxOrigemProcesso IND_PROC = opSefaz;
    QString PROC, TXT_COMPL;
};
using TRegistroE112List = TListaRegistros<TRegistroE112>;
using TRegistroE230 = TRegistroE112;
using TRegistroE230List = TListaRegistros<TRegistroE230>;
using TRegistroE312 = TRegistroE112;
using TRegistroE312List = TListaRegistros<TRegistroE312>;

// A fiscal document item of an adjustment (E113, E240, E531).
struct TRegistroE113 {
    QString COD_PART, COD_MOD, SER, SUB, NUM_DOC;
    TDateTime DT_DOC = 0;
    QString CHV_NFE, COD_ITEM;
    Currency VL_AJ_ITEM;
};
using TRegistroE113List = TListaRegistros<TRegistroE113>;
using TRegistroE240 = TRegistroE113;
using TRegistroE240List = TListaRegistros<TRegistroE240>;
using TRegistroE531 = TRegistroE113;
using TRegistroE531List = TListaRegistros<TRegistroE531>;

// An obligation to pay (E116, E250, E316).
struct TRegistroE116 {
    QString COD_OR;
    Currency VL_OR;
    TDateTime DT_VCTO = 0;
    QString COD_REC, NUM_PROC;
    TFxOrigemProcesso IND_PROC = opSefaz;
    QString PROC, TXT_COMPL, MES_REF;
};
using TRegistroE116List = TListaRegistros<TRegistroE116>;
using TRegistroE250 = TRegistroE116;
using TRegistroE250List = TListaRegistros<TRegistroE250>;
using TRegistroE316 = TRegistroE116;
using TRegistroE316List = TListaRegistros<TRegistroE316>;

struct TRegistroE111 {
    QString COD_AJ_APUR, DESCR_COMPL_AJ;
    Currency VL_AJ_APUR;
    TRegistroE112List RegistroE112;
    TRegistroE113List RegistroE113;
};
using TRegistroE111List = TListaRegistros<TRegistroE111>;

struct TRegistroE115 {
    QString COD_INF_ADIC;
    Currency VL_INF_ADIC;
    QString DESCR_COMPL_AJ;
};
using TRegistroE115List = TListaRegistros<TRegistroE115>;

struct TRegistroE110 {
    Currency VL_TOT_DEBITOS, VL_AJ_DEBITOS, VL_TOT_AJ_DEBITOS, VL_ESTORNOS_CRED, VL_TOT_CREDITOS,
        VL_AJ_CREDITOS, VL_TOT_AJ_CREDITOS, VL_ESTORNOS_DEB, VL_SLD_CREDOR_ANT, VL_SLD_APURADO,
        VL_TOT_DED, VL_ICMS_RECOLHER, VL_SLD_CREDOR_TRANSPORTAR, DEB_ESP;
    TRegistroE111List RegistroE111;
    TRegistroE115List RegistroE115;
    TRegistroE116List RegistroE116;
};

struct TRegistroE100 {
    TDateTime DT_INI = 0;
    TDateTime DT_FIN = 0;
    std::unique_ptr<TRegistroE110> RegistroE110 = std::make_unique<TRegistroE110>();
};
using TRegistroE100List = TListaRegistros<TRegistroE100>;

struct TRegistroE220 {
    QString COD_AJ_APUR, DESCR_COMPL_AJ;
    Currency VL_AJ_APUR;
    TRegistroE230List RegistroE230;
    TRegistroE240List RegistroE240;
};
using TRegistroE220List = TListaRegistros<TRegistroE220>;

struct TRegistroE210 {
    TFxMovimentoST IND_MOV_ST = mstSemOperacaoST;
    Currency VL_SLD_CRED_ANT_ST, VL_DEVOL_ST, VL_RESSARC_ST, VL_OUT_CRED_ST, VL_AJ_CREDITOS_ST,
        VL_RETENCAO_ST, VL_OUT_DEB_ST, VL_AJ_DEBITOS_ST, VL_SLD_DEV_ANT_ST, VL_DEDUCOES_ST,
        VL_ICMS_RECOL_ST, VL_SLD_CRED_ST_TRANSPORTAR, DEB_ESP_ST;
    TRegistroE220List RegistroE220;
    TRegistroE250List RegistroE250;
};
using TRegistroE210List = TListaRegistros<TRegistroE210>;

struct TRegistroE200 {
    QString UF;
    TDateTime DT_INI = 0;
    TDateTime DT_FIN = 0;
    TRegistroE210List RegistroE210;
};
using TRegistroE200List = TListaRegistros<TRegistroE200>;

struct TRegistroE313 {
    QString COD_PART, COD_MOD, SER, SUB, NUM_DOC;
    TDateTime DT_DOC = 0;
    QString CHV_DOCe, COD_ITEM;
    Currency VL_AJ_ITEM;
};
using TRegistroE313List = TListaRegistros<TRegistroE313>;

struct TRegistroE311 {
    QString COD_AJ_APUR, DESCR_COMPL_AJ;
    Currency VL_AJ_APUR;
    TRegistroE312List RegistroE312;
    TRegistroE313List RegistroE313;
};
using TRegistroE311List = TListaRegistros<TRegistroE311>;

// VL_RECOL and VL_SLD_CRED_TRANSPORTAR are written for periods ending by 2016, the DIFAL and
// FCP fields after them for later periods.
struct TRegistroE310 {
    TFxMovimentoDIFAL IND_MOV_DIFAL = mDifalSemOperacaoICMS;
    Currency VL_SLD_CRED_ANT_DIF, VL_TOT_DEBITOS_DIFAL, VL_OUT_DEB_DIFAL, VL_TOT_DEB_FCP,
        VL_TOT_CREDITOS_DIFAL, VL_TOT_CRED_FCP, VL_OUT_CRED_DIFAL, VL_SLD_DEV_ANT_DIFAL,
        VL_DEDUCOES_DIFAL, VL_RECOL, VL_SLD_CRED_TRANSPORTAR, DEB_ESP_DIFAL;
    Currency VL_SLD_DEV_ANT_FCP, VL_RECOL_DIFAL, VL_SLD_CRED_TRANSPORTAR_DIFAL, VL_SLD_CRED_ANT_FCP,
        VL_RECOL_FCP, VL_SLD_CRED_TRANSPORTAR_FCP, VL_OUT_CRED_FCP, VL_OUT_DEB_FCP, VL_DEDUCOES_FCP,
        DEB_ESP_FCP;
    TRegistroE311List RegistroE311;
    TRegistroE316List RegistroE316;
};
using TRegistroE310List = TListaRegistros<TRegistroE310>;

struct TRegistroE300 {
    QString UF;
    TDateTime DT_INI = 0;
    TDateTime DT_FIN = 0;
    TRegistroE310List RegistroE310;
};
using TRegistroE300List = TListaRegistros<TRegistroE300>;

struct TRegistroE510 {
    QString CFOP, CST_IPI;
    Currency VL_CONT_IPI, VL_BC_IPI, VL_IPI;
};
using TRegistroE510List = TListaRegistros<TRegistroE510>;

struct TRegistroE530 {
    TFxTipoAjuste IND_AJ = ajDebito;
    Currency VL_AJ;
    QString COD_AJ;
    TFxOrigemDocto IND_DOC = odPorcessoJudicial;
    QString NUM_DOC, DESCR_AJ;
    TRegistroE531List RegistroE531;
};
using TRegistroE530List = TListaRegistros<TRegistroE530>;

struct TRegistroE520 {
    Currency VL_SD_ANT_IPI, VL_DEB_IPI, VL_CRED_IPI, VL_OD_IPI, VL_OC_IPI, VL_SC_IPI, VL_SD_IPI;
    TRegistroE530List RegistroE530;
};
using TRegistroE520List = TListaRegistros<TRegistroE520>;

struct TRegistroE500 {
    TFxApuracaoIPI IND_APUR = iaMensal;
    TDateTime DT_INI = 0;
    TDateTime DT_FIN = 0;
    TRegistroE510List RegistroE510;
    TRegistroE520List RegistroE520;
};
using TRegistroE500List = TListaRegistros<TRegistroE500>;

struct TRegistroE001 : TOpenBlocos {
    TRegistroE001() { IND_MOV = imSemDados; }
    TRegistroE100List RegistroE100;
    TRegistroE200List RegistroE200;
    TRegistroE300List RegistroE300;
    TRegistroE500List RegistroE500;
};

struct TRegistroE990 {
    int QTD_LIN_E = 0;
};

// The block E writer: the record tree under RegistroE001, its lines in layout order with the
// variants of the layout version and the period, the line count QTD_LIN_E and one counter per
// record type. It writes the values its caller set and computes nothing.
class TBloco_E : public TBlocoEfd {
public:
    TBloco_E() { CriaRegistrosE(); }

    TRegistroE001* RegistroE001New() { return registroE001_.get(); }
    TRegistroE001& RegistroE001() const { return *registroE001_; }
    TRegistroE990& RegistroE990() const { return *registroE990_; }

    // Each New attaches the record under the last record of every level above. A missing
    // direct parent raises the block's plain error ("O registro E111 deve ser filho do
    // registro E110…"); a missing level higher up (and the parent of E110) raises
    // EFxSPEDFiscalException with the same form. Nothing is appended then.
    TRegistroE100* RegistroE100New() { return registroE001_->RegistroE100.New(); }
    TRegistroE110* RegistroE110New();
    TRegistroE111* RegistroE111New();
    TRegistroE112* RegistroE112New();
    TRegistroE113* RegistroE113New();
    TRegistroE115* RegistroE115New();
    TRegistroE116* RegistroE116New();
    TRegistroE200* RegistroE200New() { return registroE001_->RegistroE200.New(); }
    TRegistroE210* RegistroE210New();
    TRegistroE220* RegistroE220New();
    TRegistroE230* RegistroE230New();
    TRegistroE240* RegistroE240New();
    TRegistroE250* RegistroE250New();
    TRegistroE300* RegistroE300New() { return registroE001_->RegistroE300.New(); }
    TRegistroE310* RegistroE310New();
    TRegistroE311* RegistroE311New();
    TRegistroE312* RegistroE312New();
    TRegistroE313* RegistroE313New();
    TRegistroE316* RegistroE316New();
    TRegistroE500* RegistroE500New() { return registroE001_->RegistroE500.New(); }
    TRegistroE510* RegistroE510New();
    TRegistroE520* RegistroE520New();
    TRegistroE530* RegistroE530New();
    TRegistroE531* RegistroE531New();

    // E001 and, when the block has data, the whole tree. Every call writes and counts again.
    void WriteRegistroE001();
    void WriteRegistroE990() {
        if (registroE990_) {
            EscreveLinhaFechamento(OnBeforeWriteRegistroE990, OnWriteRegistroE990,
                                   OnAfterWriteRegistroE990);
        }
    }

    // Lines of the before and after handlers are counted nowhere; the line handler may
    // change the E990 line.
    TWriteRegistroEvent OnBeforeWriteRegistroE990, OnWriteRegistroE990, OnAfterWriteRegistroE990;

#define BO_EFD_CONTADOR_E(c) int Registro##c##Count = 0;
    BO_EFD_BLOCO_E_CONTADORES(BO_EFD_CONTADOR_E)
#undef BO_EFD_CONTADOR_E

    int Contagem(const QString& registro) const override;

    void WriteAbertura() override {
        WriteRegistroE001();
    }
    void WriteFechamento() override {
        WriteRegistroE990();
    }
    QString Letra() const override {
        return QStringLiteral("E");
    }
    TOpenBlocos& Abertura() const override {
        return *registroE001_;
    }
    int QtdLinhas() const override {
        return registroE990_->QTD_LIN_E;
    }
    void SetQtdLinhas(int valor) override {
        registroE990_->QTD_LIN_E = valor;
    }
    void LimpaRegistros() override {
        Conteudo().clear();
        LimpaContagem();
        CriaRegistrosE();
    }

private:
    void CriaRegistrosE();
    void WriteRegistroE100();
    void WriteRegistroE110(const TRegistroE100& pai);
    void WriteRegistroE200();
    void WriteRegistroE210(const TRegistroE200& pai);
    void WriteRegistroE300();
    void WriteRegistroE310(const TRegistroE300& pai);
    void WriteRegistroE500();
    void WriteRegistroE520(const TRegistroE500& pai);

    std::unique_ptr<TRegistroE001> registroE001_;
    std::unique_ptr<TRegistroE990> registroE990_;
};

}  // namespace tools::sped::efd
