/*
 * Keeps the records of block 1 as a tree of plain structs and writes them out as text lines.
 * Children sit in a list that is a member of their parent, so a child struct is declared before
 * its parent. A caller sets IND_MOV to imComDados, adds records parent first through the New
 * methods and fills the returned structs; WriteRegistro1001 then writes the tree, and
 * WriteRegistro1990 must follow it because it states the line count reached. The overrides offer
 * the same steps to the base class under common names. Counts go on growing with further writes
 * until LimpaRegistros starts over.
 */
#pragma once

#include <QString>
#include <memory>

#include "platform/base/currency.h"
#include "tools/sped/efd/core/bloco_efd.h"
#include "tools/sped/efd/core/lista_registros.h"
#include "tools/sped/efd/core/registros_conta.h"

// Block 1 of the EFD ICMS/IPI file: the period's other information, from the indicator table
// 1010 to the state-specific tables of Pernambuco.
namespace tools::sped::efd {

using platform::base::Currency;
using tools::sped::TDateTime;

// The record types of block 1 with a counter, in record order.
// clang-format off
#define BO_EFD_BLOCO_1_CONTADORES(X) \
    X(1010) X(1100) X(1105) X(1110) X(1200) X(1210) X(1250) X(1255) X(1300) X(1310) X(1320) \
    X(1350) X(1360) X(1370) X(1390) X(1391) X(1400) X(1500) X(1510) X(1600) X(1601) X(1700) \
    X(1710) X(1800) X(1900) X(1910) X(1920) X(1921) X(1922) X(1923) X(1925) X(1926) X(1960) \
    X(1970) X(1975) X(1980)
// clang-format on

struct TRegistro1010 {
    // The layout version decides how many of these reach the line: the tests expect nine with
    // vlVersao100 and vlVersao111, twelve with vlVersao112, and thirteen with vlVersao113 and
    // vlVersao119.
    QString IND_EXP, IND_CCRF, IND_COMB, IND_USINA, IND_VA, IND_EE, IND_CART, IND_FORM, IND_AER,
        IND_GIAF1, IND_GIAF3, IND_GIAF4, IND_REST_RESSARC_COMPL_ICMS;
};
using TRegistro1010List = TListaRegistros<TRegistro1010>;

struct TRegistro1110 {
    QString COD_PART, COD_MOD, SER, NUM_DOC;
    TDateTime DT_DOC = 0;
    QString CHV_NFE, NR_MEMO;
    double QTD = 0;
    QString UNID;
};
using TRegistro1110List = TListaRegistros<TRegistro1110>;

struct TRegistro1105 {
    QString COD_MOD, SERIE, NUM_DOC, CHV_NFE;
    TDateTime DT_DOC = 0;
    QString COD_ITEM;
    // Filled through Registro1110New, which takes the last 1105 of the last 1100; once another
    // 1105 is added, the earlier one can no longer get children that way.
    TRegistro1110List Registro1110;
};
using TRegistro1105List = TListaRegistros<TRegistro1105>;

struct TRegistro1100 {
    // IND_DOC, NAT_EXP and TP_CHC start at a real choice and not at a blank one, so a caller who
    // forgets them still declares a value.
    TFxTipoDocto IND_DOC = docDeclaracaoExportacao;
    QString NRO_DE;
    // Zero means no date and leaves the field empty: the test of 1100 expects |2|||1|, where
    // NRO_DE and DT_DE are both blank.
    TDateTime DT_DE = 0;
    TFxExportacao NAT_EXP = exDireta;
    QString NRO_RE;
    TDateTime DT_RE = 0;
    QString CHC_EMB;
    TDateTime DT_CHC = 0;
    TDateTime DT_AVB = 0;
    TFxConhecEmbarque TP_CHC = ceAWB;
    QString PAIS;
    TRegistro1105List Registro1105;
};
using TRegistro1100List = TListaRegistros<TRegistro1100>;

struct TRegistro1210 {
    QString TIPO_UTIL, NR_DOC;
    Currency VL_CRED_UTIL;
    QString CHV_DOCe;
};
using TRegistro1210List = TListaRegistros<TRegistro1210>;

struct TRegistro1200 {
    QString COD_AJ_APUR;
    Currency SLD_CRED, CRED_APR, CRED_RECEB, CRED_UTIL, SLD_CRED_FIM;
    TRegistro1210List Registro1210;
};
using TRegistro1200List = TListaRegistros<TRegistro1200>;

struct TRegistro1255 {
    QString COD_MOT_REST_COMPL;
    Currency VL_CREDITO_ICMS_OP_MOT, VL_ICMS_ST_REST_MOT, VL_FCP_ST_REST_MOT, VL_ICMS_ST_COMPL_MOT,
        VL_FCP_ST_COMPL_MOT;
};
using TRegistro1255List = TListaRegistros<TRegistro1255>;

struct TRegistro1250 {
    Currency VL_CREDITO_ICMS_OP, VL_ICMS_ST_REST, VL_FCP_ST_REST, VL_ICMS_ST_COMPL, VL_FCP_ST_COMPL;
    TRegistro1255List Registro1255;
};
using TRegistro1250List = TListaRegistros<TRegistro1250>;

struct TRegistro1320 {
    QString NUM_BICO, NR_INTERV, MOT_INTERV, NOM_INTERV, CNPJ_INTERV, CPF_INTERV;
    double VAL_FECHA = 0, VAL_ABERT = 0, VOL_AFERI = 0, VOL_VENDAS = 0;
};
using TRegistro1320List = TListaRegistros<TRegistro1320>;

// The fuel quantities shared by 1300 and 1310.
struct TMovimentoCombustivel {
    // Quantities are written with three decimals: in the tests 1000.5 becomes 1000,500 and 2.25
    // becomes 2,250.
    double ESTQ_ABERT = 0, VOL_ENTR = 0, VOL_DISP = 0, VOL_SAIDAS = 0, ESTQ_ESCR = 0,
           VAL_AJ_PERDA = 0, VAL_AJ_GANHO = 0, FECH_FISICO = 0;
};

// The eight inherited quantities come first in the struct, although the line starts with the tank,
// as in |1310|T1|0,000|2,250|. Aggregate initialisation would need the base part first.
struct TRegistro1310 : TMovimentoCombustivel {
    QString NUM_TANQUE;
    // Reaches the line depending on the start of the period: with 1500 the tests expect a last
    // field 001500 for a start on 1 January 2026, and no such field for 31 December 2025.
    int CAP_TANQUE = 0;
    TRegistro1320List Registro1320;
};
using TRegistro1310List = TListaRegistros<TRegistro1310>;

struct TRegistro1300 : TMovimentoCombustivel {
    QString COD_ITEM;
    TDateTime DT_FECH = 0;
    TRegistro1310List Registro1310;
};
using TRegistro1300List = TListaRegistros<TRegistro1300>;

struct TRegistro1360 {
    QString NUM_LACRE;
    TDateTime DT_APLICACAO = 0;
};
using TRegistro1360List = TListaRegistros<TRegistro1360>;

struct TRegistro1370 {
    QString NUM_BICO, COD_ITEM, NUM_TANQUE;
};
using TRegistro1370List = TListaRegistros<TRegistro1370>;

struct TRegistro1350 {
    QString SERIE, FABRICANTE, MODELO;
    TFxMedicao TIPO_MEDICAO = medAnalogico;
    // 1360 and 1370 are sibling lists of the same 1350, so adding to one does not change the
    // parent used for the other, and they can be filled in either order.
    TRegistro1360List Registro1360;
    TRegistro1370List Registro1370;
};
using TRegistro1350List = TListaRegistros<TRegistro1350>;

struct TRegistro1391 {
    TDateTime DT_REGISTRO = 0;
    // Fourteen amounts; one left alone keeps the zero that Currency starts with and is written as
    // 0,00. With QTD_MOID at 1 the tests expect 1,00 and thirteen zeros.
    Currency QTD_MOID, ESTQ_INI, QTD_PRODUZ, ENT_ANID_HID, OUTR_ENTR, PERDA, CONS, SAI_ANI_HID,
        SAIDAS, ESTQ_FIN, ESTQ_INI_MEL, PROD_DIA_MEL, UTIL_MEL, PROD_ALC_MEL;
    // OBS ends the line with vlVersao112; COD_ITEM and the fields below it appear in the tests
    // from vlVersao113.
    QString OBS, COD_ITEM;
    // Zero leaves the field empty, while 1 is written with two digits as 01.
    int TP_RESIDUO = 0;
    // QTD_RESIDUO is in the line with vlVersao113, the other three first show with vlVersao117.
    // Values set for an older layout are left out of the line without an error.
    long double QTD_RESIDUO = 0, QTD_RESIDUO_DDG = 0, QTD_RESIDUO_WDG = 0, QTD_RESIDUO_CANA = 0;
};
using TRegistro1391List = TListaRegistros<TRegistro1391>;

struct TRegistro1390 {
    QString COD_PROD;
    TRegistro1391List Registro1391;
};
using TRegistro1390List = TListaRegistros<TRegistro1390>;

struct TRegistro1400 {
    // COD_ITEM and COD_ITEM_IPM compete for one field of the line. The second wins unless it is
    // blank: ABC with IPM1 gives IPM1, ABC with three spaces gives ABC.
    QString COD_ITEM, COD_ITEM_IPM, MUN;
    Currency VALOR;
};
using TRegistro1400List = TListaRegistros<TRegistro1400>;

// Adds no field of its own; the separate type gives 1510 its own list type while the fields stay
// shared.
struct TRegistro1510 : TRegistroItemConta {};
using TRegistro1510List = TListaRegistros<TRegistro1510>;

// The dates, amounts, TP_LIGACAO and COD_GRUPO_TENSAO that the line also needs are inherited from
// TValoresConta.
struct TRegistro1500 : TValoresConta {
    QString IND_OPER, IND_EMIT, COD_PART, COD_MOD;
    TFxCodSit COD_SIT = sdRegular;
    QString SER, SUB;
    TFxClasseConsumo COD_CONS = ccComercial;
    QString NUM_DOC;
    TRegistro1510List Registro1510;
};
using TRegistro1500List = TListaRegistros<TRegistro1500>;

struct TRegistro1600 {
    QString COD_PART;
    Currency TOT_CREDITO, TOT_DEBITO;
};
using TRegistro1600List = TListaRegistros<TRegistro1600>;

struct TRegistro1601 {
    QString COD_PART_IP, COD_PART_IT;
    Currency TOT_VS, TOT_ISS, TOT_OUTROS;
};
using TRegistro1601List = TListaRegistros<TRegistro1601>;

struct TRegistro1710 {
    QString NUM_DOC_INI, NUM_DOC_FIN;
};
using TRegistro1710List = TListaRegistros<TRegistro1710>;

struct TRegistro1700 {
    TFxDispositivo COD_DISP = cdaFormSeguranca;
    // Kept as text because the line needs fixed widths: the test expects SER 1 as 0001, an empty
    // SUB as 000, document numbers of twelve characters and an empty NUM_AUT as sixty zeros.
    QString COD_MOD, SER, SUB, NUM_DOC_INI, NUM_DOC_FIN, NUM_AUT;
    TRegistro1710List Registro1710;
};
using TRegistro1700List = TListaRegistros<TRegistro1700>;

struct TRegistro1800 {
    // Zero is written as an empty field here, unlike the 0,00 of 1400: an untouched 1800 gives
    // nine blanks.
    Currency VL_CARGA, VL_PASS, VL_FAT, IND_RAT, VL_ICMS_ANT, VL_BC_ICMS, VL_ICMS_APUR,
        VL_BC_ICMS_APUR, VL_DIF;
};
using TRegistro1800List = TListaRegistros<TRegistro1800>;

struct TRegistro1922 {
    QString NUM_DA, NUM_PROC, IND_PROC, PROC, TXT_COMPL;
};
using TRegistro1922List = TListaRegistros<TRegistro1922>;

struct TRegistro1923 {
    QString COD_PART, COD_MOD, SER, SUB, NUM_DOC;
    TDateTime DT_DOC = 0;
    QString COD_ITEM;
    Currency VL_AJ_ITEM;
    QString CHV_DOCe;
};
using TRegistro1923List = TListaRegistros<TRegistro1923>;

struct TRegistro1921 {
    QString COD_AJ_APUR, DESCR_COMPL_AJ;
    Currency VL_AJ_APUR;
    TRegistro1922List Registro1922;
    TRegistro1923List Registro1923;
};
using TRegistro1921List = TListaRegistros<TRegistro1921>;

struct TRegistro1925 {
    QString COD_INF_ADIC;
    Currency VL_INF_ADIC;
    QString DESCR_COMPL_AJ;
};
using TRegistro1925List = TListaRegistros<TRegistro1925>;

struct TRegistro1926 {
    QString COD_OR;
    Currency VL_OR;
    TDateTime DT_VCTO = 0;
    QString COD_REC, NUM_PROC, IND_PROC, PROC, TXT_COMPL, MES_REF;
};
using TRegistro1926List = TListaRegistros<TRegistro1926>;

struct TRegistro1920 {
    Currency VL_TOT_TRANSF_DEBITOS_OA, VL_TOT_AJ_DEBITOS_OA, VL_ESTORNOS_CRED_OA,
        VL_TOT_TRANSF_CREDITOS_OA, VL_TOT_AJ_CREDITOS_OA, VL_ESTORNOS_DEB_OA, VL_SLD_CREDOR_ANT_OA,
        VL_SLD_APURADO_OA, VL_TOT_DED, VL_ICMS_RECOLHER_OA, VL_SLD_CREDOR_TRANSP_OA, DEB_ESP_OA;
    // The three child lists share one level and are reached through the last 1920 of the last 1910
    // of the last 1900; Ultimo1920 makes that walk for them.
    TRegistro1921List Registro1921;
    TRegistro1925List Registro1925;
    TRegistro1926List Registro1926;
};
using TRegistro1920List = TListaRegistros<TRegistro1920>;

struct TRegistro1910 {
    // Declared before DT_INI, yet the line gives the start first: |1910|01032024|31032024|. Set
    // the two by name, since positional initialisation takes the end date first.
    TDateTime DT_FIN = 0;
    TDateTime DT_INI = 0;
    TRegistro1920List Registro1920;
};
using TRegistro1910List = TListaRegistros<TRegistro1910>;

struct TRegistro1900 {
    QString IND_APUR_ICMS, DESCR_COMPL_OUT_APUR;
    TRegistro1910List Registro1910;
};
using TRegistro1900List = TListaRegistros<TRegistro1900>;

struct TRegistro1960 {
    QString IND_AP;
    Currency G1_01, G1_02, G1_03, G1_04, G1_05, G1_06, G1_07, G1_08, G1_09, G1_10, G1_11;
};
using TRegistro1960List = TListaRegistros<TRegistro1960>;

struct TRegistro1975 {
    Currency ALIQ_IMP_BASE, G3_10, G3_11, G3_12;
};
using TRegistro1975List = TListaRegistros<TRegistro1975>;

struct TRegistro1970 {
    QString IND_AP;
    Currency G3_01, G3_02, G3_03, G3_04, G3_05, G3_06, G3_07, G3_T, G3_08, G3_09;
    TRegistro1975List Registro1975;
};
using TRegistro1970List = TListaRegistros<TRegistro1970>;

struct TRegistro1980 {
    QString IND_AP;
    Currency G4_01, G4_02, G4_03, G4_04, G4_05, G4_06, G4_07, G4_08, G4_09, G4_10, G4_11, G4_12;
};
using TRegistro1980List = TListaRegistros<TRegistro1980>;

struct TRegistro1001 : TOpenBlocos {
    // The base starts at imComDados, as an untouched block 9 shows, so the constructor has to turn
    // it round. The New methods do not change IND_MOV; unless the caller sets it, added records
    // stay out of the output.
    TRegistro1001() { IND_MOV = imSemDados; }
    TRegistro1010List Registro1010;
    TRegistro1100List Registro1100;
    TRegistro1200List Registro1200;
    TRegistro1250List Registro1250;
    TRegistro1300List Registro1300;
    TRegistro1350List Registro1350;
    TRegistro1390List Registro1390;
    TRegistro1400List Registro1400;
    TRegistro1500List Registro1500;
    TRegistro1600List Registro1600;
    TRegistro1601List Registro1601;
    TRegistro1700List Registro1700;
    TRegistro1800List Registro1800;
    TRegistro1900List Registro1900;
    TRegistro1960List Registro1960;
    TRegistro1970List Registro1970;
    TRegistro1980List Registro1980;
};

struct TRegistro1990 {
    // Includes the opening and closing lines, so a block without data ends with |1990|2|.
    int QTD_LIN_1 = 0;
};

// The block 1 writer: the record tree under Registro1001, its lines in layout order with the
// variants of the layout version, the period and the state, the line count QTD_LIN_1 and one
// counter per record type. Writing leaves the tree as it was.
class TBloco_1 : public TBlocoEfd {
public:
    TBloco_1() { CriaRegistros1(); }

    // Hands out the existing root and creates nothing, so repeated calls return the same record;
    // the block keeps ownership.
    TRegistro1001* Registro1001New() { return registro1001_.get(); }
    // const covers the smart pointer and not the record behind it, so a const block still lets
    // callers change the tree.
    TRegistro1001& Registro1001() const { return *registro1001_; }
    TRegistro1990& Registro1990() const { return *registro1990_; }

    // Each New attaches the record under the last record of every level above. A missing
    // direct parent raises the block's plain error ("O registro 1105 deve ser filho do
    // registro 1100…"); where the block names no message, and for a missing level higher up,
    // EFxSPEDFiscalException with the same form. Nothing is appended then.
    TRegistro1010* Registro1010New() { return registro1001_->Registro1010.New(); }
    TRegistro1100* Registro1100New() { return registro1001_->Registro1100.New(); }
    TRegistro1105* Registro1105New();
    TRegistro1110* Registro1110New();
    TRegistro1200* Registro1200New() { return registro1001_->Registro1200.New(); }
    TRegistro1210* Registro1210New();
    TRegistro1250* Registro1250New() { return registro1001_->Registro1250.New(); }
    TRegistro1255* Registro1255New();
    TRegistro1300* Registro1300New() { return registro1001_->Registro1300.New(); }
    TRegistro1310* Registro1310New();
    TRegistro1320* Registro1320New();
    TRegistro1350* Registro1350New() { return registro1001_->Registro1350.New(); }
    TRegistro1360* Registro1360New();
    TRegistro1370* Registro1370New();
    TRegistro1390* Registro1390New() { return registro1001_->Registro1390.New(); }
    TRegistro1391* Registro1391New();
    TRegistro1400* Registro1400New() { return registro1001_->Registro1400.New(); }
    TRegistro1500* Registro1500New() { return registro1001_->Registro1500.New(); }
    TRegistro1510* Registro1510New();
    TRegistro1600* Registro1600New() { return registro1001_->Registro1600.New(); }
    TRegistro1601* Registro1601New() { return registro1001_->Registro1601.New(); }
    TRegistro1700* Registro1700New() { return registro1001_->Registro1700.New(); }
    TRegistro1710* Registro1710New();
    TRegistro1800* Registro1800New() { return registro1001_->Registro1800.New(); }
    TRegistro1900* Registro1900New() { return registro1001_->Registro1900.New(); }
    TRegistro1910* Registro1910New();
    TRegistro1920* Registro1920New();
    TRegistro1921* Registro1921New();
    TRegistro1922* Registro1922New();
    TRegistro1923* Registro1923New();
    TRegistro1925* Registro1925New();
    TRegistro1926* Registro1926New();
    TRegistro1960* Registro1960New() { return registro1001_->Registro1960.New(); }
    TRegistro1970* Registro1970New() { return registro1001_->Registro1970.New(); }
    TRegistro1975* Registro1975New();
    TRegistro1980* Registro1980New() { return registro1001_->Registro1980.New(); }

    // 1001 and, when the block has data, the tree; 1960 to 1980 only for "PE" from layout 112.
    // The checks of 1700 and 1710 go to OnError. Every call writes and counts again.
    void WriteRegistro1001();
    void WriteRegistro1990() {
        if (registro1990_) {
            EscreveLinhaFechamento();
        }
    }

// Turns the list of record types into one public int per type, such as Registro1010Count, starting
// at zero.
#define BO_EFD_CONTADOR_1(c) int Registro##c##Count = 0;
    BO_EFD_BLOCO_1_CONTADORES(BO_EFD_CONTADOR_1)
#undef BO_EFD_CONTADOR_1

    int Contagem(const QString& registro) const override;

    void WriteAbertura() override {
        WriteRegistro1001();
    }
    void WriteFechamento() override {
        WriteRegistro1990();
    }
    QString Letra() const override {
        return QStringLiteral("1");
    }
    TOpenBlocos& Abertura() const override {
        return *registro1001_;
    }
    int QtdLinhas() const override {
        return registro1990_->QTD_LIN_1;
    }
    void SetQtdLinhas(int valor) override {
        registro1990_->QTD_LIN_1 = valor;
    }
    // Text, counters and tree are reset together; keeping one of them would make the counts
    // disagree with the lines.
    void LimpaRegistros() override {
        Conteudo().clear();
        LimpaContagem();
        CriaRegistros1();
    }

private:
    // Shared by the constructor and LimpaRegistros, so a cleared block begins like a new one.
    void CriaRegistros1();
    // filho serves the error text: it names the child being added when a level turns out to be
    // missing.
    TRegistro1920& Ultimo1920(const char* filho) const;
    TRegistro1921& Ultimo1921(const char* filho) const;
    // The tests show a value with a letter, such as " 12A ", and an empty one being reported; the
    // line is written all the same.
    void CheckNumeracao(const QString& valor, const char* mensagem) const;

    void WriteRegistro1100();
    void WriteRegistro1300();
    void WriteRegistro1700();
    void WriteRegistro1900();

    // Sole owners of the root and the closing record, which makes the block impossible to copy.
    std::unique_ptr<TRegistro1001> registro1001_;
    std::unique_ptr<TRegistro1990> registro1990_;
};

}  // namespace tools::sped::efd
