/*
 * Models the block as a tree of plain structs and declares TBloco_0, which owns the tree and
 * writes it out. Record 0001 holds the block-wide records, and each 0140 below it holds those of
 * one establishment. Callers fill records through the New methods, then call WriteRegistro0000,
 * WriteRegistro0001 and WriteRegistro0990 in that order. LimpaRegistros readies the object for
 * another generation.
 */
#pragma once

#include <QString>
#include <memory>

#include "platform/base/currency.h"
#include "tools/sped/efd/core/lista_registros.h"
#include "tools/sped/efdcontrib/core/bloco_epc.h"
#include "tools/sped/txt/core/numero_opcional.h"

// Block 0 of the EFD Contribuições file: the taxpayer, the accountant, the tax regime, the
// establishments with their participants, units, items, natures and notes, the chart of
// accounts, the cost centres and the revenue summary.
namespace tools::sped::efdcontrib {

using platform::base::Currency;
using tools::sped::NumeroOpcional;
using tools::sped::TDateTime;
using tools::sped::efd::TListaRegistros;

// Besides filling its own line, this record steers another: COD_VER and IND_ATIV decide how the
// 0110 line looks.
struct TRegistro0000 {
    TFxVersaoLeiauteSPEDContribuicoes COD_VER = vlVersao100;
    TFxTipoEscrit TIPO_ESCRIT = tpEscrOriginal;
    TFxIndSitEsp IND_SIT_ESP = indSitAbertura;
    // Written only when TIPO_ESCRIT is tpEscrRetificadora.
    QString NUM_REC_ANTERIOR;
    TDateTime DT_INI = 0;
    TDateTime DT_FIN = 0;
    QString NOME, CNPJ, UF;
    int COD_MUN = 0;
    QString SUFRAMA;
    TFxIndNatPJ IND_NAT_PJ = indNatPJSocEmpresariaGeral;
    TFxIndAtiv IND_ATIV = indAtivIndustrial;
};

struct TRegistro0035 {
    QString COD_SCP, DESC_SCP, INF_COMP;
};
struct TRegistro0100 {
    QString NOME, CPF, CRC, CNPJ, CEP, ENDERECO, NUM, COMPL, BAIRRO, FONE, FAX, EMAIL;
    int COD_MUN = 0;
};
struct TRegistro0111 {
    Currency REC_BRU_NCUM_TRIB_MI, REC_BRU_NCUM_NT_MI, REC_BRU_NCUM_EXP, REC_BRU_CUM, REC_BRU_TOTAL;
};
// Held by value in 0001, so its defaults take effect if the caller sets nothing.
struct TRegistro0110 {
    TFxCodIncTrib COD_INC_TRIB = codEscrOpIncNaoCumulativo;
    TFxIndAproCred IND_APRO_CRED = indMetodoApropriacaoDireta;
    TFxCodTipoCont COD_TIPO_CONT = codIndTipoConExclAliqBasica;
    TFxIndRegCum IND_REG_CUM = codRegimeCaixa;
    // Filled freely, but written only for a proportional split of credits; see Write0110.
    TRegistro0111 Registro0111;
};
struct TRegistro0120 {
    QString MES_DISPENSA, INF_COMP;
};
// An empty COD_INC_TRIB means the establishment has no 0145. The code is plain text here, while
// the field of the same name in 0110 is an enum.
struct TRegistro0145 {
    QString COD_INC_TRIB;
    Currency VL_REC_TOT, VL_REC_ATIV, VL_REC_DEMAIS_ATIV;
    QString INFO_COMPL;
};
struct TRegistro0150 {
    QString COD_PART, NOME, COD_PAIS, CNPJ, CPF, IE;
    int COD_MUN = 0;
    QString SUFRAMA, ENDERECO, NUM, COMPL, BAIRRO;
};
struct TRegistro0190 {
    QString UNID, DESCR;
};
struct TRegistro0205 {
    QString DESCR_ANT_ITEM;
    TDateTime DT_INI = 0;
    TDateTime DT_FIM = 0;
    QString COD_ANT_ITEM;
};
// Counts as absent while COD_COMB is empty or blank.
struct TRegistro0206 {
    QString COD_COMB;
};
struct TRegistro0208 {
    // This default marks the record as absent, so it must be changed for the line to be written.
    TFxIndCodIncidencia COD_TAB = codIndiTabNaoTem;
    QString COD_GRU, MARCA_COM;
};
// Children that can repeat are lists, and those that occur at most once are plain members whose
// content tells whether they are written.
struct TRegistro0200 {
    QString COD_ITEM, DESCR_ITEM, COD_BARRA, COD_ANT_ITEM, UNID_INV;
    TFxTipoItem TIPO_ITEM = tiMercadoriaRevenda;
    QString COD_NCM, EX_IPI, COD_GEN, COD_LST;
    NumeroOpcional ALIQ_ICMS;
    TListaRegistros<TRegistro0205> Registro0205;
    TRegistro0206 Registro0206;
    TRegistro0208 Registro0208;
};
struct TRegistro0400 {
    QString COD_NAT, DESCR_NAT;
};
struct TRegistro0450 {
    QString COD_INF, TXT;
};
struct TRegistro0500 {
    TDateTime DT_ALT = 0;
    TFxNaturezaConta COD_NAT_CC = ncgAtivo;
    TFxIndCTA IND_CTA = indCTASintetica;
    QString NIVEL, COD_CTA, NOME_CTA, COD_CTA_REF, CNPJ_EST;
};
struct TRegistro0600 {
    TDateTime DT_ALT = 0;
    QString COD_CCUS, CCUS;
};
// The NRB amounts are NumeroOpcional while the totals are doubles starting at 0, so a total left
// unset cannot be told apart from a real zero.
struct TRegistro0900 {
    double REC_TOTAL_BLOCO_A = 0;
    NumeroOpcional REC_NRB_BLOCO_A;
    double REC_TOTAL_BLOCO_C = 0;
    NumeroOpcional REC_NRB_BLOCO_C;
    double REC_TOTAL_BLOCO_D = 0;
    NumeroOpcional REC_NRB_BLOCO_D;
    double REC_TOTAL_BLOCO_F = 0;
    NumeroOpcional REC_NRB_BLOCO_F;
    double REC_TOTAL_BLOCO_I = 0;
    NumeroOpcional REC_NRB_BLOCO_I;
    double REC_TOTAL_BLOCO_1 = 0;
    NumeroOpcional REC_NRB_BLOCO_1;
    double REC_TOTAL_PERIODO = 0;
    NumeroOpcional REC_TOTAL_NRB_PERIODO;
};

// The lists with a look-up: true when an item matches exactly (in list order).
struct TRegistro0150List : TListaRegistros<TRegistro0150> {
    // By CNPJ for a text of 14 characters, by CPF for 11, otherwise by COD_PART.
    bool LocalizaRegistro(const QString& texto) const;
};
struct TRegistro0190List : TListaRegistros<TRegistro0190> {
    bool LocalizaRegistro(const QString& UNID) const;
};
struct TRegistro0200List : TListaRegistros<TRegistro0200> {
    bool LocalizaRegistro(const QString& COD_ITEM) const;
};
struct TRegistro0400List : TListaRegistros<TRegistro0400> {
    bool LocalizaRegistro(const QString& COD_NAT) const;
};
struct TRegistro0500List : TListaRegistros<TRegistro0500> {
    bool LocalizaRegistro(const QString& COD_CTA) const;
};

// Owns all the records of one establishment. Participants, units and items are therefore repeated
// under each 0140 that uses them, and the look-ups see only their own list.
struct TRegistro0140 {
    QString COD_EST, NOME, CNPJ, UF, IE;
    int COD_MUN = 0;
    QString IM, SUFRAMA;
    TRegistro0145 Registro0145;
    TRegistro0150List Registro0150;
    TRegistro0190List Registro0190;
    TRegistro0200List Registro0200;
    TRegistro0400List Registro0400;
    TListaRegistros<TRegistro0450> Registro0450;
};

// The movement flag IND_MOV comes from TOpenBlocos. It must be imComDados for any of the children
// below to be written.
struct TRegistro0001 : TOpenBlocos {
    TListaRegistros<TRegistro0035> Registro0035;
    TListaRegistros<TRegistro0100> Registro0100;
    TRegistro0110 Registro0110;
    TListaRegistros<TRegistro0120> Registro0120;
    TListaRegistros<TRegistro0140> Registro0140;
    TRegistro0500List Registro0500;
    TListaRegistros<TRegistro0600> Registro0600;
    std::unique_ptr<TRegistro0900> Registro0900;  // created on the first request
};

struct TRegistro0990 {
    // Lines written so far in the block; it includes the 0990 line itself only once
    // WriteRegistro0990 has run.
    int QTD_LIN_0 = 0;
};

// Owns the three root records and, through them, every record handed out. Pointers from the New
// methods are borrowed: callers must not delete them or keep them after LimpaRegistros or the end
// of this object.
class TBloco_0 : public TFxSPED {
public:
    TBloco_0();

    void LimpaRegistros() override;

    // Despite the name, the methods for 0000, 0001, 0110 and 0111 create nothing; they return the
    // single existing record with whatever was set before.
    TRegistro0000* Registro0000New() { return registro0000_.get(); }
    TRegistro0001* Registro0001New() { return registro0001_.get(); }
    TRegistro0110* Registro0110New() { return &registro0001_->Registro0110; }
    TRegistro0111* Registro0111New() { return &registro0001_->Registro0110.Registro0111; }
    // From here to 0600 each call appends another record, so calling twice to set two fields would
    // give two lines.
    TRegistro0035* Registro0035New() { return registro0001_->Registro0035.New(); }
    TRegistro0100* Registro0100New() { return registro0001_->Registro0100.New(); }
    TRegistro0120* Registro0120New() { return registro0001_->Registro0120.New(); }
    TRegistro0140* Registro0140New() { return registro0001_->Registro0140.New(); }
    TRegistro0500* Registro0500New() { return registro0001_->Registro0500.New(); }
    TRegistro0600* Registro0600New() { return registro0001_->Registro0600.New(); }
    TRegistro0900* Registro0900New();
    // Under the last 0140 (and its last 0200): raise EFxSPEDPisCofinsException "O registro
    // ... deve ser filho do registro ..." when there is no parent; the tree stays unchanged.
    TRegistro0145* Registro0145New();
    TRegistro0150* Registro0150New();
    TRegistro0190* Registro0190New();
    TRegistro0200* Registro0200New();
    TRegistro0400* Registro0400New();
    TRegistro0450* Registro0450New();
    TRegistro0205* Registro0205New();
    TRegistro0206* Registro0206New();
    TRegistro0208* Registro0208New();

    // These return a writable reference even from a const block, because the constness does not
    // pass through the owning pointer.
    TRegistro0000& Registro0000() const { return *registro0000_; }
    TRegistro0001& Registro0001() const { return *registro0001_; }
    TRegistro0990& Registro0990() const { return *registro0990_; }

    void WriteRegistro0000();
    // 0001 and, when the block has data, every record below it in file order.
    void WriteRegistro0001();
    // Must come last, since its total covers only the lines written before it plus its own.
    void WriteRegistro0990();

    // Lines written of each record type in the current generation.
    int RegistroCount(const char* registro) const {
        // Counts written lines, not records in the tree, so it tells nothing useful before the
        // Write methods have run. A record that was filled but left out, such as a 0145 for a
        // period in 2025, is not counted.
        return LinhasDoRegistro(QLatin1String(registro));
    }
    int Registro0145Count() const { return RegistroCount("0145"); }
    // The counted record types with their counters, in the order of the 9900 entries.
    QList<QPair<QString, int>> Contagens() const;

private:
    void Cria();
    void Linha(const QString& linha);
    // Return the parent for a new child or throw; they never return an empty reference.
    TRegistro0140& Ultimo0140(const char* filho) const;
    TRegistro0200& Ultimo0200(const char* filho) const;
    void Write0100(const TRegistro0100& r);
    void Write0110();
    void Write0140(const TRegistro0140& r);
    void Write0200(const TRegistro0200& r);

    // Set by Cria in the constructor and replaced, never emptied, by LimpaRegistros, so the
    // methods use these pointers without a null test.
    std::unique_ptr<TRegistro0000> registro0000_;
    std::unique_ptr<TRegistro0001> registro0001_;
    std::unique_ptr<TRegistro0990> registro0990_;
};

}  // namespace tools::sped::efdcontrib
