#include "dfe/nfe/conversions/core/servicos_nfe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace dfe::nfe {
namespace {

struct LinhaLayOut {
    TLayOut layout;
    const char* servico;
    const char* schema;  // base name of the schema file
};

const LinhaLayOut kLayOuts[] = {
    {TLayOut::LayNfeRecepcao, "NfeRecepcao", "Nfe"},
    {TLayOut::LayNfeRetRecepcao, "NfeRetRecepcao", "consReciNFe"},
    {TLayOut::LayNfeCancelamento, "NfeCancelamento", "cancNFe"},
    {TLayOut::LayNfeInutilizacao, "NfeInutilizacao", "InutNFe"},
    {TLayOut::LayNfeConsulta, "NfeConsultaProtocolo", "consSitNFe"},
    {TLayOut::LayNfeStatusServico, "NfeStatusServico", "consStatServ"},
    {TLayOut::LayNfeCadastro, "NfeConsultaCadastro", "consCad"},
    {TLayOut::LayNFeCCe, "RecepcaoEvento", "envEvento"},
    {TLayOut::LayNFeEvento, "RecepcaoEvento", "envEvento"},
    {TLayOut::LayNFeEventoAN, "RecepcaoEvento", "envEvento"},
    {TLayOut::LayNFeConsNFeDest, "NfeConsultaDest", "consNFeDest"},
    {TLayOut::LayNFeDownloadNFe, "NfeDownloadNF", "downloadNFe"},
    {TLayOut::LayNfeAutorizacao, "NfeAutorizacao", "Nfe"},
    {TLayOut::LayNfeRetAutorizacao, "NfeRetAutorizacao", "retEnviNFe"},
    {TLayOut::LayAdministrarCSCNFCe, "AdministrarCSCNFCe", "admCscNFCe"},
    {TLayOut::LayDistDFeInt, "NFeDistribuicaoDFe", "distDFeInt"},
    {TLayOut::LayNFCeEPEC, "EventoEPEC", "eventoEPEC"},
    {TLayOut::LayNFeURLQRCode, "", "Erro"},
    {TLayOut::LayURLConsultaNFe, "", "Erro"},
    {TLayOut::LayURLConsultaNFCe, "", "Erro"},
    {TLayOut::LayNFCeListagemChaves, "NFCeListagemChaves", "nfceListagemChaves"},
    {TLayOut::LayNFCeDownloadXML, "NFCeDownloadXML", "nfceDownloadXML"},
};

TEST(ServicosNFe, EveryRequestKindHasItsServiceAndSchema) {
    for (const auto& l : kLayOuts) {
        EXPECT_EQ(LayOutToServico(l.layout), l.servico) << l.servico;
        EXPECT_EQ(SchemaNFeToStr(LayOutToSchema(l.layout)), l.schema) << l.servico;
        if (*l.servico == '\0')
            continue;
        // Name to kind in any case; the three event kinds share the name, the first wins.
        for (const QString& nome :
             {QString(l.servico), QString(l.servico).toLower(), QString(l.servico).toUpper()}) {
            bool ok = false;
            const TLayOut lido = ServicoToLayOut(ok, nome);
            EXPECT_TRUE(ok) << l.servico;
            EXPECT_EQ(LayOutToServico(lido), l.servico);
        }
        EXPECT_EQ(SchemaDoServico(l.servico), l.schema);
    }
    bool ok = false;
    EXPECT_EQ(ServicoToLayOut(ok, "recepcaoevento"), TLayOut::LayNFeCCe);
    EXPECT_TRUE(ok);
    for (const char* fora : {"", "NfeRecepcaoX", " NfeRecepcao", "Desconhecido"}) {
        ok = true;
        EXPECT_EQ(ServicoToLayOut(ok, fora), TLayOut::LayNfeRecepcao) << fora;
        EXPECT_FALSE(ok) << fora;
        EXPECT_EQ(SchemaDoServico(fora), "") << fora;
    }
}

TEST(ServicosNFe, SchemaBaseNamesDropThePrefix) {
    EXPECT_EQ(SchemaNFeToStr(TSchemaNFe::schErro), "Erro");
    EXPECT_EQ(SchemaNFeToStr(TSchemaNFe::schEnvEventoCancNFe), "EnvEventoCancNFe");
    EXPECT_EQ(SchemaNFeToStr(TSchemaNFe::schevVincPgto), "evVincPgto");
    EXPECT_EQ(SchemaNFeToStr(TSchemaNFe::schnfceDownloadXML), "nfceDownloadXML");
    EXPECT_EQ(static_cast<int>(TSchemaNFe::schnfceDownloadXML), 52);  // 53 kinds
}

TEST(ServicosNFe, EventSchemaNames) {
    const std::pair<TSchemaNFe, const char*> linhas[] = {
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
    };
    int comNome = 0;
    for (int i = 0; i <= static_cast<int>(TSchemaNFe::schnfceDownloadXML); ++i) {
        const auto schema = static_cast<TSchemaNFe>(i);
        QString esperado;
        for (const auto& [s, nome] : linhas) {
            if (s == schema)
                esperado = nome;
        }
        comNome += esperado.isEmpty() ? 0 : 1;
        EXPECT_EQ(SchemaEventoToStr(schema), esperado) << SchemaNFeToStr(schema).toStdString();
    }
    EXPECT_EQ(comNome, 35);
    EXPECT_EQ(SchemaEventoToStr(TSchemaNFe::schenvEvento), "");
    EXPECT_EQ(SchemaEventoToStr(TSchemaNFe::schEnvEventoCancNFe), "");
}

TEST(ServicosNFe, EventCodesOfTheNFe) {
    using E = TFxTipoEvento;
    const std::pair<const char*, TFxTipoEvento> linhas[] = {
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
    };
    for (const auto& [codigo, evento] : linhas) {
        bool ok = false;
        EXPECT_EQ(StrToTpEventoNFe(ok, codigo), evento) << codigo;
        EXPECT_TRUE(ok) << codigo;
    }
    for (const char* fora : {"999999", "", "110113", " 110110"}) {
        bool ok = true;
        EXPECT_EQ(StrToTpEventoNFe(ok, fora), E::teNaoMapeado) << fora;
        EXPECT_FALSE(ok) << fora;
    }
}

TFxTipoEvento SempreCCe(bool& ok, const QString&) {
    ok = true;
    return TFxTipoEvento::teCCe;
}

// The test program registers the NF-e at start, as every program does; a later registration
// of the kind is ignored and the kind is found in any case.
const bool kRegistradoNoInicio = (RegistrarConversoesNFe(), true);

TEST(ServicosNFe, RegistryKeepsTheFirstNFeConverter) {
    ASSERT_TRUE(kRegistradoNoInicio);
    RegistrarConversoesNFe();
    RegistrarStrToTpEventoDFe(&SempreCCe, QStringLiteral("NFE"));
    bool ok = false;
    EXPECT_EQ(StrToTpEventoDFe(ok, "210210", "nfe"), TFxTipoEvento::teManifDestCiencia);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToTpEventoDFe(ok, "110112", "Nfe"), TFxTipoEvento::teCancSubst);
    ok = true;
    EXPECT_EQ(StrToTpEventoDFe(ok, "123456", "NFe"), TFxTipoEvento::teNaoMapeado);
    EXPECT_FALSE(ok);
}

TEST(ServicosNFe, ModelsAndVersions) {
    bool ok = false;
    EXPECT_EQ(ModeloDFToStr(TModeloDF::moNFe), "55");
    EXPECT_EQ(ModeloDFToStr(TModeloDF::moNFCe), "65");
    EXPECT_EQ(StrToModeloDF(ok, "65"), TModeloDF::moNFCe);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToModeloDF(ok, "57"), TModeloDF::moNFe);
    EXPECT_FALSE(ok);
    EXPECT_EQ(ModeloDFToPrefixo(TModeloDF::moNFe), "NFe");
    EXPECT_EQ(ModeloDFToPrefixo(TModeloDF::moNFCe), "NFCe");

    const std::tuple<TVersaoDF, const char*, double> versoes[] = {{TVersaoDF::ve200, "2.00", 2.0},
                                                                  {TVersaoDF::ve300, "3.00", 3.0},
                                                                  {TVersaoDF::ve310, "3.10", 3.1},
                                                                  {TVersaoDF::ve400, "4.00", 4.0}};
    for (const auto& [v, texto, numero] : versoes) {
        EXPECT_EQ(VersaoDFToStr(v), texto);
        EXPECT_EQ(StrToVersaoDF(ok, texto), v);
        EXPECT_TRUE(ok);
        EXPECT_DOUBLE_EQ(VersaoDFToDbl(v), numero);
    }
    EXPECT_EQ(StrToVersaoDF(ok, "4.0"), TVersaoDF::ve200);
    EXPECT_FALSE(ok);

    const std::tuple<TVersaoQrCode, const char*, double> qr[] = {{TVersaoQrCode::veqr000, "0", 0},
                                                                 {TVersaoQrCode::veqr100, "1", 1},
                                                                 {TVersaoQrCode::veqr200, "2", 2},
                                                                 {TVersaoQrCode::veqr300, "3", 3}};
    for (const auto& [v, texto, numero] : qr) {
        EXPECT_EQ(VersaoQrCodeToStr(v), texto);
        EXPECT_EQ(StrToVersaoQrCode(ok, texto), v);
        EXPECT_TRUE(ok);
        EXPECT_DOUBLE_EQ(VersaoQrCodeToDbl(v), numero);
    }
    EXPECT_EQ(StrToVersaoQrCode(ok, "4"), TVersaoQrCode::veqr000);
    EXPECT_FALSE(ok);
}

TEST(ServicosNFe, LayoutVersionFromANumberAtItsBoundaries) {
    const std::pair<double, TVersaoDF> linhas[] = {
        {-1.0, TVersaoDF::ve200}, {0.0, TVersaoDF::ve200},   {2.0, TVersaoDF::ve200},
        {2.5, TVersaoDF::ve200},  {2.999, TVersaoDF::ve200}, {3.0, TVersaoDF::ve300},
        {3.05, TVersaoDF::ve300}, {3.1, TVersaoDF::ve310},   {3.99, TVersaoDF::ve310},
        {4.0, TVersaoDF::ve400},  {4.01, TVersaoDF::ve400},  {10.0, TVersaoDF::ve400}};
    for (const auto& [numero, versao] : linhas) {
        bool ok = false;
        EXPECT_EQ(DblToVersaoDF(ok, numero), versao) << numero;
        EXPECT_TRUE(ok) << numero;
    }
    bool ok = true;
    EXPECT_EQ(DblToVersaoDF(ok, std::numeric_limits<double>::quiet_NaN()), TVersaoDF::ve310);
    EXPECT_FALSE(ok);
}

TEST(ServicosNFe, AuthorisedStatusCodes) {
    for (int c : {100, 120, 150})
        EXPECT_TRUE(CStatAutorizado(c)) << c;
    for (int c : {0, 101, 110, 135, 151, 301})
        EXPECT_FALSE(CStatAutorizado(c)) << c;
}

}  // namespace
}  // namespace dfe::nfe
