// The wizard's status query on an installed program: a copy of this test program in a folder
// of its own with config.ini (the database, the certificate folder and the fake's CA under
// [WEBSERVICE]), FxNFeServicos.ini pointing the production query of the supplier's state at a
// local HTTPS fake that requires the client certificate, and the NF-e settings row naming the
// certificate by its serial number with its password encrypted under the installation's key.
// The child builds the wizard as the program does and asks the situation of the note read.
#include "bo_caminhos.h"
#include "dfe/config/core/ini_segredo.h"
#include "dfe/nfe/core/testing/servico_fake.h"
#include "dfe/webservice/core/testing/soap_fake.h"
#include "framework/common/core/basico.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/servico_teste.h"
#include "purchasing/entries/testing/banco_compras_teste.h"
#include "testsupport/programa_teste.h"
#include "tools/nfeimport/datamodule/store/dtm_conexao.h"
#include "tools/nfeimport/datamodule/store/itens_nota_importacao.h"
#include "tools/nfeimport/datamodule/store/leitura_nfe_importacao.h"
#include "tools/nfeimport/testing/nfe_fornecedor_teste.h"
#include "tools/nfeimport/wizard/ui/frm_principal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>

namespace tools::nfeimport {
namespace {

const QString kVariavelNota = QStringLiteral("BO_NFEIMPORT_SITUACAO_NOTA");
const QString kVariavelConfianca = QStringLiteral("BO_NFEIMPORT_SITUACAO_CONFIANCA");
const QByteArray kChaveInstalacao = "chave-da-instalacao-do-teste-de-situacao-da-importacao";

// The child: the wizard as the program builds it, the note read from the file its
// environment names, then "Situação...".
class SituacaoProgramaFilho : public framework::ServicoMensagensTest {};

TEST_F(SituacaoProgramaFilho, Consulta) {
    const QString arquivo = qEnvironmentVariable(kVariavelNota.toLatin1().constData());
    if (arquivo.isEmpty())
        GTEST_SKIP() << "the program the installed status-query test starts";
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(f.readAll());
    const QString pasta = framework::PastaExecutavel();
    framework::TConfigINI config(pasta + QStringLiteral("config.ini"));
    const std::unique_ptr<TdtmConexao> dtm = TdtmConexao::Criar(config, {}, pasta);
    // The note's signer is the parent's test authority (each process makes its own).
    dtm->FxNFe().SSL().Confianca().SetPastaAdicional(
        qEnvironmentVariable(kVariavelConfianca.toLatin1().constData()));
    TItensNotaImportacao itens(*dtm);
    TLeituraNFeImportacao leitura(*dtm, itens);
    TfrmPrincipal janela(*dtm, itens, leitura, pasta);
    janela.EscolherDocumento = [xml] { return xml; };
    janela.show();
    QApplication::processEvents();
    janela.btPesquisar->click();
    janela.btSituacao->click();
    QApplication::processEvents();
    std::printf("SITUACAO=%s\n", qUtf8Printable(janela.lbSituacao->text()));
    for (const auto& d : janelas_->Dialogos)
        std::printf("DIALOGO=%s\n", qUtf8Printable(d.Mensagem));
    std::fflush(stdout);
}

TEST(SituacaoProgramaInstalado, TheProductionQueryOfTheSuppliersStateFromTheServicesFile) {
    using dfe::nfe::testing::Pki;
    purchasing::teste::BancoCompras banco(QStringLiteral("SituacaoInstalada"));
    banco.Exec(
        "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_UF, "
        "EMP_REGIMETRIBUTARIO) values (1, 'EMPRESA', '12.345.678/0001-95', 'MG', 'N')");
    // The settings row: the certificate by its serial number, its password encrypted under the
    // installation's key, MG as the settings' state (the query goes to the note's).
    banco.Exec(
        "insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG, WS_TIPO_AMBIENTE, WS_UF_DESTINO, "
        "CERTIFICADO_NUMERO, CERTIFICADO_SENHA) values (1, 'H', 'MG', ?, ?)",
        {Pki().cliente.numeroSerie, dfe::CifrarSegredoINI("senha123", kChaveInstalacao)});

    teste::AssinadorNFeFornecedor assinador;
    // A note of production, as suppliers' notes are.
    const auto n = assinador.Assinar(
        [](dfe::nfe::TNFe& nfe) { nfe.Ide.tpAmb = dfe::TFxTipoAmbiente::taProducao; });
    const QString xml = teste::AssinadorNFeFornecedor::Proc(
        n.nfe,
        teste::AssinadorNFeFornecedor::Protocolo(n.chave, n.digest)
            .replace(QStringLiteral("<tpAmb>2</tpAmb>"), QStringLiteral("<tpAmb>1</tpAmb>")));
    const QString chave =
        QRegularExpression(QStringLiteral("Id=\"NFe(\\d{44})\"")).match(xml).captured(1);
    ASSERT_EQ(chave.size(), 44);
    ASSERT_EQ(chave.left(2), QStringLiteral("35")) << "a supplier of SP";

    dfe::testing::SoapFake fake(Pki().servidor.ServerCertFile(), Pki().servidor.ServerKeyFile(),
                                Pki().clientes.CaFile());
    fake.ResponderEnvelope(
        QStringLiteral(
            "<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
            "<tpAmb>1</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic><cStat>100</cStat>"
            "<xMotivo>Autorizado o uso da NF-e</xMotivo><cUF>35</cUF>"
            "<dhRecbto>2026-03-10T10:00:00-03:00</dhRecbto><chNFe>%1</chNFe></retConsSitNFe>")
            .arg(chave)
            .toStdString());

    testsupport::ProgramaTeste programa(
        QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    const QString pasta = QFileInfo(programa.Caminho()).absolutePath();
    QTemporaryDir certificados;
    QFile pfx(certificados.filePath(QStringLiteral("empresa.pfx")));
    ASSERT_TRUE(pfx.open(QIODevice::WriteOnly) && pfx.write(Pki().cliente.pfx) > 0);
    pfx.close();
    programa.Configurar(banco.Params(),
                        QStringLiteral("[WEBSERVICE]\nPastaCertificados=%1\nArquivoCA=%2\n")
                            .arg(certificados.path(), Pki().servidor.CaFile()));
    // Only the production query of SP: a request to another state or to homologation finds no
    // address.
    QFile servicos(pasta + QStringLiteral("/FxNFeServicos.ini"));
    ASSERT_TRUE(servicos.open(QIODevice::WriteOnly));
    servicos.write(QStringLiteral("[NFe_SP_P]\r\nNfeConsultaProtocolo_4.00=%1\r\n")
                       .arg(fake.Url(QStringLiteral("/producao/sp")))
                       .toUtf8());
    servicos.close();
    ASSERT_TRUE(QFile::link(bo_caminhos::DFE_SCHEMAS_DIR(), pasta + QStringLiteral("/SCHEMAS")));
    QTemporaryDir notas;
    QFile nota(notas.filePath(QStringLiteral("nota.xml")));
    ASSERT_TRUE(nota.open(QIODevice::WriteOnly) && nota.write(xml.toUtf8()) > 0);
    nota.close();
    programa.DefinirVariavel(kVariavelNota, nota.fileName());
    programa.DefinirVariavel(kVariavelConfianca, Pki().clientes.Pasta());
    programa.DefinirVariavel(QStringLiteral("BACKOFFICE_CHAVE_SENHAS"),
                             QString::fromLatin1(kChaveInstalacao));
    programa.DefinirVariavel(QStringLiteral("BACKOFFICE_SECRETS_FILE"),
                             pasta + QStringLiteral("/sem-segredos.conf"));
    programa.DefinirVariavel(QStringLiteral("TZ"), QStringLiteral("America/Sao_Paulo"));

    const int fornecedores = banco.Inteiro("select count(*) from TBFORNECEDOR");
    const testsupport::ProgramaTeste::Saida s = programa.Executar(
        {QStringLiteral("--gtest_filter=SituacaoProgramaFilho.Consulta")}, 120000);
    ASSERT_EQ(s.codigo, 0) << s.erro.toStdString() << "\n" << s.saida.toStdString();
    EXPECT_TRUE(s.saida.contains(QStringLiteral("SITUACAO=AUTORIZADA")))
        << s.saida.toStdString() << "\n"
        << s.erro.toStdString();
    const auto pedidos = fake.Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos.at(0).path, "/producao/sp");
    const QString corpo = QString::fromStdString(pedidos.at(0).body);
    EXPECT_TRUE(corpo.contains(QStringLiteral("<tpAmb>1</tpAmb>"))) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains(QStringLiteral("<chNFe>") + chave + QStringLiteral("</chNFe>")));
    // The query changes nothing.
    EXPECT_EQ(banco.Inteiro("select count(*) from TBFORNECEDOR"), fornecedores);
    EXPECT_EQ(banco.Inteiro("select count(*) from TBNFENTRADA"), 0);
}

}  // namespace
}  // namespace tools::nfeimport
