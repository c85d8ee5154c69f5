/*
 * Builds and writes block K: an opening line, an optional K010, the K100 periods with their
 * records, and a closing line. The New methods append each record to the last parent created, so
 * parents must be created before their children. The Write methods then walk that tree and hand
 * each list to EscreveListaVerificada with its layout, counter, check and child writer. Layout
 * version and K010 type decide the decimals and which records are left out. A failed check throws
 * and ends the writing.
 */
#include "tools/sped/efdicmsipi/core/bloco_k.h"

#include <QHash>

#include "platform/base/erro.h"
#include "tools/sped/efd/core/bloco_0.h"
#include "tools/sped/efd/core/efd_conversoes.h"
#include "tools/sped/efd/core/efd_excecoes.h"
#include "tools/sped/txt/core/layout_registro.h"

namespace tools::sped::efd {

using platform::base::EErro;
using tools::sped::Campos;
using tools::sped::LayoutRegistro;

namespace {

// A layout whose quantities carry 3 or 6 decimals, built once for each.
template <class R, class Montar>
const LayoutRegistro<R>& PorCasas(Montar montar, int casas) {
    // Each layout function passes its own lambda type, so each gets its own instantiation and its
    // own pair of statics. Both forms are built on the first call, whichever one is asked for.
    static const LayoutRegistro<R> tres = montar(3), seis = montar(6);
    // Any value other than 3 selects the six decimal form, so callers must pass only 3 or 6.
    return casas == 3 ? tres : seis;
}

// Raises the plain error for every check except those of K210. The messages hold accented letters,
// hence the conversion from UTF-8.
[[noreturn]] void Falha(const char* mensagem) {
    throw EErro(QString::fromUtf8(mensagem));
}

// Only the checks of K210 use this exception type; keep them apart from Falha, since callers may
// tell the two types apart.
[[noreturn]] void FalhaK210(const char* mensagem) {
    throw EFxSPEDFiscalException(QString::fromUtf8(mensagem));
}

// Both ends belong to the period: for 01/03 to 31/03, 31/03 is inside and 01/04 is outside. A date
// left at zero comes before any real period and so counts as outside.
bool Fora(TDateTime data, TDateTime ini, TDateTime fin) {
    return data < ini || data > fin;
}

// Shared by the checks of K220, K250 and K300, so a change in the wording reaches all three.
const char* const kDataForaDoK100 =
    "A data deve estar compreendida no período informado nos campos DT_INI e DT_FIN do "
    "Registro K100";

// Like the other layouts with a single form, it is built on the first call and kept in a static,
// so the returned reference stays valid for later writes.
const LayoutRegistro<TRegistroK010>& LayoutK010() {
    using C = Campos<TRegistroK010>;
    static const LayoutRegistro<TRegistroK010> l{
        QStringLiteral("K010"), {C::Inteiro("IND_TIPO_LEIAUTE", &TRegistroK010::IND_TIPO_LEIAUTE)}};
    return l;
}

const LayoutRegistro<TRegistroK100>& LayoutK100() {
    using C = Campos<TRegistroK100>;
    static const LayoutRegistro<TRegistroK100> l{
        QStringLiteral("K100"),
        {C::Data("DT_INI", &TRegistroK100::DT_INI), C::Data("DT_FIN", &TRegistroK100::DT_FIN)}};
    return l;
}

// K200 keeps three decimals in every version.
const LayoutRegistro<TRegistroK200>& LayoutK200() {
    using C = Campos<TRegistroK200>;
    using R = TRegistroK200;
    static const LayoutRegistro<R> l{
        QStringLiteral("K200"),
        {C::Data("DT_EST", &R::DT_EST), C::Texto("COD_ITEM", &R::COD_ITEM),
         C::Decimais("QTD", &R::QTD, 3), C::Inteiro("IND_EST", &R::IND_EST),
         C::Texto("COD_PART", &R::COD_PART)}};
    return l;
}

// Only the decimals of QTD_ORI differ between the two forms. The lambda takes them as a parameter
// and captures nothing, because PorCasas calls it once with 3 and once with 6.
const LayoutRegistro<TRegistroK210>& LayoutK210(int casas) {
    return PorCasas<TRegistroK210>(
        [](int c) {
            using C = Campos<TRegistroK210>;
            using R = TRegistroK210;
            return LayoutRegistro<R>{
                QStringLiteral("K210"),
                {C::Data("DT_INI_OS", &R::DT_INI_OS), C::Data("DT_FIN_OS", &R::DT_FIN_OS),
                 C::Texto("COD_DOC_OS", &R::COD_DOC_OS), C::Texto("COD_ITEM_ORI", &R::COD_ITEM_ORI),
                 C::Decimais("QTD_ORI", &R::QTD_ORI, c)}};
        },
        casas);
}

const LayoutRegistro<TRegistroK215>& LayoutK215(int casas) {
    return PorCasas<TRegistroK215>(
        [](int c) {
            using C = Campos<TRegistroK215>;
            using R = TRegistroK215;
            return LayoutRegistro<R>{QStringLiteral("K215"),
                                     {C::Texto("COD_ITEM_DES", &R::COD_ITEM_DES),
                                      C::Decimais("QTD_DES", &R::QTD_DES, c)}};
        },
        casas);
}

// QTD_DEST ends K220 for periods from 2018.
const LayoutRegistro<TRegistroK220>& LayoutK220(int casas, bool comDestino) {
    // This layout varies in two ways, decimals and the extra field, which PorCasas cannot hold, so
    // it keeps its own table of four forms.
    const auto montar = [](int c, bool destino) {
        using C = Campos<TRegistroK220>;
        using R = TRegistroK220;
        LayoutRegistro<R> l{
            QStringLiteral("K220"),
            {C::Data("DT_MOV", &R::DT_MOV), C::Texto("COD_ITEM_ORI", &R::COD_ITEM_ORI),
             C::Texto("COD_ITEM_DEST", &R::COD_ITEM_DEST), C::Decimais("QTD", &R::QTD, c)}};
        // The field must be added after QTD, since the order of the list is the order in the line.
        if (destino) {
            l.campos.push_back(C::Decimais("QTD_DEST", &R::QTD_DEST, c));
        }
        return l;
    };
    static const LayoutRegistro<TRegistroK220> formas[2][2] = {{montar(3, false), montar(3, true)},
                                                               {montar(6, false), montar(6, true)}};
    // The first index is the decimals and the second the extra field: casas 6 with comDestino true
    // picks formas[1][1], six decimals ending in QTD_DEST.
    return formas[casas == 3 ? 0 : 1][comDestino ? 1 : 0];
}

const LayoutRegistro<TRegistroK230>& LayoutK230(int casas) {
    return PorCasas<TRegistroK230>(
        [](int c) {
            using C = Campos<TRegistroK230>;
            using R = TRegistroK230;
            return LayoutRegistro<R>{
                QStringLiteral("K230"),
                {C::Data("DT_INI_OP", &R::DT_INI_OP), C::Data("DT_FIN_OP", &R::DT_FIN_OP),
                 C::Texto("COD_DOC_OP", &R::COD_DOC_OP), C::Texto("COD_ITEM", &R::COD_ITEM),
                 C::Decimais("QTD_ENC", &R::QTD_ENC, c)}};
        },
        casas);
}

const LayoutRegistro<TRegistroK235>& LayoutK235(int casas) {
    return PorCasas<TRegistroK235>(
        [](int c) {
            using C = Campos<TRegistroK235>;
            using R = TRegistroK235;
            return LayoutRegistro<R>{
                QStringLiteral("K235"),
                {C::Data("DT_SAIDA", &R::DT_SAIDA), C::Texto("COD_ITEM", &R::COD_ITEM),
                 C::Decimais("QTD", &R::QTD, c), C::Texto("COD_INS_SUBST", &R::COD_INS_SUBST)}};
        },
        casas);
}

const LayoutRegistro<TRegistroK250>& LayoutK250(int casas) {
    return PorCasas<TRegistroK250>(
        [](int c) {
            using C = Campos<TRegistroK250>;
            using R = TRegistroK250;
            return LayoutRegistro<R>{
                QStringLiteral("K250"),
                {C::Data("DT_PROD", &R::DT_PROD), C::Texto("COD_ITEM", &R::COD_ITEM),
                 C::Decimais("QTD", &R::QTD, c)}};
        },
        casas);
}

const LayoutRegistro<TRegistroK255>& LayoutK255(int casas) {
    return PorCasas<TRegistroK255>(
        [](int c) {
            using C = Campos<TRegistroK255>;
            using R = TRegistroK255;
            return LayoutRegistro<R>{
                QStringLiteral("K255"),
                {C::Data("DT_CONS", &R::DT_CONS), C::Texto("COD_ITEM", &R::COD_ITEM),
                 C::Decimais("QTD", &R::QTD, c), C::Texto("COD_INS_SUBST", &R::COD_INS_SUBST)}};
        },
        casas);
}

const LayoutRegistro<TRegistroK260>& LayoutK260(int casas) {
    return PorCasas<TRegistroK260>(
        [](int c) {
            using C = Campos<TRegistroK260>;
            using R = TRegistroK260;
            return LayoutRegistro<R>{
                QStringLiteral("K260"),
                {C::Texto("COD_OP_OS", &R::COD_OP_OS), C::Texto("COD_ITEM", &R::COD_ITEM),
                 C::Data("DT_SAIDA", &R::DT_SAIDA), C::Decimais("QTD_SAIDA", &R::QTD_SAIDA, c),
                 C::Data("DT_RET", &R::DT_RET), C::Decimais("QTD_RET", &R::QTD_RET, c)}};
        },
        casas);
}

const LayoutRegistro<TRegistroK265>& LayoutK265(int casas) {
    return PorCasas<TRegistroK265>(
        [](int c) {
            using C = Campos<TRegistroK265>;
            using R = TRegistroK265;
            return LayoutRegistro<R>{
                QStringLiteral("K265"),
                {C::Texto("COD_ITEM", &R::COD_ITEM), C::Decimais("QTD_CONS", &R::QTD_CONS, c),
                 C::Decimais("QTD_RET", &R::QTD_RET, c)}};
        },
        casas);
}

// The corrections are empty when zero.
const LayoutRegistro<TRegistroK270>& LayoutK270(int casas) {
    return PorCasas<TRegistroK270>(
        [](int c) {
            using C = Campos<TRegistroK270>;
            using R = TRegistroK270;
            return LayoutRegistro<R>{
                QStringLiteral("K270"),
                {C::Data("DT_INI_AP", &R::DT_INI_AP), C::Data("DT_FIN_AP", &R::DT_FIN_AP),
                 C::Texto("COD_OP_OS", &R::COD_OP_OS), C::Texto("COD_ITEM", &R::COD_ITEM),
                 C::Decimais("QTD_COR_POS", &R::QTD_COR_POS, c, true),
                 C::Decimais("QTD_COR_NEG", &R::QTD_COR_NEG, c, true),
                 C::Texto("ORIGEM", &R::ORIGEM)}};
        },
        casas);
}

// As in K270, the last argument of the two corrections leaves a zero value empty instead of
// writing 0 with its decimals.
const LayoutRegistro<TRegistroK275>& LayoutK275(int casas) {
    return PorCasas<TRegistroK275>(
        [](int c) {
            using C = Campos<TRegistroK275>;
            using R = TRegistroK275;
            return LayoutRegistro<R>{QStringLiteral("K275"),
                                     {C::Texto("COD_ITEM", &R::COD_ITEM),
                                      C::Decimais("QTD_COR_POS", &R::QTD_COR_POS, c, true),
                                      C::Decimais("QTD_COR_NEG", &R::QTD_COR_NEG, c, true),
                                      C::Texto("COD_INS_SUBST", &R::COD_INS_SUBST)}};
        },
        casas);
}

// K280 keeps three decimals in every version; its corrections are empty when zero.
const LayoutRegistro<TRegistroK280>& LayoutK280() {
    using C = Campos<TRegistroK280>;
    using R = TRegistroK280;
    static const LayoutRegistro<R> l{
        QStringLiteral("K280"),
        {C::Data("DT_EST", &R::DT_EST), C::Texto("COD_ITEM", &R::COD_ITEM),
         C::Decimais("QTD_COR_POS", &R::QTD_COR_POS, 3, true),
         C::Decimais("QTD_COR_NEG", &R::QTD_COR_NEG, 3, true), C::Inteiro("IND_EST", &R::IND_EST),
         C::Texto("COD_PART", &R::COD_PART)}};
    return l;
}

const LayoutRegistro<TRegistroK290>& LayoutK290() {
    using C = Campos<TRegistroK290>;
    using R = TRegistroK290;
    static const LayoutRegistro<R> l{
        QStringLiteral("K290"),
        {C::Data("DT_INI_OP", &R::DT_INI_OP), C::Data("DT_FIN_OP", &R::DT_FIN_OP),
         C::Texto("COD_DOC_OP", &R::COD_DOC_OP)}};
    return l;
}

const LayoutRegistro<TRegistroK300>& LayoutK300() {
    using C = Campos<TRegistroK300>;
    static const LayoutRegistro<TRegistroK300> l{QStringLiteral("K300"),
                                                 {C::Data("DT_PROD", &TRegistroK300::DT_PROD)}};
    return l;
}

// K291, K292, K301 and K302: an item and its quantity.
const LayoutRegistro<TRegistroK291>& LayoutItemConjunto(int registro, int casas) {
    // All four records are written from the same struct, so their layouts differ only in the
    // record code and the decimals.
    const auto montar = [](const char* codigo, int c) {
        using C = Campos<TRegistroK291>;
        return LayoutRegistro<TRegistroK291>{QString::fromLatin1(codigo),
                                             {C::Texto("COD_ITEM", &TRegistroK291::COD_ITEM),
                                              C::Decimais("QTD", &TRegistroK291::QTD, c)}};
    };
    static const LayoutRegistro<TRegistroK291> formas[4][2] = {
        {montar("K291", 3), montar("K291", 6)},
        {montar("K292", 3), montar("K292", 6)},
        {montar("K301", 3), montar("K301", 6)},
        {montar("K302", 3), montar("K302", 6)}};
    // The order of these rows must match the table above: 301 with 6 decimals picks formas[2][1].
    // Any number other than 291, 292 or 301 falls through to K302, so a further record needs its
    // own branch here as well as its row.
    const int linha = registro == 291 ? 0 : registro == 292 ? 1 : registro == 301 ? 2 : 3;
    return formas[linha][casas == 3 ? 0 : 1];
}

// The quantity of a joint production item must be above zero.
auto QuantidadePositiva(const char* mensagem) {
    // The returned check keeps only the pointer to the message, so the text must outlive it; the
    // callers pass string literals. Zero is refused as well as a negative quantity.
    return [mensagem](const TRegistroK291& r) {
        if (r.QTD <= 0) {
            Falha(mensagem);
        }
    };
}

// The dates of an order (K230, K290): the start with a document or an end, the document with
// a date.
void VerificaOrdem(TDateTime ini, TDateTime fin, const QString& documento, const char* semInicio,
                   const char* semDocumento) {
    // An order with all three fields empty passes both tests. A document or an end date without a
    // start fails here first, so an end date alone reports the missing start and not the missing
    // document.
    if ((!documento.isEmpty() || fin > 0) && ini <= 0) {
        Falha(semInicio);
    }
    // Reached with a start date but no document, for example start 05/03 and an empty code. A
    // start with a document and no end date is accepted, as for an order still open.
    if ((ini > 0 || fin > 0) && documento.isEmpty()) {
        Falha(semDocumento);
    }
}

}  // namespace

TBloco_K::TBloco_K() {
    CriaRegistrosK();
}

TBloco_K::~TBloco_K() = default;

// Makes the empty roots of the tree and sets the counters to zero. The New methods dereference
// registroK001_ without a test, so it must exist from construction on.
void TBloco_K::CriaRegistrosK() {
    registroK001_ = std::make_unique<TRegistroK001>();
    registroK990_ = std::make_unique<TRegistroK990>();
#define BO_EFD_ZERA_K(c) Registro##c##Count = 0;
    // The macro list expands to one assignment for each record code, such as RegistroK200Count =
    // 0. Contagem uses the same list, so a code added there is both reset and found by name.
    BO_EFD_BLOCO_K_CONTADORES(BO_EFD_ZERA_K)
#undef BO_EFD_ZERA_K
}

// Drops the records, the written text and the counts together, so that a second writing does not
// start from old lines. Pointers obtained from the New methods must not be used afterwards. The
// roots are recreated last, which leaves the block ready for new records.
void TBloco_K::LimpaRegistros() {
    registroK001_.reset();
    registroK990_.reset();
    Conteudo().clear();
    LimpaContagem();
    CriaRegistrosK();
}

int TBloco_K::Contagem(const QString& registro) const {
    // The table is built once for all blocks and maps a code such as K200 to a member pointer, not
    // to a value; the count is then read from this object, so it is current at each call.
    static const QHash<QString, int TBloco_K::*> contadores = [] {
        QHash<QString, int TBloco_K::*> h;
#define BO_EFD_MAPA_K(c) h.insert(QStringLiteral(#c), &TBloco_K::Registro##c##Count);
        BO_EFD_BLOCO_K_CONTADORES(BO_EFD_MAPA_K)
#undef BO_EFD_MAPA_K
        return h;
    }();
    return ContadorDoRegistro(*this, contadores, registro);
}

// ---- New -------------------------------------------------------------------------------

TRegistroK100& TBloco_K::UltimoK100(const char* filho, bool propria) const {
    // Finds the K100 that new records belong to, which is the last one created. The flag propria
    // is true when K100 is the direct parent of filho and false when another record lies between
    // them; both codes are passed on for the error.
    return UltimoPai(registroK001_->RegistroK100, filho, "K100", propria);
}

TRegistroK100* TBloco_K::RegistroK100New() {
    return registroK001_->RegistroK100.New();
}

// Generates the New methods for the direct children of K100; RegistroK200New appends to the last
// K100. The second macro handles the level below: for 215 and 210 it takes the last K100, then the
// last K210 inside it, and appends the K215 there. A K210 under an earlier K100 does not count, so
// after a new K100 a new K210 must come before any K215.
#define BO_EFD_NEW_K3(n)                                    \
    TRegistroK##n* TBloco_K::RegistroK##n##New() {          \
        return UltimoK100("K" #n, true).RegistroK##n.New(); \
    }
BO_EFD_NEW_K3(200)
BO_EFD_NEW_K3(210)
BO_EFD_NEW_K3(220)
BO_EFD_NEW_K3(230)
BO_EFD_NEW_K3(250)
BO_EFD_NEW_K3(260)
BO_EFD_NEW_K3(270)
BO_EFD_NEW_K3(280)
BO_EFD_NEW_K3(290)
BO_EFD_NEW_K3(300)
#undef BO_EFD_NEW_K3

#define BO_EFD_NEW_K4(n, p)                                                            \
    TRegistroK##n* TBloco_K::RegistroK##n##New() {                                     \
        return UltimoPai(UltimoK100("K" #n, false).RegistroK##p, "K" #n, "K" #p, true) \
            .RegistroK##n.New();                                                       \
    }
BO_EFD_NEW_K4(215, 210)
BO_EFD_NEW_K4(235, 230)
BO_EFD_NEW_K4(255, 250)
BO_EFD_NEW_K4(265, 260)
BO_EFD_NEW_K4(275, 270)
BO_EFD_NEW_K4(291, 290)
BO_EFD_NEW_K4(292, 290)
BO_EFD_NEW_K4(301, 300)
BO_EFD_NEW_K4(302, 300)
#undef BO_EFD_NEW_K4

// ---- Writing ---------------------------------------------------------------------------

void TBloco_K::WriteRegistroK001() {
    if (!registroK001_) {
        return;
    }
    // The opening is written even for a block without data, which then ends here. It also comes
    // before any check, so an error in a later record is raised with this line already written.
    EscreveLinhaAbertura();
    if (registroK001_->IND_MOV != imComDados) {
        return;
    }
    const TRegistroK010* k010 = registroK001_->RegistroK010.get();
    // K010 is optional and is written only from version 116 on; in an earlier version a K010 that
    // was filled in is passed over without an error.
    if (k010 && VersaoLeiaute() >= vlVersao116) {
        Linha(MontaLinha(*this, LayoutK010(), *k010));
    }
    WriteRegistroK100();
}

void TBloco_K::WriteRegistroK990() {
    if (!registroK990_) {
        return;
    }
    EscreveLinhaFechamento();
}

void TBloco_K::WriteRegistroK100() {
    const TRegistroK010* k010 = registroK001_->RegistroK010.get();
    // Without a K010 the complete layout is assumed, so nothing is left out.
    const TFxIndTipoLeiaute tipo = k010 ? k010->IND_TIPO_LEIAUTE : itlCompleto;
    // Both conditions are needed: in version 116 a K010 of another type is written, but the
    // records below K100 still come out in full; from version 117 on the same type shortens them.
    const bool reduzido = VersaoLeiaute() >= vlVersao117 && tipo != itlCompleto;
    // Quantities have three decimals up to version 111 and six from 112 on. K200 and K280 do not
    // receive this value.
    const int casas = VersaoLeiaute() >= vlVersao112 ? 6 : 3;
    // The period of block 0 takes precedence when that block is linked; otherwise the block's own
    // dates are used.
    const TDateTime ini = Bloco_0() ? Bloco_0()->DT_INI() : DT_INI();
    const TDateTime fin = Bloco_0() ? Bloco_0()->DT_FIN() : DT_FIN();
    EscreveListaVerificada(
        registroK001_->RegistroK100, LayoutK100(), RegistroK100Count,
        [ini, fin](const TRegistroK100& r) {
            // Each K100 must lie inside the period of the file. In a file for March, a K100 from
            // 01/03 to 15/03 passes, while one ending on 01/04 is refused.
            if (Fora(r.DT_INI, ini, fin)) {
                Falha("A data inicial está fora do periodo do EFD!");
            }
            if (Fora(r.DT_FIN, ini, fin)) {
                Falha("A data final está fora do periodo do EFD!");
            }
        },
        [this, reduzido, casas](const TRegistroK100& r) { WriteFilhosK100(r, reduzido, casas); });
}

// Writes the records of one period in ascending order of their codes. The reduced form leaves out
// K210, K215, K235, K255, K260, K265, K275, K292 and K302; what is left out is not checked either,
// so wrong data there goes unreported.
void TBloco_K::WriteFilhosK100(const TRegistroK100& k100, bool reduzido, int casas) {
    // Stands for the check of records that have none. It takes any record type, so one lambda
    // serves every such list, while semFilhos fills the place of the child writer.
    const auto nada = [](const auto&) {};
    EscreveListaVerificada(
        k100.RegistroK200, LayoutK200(), RegistroK200Count,
        [&k100](const TRegistroK200& r) {
            // The match must be exact: for a K100 ending on 31/03, a stock dated 30/03 is refused
            // although it lies within the period.
            if (r.DT_EST != k100.DT_FIN) {
                Falha(
                    "A data do estoque deve ser igual à data final do período de apuração – "
                    "campo DT_FIN do Registro K100");
            }
            // The participant is needed for every IND_EST except estPropInformantePoder, and a
            // code made only of blanks counts as empty.
            if (r.IND_EST != estPropInformantePoder && r.COD_PART.trimmed().isEmpty()) {
                Falha("O campo COD_PART será obrigatório conforme informação do campo IND_EST");
            }
        },
        semFilhos);
    if (!reduzido) {
        EscreveListaVerificada(
            k100.RegistroK210, LayoutK210(casas), RegistroK210Count,
            [&k100](const TRegistroK210& r) {
                // The tests run from missing fields to inconsistent dates and the first failure is
                // the one reported. A K210 with no document and no dates passes them all.
                const bool documento = !r.COD_DOC_OS.isEmpty();
                if ((documento || r.DT_FIN_OS > 0) && r.DT_INI_OS <= 0) {
                    FalhaK210(
                        "O campo DT_INI_OS será obrigatório quando informado o campo "
                        "COD_DOC_OS ou DT_FIN_OS");
                }
                if (r.DT_INI_OS > 0 && !documento) {
                    FalhaK210(
                        "O campo COD_DOC_OS será obrigatório quando informado o campo "
                        "DT_INI_OS.");
                }
                // The start may lie before the period but not after it: for a K100 of March, an
                // order begun on 10/02 passes this test and one begun on 02/04 fails.
                if (documento && r.DT_INI_OS > k100.DT_FIN) {
                    FalhaK210(
                        "O campo DT_INI_OS deve ser menor ou igual a DT_FIN do registro "
                        "K100.");
                }
                // This applies as soon as a document is given, and an end date left at zero is
                // also outside the period, so it fails here.
                if (documento && Fora(r.DT_FIN_OS, k100.DT_INI, k100.DT_FIN)) {
                    FalhaK210(
                        "O campo DT_FIN_OS deve estar compreendido no período de apuração "
                        "do Registro K100");
                }
                // With both dates in March, a start on 20/03 and an end on 10/03 pass every test
                // above and are caught only here.
                if (r.DT_INI_OS > r.DT_FIN_OS) {
                    FalhaK210("O campo DT_INI_OS não pode ser maior do que o campo DT_FIN_OS");
                }
            },
            [this, casas, nada](const TRegistroK210& r) {
                EscreveListaVerificada(r.RegistroK215, LayoutK215(casas), RegistroK215Count, nada,
                                       semFilhos);
            });
    }
    // The form with QTD_DEST depends on the first day of the period, not on the layout version: a
    // period starting on 01/12/2017 goes without it and one starting on 01/01/2018 has it.
    EscreveListaVerificada(
        k100.RegistroK220, LayoutK220(casas, DT_INI() >= Data(2018, 1, 1)), RegistroK220Count,
        [&k100](const TRegistroK220& r) {
            if (Fora(r.DT_MOV, k100.DT_INI, k100.DT_FIN)) {
                Falha(kDataForaDoK100);
            }
        },
        semFilhos);
    EscreveListaVerificada(
        k100.RegistroK230, LayoutK230(casas), RegistroK230Count,
        [](const TRegistroK230& r) {
            VerificaOrdem(r.DT_INI_OP, r.DT_FIN_OP, r.COD_DOC_OP,
                          "O campo DT_INI_OS será obrigatório conforme informação do campo "
                          "COD_DOC_OP ou DT_FIN_OP",
                          "O campo COD_DOC_OP será obrigatório conforme informação do campo "
                          "DT_INI_OS ou DT_FIN_OS");
        },
        [this, reduzido, casas](const TRegistroK230& op) {
            // The K230 itself belongs to both forms; only its K235 items are skipped in the
            // reduced one.
            if (reduzido) {
                return;
            }
            EscreveListaVerificada(
                op.RegistroK235, LayoutK235(casas), RegistroK235Count,
                [&op](const TRegistroK235& r) {
                    // The same day is accepted: with production started on 05/03, an item leaving
                    // on 05/03 passes and one leaving on 04/03 fails. When the order has no start
                    // date, its zero lets any later date through.
                    if (op.DT_INI_OP > r.DT_SAIDA) {
                        Falha(
                            "A data de saída deve ser igual ou posterior ao início da "
                            "produção, informado em DT_INI_OP do Registro K230");
                    }
                },
                semFilhos);
        });
    EscreveListaVerificada(
        k100.RegistroK250, LayoutK250(casas), RegistroK250Count,
        [&k100](const TRegistroK250& r) {
            if (Fora(r.DT_PROD, k100.DT_INI, k100.DT_FIN)) {
                Falha(kDataForaDoK100);
            }
        },
        [this, reduzido, casas, nada](const TRegistroK250& r) {
            // The production in K250 is kept in the reduced form, without the K255 items consumed.
            if (!reduzido) {
                EscreveListaVerificada(r.RegistroK255, LayoutK255(casas), RegistroK255Count, nada,
                                       semFilhos);
            }
        });
    if (!reduzido) {
        EscreveListaVerificada(
            k100.RegistroK260, LayoutK260(casas), RegistroK260Count,
            [&k100](const TRegistroK260& r) {
                // Only the upper end is tested, so for a K100 of March an exit on 20/02 is
                // accepted and one on 01/04 is refused.
                if (r.DT_SAIDA > k100.DT_FIN) {
                    Falha("A data de saída deve ser menor ou igual a DT_FIN do Registro K100");
                }
            },
            [this, casas, nada](const TRegistroK260& r) {
                EscreveListaVerificada(r.RegistroK265, LayoutK265(casas), RegistroK265Count, nada,
                                       semFilhos);
            });
    }
    // K270 and K275 are written without any check here, so their dates and corrections go out as
    // they were filled in.
    EscreveListaVerificada(k100.RegistroK270, LayoutK270(casas), RegistroK270Count, nada,
                           [this, reduzido, casas, nada](const TRegistroK270& r) {
                               if (!reduzido) {
                                   EscreveListaVerificada(r.RegistroK275, LayoutK275(casas),
                                                          RegistroK275Count, nada, semFilhos);
                               }
                           });
    EscreveListaVerificada(
        k100.RegistroK280, LayoutK280(), RegistroK280Count,
        [&k100](const TRegistroK280& r) {
            // The corrected stock must be strictly earlier than the period: with DT_INI 01/03,
            // 28/02 passes and 01/03 itself is refused.
            if (r.DT_EST >= k100.DT_INI) {
                Falha(
                    "A data do estoque que está sendo corrigido deve ser anterior à data "
                    "informada no campo DT_INI do Registro K100");
            }
        },
        semFilhos);
    EscreveListaVerificada(
        k100.RegistroK290, LayoutK290(), RegistroK290Count,
        [](const TRegistroK290& r) {
            // The same rule as for K230: start and document are required together, and the end may
            // stay empty. The dates are not compared with those of K100.
            VerificaOrdem(r.DT_INI_OP, r.DT_FIN_OP, r.COD_DOC_OP,
                          "O campo DT_INI_OP será obrigatório conforme informação do campo "
                          "COD_DOC_OP ou DT_FIN_OP",
                          "O campo COD_DOC_OP será obrigatório conforme informação do campo "
                          "DT_INI_OP ou DT_FIN_OP");
        },
        [this, reduzido, casas](const TRegistroK290& r) {
            // The K291 items belong to both forms, while the K292 items below are written only in
            // the complete one. In either list a single quantity of zero or less stops the
            // writing.
            EscreveListaVerificada(
                r.RegistroK291, LayoutItemConjunto(291, casas), RegistroK291Count,
                QuantidadePositiva("Não é admitida quantidade negativa, valor deve ser maior que "
                                   "zero, informado em QTD do Registro K291"),
                semFilhos);
            if (!reduzido) {
                EscreveListaVerificada(
                    r.RegistroK292, LayoutItemConjunto(292, casas), RegistroK292Count,
                    QuantidadePositiva("Não é admitida quantidade negativa, valor deve ser maior "
                                       "que zero, informado em QTD do Registro K292"),
                    semFilhos);
            }
        });
    EscreveListaVerificada(
        k100.RegistroK300, LayoutK300(), RegistroK300Count,
        [&k100](const TRegistroK300& r) {
            // The production date must fall within its own K100, which may be shorter than the
            // period of the file.
            if (Fora(r.DT_PROD, k100.DT_INI, k100.DT_FIN)) {
                Falha(kDataForaDoK100);
            }
        },
        [this, reduzido, casas](const TRegistroK300& r) {
            EscreveListaVerificada(
                r.RegistroK301, LayoutItemConjunto(301, casas), RegistroK301Count,
                QuantidadePositiva("Não é admitida quantidade negativa, valor deve ser maior que "
                                   "zero, informado em QTD do Registro K301"),
                semFilhos);
            // Follows the split of K290: K301 is written in both forms and K302 only in the
            // complete one.
            if (!reduzido) {
                EscreveListaVerificada(
                    r.RegistroK302, LayoutItemConjunto(302, casas), RegistroK302Count,
                    QuantidadePositiva("Não é admitida quantidade negativa, valor deve ser maior "
                                       "que zero, informado em QTD do Registro K302"),
                    semFilhos);
            }
        });
}

}  // namespace tools::sped::efd
