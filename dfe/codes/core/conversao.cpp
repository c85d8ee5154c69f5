/*
 * Converts enumerated values to text and back by their position in arrays, most of them generated
 * from the DFE_LIST macros. For most types one table serves both directions, while ICMS writes
 * from one table and reads from another. An unknown ordinal gives an empty string, the TryStrTo
 * functions answer false and the StrTo functions throw EFxException. Event types are read
 * differently: converters are first registered under a document name in a list shared by the
 * process, and StrToTpEventoDFe then looks them up there. The last two functions work on lists the
 * caller supplies.
 */
#include "dfe/codes/core/conversao.h"

#include <array>
#include <mutex>
#include <vector>

#include "dfe/base/core/dfe_exception.h"

namespace dfe {

namespace {

// A DFE_LIST macro applies the macro it is given to each member in turn; this one keeps the code
// and the next the member's name as text. The trailing comma turns the expansion into an
// initialiser list.
#define DFE_CODE(m, code) code,
#define DFE_NAME(m, code) #m,

// The table index must equal the ordinal. The cast to an unsigned type lets one comparison cover
// both ends: -1 becomes a huge index and yields a null string instead of a read outside the table.
template <typename E, std::size_t N>
QString CodeOf(E value, const std::array<const char*, N>& table) {
    const auto i = static_cast<std::size_t>(value);
    return i < N ? QString::fromUtf8(table[i]) : QString();
}

// Compares exactly, case included, and takes the first match, so of two members sharing a code the
// later one is never returned. On failure `value` keeps what it had.
template <typename E, std::size_t N>
bool TryCode(const QString& s, E& value, const std::array<const char*, N>& table) {
    for (std::size_t i = 0; i < N; ++i) {
        if (s == QString::fromUtf8(table[i])) {
            value = static_cast<E>(i);
            return true;
        }
    }
    return false;
}

// Throws the base EFxException and not EFxDFeException, so a handler for the latter does not catch
// it.
[[noreturn]] void Invalido(const char* typeName, const QString& s) {
    throw EFxException(
        QStringLiteral("Valor string inválido para %1: %2").arg(QString::fromLatin1(typeName), s));
}

}  // namespace

// Generates the table, both conversions, the throwing variant and the member count for one type.
// The array takes its length from the list, so a member added there reaches all of them. In StrTo
// the initial `v` is ordinal 0, but it never leaves the function on bad text because Invalido does
// not return.
#define DFE_DEFINE_CONVERSIONS_NAMED(Type, ToStr, TryStrTo, StrTo, MsgName) \
    static const std::array kCodes_##Type = {DFE_LIST_##Type(DFE_CODE)};    \
    QString ToStr(Type value) {                                             \
        return CodeOf(value, kCodes_##Type);                                \
    }                                                                       \
    bool TryStrTo(const QString& s, Type& value) {                          \
        return TryCode(s, value, kCodes_##Type);                            \
    }                                                                       \
    Type StrTo(const QString& s) {                                          \
        Type v{};                                                           \
        if (!TryStrTo(s, v))                                                \
            Invalido(MsgName, s);                                           \
        return v;                                                           \
    }                                                                       \
    template <>                                                             \
    int MemberCount<Type>() {                                               \
        return static_cast<int>(kCodes_##Type.size());                      \
    }

// The error message normally shows the type's own name; the longer macro is for a type whose
// message spells it otherwise, such as TCSTPis.
#define DFE_DEFINE_CONVERSIONS(Type, ToStr, TryStrTo, StrTo) \
    DFE_DEFINE_CONVERSIONS_NAMED(Type, ToStr, TryStrTo, StrTo, #Type)

DFE_DEFINE_CONVERSIONS(TFxTipoImpressao, TipoImpressaoToStr, TryStrToTipoImpressao,
                       StrToTipoImpressao)
DFE_DEFINE_CONVERSIONS(TFxTipoEmissao, TipoEmissaoToStr, TryStrToTipoEmissao, StrToTipoEmissao)
DFE_DEFINE_CONVERSIONS(TFxTipoAmbiente, TipoAmbienteToStr, TryStrToTipoAmbiente, StrToTipoAmbiente)
DFE_DEFINE_CONVERSIONS(TFxProcessoEmissao, ProcessoEmissaoToStr, TryStrToProcessoEmissao,
                       StrToProcessoEmissao)
DFE_DEFINE_CONVERSIONS(TModal, ModalToStr, TryStrToModal, StrToModal)
DFE_DEFINE_CONVERSIONS(TIndicador, IndicadorToStr, TryStrToIndicador, StrToIndicador)
DFE_DEFINE_CONVERSIONS(TIndicadorEx, IndicadorExToStr, TryStrToIndicadorEx, StrToIndicadorEx)
DFE_DEFINE_CONVERSIONS(TSituacaoDFe, SituacaoDFeToStr, TryStrToSituacaoDFe, StrToSituacaoDFe)
DFE_DEFINE_CONVERSIONS(TTipoNFe, TipoNFeToStr, TryStrToTipoNFe, StrToTipoNFe)
DFE_DEFINE_CONVERSIONS(TOrigemMercadoria, OrigemMercadoriaToStr, TryStrToOrigemMercadoria,
                       StrToOrigemMercadoria)
DFE_DEFINE_CONVERSIONS(TCSOSNIcms, CSOSNIcmsToStr, TryStrToCSOSNIcms, StrToCSOSNIcms)
DFE_DEFINE_CONVERSIONS_NAMED(TCSTPis, CSTPisToStr, TryStrToCSTPis, StrToCSTPis, "TCSTPIS")
DFE_DEFINE_CONVERSIONS(TCSTCofins, CSTCofinsToStr, TryStrToCSTCofins, StrToCSTCofins)
DFE_DEFINE_CONVERSIONS(TTipoRodado, TipoRodadoToStr, TryStrToTipoRodado, StrToTipoRodado)
DFE_DEFINE_CONVERSIONS(TTipoCarroceria, TipoCarroceriaToStr, TryStrToTipoCarroceria,
                       StrToTipoCarroceria)
DFE_DEFINE_CONVERSIONS(TtpIntegra, tpIntegraToStr, TryStrTotpIntegra, StrTotpIntegra)
DFE_DEFINE_CONVERSIONS(TUnidTransp, UnidTranspToStr, TryStrToUnidTransp, StrToUnidTransp)
DFE_DEFINE_CONVERSIONS(TUnidCarga, UnidCargaToStr, TryStrToUnidCarga, StrToUnidCarga)
DFE_DEFINE_CONVERSIONS(TtpProp, tpPropToStr, TryStrTotpProp, StrTotpProp)
DFE_DEFINE_CONVERSIONS(TUnidMed, UnidMedToStr, TryStrToUnidMed, StrToUnidMed)
DFE_DEFINE_CONVERSIONS(TTipoNavegacao, TipoNavegacaoToStr, TryStrToTipoNavegacao,
                       StrToTipoNavegacao)
DFE_DEFINE_CONVERSIONS(TindIEDest, indIEDestToStr, TryStrToindIEDest, StrToindIEDest)
DFE_DEFINE_CONVERSIONS(TRegTribISSQN, RegTribISSQNToStr, TryStrToRegTribISSQN, StrToRegTribISSQN)
DFE_DEFINE_CONVERSIONS(TindIncentivo, indIncentivoToStr, TryStrToindIncentivo, StrToindIncentivo)
DFE_DEFINE_CONVERSIONS(TtpNFDebito, tpNFDebitoToStr, TryStrTotpNFDebito, StrTotpNFDebito)
DFE_DEFINE_CONVERSIONS(TtpNFCredito, tpNFCreditoToStr, TryStrTotpNFCredito, StrTotpNFCredito)
DFE_DEFINE_CONVERSIONS(TtpEnteGov, tpEnteGovToStr, TryStrTotpEnteGov, StrTotpEnteGov)
DFE_DEFINE_CONVERSIONS(TtpOperGov, tpOperGovToStr, TryStrTotpOperGov, StrTotpOperGov)
DFE_DEFINE_CONVERSIONS(TCSTIBSCBS, CSTIBSCBSToStr, TryStrToCSTIBSCBS, StrToCSTIBSCBS)
DFE_DEFINE_CONVERSIONS(TcCredPres, cCredPresToStr, TryStrTocCredPres, StrTocCredPres)
DFE_DEFINE_CONVERSIONS(TIndAceitacao, IndAceitacaoToStr, TryStrToIndAceitacao, StrToIndAceitacao)
DFE_DEFINE_CONVERSIONS(TTpCredPresIBSZFM, TpCredPresIBSZFMToStr, TryStrToTpCredPresIBSZFM,
                       StrToTpCredPresIBSZFM)
DFE_DEFINE_CONVERSIONS(TtpPagAnt, tpPagAntToStr, TryStrTotpPagAnt, StrTotpPagAnt)
DFE_DEFINE_CONVERSIONS(TtpALCZFMCBS, tpALCZFMCBSToStr, TryStrTotpALCZFMCBS, StrTotpALCZFMCBS)
DFE_DEFINE_CONVERSIONS(TtpRegimeIBSCBS, tpRegimeIBSCBSToStr, TryStrTotpRegimeIBSCBS,
                       StrTotpRegimeIBSCBS)
DFE_DEFINE_CONVERSIONS(TindRefPerda, indRefPerdaToStr, TryStrToindRefPerda, StrToindRefPerda)

namespace {

// ICMS: the XML code is written, the internal text is read.
#define DFE_ICMS_XML(m, xml, internal, descr) xml,
#define DFE_ICMS_INTERNAL(m, xml, internal, descr) internal,
#define DFE_ICMS_DESCR(m, xml, internal, descr) descr,
// The three arrays come from one list, so the same ordinal picks the XML code, the internal text
// and the description of one member.
const std::array kIcmsXml = {DFE_LIST_TCSTIcms(DFE_ICMS_XML)};
const std::array kIcmsInternal = {DFE_LIST_TCSTIcms(DFE_ICMS_INTERNAL)};
const std::array kIcmsDescr = {DFE_LIST_TCSTIcms(DFE_ICMS_DESCR)};

// Written by hand in the order of TModal: a member added there needs its text at the same position
// here, or CodeOf returns an empty or wrong description. The same holds for the unit symbols
// below.
const std::array kModalDescr = {"RODOVIÁRIO",  "AÉREO",      "AQUAVIÁRIO",
                                "FERROVIÁRIO", "DUTOVIÁRIO", "MULTIMODAL"};
const std::array kUnidMedSigla = {"M3", "KG", "TON", "UND", "LT", "MMBTU"};

const std::array kEventoCodes = {DFE_LIST_TFxTipoEvento(DFE_CODE)};
const std::array kEventoMembers = {DFE_LIST_TFxTipoEvento(DFE_NAME)};

#define DFE_NAME1(m) #m,
const std::array kSchemaNames = {DFE_LIST_TSchemaDFe(DFE_NAME1)};

// Guards the registry. The vector is a local static, built on first use, so converters can be
// registered even while other files' globals are still being initialised.
std::mutex registryMutex;
std::vector<TStrToTpEventoDFe>& Registry() {
    static std::vector<TStrToTpEventoDFe> registry;
    return registry;
}

}  // namespace

// The code written here need not read back through StrToCSTIcms as the same member, since that
// function compares the internal text.
QString CSTIcmsToStr(TCSTIcms value) {
    return CodeOf(value, kIcmsXml);
}
bool TryStrToCSTIcms(const QString& s, TCSTIcms& value) {
    return TryCode(s, value, kIcmsInternal);
}
TCSTIcms StrToCSTIcms(const QString& s) {
    TCSTIcms v{};
    if (!TryStrToCSTIcms(s, v))
        Invalido("TCSTIcms", s);
    return v;
}
template <>
int MemberCount<TCSTIcms>() {
    return static_cast<int>(kIcmsXml.size());
}
QString CSTIcmsToDescricao(TCSTIcms value) {
    return CodeOf(value, kIcmsDescr);
}
QString ModalToDescricao(TModal value) {
    return CodeOf(value, kModalDescr);
}
QString UnidMedToSigla(TUnidMed value) {
    return CodeOf(value, kUnidMedSigla);
}

// Several codes share one group: 103, 300 and 400 answer "102", and 203 answers "202". The empty
// code, like a value outside the enumeration, gives an empty string. Without a default label the
// compiler can warn when a new member is not handled.
QString CSOSNIcmsToGrupoICMSSN(TCSOSNIcms value) {
    switch (value) {
        case TCSOSNIcms::csosn101:
            return QStringLiteral("101");
        case TCSOSNIcms::csosn102:
        case TCSOSNIcms::csosn103:
        case TCSOSNIcms::csosn300:
        case TCSOSNIcms::csosn400:
            return QStringLiteral("102");
        case TCSOSNIcms::csosn201:
            return QStringLiteral("201");
        case TCSOSNIcms::csosn202:
        case TCSOSNIcms::csosn203:
            return QStringLiteral("202");
        case TCSOSNIcms::csosn500:
            return QStringLiteral("500");
        case TCSOSNIcms::csosn900:
            return QStringLiteral("900");
        case TCSOSNIcms::csosnVazio:
            break;
    }
    return QString();
}

QString TipoEventoToStr(TFxTipoEvento value) {
    return CodeOf(value, kEventoCodes);
}

// The cases are names that differ from the member's own: teCancSubst would otherwise come out as
// "CancSubst".
QString TipoEventoToNome(TFxTipoEvento value) {
    switch (value) {
        case TFxTipoEvento::teautorizadoRedespIntermed:
            return QStringLiteral("AutorizadoRedespIntermed");
        case TFxTipoEvento::teautorizadoServMultimodal:
            return QStringLiteral("AutorizadoServMultimodal");
        case TFxTipoEvento::teCancSubst:
            return QStringLiteral("CancelamentoPorSubstituicao");
        case TFxTipoEvento::teVinculoPgto:
            return QStringLiteral("VinculoPagamento");
        default:
            break;
    }
    // Drops the two-letter prefix "te", so teNaoMapeado becomes "NaoMapeado". An ordinal outside
    // the table stays empty.
    return CodeOf(value, kEventoMembers).mid(2);
}

template <>
int MemberCount<TFxTipoEvento>() {
    return static_cast<int>(kEventoCodes.size());
}

// The first registration of a name wins and later ones are ignored, whatever the case of the
// letters. Search and insertion happen under one lock, so two threads cannot both add the same
// name.
void RegistrarStrToTpEventoDFe(TStrToTpEvento method, const QString& nomeDFe) {
    const QString nome = nomeDFe.toUpper();
    std::lock_guard lock(registryMutex);
    for (const auto& entry : Registry()) {
        if (entry.NomeDFe == nome)
            return;
    }
    Registry().push_back({method, nome});
}

// When no converter is registered for the name, the result is teNaoMapeado and `ok` is left
// untouched, so the caller must set it beforehand.
TFxTipoEvento StrToTpEventoDFe(bool& ok, const QString& s, const QString& nomeDFe) {
    const QString nome = nomeDFe.toUpper();
    TFxTipoEvento result = TFxTipoEvento::teNaoMapeado;
    std::vector<TStrToTpEventoDFe> entries;
    {
        // The list is copied and the lock released before a converter runs; one that itself
        // registers or converts would otherwise block on this mutex, which is not recursive.
        std::lock_guard lock(registryMutex);
        entries = Registry();
    }
    for (const auto& entry : entries) {
        if (entry.NomeDFe == nome && entry.StrToTpEventoMethod)
            result = entry.StrToTpEventoMethod(ok, s);
    }
    return result;
}

// Uses only the part before the first underscore and adds the prefix if it is missing: "Abc_v1.00"
// is looked up as "schAbc", ignoring case. Text without an underscore is used whole, and an
// unknown name throws.
TSchemaDFe StrToSchemaDFe(const QString& s) {
    QString name = s.section(QLatin1Char('_'), 0, 0);
    if (!name.startsWith(QLatin1String("sch")))
        name.prepend(QLatin1String("sch"));
    for (std::size_t i = 0; i < kSchemaNames.size(); ++i) {
        if (name.compare(QLatin1String(kSchemaNames[i]), Qt::CaseInsensitive) == 0)
            return static_cast<TSchemaDFe>(i);
    }
    throw EFxException(QStringLiteral("\"%1\" não é um valor TSchemaDFe válido.").arg(name));
}

// The returned name keeps its "sch" prefix, which StrToSchemaDFe accepts.
QString SchemaDFeToStr(TSchemaDFe value) {
    return CodeOf(value, kSchemaNames);
}

// Pairs texts and values by position and stops at the end of the shorter list. Without a match
// `ok` is false but the first value is still returned as a default, so the result alone does not
// tell success; with no values it is an invalid QVariant.
QVariant StrToEnumerado(bool& ok, const QString& s, const QStringList& texts,
                        const QVariantList& values) {
    ok = false;
    for (int i = 0; i < texts.size() && i < values.size(); ++i) {
        if (texts[i].compare(s, Qt::CaseInsensitive) == 0) {
            ok = true;
            return values[i];
        }
    }
    return values.isEmpty() ? QVariant() : values.first();
}

// The search does not stop at a match, so when a value occurs twice the last text wins: values 1,
// 1 with texts "a", "b" give "b". Without a match the result is a QVariant holding a null string,
// not an invalid one.
QVariant EnumeradoToStr(const QVariant& value, const QStringList& texts,
                        const QVariantList& values) {
    QString result;
    for (int i = 0; i < texts.size() && i < values.size(); ++i) {
        if (values[i] == value)
            result = texts[i];
    }
    return result;
}

}  // namespace dfe
