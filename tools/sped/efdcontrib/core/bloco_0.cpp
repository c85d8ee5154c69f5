/*
 * Builds the text of block 0 from the record tree held by TBloco_0. The New methods hang records
 * on that tree, with child records going under the last 0140 or its last 0200. The Write methods
 * then walk it, run the field checks and turn the records into lines, through a layout table or by
 * hand for 0001 and 0110. Linha keeps a running total of those lines in the 0990 record, so 0000
 * and 0001 must be written before 0990. LimpaRegistros drops text, counters and tree together so
 * that a new generation starts from zero.
 */
#include "tools/sped/efdcontrib/core/bloco_0.h"

#include "tools/sped/efd/core/efd_conversoes.h"
#include "tools/sped/efd/core/layouts_bloco_0.h"
#include "tools/sped/efdcontrib/core/campos_epc.h"
#include "tools/sped/efdcontrib/core/epc_conversoes.h"
#include "tools/sped/txt/core/codigo_municipio.h"
#include "tools/sped/txt/core/layout_registro.h"

namespace tools::sped::efdcontrib {

using tools::sped::Campos;
using tools::sped::DataSped;
using tools::sped::LayoutRegistro;
using tools::sped::MontaLinha;
using tools::sped::TFxTXTClass;
using tools::sped::efd::CNPJValido;
using tools::sped::efd::CPFValido;
using tools::sped::efd::Data;
using tools::sped::efd::GeneroValido;
using tools::sped::efd::LayoutAlteracaoItem;
using tools::sped::efd::LayoutCentroCusto;
using tools::sped::efd::LayoutCombustivel;
using tools::sped::efd::LayoutContabilista;
using tools::sped::efd::LayoutInformacao;
using tools::sped::efd::LayoutItem;
using tools::sped::efd::LayoutNatureza;
using tools::sped::efd::LayoutParticipante;
using tools::sped::efd::LayoutUnidade;
using tools::sped::efd::UFValida;

namespace {

using C0000 = Campos<TRegistro0000>;
// The order of the entries is the order of the fields on the line, so moving or dropping one
// shifts those after it. The static local is built once, on the first call, and the returned
// reference stays valid until the program ends. The other layout functions follow the same
// pattern.
const LayoutRegistro<TRegistro0000>& Layout0000() {
    static const LayoutRegistro<TRegistro0000> l{
        QStringLiteral("0000"),
        {C0000::Livre("COD_VER",
                      [](const TFxTXTClass& e, const TRegistro0000& r) {
                          // The version is an enum in the record but text on the line, hence the
                          // conversion instead of a plain text field.
                          return e.LFill(CodVerParaTexto(r.COD_VER));
                      }),
         CamposEpc<TRegistro0000>::CodigoTabela("TIPO_ESCRIT", &TRegistro0000::TIPO_ESCRIT),
         CamposEpc<TRegistro0000>::CodigoTabela("IND_SIT_ESP", &TRegistro0000::IND_SIT_ESP),
         C0000::Livre("NUM_REC_ANTERIOR",
                      [](const TFxTXTClass& e, const TRegistro0000& r) {
                          // NUM_REC_ANTERIOR goes out only for tpEscrRetificadora. With
                          // tpEscrOriginal a value left in the record is ignored, and the field is
                          // filled from an empty string rather than skipped, so DT_INI and the
                          // later fields keep their position.
                          return e.LFill(r.TIPO_ESCRIT == tpEscrRetificadora ? r.NUM_REC_ANTERIOR
                                                                             : QString());
                      }),
         CamposEpc<TRegistro0000>::Data("DT_INI", &TRegistro0000::DT_INI),
         CamposEpc<TRegistro0000>::Data("DT_FIN", &TRegistro0000::DT_FIN),
         C0000::Texto("NOME", &TRegistro0000::NOME), C0000::Texto("CNPJ", &TRegistro0000::CNPJ),
         C0000::Texto("UF", &TRegistro0000::UF),
         C0000::Inteiro("COD_MUN", &TRegistro0000::COD_MUN, 7),
         C0000::Texto("SUFRAMA", &TRegistro0000::SUFRAMA, 9, true),
         CamposEpc<TRegistro0000>::CodigoTabela("IND_NAT_PJ", &TRegistro0000::IND_NAT_PJ),
         CamposEpc<TRegistro0000>::CodigoTabela("IND_ATIV", &TRegistro0000::IND_ATIV)}};
    return l;
}

// The layout itself knows nothing of the period limit for this record; WriteRegistro0001 applies
// it before using the layout.
const LayoutRegistro<TRegistro0035>& Layout0035() {
    using C = Campos<TRegistro0035>;
    static const LayoutRegistro<TRegistro0035> l{QStringLiteral("0035"),
                                                 {C::Texto("COD_SCP", &TRegistro0035::COD_SCP, 14),
                                                  C::Texto("DESC_SCP", &TRegistro0035::DESC_SCP),
                                                  C::Texto("INF_COMP", &TRegistro0035::INF_COMP)}};
    return l;
}

// The template gets only the record type and no member pointers, so it relies on the member names
// of TRegistro0100. Renaming one of them breaks this instantiation.
const LayoutRegistro<TRegistro0100>& Layout0100() {
    static const LayoutRegistro<TRegistro0100> l = LayoutContabilista<TRegistro0100>(10, 10, true);
    return l;
}

// The five amounts are written as stored. REC_BRU_TOTAL is not summed from the other four, so the
// caller must set it: with 100, 0, 50 and 25 in the first four, 175 appears only if it was
// assigned.
const LayoutRegistro<TRegistro0111>& Layout0111() {
    using C = Campos<TRegistro0111>;
    static const LayoutRegistro<TRegistro0111> l{
        QStringLiteral("0111"),
        {C::Numero("REC_BRU_NCUM_TRIB_MI", &TRegistro0111::REC_BRU_NCUM_TRIB_MI),
         C::Numero("REC_BRU_NCUM_NT_MI", &TRegistro0111::REC_BRU_NCUM_NT_MI),
         C::Numero("REC_BRU_NCUM_EXP", &TRegistro0111::REC_BRU_NCUM_EXP),
         C::Numero("REC_BRU_CUM", &TRegistro0111::REC_BRU_CUM),
         C::Numero("REC_BRU_TOTAL", &TRegistro0111::REC_BRU_TOTAL)}};
    return l;
}

const LayoutRegistro<TRegistro0120>& Layout0120() {
    using C = Campos<TRegistro0120>;
    static const LayoutRegistro<TRegistro0120> l{
        QStringLiteral("0120"),
        {C::Texto("MES_DISPENSA", &TRegistro0120::MES_DISPENSA, 6),
         C::Texto("INF_COMP", &TRegistro0120::INF_COMP)}};
    return l;
}

const LayoutRegistro<TRegistro0140>& Layout0140() {
    using C = Campos<TRegistro0140>;
    static const LayoutRegistro<TRegistro0140> l{
        QStringLiteral("0140"),
        {C::Texto("COD_EST", &TRegistro0140::COD_EST), C::Texto("NOME", &TRegistro0140::NOME),
         C::Texto("CNPJ", &TRegistro0140::CNPJ), C::Texto("UF", &TRegistro0140::UF),
         C::Texto("IE", &TRegistro0140::IE), C::Inteiro("COD_MUN", &TRegistro0140::COD_MUN, 7),
         C::Texto("IM", &TRegistro0140::IM), C::Texto("SUFRAMA", &TRegistro0140::SUFRAMA)}};
    return l;
}

// Write0140 decides whether this line exists, so a record with an empty COD_INC_TRIB does not
// reach this layout.
const LayoutRegistro<TRegistro0145>& Layout0145() {
    using C = Campos<TRegistro0145>;
    static const LayoutRegistro<TRegistro0145> l{
        QStringLiteral("0145"),
        {C::Texto("COD_INC_TRIB", &TRegistro0145::COD_INC_TRIB),
         C::Numero("VL_REC_TOT", &TRegistro0145::VL_REC_TOT),
         C::Numero("VL_REC_ATIV", &TRegistro0145::VL_REC_ATIV),
         C::Numero("VL_REC_DEMAIS_ATIV", &TRegistro0145::VL_REC_DEMAIS_ATIV),
         C::Texto("INFO_COMPL", &TRegistro0145::INFO_COMPL)}};
    return l;
}

// Only a participant in Brazil has a municipality code.
const LayoutRegistro<TRegistro0150>& Layout0150() {
    static const LayoutRegistro<TRegistro0150> l = LayoutParticipante<TRegistro0150>(QString());
    return l;
}

// TIPO_ITEM is handed in as a ready-made field because its enum goes through the CamposEpc code
// conversion; the shared template supplies the rest of the line.
const LayoutRegistro<TRegistro0200>& Layout0200() {
    static const LayoutRegistro<TRegistro0200> l = LayoutItem<TRegistro0200>(
        CamposEpc<TRegistro0200>::CodigoTabela("TIPO_ITEM", &TRegistro0200::TIPO_ITEM));
    return l;
}

// Both the field helpers and the end-date member are passed in, so the shared template can serve a
// record whose end date is called DT_FIM.
const LayoutRegistro<TRegistro0205>& Layout0205() {
    static const LayoutRegistro<TRegistro0205> l =
        LayoutAlteracaoItem<CamposEpc<TRegistro0205>, TRegistro0205>(&TRegistro0205::DT_FIM);
    return l;
}

// COD_TAB does not hold codIndiTabNaoTem when this layout is used, because Write0200 skips such a
// record.
const LayoutRegistro<TRegistro0208>& Layout0208() {
    using C = Campos<TRegistro0208>;
    static const LayoutRegistro<TRegistro0208> l{
        QStringLiteral("0208"),
        {CamposEpc<TRegistro0208>::CodigoTabela("COD_TAB", &TRegistro0208::COD_TAB),
         C::Texto("COD_GRU", &TRegistro0208::COD_GRU),
         C::Texto("MARCA_COM", &TRegistro0208::MARCA_COM)}};
    return l;
}

const LayoutRegistro<TRegistro0500>& Layout0500() {
    using C = Campos<TRegistro0500>;
    static const LayoutRegistro<TRegistro0500> l{
        QStringLiteral("0500"),
        {CamposEpc<TRegistro0500>::Data("DT_ALT", &TRegistro0500::DT_ALT),
         CamposEpc<TRegistro0500>::CodigoTabela("COD_NAT_CC", &TRegistro0500::COD_NAT_CC),
         C::Livre("IND_CTA", [](const TFxTXTClass& e,
                                const TRegistro0500& r) { return e.LFill(Codigo(r.IND_CTA), 1); }),
         C::Texto("NIVEL", &TRegistro0500::NIVEL), C::Texto("COD_CTA", &TRegistro0500::COD_CTA),
         C::Texto("NOME_CTA", &TRegistro0500::NOME_CTA),
         C::Texto("COD_CTA_REF", &TRegistro0500::COD_CTA_REF),
         C::Texto("CNPJ_EST", &TRegistro0500::CNPJ_EST)}};
    return l;
}

const LayoutRegistro<TRegistro0900>& Layout0900() {
    using C = Campos<TRegistro0900>;
    static const LayoutRegistro<TRegistro0900> l{
        QStringLiteral("0900"),
        {C::Decimais("REC_TOTAL_BLOCO_A", &TRegistro0900::REC_TOTAL_BLOCO_A, 2),
         C::ValorDecimais("REC_NRB_BLOCO_A", &TRegistro0900::REC_NRB_BLOCO_A, 2),
         C::Decimais("REC_TOTAL_BLOCO_C", &TRegistro0900::REC_TOTAL_BLOCO_C, 2),
         C::ValorDecimais("REC_NRB_BLOCO_C", &TRegistro0900::REC_NRB_BLOCO_C, 2),
         C::Decimais("REC_TOTAL_BLOCO_D", &TRegistro0900::REC_TOTAL_BLOCO_D, 2),
         C::ValorDecimais("REC_NRB_BLOCO_D", &TRegistro0900::REC_NRB_BLOCO_D, 2),
         C::Decimais("REC_TOTAL_BLOCO_F", &TRegistro0900::REC_TOTAL_BLOCO_F, 2),
         C::ValorDecimais("REC_NRB_BLOCO_F", &TRegistro0900::REC_NRB_BLOCO_F, 2),
         C::Decimais("REC_TOTAL_BLOCO_I", &TRegistro0900::REC_TOTAL_BLOCO_I, 2),
         C::ValorDecimais("REC_NRB_BLOCO_I", &TRegistro0900::REC_NRB_BLOCO_I, 2),
         C::Decimais("REC_TOTAL_BLOCO_1", &TRegistro0900::REC_TOTAL_BLOCO_1, 2),
         C::ValorDecimais("REC_NRB_BLOCO_1", &TRegistro0900::REC_NRB_BLOCO_1, 2),
         C::Decimais("REC_TOTAL_PERIODO", &TRegistro0900::REC_TOTAL_PERIODO, 2),
         C::ValorDecimais("REC_TOTAL_NRB_PERIODO", &TRegistro0900::REC_TOTAL_NRB_PERIODO, 2)}};
    return l;
}

// Scans the list from the start and stops at the first match; an empty list gives false. There is
// no index, so a look-up before each insertion grows with the square of the list: filling a list
// with 1000 distinct records costs 0 + 1 + ... + 999 = 499,500 comparisons.
template <class Lista, class F>
bool Localiza(const Lista& lista, F igual) {
    for (const auto& r : lista) {
        if (igual(*r)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The length of the text alone picks the field, with no second try on another one. A text of 14
// characters is compared with CNPJ even if some COD_PART has that length too, while a CNPJ with
// its punctuation has 18 characters and is compared with COD_PART.
bool TRegistro0150List::LocalizaRegistro(const QString& texto) const {
    return Localiza(*this, [&](const TRegistro0150& r) {
        if (texto.size() == 14) {
            return r.CNPJ == texto;
        }
        if (texto.size() == 11) {
            return r.CPF == texto;
        }
        return r.COD_PART == texto;
    });
}

// The comparison is case-sensitive and trims nothing, so "un" does not find a unit stored as "UN".
bool TRegistro0190List::LocalizaRegistro(const QString& UNID) const {
    return Localiza(*this, [&](const TRegistro0190& r) { return r.UNID == UNID; });
}

// Covers the items of one establishment only, since each 0140 owns its own list. The same code
// under another 0140 is not found here.
bool TRegistro0200List::LocalizaRegistro(const QString& COD_ITEM) const {
    return Localiza(*this, [&](const TRegistro0200& r) { return r.COD_ITEM == COD_ITEM; });
}

bool TRegistro0400List::LocalizaRegistro(const QString& COD_NAT) const {
    return Localiza(*this, [&](const TRegistro0400& r) { return r.COD_NAT == COD_NAT; });
}

// Record 0500 hangs directly under 0001, so this look-up covers the accounts of the whole block,
// unlike the lists that belong to one 0140.
bool TRegistro0500List::LocalizaRegistro(const QString& COD_CTA) const {
    return Localiza(*this, [&](const TRegistro0500& r) { return r.COD_CTA == COD_CTA; });
}

TBloco_0::TBloco_0() {
    Cria();
}

// Replaces the three root records with fresh ones holding their default values. Assigning the new
// pointers destroys the old tree, so pointers and references obtained from it earlier must not be
// used afterwards. This is also what sets QTD_LIN_0 back to 0.
void TBloco_0::Cria() {
    registro0000_ = std::make_unique<TRegistro0000>();
    registro0001_ = std::make_unique<TRegistro0001>();
    registro0990_ = std::make_unique<TRegistro0990>();
}

// The three steps belong together: if the text were cleared but the counters or the tree kept, the
// next 0990 total and the counts from Contagens would include lines that are gone.
void TBloco_0::LimpaRegistros() {
    Conteudo().clear();
    LimpaContagem();
    Cria();
}

// Repeated calls return the same record. Its mere existence makes WriteRegistro0001 emit a 0900
// line, so call this only when that line is wanted, even if the amounts stay at zero.
TRegistro0900* TBloco_0::Registro0900New() {
    if (!registro0001_->Registro0900) {
        registro0001_->Registro0900 = std::make_unique<TRegistro0900>();
    }
    return registro0001_->Registro0900.get();
}

// Finds the parent for a new child record. The filho argument is only the child's record type,
// used in the exception text. Throwing before anything is appended keeps the tree as it was.
TRegistro0140& TBloco_0::Ultimo0140(const char* filho) const {
    TRegistro0140* r = registro0001_->Registro0140.Ultimo();
    if (!r) {
        throw SemPai(filho, "0140");
    }
    return *r;
}

// Looks only inside the last 0140. After a new 0140 is opened, a 0205, 0206 or 0208 is refused
// until that establishment has an item of its own, even if the previous one had items. A missing
// 0140 is reported first, by the inner call.
TRegistro0200& TBloco_0::Ultimo0200(const char* filho) const {
    TRegistro0200* r = Ultimo0140(filho).Registro0200.Ultimo();
    if (!r) {
        throw SemPai(filho, "0200");
    }
    return *r;
}

// This record is a member of the 0140, not a list entry, so nothing is created: a second call
// returns the same record with the values already set.
TRegistro0145* TBloco_0::Registro0145New() {
    return &Ultimo0140("0145").Registro0145;
}
TRegistro0150* TBloco_0::Registro0150New() {
    return Ultimo0140("0150").Registro0150.New();
}
TRegistro0190* TBloco_0::Registro0190New() {
    return Ultimo0140("0190").Registro0190.New();
}
TRegistro0200* TBloco_0::Registro0200New() {
    return Ultimo0140("0200").Registro0200.New();
}
TRegistro0400* TBloco_0::Registro0400New() {
    return Ultimo0140("0400").Registro0400.New();
}
TRegistro0450* TBloco_0::Registro0450New() {
    return Ultimo0140("0450").Registro0450.New();
}
TRegistro0205* TBloco_0::Registro0205New() {
    return Ultimo0200("0205").Registro0205.New();
}
// Like 0145, this hands out a member of the parent, so an item has at most one 0206. The same
// holds for 0208 below.
TRegistro0206* TBloco_0::Registro0206New() {
    return &Ultimo0200("0206").Registro0206;
}
TRegistro0208* TBloco_0::Registro0208New() {
    return &Ultimo0200("0208").Registro0208;
}

// Adds a line and counts it for the 0990 total. A negative result from Add leaves the total
// unchanged. Lines of this block should go through here, because one added directly would be
// missing from QTD_LIN_0.
void TBloco_0::Linha(const QString& linha) {
    if (Add(linha) >= 0) {
        registro0990_->QTD_LIN_0 += 1;
    }
}

// The three checks come before the line is built and pass the faulty value along for the message.
void TBloco_0::WriteRegistro0000() {
    const TRegistro0000& r = *registro0000_;
    Check(CNPJValido(r.CNPJ),
          QStringLiteral("(0-0000) ENTIDADE: O CNPJ \"%s\" digitado é inválido!"), r.CNPJ);
    Check(UFValida(r.UF), QStringLiteral("(0-0000) ENTIDADE: A UF \"%s\" digitada é inválido!"),
          r.UF);
    Check(tools::sped::CodigoMunicipioValido(r.COD_MUN),
          QStringLiteral("(0-0000) ENTIDADE: O código do município \"%s\" digitado é inválido!"),
          r.COD_MUN);
    Linha(MontaLinha(*this, Layout0000(), r));
}

// Writes the children in the order the file needs, so the sequence of loops must not be changed.
// DT_INI() is inherited and separate from the DT_INI field of record 0000, and it decides on the
// dated records: a start of 1 February 2014 leaves out 0035 even when the list is filled.
void TBloco_0::WriteRegistro0001() {
    const TRegistro0001& r = *registro0001_;
    Linha(LFill(QStringLiteral("0001")) + LFill(static_cast<qint64>(r.IND_MOV)));
    // Without data the block is just its opening line; records already in the tree are left
    // unwritten.
    if (r.IND_MOV != imComDados) {
        return;
    }
    // SCPs exist in the layout from March 2014.
    if (DT_INI() >= Data(2014, 3, 1)) {
        for (const auto& x : r.Registro0035) {
            Linha(MontaLinha(*this, Layout0035(), *x));
        }
    }
    for (const auto& x : r.Registro0100) {
        Write0100(*x);
    }
    // There is exactly one 0110, held by value, so a block with data gets this line even if the
    // caller never touched the record.
    Write0110();
    for (const auto& x : r.Registro0120) {
        Linha(MontaLinha(*this, Layout0120(), *x));
    }
    for (const auto& x : r.Registro0140) {
        Write0140(*x);
    }
    for (const auto& x : r.Registro0500) {
        Linha(MontaLinha(*this, Layout0500(), *x));
    }
    for (const auto& x : r.Registro0600) {
        Linha(MontaLinha(*this, LayoutCentroCusto<CamposEpc<TRegistro0600>, TRegistro0600>(), *x));
    }
    if (r.Registro0900) {
        Linha(MontaLinha(*this, Layout0900(), *r.Registro0900));
    }
}

// Checks one accountant and then writes the line. The messages carry the name because several 0100
// records may exist.
void TBloco_0::Write0100(const TRegistro0100& r) {
    // Either document is enough, and trimming makes a field of blanks count as missing.
    Check(!r.CPF.trimmed().isEmpty() || !r.CNPJ.trimmed().isEmpty(),
          QStringLiteral("(0-0100) CONTADOR %s: O CNPJ/CPF é obrigatório!"), r.NOME);
    Check(!r.CRC.isEmpty(), QStringLiteral("(0-0100) CONTADOR %s: O CRC é obrigatório!"), r.NOME);
    Check(CPFValido(r.CPF),
          QStringLiteral("(0-0100) CONTADOR %s: O CPF \"%s\" digitado é inválido!"), r.NOME, r.CPF);
    Check(CNPJValido(r.CNPJ),
          QStringLiteral("(0-0100) CONTADOR %s: O CNPJ \"%s\" digitado é inválido!"), r.NOME,
          r.CNPJ);
    Check(tools::sped::CodigoMunicipioValido(r.COD_MUN),
          QStringLiteral("(0-0100) CONTADOR %s: O código do município \"%s\" digitado é inválido!"),
          r.NOME, r.COD_MUN);
    Check(!r.NOME.isEmpty(),
          QStringLiteral("(0-0100) CONTADOR: O nome do contabilista/escritório é obrigatório!"));
    Linha(MontaLinha(*this, Layout0100(), r));
}

// Assembled by hand because the number of fields and their content depend on the layout version,
// the regime and the activity in record 0000. COD_VER and IND_ATIV must therefore be set before
// this runs.
void TBloco_0::Write0110() {
    const TRegistro0110& r = registro0001_->Registro0110;
    const TFxVersaoLeiauteSPEDContribuicoes versao = registro0000_->COD_VER;
    const bool cumulativo = r.COD_INC_TRIB == codEscrOpIncCumulativo;
    QString linha = LFill(QStringLiteral("0110")) + LFill(Codigo(r.COD_INC_TRIB));
    // From version 003 the line has IND_REG_CUM; from version 002 a cumulative regime leaves
    // IND_APRO_CRED empty.
    const bool apagaApropriacao = versao != vlVersao100 && cumulativo;
    // An empty string is appended rather than nothing, so COD_TIPO_CONT stays in its place. For a
    // cumulative regime, vlVersao100 still writes the code of IND_APRO_CRED, while any other
    // version blanks it.
    linha += LFill(apagaApropriacao ? QString() : Codigo(r.IND_APRO_CRED));
    linha += LFill(Codigo(r.COD_TIPO_CONT));
    // The comparison relies on the version enumerators being in ascending order; a new one must be
    // declared in its proper place.
    if (versao >= vlVersao201) {
        // IND_REG_CUM gets a code only for a cumulative regime whose IND_ATIV is not
        // indAtivoFincanceira. In the other cases the field is present but empty.
        const bool semRegime = !cumulativo || registro0000_->IND_ATIV == indAtivoFincanceira;
        linha += LFill(semRegime ? QString() : Codigo(r.IND_REG_CUM));
    }
    Linha(linha);
    // The revenue split follows only when credits are shared proportionally in a regime that is
    // not purely cumulative. With the defaults of TRegistro0110, which use
    // indMetodoApropriacaoDireta, no 0111 is written.
    if ((r.COD_INC_TRIB == codEscrOpIncNaoCumulativo || r.COD_INC_TRIB == codEscrOpIncAmbos) &&
        r.IND_APRO_CRED == indMetodoDeRateioProporcional) {
        Linha(MontaLinha(*this, Layout0111(), r.Registro0111));
    }
}

// Writes an establishment followed by everything it owns before the next 0140 starts, since a
// child belongs to the parent line above it. For 0145 both conditions must hold: with COD_INC_TRIB
// filled, a period starting on 1 December 2024 has the line and one starting on 1 January 2025
// does not.
void TBloco_0::Write0140(const TRegistro0140& r) {
    Linha(MontaLinha(*this, Layout0140(), r));
    // 0145 leaves the layout from 2025.
    if (!r.Registro0145.COD_INC_TRIB.isEmpty() && DT_INI() < Data(2025, 1, 1)) {
        Linha(MontaLinha(*this, Layout0145(), r.Registro0145));
    }
    for (const auto& p : r.Registro0150) {
        // Both documents are optional here, so an empty one passes and only a filled one is
        // validated.
        Check(p->CNPJ.isEmpty() || CNPJValido(p->CNPJ),
              QStringLiteral("(0-0150) %s-%s, o CNPJ \"%s\" digitado é inválido!"), p->COD_PART,
              p->NOME, p->CNPJ);
        Check(p->CPF.isEmpty() || CPFValido(p->CPF),
              QStringLiteral("(0-0150) %s-%s, o CPF \"%s\" digitado é inválido!"), p->COD_PART,
              p->NOME, p->CPF);
        Check(!p->NOME.isEmpty(), QStringLiteral("(0-0150) O nome do participante é obrigatório!"));
        Linha(MontaLinha(*this, Layout0150(), *p));
    }
    for (const auto& u : r.Registro0190) {
        Linha(MontaLinha(*this, LayoutUnidade<TRegistro0190>(), *u));
    }
    for (const auto& i : r.Registro0200) {
        Write0200(*i);
    }
    for (const auto& n : r.Registro0400) {
        Linha(MontaLinha(*this, LayoutNatureza<TRegistro0400>(), *n));
    }
    for (const auto& n : r.Registro0450) {
        Linha(MontaLinha(*this, LayoutInformacao<TRegistro0450>(), *n));
    }
}

// Writes an item with its children directly below it, for the same parent-and-child order as in
// Write0140.
void TBloco_0::Write0200(const TRegistro0200& r) {
    Check(r.COD_GEN.isEmpty() || GeneroValido(r.COD_GEN),
          QStringLiteral("(0-0200) O código do gênero \"%s\" digitado é inválido!"), r.COD_GEN);
    Linha(MontaLinha(*this, Layout0200(), r));
    for (const auto& a : r.Registro0205) {
        Linha(MontaLinha(*this, Layout0205(), *a));
    }
    // The 0206 member always exists, so its code tells whether it was filled in; blanks alone do
    // not count.
    if (!r.Registro0206.COD_COMB.trimmed().isEmpty()) {
        Linha(MontaLinha(*this, LayoutCombustivel<TRegistro0206>(), r.Registro0206));
    }
    // For 0208 the default codIndiTabNaoTem plays that part: setting COD_GRU or MARCA_COM without
    // COD_TAB writes no line.
    if (r.Registro0208.COD_TAB != codIndiTabNaoTem) {
        Linha(MontaLinha(*this, Layout0208(), r.Registro0208));
    }
}

// The closing line counts itself, so the total goes up before the text is made: after three lines
// the record says 4. It uses Add directly because Linha would count it a second time. Call it
// once, after the other lines of the block.
void TBloco_0::WriteRegistro0990() {
    registro0990_->QTD_LIN_0 += 1;
    Add(LFill(QStringLiteral("0990")) + LFill(registro0990_->QTD_LIN_0));
}

// Types without lines are included too, so a caller that wants only the used ones must filter. The
// records 0000, 0001 and 0990 are not in the list. A new record type must be added to tipos or its
// count is not reported.
QList<QPair<QString, int>> TBloco_0::Contagens() const {
    static const char* const tipos[] = {"0035", "0100", "0110", "0111", "0120", "0140",
                                        "0145", "0150", "0190", "0200", "0205", "0206",
                                        "0208", "0400", "0450", "0500", "0600", "0900"};
    QList<QPair<QString, int>> c;
    for (const char* t : tipos) {
        c.append({QLatin1String(t), RegistroCount(t)});
    }
    return c;
}

}  // namespace tools::sped::efdcontrib
