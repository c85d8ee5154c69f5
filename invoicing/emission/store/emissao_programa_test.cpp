// The program's own emission on a configured installation: a copy of this test program in a
// folder of its own, with config.ini (the database on the test server, the certificate folder and
// the fake's CA under [WEBSERVICE]), FxNFeServicos.ini pointing at the fake authority, the
// official schemas and a note stored through the editor's save. The child composes the emission
// as the note list does (the NF-e data module configured from the settings, the stored note
// filled, signed and validated) and sends it; the note must end authorised and closed on the
// database, with the document the authority received and the archive file the program wrote.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <cstdio>

#include "bo_caminhos.h"
#include "dfe/config/core/ini_segredo.h"
#include "dfe/nfe/core/testing/servico_fake.h"
#include "framework/forms/core/parametros_selecao.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "invoicing/emission/core/testing/autoridade_nfe_fake.h"
#include "invoicing/emission/store/composicao_emissao_nfsaida.h"
#include "invoicing/emission/store/testing/emissao_autoridade_teste.h"
#include "invoicing/notes/testing/banco_notas_teste.h"
#include "invoicing/notes/testing/nota_editor_teste.h"
#include "testsupport/programa_teste.h"

namespace invoicing {
namespace {

const QString kVariavelFilho = QStringLiteral("BO_EMISSAO_PROGRAMA_NOTA");
const QByteArray kChaveInstalacao = "chave-da-instalacao-do-teste-de-emissao-com-54-letras!";

// The child: the program's send of the note named in its environment, on the installation its
// folder describes.
TEST(EmissaoProgramaTest, Filho) {
    const QString numero = qEnvironmentVariable(kVariavelFilho.toLatin1().constData());
    if (numero.isEmpty())
        GTEST_SKIP() << "the program the configured-installation test starts";
    framework::TDtmConn conexao(framework::ConfigINI());
    TNotaEnvioNFSaida d;
    d.Nota = TIdentidadeNFSaida::Criar(1, numero.toInt());
    {
        auto c = framework::CriarConexaoFireDAC();
        platform::db::Query q(*c);
        q.Open(QStringLiteral("select NFS_TIPO, NFS_SITUACAO, NFS_NFE_CHAVE, NFS_DTEMISSAO from "
                              "TBNFSAIDA where NFS_SERIE = 1 and NFS_IDNFSAIDA = :N"),
               {d.Nota.Numero});
        ASSERT_FALSE(q.Eof());
        d.Tipo = q.Fields(0).AsString().trimmed();
        d.Situacao = q.Fields(1).AsString().trimmed();
        d.Chave = q.Fields(2).AsString().trimmed();
        d.DataEmissao = q.Fields(3).Value().toDateTime();
    }
    QStringList progresso;
    const auto fluxo = ComporEmissaoNFSaida([&progresso](const QString& t) { progresso << t; });
    const TResultadoEnvioNFSaida r =
        fluxo->Enviar(d, QStringLiteral("ANA"), QStringLiteral("CX1"),
                      [] { return framework::GetNumeroLote(); }, {}, {});
    std::fprintf(stderr, "%s\n", r.Mensagem.toUtf8().constData());
    EXPECT_EQ(r.Estado, TEstadoEnvioNFSaida::eeConcluido) << r.Mensagem.toStdString();
    EXPECT_TRUE(r.Autorizadas.contains(numero)) << r.Autorizadas.toStdString();
    // The wait window followed the component: the lot went out in homologation.
    EXPECT_TRUE(
        progresso.contains(QStringLiteral("Ambiente de Homologação\r\nEnviando dados da NFe...")))
        << progresso.join(QLatin1Char('|')).toStdString();
}

class EmissaoProgramaInstalado : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::BancoTeste::ServidorDisponivel())
            GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) shared with the program";
        if (!teste::AutoridadeNFeFake::FerramentasDisponiveis())
            GTEST_SKIP() << "needs xmllint and xmlsec1";
        std::signal(SIGPIPE, SIG_IGN);
        b = std::make_unique<teste::BancoNotas>(testsupport::BancoTeste::Modo::Servidor,
                                                QStringLiteral("EmissaoPrograma"));
        b->Exec(
            "update TBEMPRESA set EMP_RAZAOSOCIAL = 'LOJA MODELO LTDA', EMP_NOMEFANTASIA = "
            "'MODELO', EMP_INSCESTRG = '111.111.111.119', EMP_FONE = '(11) 3333-4444', "
            "EMP_ENDERECO = 'RUA A', EMP_NUMERO = '10', EMP_BAIRRO = 'CENTRO', EMP_CIDADE = "
            "'São Paulo', EMP_UF = 'SP', EMP_CEP = '01310100', EMP_CNAE = 4711302, "
            "EMP_REGIMETRIBUTARIO = 'N', EMP_VENDESEMESTOQUE = 'N' where EMP_IDEMPRESA = 1");
        b->Exec("update TBCFOP set CFOP_DESCRESUMIDA = 'LIBERADO' where CFOP_IDCFOP = 5102");
        b->Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_INDIE, "
            "CLI_INSCESTRG, CLI_ENDERECO, CLI_ENDNUMERO, CLI_ENDBAIRRO, CLI_ENDCIDADE, "
            "CLI_ENDUF, CLI_ENDCEP, CLI_PRODUTORRURAL) values (7, 'COMERCIAL COMPRADORA LTDA', "
            "'44.555.666/0001-81', '1', '222.222.222.222', 'RUA B', '20', 'JARDIM', "
            "'campinas', 'SP', '13010000', 'N')");
        for (int p : {1, 2}) {
            b->Exec(
                "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, "
                "PROD_CODNCM, CCLASSTRIB) values (:P, 'PRODUTO ' || :P, 'UN', '6109.10.00', null)",
                {p});
            b->Exec(
                "insert into TBESTOQUE (EST_IDPRODUTO, EST_IDTIPOMOVIMENTO, EST_DATA, "
                "EST_QUANTIDADE, EST_TIPO, EST_OBSERVACAO) values (:P, 1, current_date, 10, "
                "'E', 'INICIAL')",
                {p});
        }
        // The settings screen's row: homologation in SP, the A1 certificate by its serial number
        // with its password encrypted under the installation's key.
        const auto& cliente = dfe::nfe::testing::Pki().cliente;
        b->Exec(
            "insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG, WS_TIPO_AMBIENTE, "
            "WS_UF_DESTINO, CERTIFICADO_NUMERO, CERTIFICADO_SENHA, TIMEZONE_MODO) values (1, "
            "'H', 'SP', :S, :P, 0)",
            {cliente.numeroSerie, dfe::CifrarSegredoINI("senha123", kChaveInstalacao)});
    }

    // A note of two lines of CST 00 saved through the editor's save; its number.
    int NovaNota() {
        return teste::GravarNotaCst00PeloEditor(b->Definicao(), 2, QDate(2026, 3, 2));
    }

    // The installation: the program's copy with config.ini, the web-service table, the schemas
    // beside it and the certificate folder.
    void Instalar(testsupport::ProgramaTeste& programa) {
        const QString pasta = QFileInfo(programa.Caminho()).absolutePath();
        const auto& pki = dfe::nfe::testing::Pki();
        ASSERT_TRUE(QDir().mkpath(certificados.path()));
        QFile pfx(certificados.filePath(QStringLiteral("empresa.pfx")));
        ASSERT_TRUE(pfx.open(QIODevice::WriteOnly) && pfx.write(pki.cliente.pfx) > 0);
        pfx.close();
        programa.Configurar(b->Params(),
                            QStringLiteral("[WEBSERVICE]\nPastaCertificados=%1\nArquivoCA=%2\n"
                                           "TimeOut=20000\n")
                                .arg(certificados.path(), pki.servidor.CaFile()));
        QFile servicos(pasta + QStringLiteral("/FxNFeServicos.ini"));
        ASSERT_TRUE(servicos.open(QIODevice::WriteOnly) &&
                    servicos.write(fake.Rotas().toUtf8()) > 0);
        servicos.close();
        ASSERT_TRUE(
            QFile::link(bo_caminhos::DFE_SCHEMAS_DIR(), pasta + QStringLiteral("/SCHEMAS")));
        programa.DefinirVariavel(QStringLiteral("BACKOFFICE_CHAVE_SENHAS"),
                                 QString::fromLatin1(kChaveInstalacao));
        programa.DefinirVariavel(QStringLiteral("BACKOFFICE_SECRETS_FILE"),
                                 pasta + QStringLiteral("/sem-segredos.conf"));
        programa.DefinirVariavel(QStringLiteral("TZ"), QStringLiteral("America/Sao_Paulo"));
    }

    // Every file below the folder whose name ends with the text.
    static QStringList Arquivos(const QString& pasta, const QString& fim) {
        QStringList r;
        QDirIterator i(pasta, QDir::Files, QDirIterator::Subdirectories);
        while (i.hasNext()) {
            const QString f = i.next();
            if (f.endsWith(fim))
                r << f;
        }
        return r;
    }

    teste::AutoridadeNFeFake fake;
    QTemporaryDir certificados;
    std::unique_ptr<teste::BancoNotas> b;
};

TEST_F(EmissaoProgramaInstalado, EnvioPeloProgramaAutorizaEFechaANota) {
    const int numero = NovaNota();
    testsupport::ProgramaTeste programa(
        QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    Instalar(programa);
    programa.DefinirVariavel(kVariavelFilho, QString::number(numero));
    const testsupport::ProgramaTeste::Saida s =
        programa.Executar({QStringLiteral("--gtest_filter=EmissaoProgramaTest.Filho")}, 180000);
    ASSERT_EQ(s.codigo, 0) << s.erro.toStdString() << "\n" << s.saida.toStdString();

    const auto valor = [&](const char* campo) {
        return b->Scalar(QStringLiteral("select %1 from TBNFSAIDA where NFS_SERIE = 1 and "
                                        "NFS_IDNFSAIDA = :N")
                             .arg(QString::fromLatin1(campo)),
                         {numero});
    };
    EXPECT_EQ(valor("NFS_SITUACAO").toString(), QStringLiteral("E"));
    EXPECT_EQ(valor("NFS_NFE_STATUS_CODIGO").toInt(), 100);
    const QString chave = valor("NFS_NFE_CHAVE").toString().trimmed();
    ASSERT_EQ(chave.size(), 44);
    EXPECT_TRUE(chave.startsWith(QStringLiteral("3526031122233300018155001")))
        << chave.toStdString();
    EXPECT_FALSE(valor("NFS_NFE_PROTOCOLO").toString().trimmed().isEmpty());
    EXPECT_EQ(fake.Situacao(chave.toStdString()), 100);
    EXPECT_TRUE(fake.Falhas().empty()) << fake.Falhas()[0];

    // The authority received the stored document once, as the row keeps it.
    const QByteArray xml = valor("NFS_NFE_XML").toByteArray();
    ASSERT_TRUE(xml.contains("<nfeProc")) << xml.left(300).toStdString();
    const auto recebidos = fake.Recebidos(chave.toStdString());
    ASSERT_EQ(recebidos.size(), 1u);
    EXPECT_EQ(recebidos[0].nfe, teste::ElementoNFe(xml.toStdString()));
    EXPECT_EQ(recebidos[0].autorizador, "sp");
    EXPECT_EQ(teste::AutoridadeNFeFake::ValidarEsquema(xml.toStdString(), "procNFe_v4.00.xsd"),
              std::string());
    EXPECT_EQ(teste::AutoridadeNFeFake::VerificarAssinatura(xml.toStdString()), std::string());

    // The documents folder of the program holds the authorised document, under the issuer,
    // model and month, as the only copy of the key.
    const QString documentos =
        QFileInfo(programa.Caminho()).absolutePath() + QStringLiteral("/DOCUMENTOS");
    const QString arquivo = documentos + QStringLiteral("/ARQUIVOS/11222333000181/NFe/202603/") +
                            chave + QStringLiteral("-nfe.xml");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    EXPECT_EQ(f.readAll(), xml);
    EXPECT_EQ(Arquivos(documentos, chave + QStringLiteral("-nfe.xml")), QStringList{arquivo});

    // Closed once: one ENV event, the numbering advanced; homologation moves no stock.
    EXPECT_EQ(b->Scalar("select count(*) from TB_NFELETRONICA_EVENTO where TIPO = 'ENV'").toInt(),
              1);
    EXPECT_EQ(b->Scalar("select EMP_NFE_ULTEMITIDA from TBEMPRESA").toInt(), numero);
    for (int p : {1, 2})
        EXPECT_EQ(b->Scalar("select cast(PROD_QTENTRADAS - PROD_QTSAIDAS as integer) from "
                            "TBPRODUTO where PROD_IDPRODUTO = :P",
                            {p})
                      .toInt(),
                  10);
}

}  // namespace
}  // namespace invoicing
