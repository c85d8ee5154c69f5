// The company's certificate reaches every document the way each program configures it from
// the stored fiscal configuration: an accented password and one with a sign outside Latin-1
// open the PKCS#12 file, and each document's component signs a document the facade verifies.

#include "transport/cte/emission/store/testing/ambiente_emissao_cte_teste.h"

#include "dfe/empresa/store/configuracao_nfe.h"
#include "framework/startup/core/inicializacao_programa.h"
#include "invoicing/nfeconfig/store/sessao_nfe_fx.h"
#include "nfse/emission/core/configuracao_fx_nfse.h"
#include "nfse/library/component/core/fx_nfsex.h"
#include "nfse/nfse_dm/store/configuracao_emissao_nfse.h"
#include "platform/db/connection.h"
#include "transport/ciot/canais/core/acesso_canal_ciot.h"
#include "transport/ciot/composicao/store/composicao_ciot.h"
#include "transport/ciot/library/core/fx_ciot.h"
#include "transport/mdfe/emission/store/dm_mdfe.h"

#include <gtest/gtest.h>

#include <functional>

namespace transport {
namespace {

using teste::AmbienteEmissaoCTe;

// What the programs take from the test's surroundings: the CT-e module on the program folder
// and the serial number a CIOT channel was given.
struct Entorno {
    std::function<TdCTe&()> cte;
    QString numeroSerie;
};
using UsarSSL = std::function<void(dfe::TDFeSSL&)>;

// One document: how its program configures its component from the stored configuration, and
// the document its facade signs.
struct DocumentoAssinado {
    const char* nome;
    const char* xml;
    const char* documento;
    const char* informacoes;
    // Configures the document's component as its program does and hands its facade over.
    std::function<void(const Entorno&, const UsarSSL&)> comComponente;
};

const DocumentoAssinado kDocumentos[] = {
    {"NF-e",
     "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe versao=\"4.00\" "
     "Id=\"NFe35260111222333000181550010000000011000000010\"><ide><nNF>1</nNF></ide></infNFe>"
     "</NFe>",
     "NFe", "infNFe",
     [](const Entorno&, const UsarSSL& usar) {
         auto s = invoicing::TSessaoNFeFx::CriarConfigurada(framework::kDefinicaoConexao,
                                                            teste::kChaveSenhasCTe);
         usar(s->FxNFe.SSL());
     }},
    {"CT-e",
     "<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte versao=\"4.00\" "
     "Id=\"CTe35260111222333000181570010000000011000000010\"><ide><nCT>1</nCT></ide></infCte>"
     "</CTe>",
     "CTe", "infCte",
     [](const Entorno& a, const UsarSSL& usar) {
         TdCTe& m = a.cte();
         m.Configurar(cte::TModeloCTe::moCTe);
         usar(m.FxCTe().SSL());
     }},
    {"MDF-e",
     "<MDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\"><infMDFe versao=\"3.00\" "
     "Id=\"MDFe35260111222333000181580010000000011000000010\"><ide><nMDF>1</nMDF></ide>"
     "</infMDFe></MDFe>",
     "MDFe", "infMDFe",
     [](const Entorno&, const UsarSSL& usar) {
         TdMDFe m(framework::kDefinicaoConexao);
         m.Configurar();
         usar(m.FxMDFe().SSL());
     }},
    {"NFS-e DPS",
     "<DPS xmlns=\"http://www.sped.fazenda.gov.br/nfse\" versao=\"1.01\"><infDPS "
     "Id=\"DPS355030821122233300018100001000000000000001\"><nDPS>1</nDPS></infDPS></DPS>",
     "DPS", "infDPS",
     [](const Entorno&, const UsarSSL& usar) {
         auto c = framework::CriarConexaoFireDAC(framework::kDefinicaoConexao);
         nfse::TDadosPrestadorNFSe prestador;
         const nfse::TParametrosConfiguracaoNFSe p =
             nfse::LerParametrosConfiguracaoNFSe(*c, prestador, teste::kChaveSenhasCTe);
         nfse::library::TFxNFSeX fx;
         nfse::ConfigurarFxNFSe(&fx, nullptr, p);
         usar(fx.SSL());
     }},
    {"CIOT",
     "<CIOT xmlns=\"http://www.antt.gov.br/ciot\"><infCIOT Id=\"CIOT1\"><CNPJ>11222333000181"
     "</CNPJ></infCIOT></CIOT>",
     "CIOT", "infCIOT",
     [](const Entorno& a, const UsarSSL& usar) {
         ciot::TFxCIOT fx;
         ConfigurarComponenteCIOT(fx, AcessoCanalCIOTDaEstacao(), ciot::TCIOTIntegradora::iANTT,
                                  a.numeroSerie);
         usar(fx.SSL());
     }},
};

class CertificadoEmpresaDocumentos : public AmbienteEmissaoCTe {
protected:
    void SetUp() override {
        AmbienteEmissaoCTe::SetUp();
        chaveAnterior_ = qgetenv("BACKOFFICE_CHAVE_SENHAS");
        // The programs that read the installation's key themselves (the CIOT channels).
        qputenv("BACKOFFICE_CHAVE_SENHAS", teste::kChaveSenhasCTe);
    }
    void TearDown() override {
        qputenv("BACKOFFICE_CHAVE_SENHAS", chaveAnterior_);
        AmbienteEmissaoCTe::TearDown();
    }
    QByteArray chaveAnterior_;
};

TEST_F(CertificadoEmpresaDocumentos, EveryDocumentSignsWithAPasswordBeyondASCII) {
    const QString senhas[] = {QStringLiteral("ação"), QStringLiteral("ação€")};
    int n = 0;
    for (const QString& senha : senhas) {
        // A certificate of its own whose PKCS#12 file takes the password as OpenSSL reads it.
        const auto cert = fabrica().Gerar(
            {"TRANSPORTADORA TESTE LTDA:11222333000181", "", "", -1, 365}, senha.toUtf8());
        fabrica().GravarNaPasta(cert, QStringLiteral("senha%1").arg(++n), false);
        GravarConfiguracao({{"CERTIFICADO_NUMERO", cert.numeroSerie},
                            {"CERTIFICADO_SENHA", senha},
                            {"WS_TIPO_AMBIENTE", "P"}});
        modulo.reset();
        const Entorno entorno{[this]() -> TdCTe& { return Modulo(); }, cert.numeroSerie};
        for (const DocumentoAssinado& d : kDocumentos) {
            SCOPED_TRACE(senha.toStdString() + " " + d.nome);
            QString erro;
            try {
                d.comComponente(entorno, [&](dfe::TDFeSSL& ssl) {
                    const QString assinado =
                        ssl.Assinar(QString::fromUtf8(d.xml), QString::fromLatin1(d.documento),
                                    QString::fromLatin1(d.informacoes));
                    EXPECT_EQ(ssl.CertNumeroSerie(), cert.numeroSerie);
                    QString falha;
                    EXPECT_TRUE(ssl.VerificarAssinatura(assinado, falha,
                                                        QString::fromLatin1(d.informacoes)))
                        << falha.toStdString();
                });
            } catch (const std::exception& e) {
                erro = QString::fromUtf8(e.what());
            }
            EXPECT_EQ(erro, QString());
        }
    }
}

}  // namespace
}  // namespace transport
