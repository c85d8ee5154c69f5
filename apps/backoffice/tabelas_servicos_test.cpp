// The services tables the programs carry (FxMDFeServicos, FxCTeServicos), loaded as the program
// loads them, with no table of the test's: for every state and environment each key that
// signing, sending, the QR code and the print read resolves to a web address, and a document of
// each authoriser signed with the table passes the official schemas.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

#include "bo_caminhos.h"
#include "dfe/base/core/dfe_exception.h"
#include "dfe/config/core/configuracoes.h"
#include "platform/fxutil/ibge_uf.h"
#include "transport/cte/library/core/conhecimentos.h"
#include "transport/cte/library/core/fx_cte.h"
#include "transport/mdfe/library/core/manifestos.h"
#include "transport/mdfe/library/core/testing/mdfe_componente_teste.h"
#include "transport/testing/cte_exemplo.h"

namespace {

using dfe::TFxTipoAmbiente;

const QStringList& Estados() {
    static const QStringList ufs =
        QStringLiteral(
            "AC AL AM AP BA CE DF ES GO MA MG MS MT PA PB PE PI PR RJ RN RO RR RS SC "
            "SE SP TO")
            .split(' ');
    return ufs;
}

struct Servico {
    const char* nome;
    double versao;  // 0: the plain key (QR code and consultation pages)
};

struct CasoTabela {
    const char* documento;
    const char* arquivo;  // the file that would replace the shipped table
    const char* prefixo;  // model prefix of the sections the sending reads
    std::vector<Servico> envio;
    const char* prefixoPaginas;  // the QR code and the print read this model's sections
    std::vector<Servico> paginas;
    QStringList autorizadores;  // one state of each authoriser, for a document signed
    // Addresses the published lists lack ("MS_H:CTeRecepcaoOS"): the lookup names the gap.
    QStringList semEndereco;
};

void PrintTo(const CasoTabela& c, std::ostream* os) {
    *os << c.documento;
}

// Configures a component as the program does: the shipped table, the official schemas, the
// issuer's certificate.
template <typename Componente>
void Configurar(Componente& fx, const QString& pastaSchemas, const QString& uf,
                TFxTipoAmbiente ambiente) {
    auto& c = fx.Configuracoes();
    c.WebServices().SetUF(uf);
    c.WebServices().Ambiente = ambiente;
    c.Arquivos().SetPathSchemas(pastaSchemas);
    c.Arquivos().Salvar = false;
    fx.SSL().SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
    fx.SSL().SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
    fx.SSL().Confianca().SetPastaAdicional(transport::teste::FabricaTransporte().Pasta());
    fx.SSL().SetDadosPFX(transport::teste::CertificadoCNPJTransporte().pfx);
    fx.SSL().SetSenha("1234");
}

QString SchemasMDFe() {
    return bo_caminhos::DFE_SCHEMAS_DIR() + "/MDFE/3.0";
}

QString SchemasCTe() {
    return bo_caminhos::DFE_SCHEMAS_DIR() + "/CTe-PL400-RTC";
}

// The address the shipped table gives, or the lookup's error.
QString Endereco(dfe::TFxDFe& fx, const char* prefixo, const QString& uf, TFxTipoAmbiente amb,
                 const Servico& s) {
    try {
        return fx.LerURLDeParams(QString::fromLatin1(prefixo), uf, amb, QString::fromLatin1(s.nome),
                                 s.versao);
    } catch (const dfe::EFxDFeException& e) {
        return "ERRO " + e.Mensagem();
    }
}

// Signs and validates one document of the case for a state and environment; returns the QR
// code written, or the error.
QString AssinarMDFe(const QString& uf, TFxTipoAmbiente amb) {
    transport::mdfe::teste::FusoHorarioPCN fuso;
    transport::mdfe::TFxMDFe fx;
    Configurar(fx, SchemasMDFe(), uf, amb);
    transport::mdfe::TManifesto& item = fx.Manifestos().Add();
    transport::mdfe::teste::PreencherManifestoValido(item.MDFe());
    item.MDFe().Ide().cUF = platform::fxutil::CodigoIBGEDaUF(uf);
    item.MDFe().Ide().tpAmb = amb;
    try {
        item.Assinar();
        item.Validar();
    } catch (const dfe::EFxDFeException& e) {
        return "ERRO " + e.Mensagem();
    }
    return item.MDFe().infMDFeSupl().qrCodMDFe;
}

// A CT-e of the model given: the component set to that model, as the program sets it for the
// document it issues.
QString AssinarCTe(const QString& uf, TFxTipoAmbiente amb, transport::cte::TModeloCTe modelo,
                   void (*preencher)(transport::cte::TCTe&)) {
    transport::teste::FusoHorarioPCN fuso;
    transport::cte::TFxCTe fx;
    Configurar(fx, SchemasCTe(), uf, amb);
    fx.Configuracoes().Geral().SetModeloDF(modelo);
    transport::cte::Conhecimento& item = fx.Conhecimentos().Add();
    preencher(item.CTe());
    item.CTe().ide().cCT = 10293847;
    item.CTe().ide().cUF = platform::fxutil::CodigoIBGEDaUF(uf);
    item.CTe().ide().tpAmb = amb;
    try {
        item.Assinar();
        item.Validar();
    } catch (const dfe::EFxDFeException& e) {
        return "ERRO " + e.Mensagem() + " " + item.ErroValidacaoCompleto;
    }
    return item.CTe().infCTeSupl().qrCodCTe;
}

QString Assinar(const CasoTabela& caso, const QString& uf, TFxTipoAmbiente amb) {
    const QString doc = QString::fromLatin1(caso.documento);
    if (doc == "MDF-e")
        return AssinarMDFe(uf, amb);
    if (doc == "CT-e OS")
        return AssinarCTe(uf, amb, transport::cte::TModeloCTe::moCTeOS,
                          transport::teste::PreencherCTeOS);
    return AssinarCTe(uf, amb, transport::cte::TModeloCTe::moCTe, transport::teste::PreencherCTe);
}

class TabelasServicos : public ::testing::TestWithParam<CasoTabela> {};

TEST_P(TabelasServicos, ShippedTableServesEveryStateAndSignsForEveryAuthoriser) {
    const CasoTabela& caso = GetParam();
    // No file beside the program replaces the shipped table.
    ASSERT_FALSE(QFileInfo::exists(dfe::PastaPrograma() + QString::fromLatin1(caso.arquivo)));
    transport::mdfe::TFxMDFe mdfe;
    transport::cte::TFxCTe cte;
    const bool ehMDFe = QString::fromLatin1(caso.documento) == "MDF-e";
    dfe::TFxDFe& fx = ehMDFe ? static_cast<dfe::TFxDFe&>(mdfe) : static_cast<dfe::TFxDFe&>(cte);
    if (ehMDFe)
        mdfe.Configuracoes().Arquivos().SetPathSchemas(SchemasMDFe());
    else
        cte.Configuracoes().Arquivos().SetPathSchemas(SchemasCTe());
    const QRegularExpression web(QStringLiteral("^https?://[a-z0-9.-]+\\.gov\\.br/\\S*$"));
    for (const QString& uf : Estados())
        for (TFxTipoAmbiente amb : {TFxTipoAmbiente::taProducao, TFxTipoAmbiente::taHomologacao}) {
            SCOPED_TRACE(uf.toStdString() +
                         (amb == TFxTipoAmbiente::taProducao ? " production" : " homologation"));
            const QString secao = uf + (amb == TFxTipoAmbiente::taProducao ? "_P:" : "_H:");
            for (const Servico& s : caso.envio) {
                const QString url = Endereco(fx, caso.prefixo, uf, amb, s);
                if (caso.semEndereco.contains(secao + QString::fromLatin1(s.nome))) {
                    EXPECT_TRUE(url.startsWith("ERRO URL para o servi")) << url.toStdString();
                    continue;
                }
                EXPECT_TRUE(web.match(url).hasMatch()) << s.nome << ": " << url.toStdString();
                // A web service the program connects to is reached over TLS.
                EXPECT_TRUE(url.startsWith("https://")) << s.nome << ": " << url.toStdString();
            }
            for (const Servico& s : caso.paginas) {
                const QString url = Endereco(fx, caso.prefixoPaginas, uf, amb, s);
                EXPECT_TRUE(web.match(url).hasMatch()) << s.nome << ": " << url.toStdString();
            }
        }
    const QRegularExpression qr(
        QStringLiteral("^https?://\\S+\\?ch(MDFe|CTe)=\\d{44}&tpAmb=[12]$"));
    for (const QString& uf : caso.autorizadores)
        for (TFxTipoAmbiente amb : {TFxTipoAmbiente::taProducao, TFxTipoAmbiente::taHomologacao}) {
            SCOPED_TRACE(uf.toStdString() +
                         (amb == TFxTipoAmbiente::taProducao ? " production" : " homologation"));
            const QString codigo = Assinar(caso, uf, amb);
            EXPECT_TRUE(qr.match(codigo).hasMatch()) << codigo.toStdString();
        }
}

const Servico kEventoCTe{"RecepcaoEvento", 4.00};
const Servico kStatusCTe{"CTeStatusServico", 4.00};
const Servico kConsultaCTe{"CTeConsultaProtocolo", 4.00};

INSTANTIATE_TEST_SUITE_P(
    Documentos, TabelasServicos,
    ::testing::Values(
        // SVRS serves every state.
        CasoTabela{"MDF-e",
                   "FxMDFeServicos.ini",
                   "MDFe",
                   {{"MDFeRecepcaoSinc", 3.00},
                    {"MDFeRecepcao", 3.00},
                    {"MDFeRetRecepcao", 3.00},
                    {"MDFeConsultaProtocolo", 3.00},
                    {"MDFeStatusServico", 3.00},
                    {"RecepcaoEvento", 3.00},
                    {"MDFeConsNaoEnc", 3.00}},
                   "MDFe",
                   {{"URL-QRCode", 0}, {"URL-ConsultaMDFe", 0}},
                   {QStringLiteral("SP")},
                   {}},
        // SVRS (RS), São Paulo (also AP, PE, RR), MG, MS, MT and PR.
        CasoTabela{"CT-e",
                   "FxCTeServicos.ini",
                   "CTe",
                   {{"CTeRecepcaoSinc", 4.00}, kStatusCTe, kConsultaCTe, kEventoCTe},
                   "CTe",
                   {{"URL-QRCode", 0}},
                   QStringLiteral("RS SP AP MG MS MT PR").split(' '),
                   {}},
        CasoTabela{"CT-e OS",
                   "FxCTeServicos.ini",
                   "CTeOS",
                   {{"CTeRecepcaoOS", 4.00}, kStatusCTe, kConsultaCTe, kEventoCTe},
                   "CTe",
                   {{"URL-QRCode", 0}},
                   QStringLiteral("RS SP AP MG MS MT PR").split(' '),
                   {QStringLiteral("MS_H:CTeRecepcaoOS")}}));

}  // namespace
