/*
 * Holds the records of block E, the ICMS and IPI assessments of the EFD file, as a tree under E001
 * and writes them out as text lines. CriaRegistrosE has to run first, because the New methods
 * dereference the root it creates. Those methods walk down from the root to a parent, so a parent
 * must exist before its children are requested. WriteRegistroE001 later walks the same tree from
 * the top, picking column layouts by layout version and by the period's dates. Writing also raises
 * the counters, one for each record name, that Contagem looks up.
 */
#include "tools/sped/efd/core/bloco_e.h"

#include "tools/sped/efd/core/efd_conversoes.h"
#include "tools/sped/efd/core/efd_excecoes.h"
#include "tools/sped/efd/core/layouts_apuracao.h"

namespace tools::sped::efd {

using tools::sped::Campos;
using tools::sped::LayoutRegistro;

namespace {

// IND_PROC as a text code: opNenhum gives an empty field.
QString ProcessoTexto(TFxOrigemProcesso valor) {
    // The codes are spelled out case by case, so they do not depend on the order of the enum:
    // opOutros gives "9" whatever its position. A value that matches no case also falls through to
    // the empty string.
    switch (valor) {
        case opSefaz:
            return QStringLiteral("0");
        case opJusticaFederal:
            return QStringLiteral("1");
        case opJusticaEstadual:
            return QStringLiteral("2");
        case opSecexRFB:
            return QStringLiteral("3");
        case opOutros:
            return QStringLiteral("9");
        case opNenhum:
            break;
    }
    return QString();
}

// IND_PROC as a number: positions 0 to 3 as they are, anything else 9.
int ProcessoNumero(TFxOrigemProcesso valor) {
    // Unlike ProcessoTexto this leans on the declaration order of the enum: opSecexRFB must stay
    // at position 3 with the other three before it, or the written codes shift. There is no empty
    // result here; a value past opSecexRFB comes out as 9.
    return valor <= opSecexRFB ? static_cast<int>(valor) : 9;
}

// The documents of an adjustment: E112 with the process as text, E230 and E312 as number.
LayoutRegistro<TRegistroE112> LayoutDocumentoAjuste(const char* codigo, bool processoNumero) {
    using C = Campos<TRegistroE112>;
    using R = TRegistroE112;
    // The choice between text and number is made once, when the layout is built, not for each
    // record. The accessors read TRegistroE112 in both cases, so a change to that type or to this
    // column order reaches E112, E230 and E312 together.
    return {QString::fromLatin1(codigo),
            {C::Texto("NUM_DA", &R::NUM_DA), C::Texto("NUM_PROC", &R::NUM_PROC),
             processoNumero
                 ? C::Inteiro("IND_PROC", [](const R& r) { return ProcessoNumero(r.IND_PROC); })
                 : C::Texto("IND_PROC", [](const R& r) { return ProcessoTexto(r.IND_PROC); }),
             C::Texto("PROC", &R::PROC), C::Texto("TXT_COMPL", &R::TXT_COMPL)}};
}

// Where the document key of an adjusted item goes.
enum class Chave { aposData, noFim, sem };

// E113, E240 and E531: the item's document, with the key after DT_DOC, last or left out.
LayoutRegistro<TRegistroE113> LayoutItemAjuste(const char* codigo, Chave chave) {
    using C = Campos<TRegistroE113>;
    using R = TRegistroE113;
    // The order of this list is the order of the columns, so the optional key has to be pushed at
    // exactly the right moment. With aposData the key is field 7 of 9, with noFim it is field 9 of
    // 9, and with sem the line ends after 8 fields.
    LayoutRegistro<R> l{QString::fromLatin1(codigo),
                        {C::Texto("COD_PART", &R::COD_PART), C::Texto("COD_MOD", &R::COD_MOD),
                         C::Texto("SER", &R::SER), C::Texto("SUB", &R::SUB),
                         C::Texto("NUM_DOC", &R::NUM_DOC), C::Data("DT_DOC", &R::DT_DOC)}};
    if (chave == Chave::aposData) {
        l.campos.push_back(C::Texto("CHV_NFE", &R::CHV_NFE));
    }
    l.campos.push_back(C::Texto("COD_ITEM", &R::COD_ITEM));
    l.campos.push_back(C::Numero("VL_AJ_ITEM", &R::VL_AJ_ITEM));
    if (chave == Chave::noFim) {
        l.campos.push_back(C::Texto("CHV_NFE", &R::CHV_NFE));
    }
    return l;
}

// Gives the E113 layout for a key position. The three variants are built together on the first
// call and live until the program ends, so callers may keep the reference.
const LayoutRegistro<TRegistroE113>& LayoutE113(Chave chave) {
    // The entries must stand in the same order as the enumerators of Chave, because the
    // enumerator's value is the index: aposData 0, noFim 1, sem 2. Reordering either one alone
    // would silently swap the layouts.
    static const LayoutRegistro<TRegistroE113> v[] = {LayoutItemAjuste("E113", Chave::aposData),
                                                      LayoutItemAjuste("E113", Chave::noFim),
                                                      LayoutItemAjuste("E113", Chave::sem)};
    return v[static_cast<int>(chave)];
}

// Chooses between two cached E240 layouts, 9 fields with the key last or 8 without it. There is no
// aposData variant here, which is why a bool is enough.
const LayoutRegistro<TRegistroE240>& LayoutE240(bool comChave) {
    static const LayoutRegistro<TRegistroE240> com = LayoutItemAjuste("E240", Chave::noFim);
    static const LayoutRegistro<TRegistroE240> sem = LayoutItemAjuste("E240", Chave::sem);
    return comChave ? com : sem;
}

// E116, E250 and E316: an obligation to pay, MES_REF last where the layout has it.
LayoutRegistro<TRegistroE116> LayoutObrigacao(const char* codigo, bool comMesRef) {
    using C = Campos<TRegistroE116>;
    using R = TRegistroE116;
    // IND_PROC goes through ProcessoTexto, so an obligation without a process leaves that column
    // empty instead of showing 9 as the numeric form would.
    LayoutRegistro<R> l{QString::fromLatin1(codigo),
                        {C::Texto("COD_OR", &R::COD_OR), C::Numero("VL_OR", &R::VL_OR),
                         C::Data("DT_VCTO", &R::DT_VCTO), C::Texto("COD_REC", &R::COD_REC),
                         C::Texto("NUM_PROC", &R::NUM_PROC),
                         C::Texto("IND_PROC", [](const R& r) { return ProcessoTexto(r.IND_PROC); }),
                         C::Texto("PROC", &R::PROC), C::Texto("TXT_COMPL", &R::TXT_COMPL)}};
    // Appending at the end leaves the first 8 columns where they were, so the older and newer
    // layouts differ only by a ninth field.
    if (comMesRef) {
        l.campos.push_back(C::Texto("MES_REF", &R::MES_REF));
    }
    return l;
}

// UF, DT_INI, DT_FIN (E200, E300).
template <class R>
LayoutRegistro<R> LayoutPeriodoUF(const char* codigo) {
    using C = Campos<R>;
    // Works for a record type that has UF, DT_INI and DT_FIN as members. The result is a new
    // object on each call, so the writers keep it in a static of their own.
    return {QString::fromLatin1(codigo),
            {C::Texto("UF", &R::UF), C::Data("DT_INI", &R::DT_INI), C::Data("DT_FIN", &R::DT_FIN)}};
}

// Like the other layout functions without parameters, builds its table once on first use and
// returns a reference to it, so writing many records does not rebuild the columns.
const LayoutRegistro<TRegistroE100>& LayoutE100() {
    using C = Campos<TRegistroE100>;
    static const LayoutRegistro<TRegistroE100> l{
        QStringLiteral("E100"),
        {C::Data("DT_INI", &TRegistroE100::DT_INI), C::Data("DT_FIN", &TRegistroE100::DT_FIN)}};
    return l;
}

const LayoutRegistro<TRegistroE110>& LayoutE110() {
    using C = Campos<TRegistroE110>;
    using R = TRegistroE110;
    // Fourteen amounts: four on the debit side, four on the credit side, then balances, deductions
    // and the special debits. Nothing is added up here; the totals are read from the record as the
    // caller filled them, so they must be consistent beforehand.
    static const LayoutRegistro<R> l{
        QStringLiteral("E110"),
        {C::Numero("VL_TOT_DEBITOS", &R::VL_TOT_DEBITOS),
         C::Numero("VL_AJ_DEBITOS", &R::VL_AJ_DEBITOS),
         C::Numero("VL_TOT_AJ_DEBITOS", &R::VL_TOT_AJ_DEBITOS),
         C::Numero("VL_ESTORNOS_CRED", &R::VL_ESTORNOS_CRED),
         C::Numero("VL_TOT_CREDITOS", &R::VL_TOT_CREDITOS),
         C::Numero("VL_AJ_CREDITOS", &R::VL_AJ_CREDITOS),
         C::Numero("VL_TOT_AJ_CREDITOS", &R::VL_TOT_AJ_CREDITOS),
         C::Numero("VL_ESTORNOS_DEB", &R::VL_ESTORNOS_DEB),
         C::Numero("VL_SLD_CREDOR_ANT", &R::VL_SLD_CREDOR_ANT),
         C::Numero("VL_SLD_APURADO", &R::VL_SLD_APURADO), C::Numero("VL_TOT_DED", &R::VL_TOT_DED),
         C::Numero("VL_ICMS_RECOLHER", &R::VL_ICMS_RECOLHER),
         C::Numero("VL_SLD_CREDOR_TRANSPORTAR", &R::VL_SLD_CREDOR_TRANSPORTAR),
         C::Numero("DEB_ESP", &R::DEB_ESP)}};
    return l;
}

const LayoutRegistro<TRegistroE210>& LayoutE210() {
    using C = Campos<TRegistroE210>;
    using R = TRegistroE210;
    // IND_MOV_ST is the one integer column, followed by thirteen amounts with the credits ahead of
    // the retention and the debits. As in E110, the balances are taken from the record and not
    // worked out.
    static const LayoutRegistro<R> l{
        QStringLiteral("E210"),
        {C::Inteiro("IND_MOV_ST", &R::IND_MOV_ST),
         C::Numero("VL_SLD_CRED_ANT_ST", &R::VL_SLD_CRED_ANT_ST),
         C::Numero("VL_DEVOL_ST", &R::VL_DEVOL_ST), C::Numero("VL_RESSARC_ST", &R::VL_RESSARC_ST),
         C::Numero("VL_OUT_CRED_ST", &R::VL_OUT_CRED_ST),
         C::Numero("VL_AJ_CREDITOS_ST", &R::VL_AJ_CREDITOS_ST),
         C::Numero("VL_RETENCAO_ST", &R::VL_RETENCAO_ST),
         C::Numero("VL_OUT_DEB_ST", &R::VL_OUT_DEB_ST),
         C::Numero("VL_AJ_DEBITOS_ST", &R::VL_AJ_DEBITOS_ST),
         C::Numero("VL_SLD_DEV_ANT_ST", &R::VL_SLD_DEV_ANT_ST),
         C::Numero("VL_DEDUCOES_ST", &R::VL_DEDUCOES_ST),
         C::Numero("VL_ICMS_RECOL_ST", &R::VL_ICMS_RECOL_ST),
         C::Numero("VL_SLD_CRED_ST_TRANSPORTAR", &R::VL_SLD_CRED_ST_TRANSPORTAR),
         C::Numero("DEB_ESP_ST", &R::DEB_ESP_ST)}};
    return l;
}

// E310 by the period's end: 13 fields up to 31/12/2016, then 21 with the poverty fund apart.
const LayoutRegistro<TRegistroE310>& LayoutE310(bool ate2016) {
    using C = Campos<TRegistroE310>;
    using R = TRegistroE310;
    // Here the two FCP totals sit among the DIFAL columns, and the amount due and the balance
    // carried forward come from VL_RECOL and VL_SLD_CRED_TRANSPORTAR. The newer layout does not
    // read those two members.
    static const LayoutRegistro<R> antigo{
        QStringLiteral("E310"),
        {C::Inteiro("IND_MOV_DIFAL", &R::IND_MOV_DIFAL),
         C::Numero("VL_SLD_CRED_ANT_DIF", &R::VL_SLD_CRED_ANT_DIF),
         C::Numero("VL_TOT_DEBITOS_DIFAL", &R::VL_TOT_DEBITOS_DIFAL),
         C::Numero("VL_OUT_DEB_DIFAL", &R::VL_OUT_DEB_DIFAL),
         C::Numero("VL_TOT_DEB_FCP", &R::VL_TOT_DEB_FCP),
         C::Numero("VL_TOT_CREDITOS_DIFAL", &R::VL_TOT_CREDITOS_DIFAL),
         C::Numero("VL_TOT_CRED_FCP", &R::VL_TOT_CRED_FCP),
         C::Numero("VL_OUT_CRED_DIFAL", &R::VL_OUT_CRED_DIFAL),
         C::Numero("VL_SLD_DEV_ANT_DIFAL", &R::VL_SLD_DEV_ANT_DIFAL),
         C::Numero("VL_DEDUCOES_DIFAL", &R::VL_DEDUCOES_DIFAL), C::Numero("VL_RECOL", &R::VL_RECOL),
         C::Numero("VL_SLD_CRED_TRANSPORTAR", &R::VL_SLD_CRED_TRANSPORTAR),
         C::Numero("DEB_ESP_DIFAL", &R::DEB_ESP_DIFAL)}};
    // Eleven columns from IND_MOV_DIFAL to DEB_ESP_DIFAL, then ten for FCP. The amount due and the
    // carried balance are read from VL_RECOL_DIFAL and VL_SLD_CRED_TRANSPORTAR_DIFAL, so a record
    // filled for the older layout needs these members set as well.
    static const LayoutRegistro<R> atual{
        QStringLiteral("E310"),
        {C::Inteiro("IND_MOV_DIFAL", &R::IND_MOV_DIFAL),
         C::Numero("VL_SLD_CRED_ANT_DIF", &R::VL_SLD_CRED_ANT_DIF),
         C::Numero("VL_TOT_DEBITOS_DIFAL", &R::VL_TOT_DEBITOS_DIFAL),
         C::Numero("VL_OUT_DEB_DIFAL", &R::VL_OUT_DEB_DIFAL),
         C::Numero("VL_TOT_CREDITOS_DIFAL", &R::VL_TOT_CREDITOS_DIFAL),
         C::Numero("VL_OUT_CRED_DIFAL", &R::VL_OUT_CRED_DIFAL),
         C::Numero("VL_SLD_DEV_ANT_DIFAL", &R::VL_SLD_DEV_ANT_DIFAL),
         C::Numero("VL_DEDUCOES_DIFAL", &R::VL_DEDUCOES_DIFAL),
         C::Numero("VL_RECOL_DIFAL", &R::VL_RECOL_DIFAL),
         C::Numero("VL_SLD_CRED_TRANSPORTAR_DIFAL", &R::VL_SLD_CRED_TRANSPORTAR_DIFAL),
         C::Numero("DEB_ESP_DIFAL", &R::DEB_ESP_DIFAL),
         C::Numero("VL_SLD_CRED_ANT_FCP", &R::VL_SLD_CRED_ANT_FCP),
         C::Numero("VL_TOT_DEB_FCP", &R::VL_TOT_DEB_FCP),
         C::Numero("VL_OUT_DEB_FCP", &R::VL_OUT_DEB_FCP),
         C::Numero("VL_TOT_CRED_FCP", &R::VL_TOT_CRED_FCP),
         C::Numero("VL_OUT_CRED_FCP", &R::VL_OUT_CRED_FCP),
         C::Numero("VL_SLD_DEV_ANT_FCP", &R::VL_SLD_DEV_ANT_FCP),
         C::Numero("VL_DEDUCOES_FCP", &R::VL_DEDUCOES_FCP),
         C::Numero("VL_RECOL_FCP", &R::VL_RECOL_FCP),
         C::Numero("VL_SLD_CRED_TRANSPORTAR_FCP", &R::VL_SLD_CRED_TRANSPORTAR_FCP),
         C::Numero("DEB_ESP_FCP", &R::DEB_ESP_FCP)}};
    return ate2016 ? antigo : atual;
}

const LayoutRegistro<TRegistroE313>& LayoutE313() {
    using C = Campos<TRegistroE313>;
    using R = TRegistroE313;
    // Cannot share LayoutItemAjuste: the key is a different member, CHV_DOCe, and it stands before
    // DT_DOC instead of after it or at the end.
    static const LayoutRegistro<R> l{
        QStringLiteral("E313"),
        {C::Texto("COD_PART", &R::COD_PART), C::Texto("COD_MOD", &R::COD_MOD),
         C::Texto("SER", &R::SER), C::Texto("SUB", &R::SUB), C::Texto("NUM_DOC", &R::NUM_DOC),
         C::Texto("CHV_DOCe", &R::CHV_DOCe), C::Data("DT_DOC", &R::DT_DOC),
         C::Texto("COD_ITEM", &R::COD_ITEM), C::Numero("VL_AJ_ITEM", &R::VL_AJ_ITEM)}};
    return l;
}

const LayoutRegistro<TRegistroE500>& LayoutE500() {
    using C = Campos<TRegistroE500>;
    using R = TRegistroE500;
    // IND_APUR comes before the dates, and there is no UF, so LayoutPeriodoUF does not fit this
    // period record.
    static const LayoutRegistro<R> l{
        QStringLiteral("E500"),
        {C::Inteiro("IND_APUR", &R::IND_APUR), C::Data("DT_INI", &R::DT_INI),
         C::Data("DT_FIN", &R::DT_FIN)}};
    return l;
}

const LayoutRegistro<TRegistroE510>& LayoutE510() {
    using C = Campos<TRegistroE510>;
    using R = TRegistroE510;
    static const LayoutRegistro<R> l{
        QStringLiteral("E510"),
        {C::Texto("CFOP", &R::CFOP, 4), C::Texto("CST_IPI", &R::CST_IPI),
         C::Numero("VL_CONT_IPI", &R::VL_CONT_IPI), C::Numero("VL_BC_IPI", &R::VL_BC_IPI),
         C::Numero("VL_IPI", &R::VL_IPI)}};
    return l;
}

const LayoutRegistro<TRegistroE520>& LayoutE520() {
    using C = Campos<TRegistroE520>;
    using R = TRegistroE520;
    // Seven amounts, from the previous balance through debits and credits to the two closing
    // balances, all copied from the record without any calculation.
    static const LayoutRegistro<R> l{
        QStringLiteral("E520"),
        {C::Numero("VL_SD_ANT_IPI", &R::VL_SD_ANT_IPI), C::Numero("VL_DEB_IPI", &R::VL_DEB_IPI),
         C::Numero("VL_CRED_IPI", &R::VL_CRED_IPI), C::Numero("VL_OD_IPI", &R::VL_OD_IPI),
         C::Numero("VL_OC_IPI", &R::VL_OC_IPI), C::Numero("VL_SC_IPI", &R::VL_SC_IPI),
         C::Numero("VL_SD_IPI", &R::VL_SD_IPI)}};
    return l;
}

// IND_DOC of E530: 0 to 3 by position, anything else 9.
int OrigemDocumento(TFxOrigemDocto valor) {
    // Depends on odDocumentoFiscal staying at position 3 of its enum; a new enumerator placed
    // before it would change the codes written for the existing ones.
    return valor <= odDocumentoFiscal ? static_cast<int>(valor) : 9;
}

const LayoutRegistro<TRegistroE530>& LayoutE530() {
    using C = Campos<TRegistroE530>;
    using R = TRegistroE530;
    // IND_DOC uses a lambda because the stored enum has to pass through OrigemDocumento when the
    // line is made. The lambda captures nothing, so it can live in a static layout shared by all
    // the records.
    static const LayoutRegistro<R> l{
        QStringLiteral("E530"),
        {C::Inteiro("IND_AJ", &R::IND_AJ), C::Numero("VL_AJ", &R::VL_AJ),
         C::Texto("COD_AJ", &R::COD_AJ),
         C::Inteiro("IND_DOC", [](const R& r) { return OrigemDocumento(r.IND_DOC); }),
         C::Texto("NUM_DOC", &R::NUM_DOC), C::Texto("DESCR_AJ", &R::DESCR_AJ)}};
    return l;
}

}  // namespace

// Starts the block afresh: the previous E001 is replaced along with what it owns, so pointers
// obtained earlier from the New methods must not be used after this call. The counters go back to
// zero as well, otherwise a second file would continue the counts of the first.
void TBloco_E::CriaRegistrosE() {
    registroE001_ = std::make_unique<TRegistroE001>();
    registroE990_ = std::make_unique<TRegistroE990>();
// Expands once for each name in BO_EFD_BLOCO_E_CONTADORES; an entry E100, for example, becomes
// RegistroE100Count = 0. Contagem uses the same list, so a counter added there is both reset and
// found by name.
#define BO_EFD_ZERA_E(c) Registro##c##Count = 0;
    BO_EFD_BLOCO_E_CONTADORES(BO_EFD_ZERA_E)
#undef BO_EFD_ZERA_E
}

int TBloco_E::Contagem(const QString& registro) const {
    // Maps a record name to a pointer to member, not to an address, so one table built on the
    // first call serves every TBloco_E; the instance is supplied at the lookup below. The name
    // "E100" leads to RegistroE100Count.
    static const QHash<QString, int TBloco_E::*> contadores = [] {
        QHash<QString, int TBloco_E::*> h;
#define BO_EFD_MAPA_E(c) h.insert(QStringLiteral(#c), &TBloco_E::Registro##c##Count);
        BO_EFD_BLOCO_E_CONTADORES(BO_EFD_MAPA_E)
#undef BO_EFD_MAPA_E
        return h;
    }();
    return ContadorDoRegistro(*this, contadores, registro);
}

// ---- New ---------------------------------------------------------------------------------

TRegistroE110* TBloco_E::RegistroE110New() {
    // Adds nothing, unlike the other New methods: an E100 holds a single E110, and this returns a
    // plain pointer to it. The E100 keeps ownership, so the caller must not delete the result, and
    // calling twice under the same E100 gives the same record.
    return UltimoPai(registroE001_->RegistroE100, "E110", "E100").RegistroE110.get();
}
TRegistroE111* TBloco_E::RegistroE111New() {
    // The list searched is that of E100, yet E110 is the name passed as parent, because E110 is a
    // single member of E100 and has no list of its own. That member must be set, since it is
    // dereferenced here.
    return UltimoPai(registroE001_->RegistroE100, "E111", "E110", true)
        .RegistroE110->RegistroE111.New();
}
TRegistroE112* TBloco_E::RegistroE112New() {
    // Goes down in two steps, from E100 to its E110 and then into the E111 list. The caller passes
    // no index, so the new record's place depends wholly on what has been created so far.
    TRegistroE110& e110 = *UltimoPai(registroE001_->RegistroE100, "E112", "E100").RegistroE110;
    return UltimoPai(e110.RegistroE111, "E112", "E111", true).RegistroE112.New();
}
TRegistroE113* TBloco_E::RegistroE113New() {
    TRegistroE110& e110 = *UltimoPai(registroE001_->RegistroE100, "E113", "E100").RegistroE110;
    return UltimoPai(e110.RegistroE111, "E113", "E111", true).RegistroE113.New();
}
TRegistroE115* TBloco_E::RegistroE115New() {
    return UltimoPai(registroE001_->RegistroE100, "E115", "E110", true)
        .RegistroE110->RegistroE115.New();
}
TRegistroE116* TBloco_E::RegistroE116New() {
    return UltimoPai(registroE001_->RegistroE100, "E116", "E110", true)
        .RegistroE110->RegistroE116.New();
}
TRegistroE210* TBloco_E::RegistroE210New() {
    return UltimoPai(registroE001_->RegistroE200, "E210", "E200", true).RegistroE210.New();
}
TRegistroE220* TBloco_E::RegistroE220New() {
    TRegistroE200& e200 = UltimoPai(registroE001_->RegistroE200, "E220", "E200");
    return UltimoPai(e200.RegistroE210, "E220", "E210", true).RegistroE220.New();
}
TRegistroE230* TBloco_E::RegistroE230New() {
    // Each level is found again from the root, in the order E200, E210, E220. The caller therefore
    // has to finish the children of one E220 before creating the next E210 or E200.
    TRegistroE200& e200 = UltimoPai(registroE001_->RegistroE200, "E230", "E200");
    TRegistroE210& e210 = UltimoPai(e200.RegistroE210, "E230", "E210");
    return UltimoPai(e210.RegistroE220, "E230", "E220", true).RegistroE230.New();
}
TRegistroE240* TBloco_E::RegistroE240New() {
    TRegistroE200& e200 = UltimoPai(registroE001_->RegistroE200, "E240", "E200");
    TRegistroE210& e210 = UltimoPai(e200.RegistroE210, "E240", "E210");
    return UltimoPai(e210.RegistroE220, "E240", "E220", true).RegistroE240.New();
}
TRegistroE250* TBloco_E::RegistroE250New() {
    TRegistroE200& e200 = UltimoPai(registroE001_->RegistroE200, "E250", "E200");
    return UltimoPai(e200.RegistroE210, "E250", "E210", true).RegistroE250.New();
}
TRegistroE310* TBloco_E::RegistroE310New() {
    return UltimoPai(registroE001_->RegistroE300, "E310", "E300", true).RegistroE310.New();
}
TRegistroE311* TBloco_E::RegistroE311New() {
    TRegistroE300& e300 = UltimoPai(registroE001_->RegistroE300, "E311", "E300");
    return UltimoPai(e300.RegistroE310, "E311", "E310", true).RegistroE311.New();
}
TRegistroE312* TBloco_E::RegistroE312New() {
    // Same descent as for E230, through E300, E310 and E311. E312 and E313 are siblings in
    // separate lists of the E311, so the order in which the two kinds are created does not affect
    // the output.
    TRegistroE300& e300 = UltimoPai(registroE001_->RegistroE300, "E312", "E300");
    TRegistroE310& e310 = UltimoPai(e300.RegistroE310, "E312", "E310");
    return UltimoPai(e310.RegistroE311, "E312", "E311", true).RegistroE312.New();
}
TRegistroE313* TBloco_E::RegistroE313New() {
    TRegistroE300& e300 = UltimoPai(registroE001_->RegistroE300, "E313", "E300");
    TRegistroE310& e310 = UltimoPai(e300.RegistroE310, "E313", "E310");
    return UltimoPai(e310.RegistroE311, "E313", "E311", true).RegistroE313.New();
}
TRegistroE316* TBloco_E::RegistroE316New() {
    TRegistroE300& e300 = UltimoPai(registroE001_->RegistroE300, "E316", "E300");
    return UltimoPai(e300.RegistroE310, "E316", "E310", true).RegistroE316.New();
}
TRegistroE510* TBloco_E::RegistroE510New() {
    return UltimoPai(registroE001_->RegistroE500, "E510", "E500", true).RegistroE510.New();
}
TRegistroE520* TBloco_E::RegistroE520New() {
    return UltimoPai(registroE001_->RegistroE500, "E520", "E500", true).RegistroE520.New();
}
TRegistroE530* TBloco_E::RegistroE530New() {
    TRegistroE500& e500 = UltimoPai(registroE001_->RegistroE500, "E530", "E500");
    return UltimoPai(e500.RegistroE520, "E530", "E520", true).RegistroE530.New();
}
TRegistroE531* TBloco_E::RegistroE531New() {
    // E531 sits four levels below the root's list holder: E500, E520, E530, then the item itself.
    // The E530 must already exist under the E520 that is picked.
    TRegistroE500& e500 = UltimoPai(registroE001_->RegistroE500, "E531", "E500");
    TRegistroE520& e520 = UltimoPai(e500.RegistroE520, "E531", "E520");
    return UltimoPai(e520.RegistroE530, "E531", "E530", true).RegistroE531.New();
}

// ---- Writing -----------------------------------------------------------------------------

void TBloco_E::WriteRegistroE001() {
    // With no root, because CriaRegistrosE has not run, the block produces no lines at all, not
    // even the opening one.
    if (!registroE001_) {
        return;
    }
    // Comes before the test of IND_MOV, so a block without movement still gets its opening line.
    // In that case the records in the tree are skipped and their counters are not raised.
    EscreveLinhaAbertura();
    if (registroE001_->IND_MOV != imComDados) {
        return;
    }
    WriteRegistroE100();
    WriteRegistroE200();
    // E300 and everything below it need layout 109 or later. For an older layout such records may
    // be in the tree, but they are neither written nor counted.
    if (VersaoLeiaute() >= vlVersao109) {
        WriteRegistroE300();
    }
    WriteRegistroE500();
}

void TBloco_E::WriteRegistroE100() {
    // EscreveLista receives the records, their layout, the counter to raise and a callback for the
    // children. The callback places each E110 group under its own E100.
    EscreveLista(registroE001_->RegistroE100, LayoutE100(), RegistroE100Count,
                 [this](const TRegistroE100& r) { WriteRegistroE110(r); });
}

void TBloco_E::WriteRegistroE110(const TRegistroE100& pai) {
    // An E100 without an E110 is valid here: its own line stands alone, and RegistroE110Count does
    // not change.
    if (!pai.RegistroE110) {
        return;
    }
    static const LayoutRegistro<TRegistroE111> e111 = LayoutAjusteApuracao<TRegistroE111>("E111");
    static const LayoutRegistro<TRegistroE112> e112 = LayoutDocumentoAjuste("E112", false);
    static const LayoutRegistro<TRegistroE115> e115 =
        LayoutInformacaoAdicional<TRegistroE115>("E115");
    static const LayoutRegistro<TRegistroE116> e116 = LayoutObrigacao("E116", false);
    static const LayoutRegistro<TRegistroE116> e116MesRef = LayoutObrigacao("E116", true);
    const TFxVersaoLeiauteSPEDFiscal versao = VersaoLeiaute();
    // The version is tested first, so layout 102 puts the key after DT_DOC whatever the dates. For
    // other versions the start of the file's period decides: 31/12/2016 gives no key, 01/01/2017
    // gives the key at the end.
    const Chave chaveE113 = versao == vlVersao102          ? Chave::aposData
                            : DT_INI() >= Data(2017, 1, 1) ? Chave::noFim
                                                           : Chave::sem;
    const TRegistroE110& r = *pai.RegistroE110;
    // E110 is a single record and not a list, so its line is made directly and its counter has to
    // be raised by hand at the end of this method.
    Linha(MontaLinha(*this, LayoutE110(), r));
    // The nesting fixes the sequence of lines: under each E111 come its E112 records, then its
    // E113 records, before the next E111.
    EscreveLista(r.RegistroE111, e111, RegistroE111Count, [&](const TRegistroE111& aj) {
        EscreveLista(aj.RegistroE112, e112, RegistroE112Count, semFilhos);
        EscreveLista(aj.RegistroE113, LayoutE113(chaveE113), RegistroE113Count, semFilhos);
    });
    EscreveLista(r.RegistroE115, e115, RegistroE115Count, semFilhos);
    // E116 exists from layout 102 on; before that the records are neither written nor counted.
    if (versao >= vlVersao102) {
        // Layout 102 writes E116 with 8 fields; from 103 on MES_REF is added as the ninth.
        EscreveLista(r.RegistroE116, versao >= vlVersao103 ? e116MesRef : e116, RegistroE116Count,
                     semFilhos);
    }
    RegistroE110Count += 1;
}

void TBloco_E::WriteRegistroE200() {
    static const LayoutRegistro<TRegistroE200> e200 = LayoutPeriodoUF<TRegistroE200>("E200");
    EscreveLista(registroE001_->RegistroE200, e200, RegistroE200Count,
                 [this](const TRegistroE200& r) { WriteRegistroE210(r); });
}

void TBloco_E::WriteRegistroE210(const TRegistroE200& pai) {
    static const LayoutRegistro<TRegistroE220> e220 = LayoutAjusteApuracao<TRegistroE220>("E220");
    static const LayoutRegistro<TRegistroE230> e230 = LayoutDocumentoAjuste("E230", true);
    static const LayoutRegistro<TRegistroE250> e250 = LayoutObrigacao("E250", false);
    static const LayoutRegistro<TRegistroE250> e250MesRef = LayoutObrigacao("E250", true);
    const TFxVersaoLeiauteSPEDFiscal versao = VersaoLeiaute();
    // The lambda captures by reference, which holds because the layouts are statics and the
    // version is a local that outlives this call.
    EscreveLista(pai.RegistroE210, LayoutE210(), RegistroE210Count, [&](const TRegistroE210& r) {
        EscreveLista(r.RegistroE220, e220, RegistroE220Count, [&](const TRegistroE220& aj) {
            EscreveLista(aj.RegistroE230, e230, RegistroE230Count, semFilhos);
            // The document key is written in E240 from layout 104 on; unlike E113, the dates play
            // no part.
            EscreveLista(aj.RegistroE240, LayoutE240(versao >= vlVersao104), RegistroE240Count,
                         semFilhos);
        });
        // Same limits as for E116: nothing before layout 102, no MES_REF in 102, and MES_REF from
        // 103 on. The three cases should change together with those of WriteRegistroE110.
        if (versao >= vlVersao102) {
            EscreveLista(r.RegistroE250, versao >= vlVersao103 ? e250MesRef : e250,
                         RegistroE250Count, semFilhos);
        }
    });
}

void TBloco_E::WriteRegistroE300() {
    static const LayoutRegistro<TRegistroE300> e300 = LayoutPeriodoUF<TRegistroE300>("E300");
    EscreveLista(registroE001_->RegistroE300, e300, RegistroE300Count,
                 [this](const TRegistroE300& r) { WriteRegistroE310(r); });
}

void TBloco_E::WriteRegistroE310(const TRegistroE300& pai) {
    static const LayoutRegistro<TRegistroE311> e311 = LayoutAjusteApuracao<TRegistroE311>("E311");
    static const LayoutRegistro<TRegistroE312> e312 = LayoutDocumentoAjuste("E312", true);
    // MES_REF needs no version test here, since WriteRegistroE001 reaches this branch only from
    // layout 109 on, well past 103.
    static const LayoutRegistro<TRegistroE316> e316 = LayoutObrigacao("E316", true);
    // Looks at the end of the file's period, not at the dates of the E300, so all E310 lines of
    // one file have the same number of fields. An end date of 31/12/2016 gives 13 fields, and
    // 01/01/2017 gives 21.
    const bool ate2016 = DT_FIN() <= Data(2016, 12, 31);
    EscreveLista(
        pai.RegistroE310, LayoutE310(ate2016), RegistroE310Count, [&](const TRegistroE310& r) {
            EscreveLista(r.RegistroE311, e311, RegistroE311Count, [&](const TRegistroE311& aj) {
                EscreveLista(aj.RegistroE312, e312, RegistroE312Count, semFilhos);
                EscreveLista(aj.RegistroE313, LayoutE313(), RegistroE313Count, semFilhos);
            });
            EscreveLista(r.RegistroE316, e316, RegistroE316Count, semFilhos);
        });
}

void TBloco_E::WriteRegistroE500() {
    EscreveLista(registroE001_->RegistroE500, LayoutE500(), RegistroE500Count,
                 [this](const TRegistroE500& r) {
                     // E510 goes out before E520 within the same E500, which keeps the lines in
                     // record order; swapping the two calls would change the file.
                     EscreveLista(r.RegistroE510, LayoutE510(), RegistroE510Count, semFilhos);
                     WriteRegistroE520(r);
                 });
}

void TBloco_E::WriteRegistroE520(const TRegistroE500& pai) {
    // With noFim the item and its amount are fields 7 and 8 and the key is field 9. This holds for
    // every version and date, so one static layout is enough.
    static const LayoutRegistro<TRegistroE531> e531 = LayoutItemAjuste("E531", Chave::noFim);
    EscreveLista(pai.RegistroE520, LayoutE520(), RegistroE520Count, [&](const TRegistroE520& r) {
        EscreveLista(r.RegistroE530, LayoutE530(), RegistroE530Count, [&](const TRegistroE530& aj) {
            EscreveLista(aj.RegistroE531, e531, RegistroE531Count, semFilhos);
        });
    });
}

}  // namespace tools::sped::efd
