#include "dfe/nfe/conversions/core/servicos_nfe.h"

#include <array>
#include <cmath>
#include <utility>

namespace dfe::nfe {

namespace {

struct Servico {
    const char* nome;
    TLayOut layout;
};

#define NFE_LAYOUT_SERVICO(m, servico, schema) Servico{servico, TLayOut::m},
#define NFE_LAYOUT_SCHEMA(m, servico, schema) TSchemaNFe::schema,
#define NFE_SCHEMA_NOME(m) #m,

const std::array kServicosTodos = {NFE_LIST_TLayOut(NFE_LAYOUT_SERVICO)};
const std::array kSchemaDoLayout = {NFE_LIST_TLayOut(NFE_LAYOUT_SCHEMA)};
const std::array kNomesSchema = {NFE_LIST_TSchemaNFe(NFE_SCHEMA_NOME)};

const std::array<std::pair<TSchemaNFe, const char*>, 35> kSchemasEvento = {{
    {TSchemaNFe::schCancGenerico, "e110001"},
    {TSchemaNFe::schEnvCCe, "e110110"},
    {TSchemaNFe::schcancNFe, "e110111"},
    {TSchemaNFe::schCancSubst, "e110112"},
    {TSchemaNFe::schEnvEPEC, "e110140"},
    {TSchemaNFe::schPedProrrog1, "e111500"},
    {TSchemaNFe::schPedProrrog2, "e111501"},
    {TSchemaNFe::schCanPedProrrog1, "e111502"},
    {TSchemaNFe::schCanPedProrrog2, "e111503"},
    {TSchemaNFe::schManifDestConfirmacao, "e210200"},
    {TSchemaNFe::schManifDestCiencia, "e210210"},
    {TSchemaNFe::schManifDestDesconhecimento, "e210220"},
    {TSchemaNFe::schManifDestOperNaoRealizada, "e210240"},
    {TSchemaNFe::schCompEntrega, "e110130"},
    {TSchemaNFe::schCancCompEntrega, "e110131"},
    {TSchemaNFe::schAtorInteressadoNFe, "e110150"},
    {TSchemaNFe::schInsucessoEntregaNFe, "e110192"},
    {TSchemaNFe::schCancInsucessoEntregaNFe, "e110193"},
    {TSchemaNFe::schConcFinanceira, "e110750"},
    {TSchemaNFe::schCancConcFinanceira, "e110751"},
    {TSchemaNFe::schPagIntegLibCredPresAdq, "e112110"},
    {TSchemaNFe::schImporALCZFM, "e112120"},
    {TSchemaNFe::schPerecPerdaRouboFurtoTranspContratFornec, "e112130"},
    {TSchemaNFe::schFornecNaoRealizPagAntec, "e112140"},
    {TSchemaNFe::schSolicApropCredPres, "e211110"},
    {TSchemaNFe::schDestItemConsPessoal, "e211120"},
    {TSchemaNFe::schPerecPerdaRouboFurtoTranspContratAqu, "e211124"},
    {TSchemaNFe::schAceiteDebitoApuracaoNotaCredito, "e211128"},
    {TSchemaNFe::schImobilizacaoItem, "e211130"},
    {TSchemaNFe::schSolicApropCredCombustivel, "e211140"},
    {TSchemaNFe::schSolicApropCredBensServicos, "e211150"},
    {TSchemaNFe::schManifPedTransfCredIBSSucessao, "e212110"},
    {TSchemaNFe::schManifPedTransfCredCBSSucessao, "e212120"},
    {TSchemaNFe::schAtualizacaoDataPrevisaoEntrega, "e112150"},
    {TSchemaNFe::schevVincPgto, "e110300"},
}};

using E = TFxTipoEvento;
const std::array<std::pair<const char*, TFxTipoEvento>, 53> kEventosNFe = {{
    {"-99999", E::teNaoMapeado},
    {"110110", E::teCCe},
    {"110111", E::teCancelamento},
    {"110112", E::teCancSubst},
    {"110140", E::teEPECNFe},
    {"111500", E::tePedProrrog1},
    {"111501", E::tePedProrrog2},
    {"111502", E::teCanPedProrrog1},
    {"111503", E::teCanPedProrrog2},
    {"210200", E::teManifDestConfirmacao},
    {"210210", E::teManifDestCiencia},
    {"210220", E::teManifDestDesconhecimento},
    {"210240", E::teManifDestOperNaoRealizada},
    {"610600", E::teRegistroCTe},
    {"610614", E::teMDFeAutorizadoComCTe},
    {"790700", E::teAverbacaoExportacao},
    {"990900", E::teVistoriaSuframa},
    {"990910", E::teConfInternalizacao},
    {"110180", E::teComprEntrega},
    {"610554", E::teRegPasAutMDFeComCte},
    {"610510", E::teRegPasNfeProMDFe},
    {"610615", E::teCancelamentoMDFeAutComCTe},
    {"610610", E::teMDFeAutorizado},
    {"110130", E::teComprEntregaNFe},
    {"110131", E::teCancComprEntregaNFe},
    {"110150", E::teAtorInteressadoNFe},
    {"610130", E::teComprEntregaCTe},
    {"610131", E::teCancComprEntregaCTe},
    {"610601", E::teCTeCancelado},
    {"110192", E::teInsucessoEntregaNFe},
    {"110193", E::teCancInsucessoEntregaNFe},
    {"610514", E::teRegPasNfeProMDFeCte},
    {"610500", E::teRegistroPassagemNFe},
    {"110750", E::teConcFinanceira},
    {"110751", E::teCancConcFinanceira},
    {"510630", E::teRegistroPassagemMDFe},
    {"110001", E::teCancGenerico},
    {"112110", E::tePagIntegLibCredPresAdq},
    {"112120", E::teImporALCZFM},
    {"112130", E::tePerecPerdaRouboFurtoTranspContratFornec},
    {"112140", E::teFornecNaoRealizPagAntec},
    {"211110", E::teSolicApropCredPres},
    {"211120", E::teDestItemConsPessoal},
    {"211124", E::tePerecPerdaRouboFurtoTranspContratAqu},
    {"211128", E::teAceiteDebitoApuracaoNotaCredito},
    {"211130", E::teImobilizacaoItem},
    {"211140", E::teSolicApropCredCombustivel},
    {"211150", E::teSolicApropCredBensServicos},
    {"212110", E::teManifPedTransfCredIBSSucessao},
    {"212120", E::teManifPedTransfCredCBSSucessao},
    {"112150", E::teAtualizacaoDataPrevisaoEntrega},
    {"110300", E::teVinculoPgto},
    {"110301", E::teCancVinculoPgto},
}};

bool MesmoCodigo(const char* codigo, const QString& s) {
    const QString c = QString::fromUtf8(codigo);
    return c.size() == s.size() && c.compare(s, Qt::CaseInsensitive) == 0;
}

}  // namespace

QString LayOutToServico(TLayOut value) {
    QString nome;
    for (const auto& s : kServicosTodos) {
        if (s.layout == value)
            nome = QString::fromUtf8(s.nome);
    }
    return nome;
}

TLayOut ServicoToLayOut(bool& ok, const QString& servico) {
    ok = false;
    for (const auto& s : kServicosTodos) {
        // The address kinds have no service name and take no part in the lookup.
        if (*s.nome != '\0' && MesmoCodigo(s.nome, servico)) {
            ok = true;
            return s.layout;
        }
    }
    return TLayOut::LayNfeRecepcao;
}

TSchemaNFe LayOutToSchema(TLayOut value) {
    const auto i = static_cast<std::size_t>(value);
    return i < kSchemaDoLayout.size() ? kSchemaDoLayout[i] : TSchemaNFe::schErro;
}

QString SchemaNFeToStr(TSchemaNFe value) {
    const auto i = static_cast<std::size_t>(value);
    return i < kNomesSchema.size() ? QString::fromLatin1(kNomesSchema[i]).mid(3) : QString();
}

QString SchemaEventoToStr(TSchemaNFe value) {
    QString nome;
    for (const auto& [schema, texto] : kSchemasEvento) {
        if (schema == value)
            nome = QString::fromLatin1(texto);
    }
    return nome;
}

QString SchemaDoServico(const QString& servico) {
    bool ok = false;
    const TLayOut layout = ServicoToLayOut(ok, servico);
    return ok ? SchemaNFeToStr(LayOutToSchema(layout)) : QString();
}

TFxTipoEvento StrToTpEventoNFe(bool& ok, const QString& s) {
    ok = false;
    for (const auto& [codigo, evento] : kEventosNFe) {
        if (MesmoCodigo(codigo, s)) {
            ok = true;
            return evento;
        }
    }
    return TFxTipoEvento::teNaoMapeado;
}

void RegistrarConversoesNFe() {
    RegistrarStrToTpEventoDFe(&StrToTpEventoNFe, QStringLiteral("NFe"));
}

namespace {
const std::array<std::pair<const char*, TModeloDF>, 2> kModelos = {
    {{"55", TModeloDF::moNFe}, {"65", TModeloDF::moNFCe}}};
const std::array<std::pair<const char*, TVersaoDF>, 4> kVersoes = {{{"2.00", TVersaoDF::ve200},
                                                                    {"3.00", TVersaoDF::ve300},
                                                                    {"3.10", TVersaoDF::ve310},
                                                                    {"4.00", TVersaoDF::ve400}}};
const std::array<std::pair<const char*, TVersaoQrCode>, 4> kVersoesQr = {
    {{"0", TVersaoQrCode::veqr000},
     {"1", TVersaoQrCode::veqr100},
     {"2", TVersaoQrCode::veqr200},
     {"3", TVersaoQrCode::veqr300}}};

template <typename T, std::size_t N>
QString Codigo(T value, const std::array<std::pair<const char*, T>, N>& lista) {
    QString codigo;
    for (const auto& [texto, v] : lista) {
        if (v == value)
            codigo = QString::fromLatin1(texto);
    }
    return codigo;
}

template <typename T, std::size_t N>
T Valor(bool& ok, const QString& s, const std::array<std::pair<const char*, T>, N>& lista) {
    ok = false;
    for (const auto& [texto, v] : lista) {
        if (MesmoCodigo(texto, s)) {
            ok = true;
            return v;
        }
    }
    return lista.front().second;
}
}  // namespace

QString ModeloDFToStr(TModeloDF value) {
    return Codigo(value, kModelos);
}
TModeloDF StrToModeloDF(bool& ok, const QString& s) {
    return Valor(ok, s, kModelos);
}
QString ModeloDFToPrefixo(TModeloDF value) {
    return value == TModeloDF::moNFCe ? QStringLiteral("NFCe") : QStringLiteral("NFe");
}
QString VersaoDFToStr(TVersaoDF value) {
    return Codigo(value, kVersoes);
}
TVersaoDF StrToVersaoDF(bool& ok, const QString& s) {
    return Valor(ok, s, kVersoes);
}

TVersaoDF DblToVersaoDF(bool& ok, double value) {
    ok = true;
    if (value == 2.0 || value < 3.0)
        return TVersaoDF::ve200;
    if (value >= 3.0 && value < 3.1)
        return TVersaoDF::ve300;
    if (value >= 3.1 && value < 4.0)
        return TVersaoDF::ve310;
    if (value >= 4.0)
        return TVersaoDF::ve400;
    ok = false;  // not a number
    return TVersaoDF::ve310;
}

double VersaoDFToDbl(TVersaoDF value) {
    switch (value) {
        case TVersaoDF::ve200:
            return 2.0;
        case TVersaoDF::ve300:
            return 3.0;
        case TVersaoDF::ve310:
            return 3.1;
        case TVersaoDF::ve400:
            return 4.0;
    }
    return 0.0;
}

QString VersaoQrCodeToStr(TVersaoQrCode value) {
    return Codigo(value, kVersoesQr);
}
TVersaoQrCode StrToVersaoQrCode(bool& ok, const QString& s) {
    return Valor(ok, s, kVersoesQr);
}
double VersaoQrCodeToDbl(TVersaoQrCode value) {
    return static_cast<double>(static_cast<int>(value));
}

bool CStatAutorizado(int cStat) {
    return cStat == 100 || cStat == 120 || cStat == 150;
}

}  // namespace dfe::nfe
