/*
 * Builds a complete emission environment for each test: a fake national service, temporary folders
 * for schemas and trusted authorities, a database and a configured module whose service addresses
 * all lead to the fake. SetUp must finish before a test sends anything, since it replaces the
 * addresses only after configuring the module. Tests then store an RPS with the helpers, run the
 * module, and read the columns back to see what was recorded. Free functions supply amounts, the
 * provider's data and a textual form of exceptions.
 */
#pragma once
// The emission data module configured against the fake of the national service, on a database
// of its own: the fixture of the module's tests and of the NFS-e list's (test support).

#include <gtest/gtest.h>

#include <sys/types.h>
#include <unistd.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

#include "bo_caminhos.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "invoicing/nfeconfig/testing/banco_configuracao_teste.h"
#include "nfse/emissao/store/autorizacao_repositorio.h"
#include "nfse/emissao_dm/store/configuracao_emissao_nfse.h"
#include "nfse/emissao_dm/store/nfse_emissao_fx.h"
#include "nfse/library/component/core/fx_nfsex.h"
#include "nfse/library/component/core/notas_fiscais.h"
#include "nfse/library/danfse/core/danfse_rl.h"
#include "nfse/library/danfse/core/testing/danfse_teste.h"
#include "nfse/library/national/core/provedor_padrao_nacional.h"
#include "nfse/library/national/core/testing/bancada_nacional.h"
#include "nfse/library/national/core/testing/emissao_nacional_teste.h"
#include "nfse/rps/core/calculo_nfse.h"
#include "nfse/rps/store/testing/banco_rps_teste.h"
#include "platform/db/connection.h"
#include "platform/net/smtp_mailer.h"
#include "platform/net/testing/mime_reader.h"
#include "platform/net/testing/smtp_sink.h"
#include "platform/net/testing/test_pki.h"
#include "testsupport/banco_teste.h"
#include "testsupport/processo_filho.h"
#include "testsupport/relay_tcp.h"

namespace nfse::teste {

namespace lib = library;
using platform::base::Currency;

// The text must be a valid amount, because the parse result is dereferenced without a check.
inline Currency M(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

// Turns the outcome of f into text that a test can compare: empty when f returns normally,
// otherwise a prefix for the kind of exception followed by its message. The std::exception handler
// stays last so that it cannot take a more specific type derived from it. Anything not derived
// from one of the three types passes through.
inline std::string Falha(const std::function<void()>& f) {
    try {
        f();
    } catch (const framework::EInvalidOpException& e) {
        return "invalid: " + e.Mensagem().toStdString();
    } catch (const EAutorizacaoNFSeNaoGravada& e) {
        return "not recorded: " + e.Mensagem().toStdString();
    } catch (const std::exception& e) {
        return std::string("other: ") + e.what();
    }
    return {};
}

// SetUp passes this data to the module twice, inside the parameters and as a whole, so both
// describe the same company. The municipality code is repeated there as a literal and must change
// together with this one.
inline TDadosPrestadorNFSe Prestador() {
    TDadosPrestadorNFSe p;
    p.CNPJ = QStringLiteral("11222333000181");
    p.RazaoSocial = QStringLiteral("ESTUDIO LUZ SERVICOS DIGITAIS LTDA");
    p.InscricaoMunicipal = QStringLiteral("12345678");
    p.Cidade = QString::fromUtf8("São Paulo");
    p.CodigoMunicipio = 3550308;
    p.CodigoUF = 35;
    p.AliquotaSimplesNacional = M("6");
    return p;
}

// GoogleTest creates a new object for each test, so no fake, folder or module state carries over.
// A failed ASSERT in SetUp leaves it at once and the test body is not run.
class ModuloEmissaoTeste : public ::testing::Test {
protected:
    void SetUp() override {
        lib::RegistrarProvedoresNFSe();
        const lib::teste::CertificadosBancada cert = lib::teste::CertificadosDaPki();
        // The fake gets the authority for client certificates here, and the module gets the client
        // certificate from the same set further down, so both must come from one bundle.
        srv_ = std::make_unique<lib::testing::ServicoNacionalFake>(
            cert.certServidor, cert.chaveServidor, cert.caClientes);
        srv_->AtenderComoServico(&lib::teste::AssinarComoAutoridade);
        srv_->AtenderEventos(&lib::teste::AssinarEventoComoAutoridade);
        // The program folder: its schemas as the programs ship them.
        ASSERT_TRUE(QFile::link(QFileInfo(bo_caminhos::NFSE_SCHEMAS_PROGRAMA()).absolutePath(),
                                programa_.filePath(QStringLiteral("SCHEMAS"))));
        // The two authorities need different file names, because QFile::copy refuses to overwrite
        // an existing file and the assertion would fail.
        for (const auto& [origem, nome] :
             {std::pair{lib::testing::Pki().clientes.CaFile(), "empresas.pem"},
              std::pair{lib::teste::FabricaAutoridadeNacional().CaFile(), "nacional.pem"}})
            ASSERT_TRUE(QFile::copy(origem, confianca_.filePath(QString::fromLatin1(nome))));
        TParametrosConfiguracaoNFSe p;
        p.DiretorioAplicacao = programa_.path();
        p.CNPJPrestador = Prestador().CNPJ;
        p.RazaoSocialPrestador = Prestador().RazaoSocial;
        p.CodigoMunicipioPrestador = 3550308;
        p.CidadePrestador = Prestador().Cidade;
        // Production is selected, yet the requests stay local because the addresses of both
        // environments are replaced below.
        p.Producao = true;
        p.ArquivoCA = cert.caServidor;
        p.PastaConfianca = confianca_.path();
        dm_.Configurar(p, Prestador());
        // The company's certificate, and the provider pointed at the fake.
        dfe::TDFeSSL& ssl = dm_.FxNFSe1().SSL();
        ssl.SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
        ssl.SetDadosPFX(cert.pfxCliente);
        ssl.SetSenha(cert.senhaCliente);
        // The cast gives null if the configuration chose another provider, and the assertion then
        // stops before the pointer is used.
        auto provedor =
            std::dynamic_pointer_cast<lib::TFxNFSeProviderPadraoNacional>(dm_.FxNFSe1().Provider());
        ASSERT_TRUE(provedor);
        // Both environments are redirected, so a test may switch between them and still reach the
        // fake. An address added to the provider must be added to this list too.
        for (lib::TWebserviceInfo* w : {&provedor->ConfigWebServices().Producao(),
                                        &provedor->ConfigWebServices().Homologacao()})
            for (QString* u : {&w->Recepcionar, &w->GerarNFSe, &w->ConsultarNFSeRps,
                               &w->ConsultarNFSePorChave, &w->ObterDANFSE, &w->EnviarEvento,
                               &w->ConsultarEvento, &w->ConsultarParam, &w->TesteEnvio})
                *u = srv_->Url();
        conexao_ = std::make_unique<platform::db::Connection>(banco_.Params());
        // The item row written by RPS refers to this product by its number, 901.
        banco_.Exec(
            QStringLiteral("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) "
                           "values (901, 'CONSULTORIA EM SISTEMAS')"));
    }

    // A stored RPS of 1 000.00 at 5% to a taker of Curitiba, ready to send.
    int RPS() { return RPS(banco_.Params()); }
    // The same on the database of these parameters.
    static int RPS(const platform::db::ConnectionParams& params) {
        platform::db::Connection b(params);
        // Base, tax and net value come from the calculation, but the rate of 5 and the item value
        // of 1000 are repeated as literals in the SQL below. Change them together.
        TEntradaCalculoNFSe e;
        e.ValorServicos = M("1000");
        e.AliquotaISS = M("5");
        const TResultadoCalculoNFSe t = CalcularValoresNFSe(e);
        // The number is drawn first because all three statements and the return value need it.
        const int rps =
            b.ExecScalar(QStringLiteral("select next value for GEN_TB_RPS_ID from RDB$DATABASE"))
                .toInt();
        b.ExecSQL(QStringLiteral("insert into TB_RPS (ID_RPS, DTHR_CADASTRO, NFSE_IND_DEST) "
                                 "values (:ID, CURRENT_TIMESTAMP, '0')"),
                  {rps});
        // The emission time lies a minute in the past, and the competence is midnight of that same
        // shifted day. Run at 00:00:30 on the 10th, it gives 23:59:30 on the 9th, with competence
        // on the 9th.
        const QDateTime agora = QDateTime::currentDateTime().addSecs(-60);
        b.ExecSQL(QStringLiteral(
                      "update TB_RPS set DTHR_EMISSAO = :E, DTHR_COMPETENCIA = :C, "
                      "NFSE_COD_TRIB_NACIONAL = '010101', NFSE_COD_NBS = '115011000', "
                      "VLR_ALIQUOTA = 5, RETISSQN_ORIGEM = 0, VLR_BSCALCULO = :B, VLR_ISS = :I, "
                      "VLR_LIQUIDO = :L, NFSE_IND_DEST = '0', "
                      "NFSE_TOMADOR_CNPJCPF = '12.345.678/0001-95', "
                      "NFSE_TOMADOR_NOME = 'TOMADOR DE SERVICOS LTDA', "
                      "NFSE_TOMADOR_ENDERECO = 'RUA XV', NFSE_TOMADOR_NUMERO = '50', "
                      "NFSE_TOMADOR_BAIRRO = 'CENTRO', NFSE_TOMADOR_CEP = '80020310', "
                      "NFSE_TOMADOR_CIDADE = 'CURITIBA', NFSE_TOMADOR_UF = 'PR', "
                      "NFSE_TOMADOR_COD_MUNICIPIO = 4106902, NFSE_CST_IBSCBS = '000', "
                      "NFSE_CCLASSTRIB = '000001', NFSE_CINDOP = '100301', NFSE_IND_FINAL = '0' "
                      "where ID_RPS = :ID"),
                  {agora, QDateTime(agora.date(), QTime()), QVariant::fromValue(t.BaseCalculoISS),
                   QVariant::fromValue(t.ValorISS), QVariant::fromValue(t.ValorLiquido), rps});
        b.ExecSQL(QStringLiteral("insert into TB_RPS_ITENS (ID_RPS, ID_RPS_ITENS, ID_PRODUTO, "
                                 "VALOR_SERVICO) values (:R, 1, 901, 1000)"),
                  {rps});
        return rps;
    }
    // Only the presence of a value counts, not what it is.
    bool Reservado(int rps) {
        return !banco_.Scalar("select NFSE_ENVIO_PENDENTE from TB_RPS where ID_RPS = :R", {rps})
                    .isNull();
    }
    // The column name is inserted into the SQL text, since a placeholder cannot stand for an
    // identifier; the number is still bound.
    QVariant Coluna(const char* coluna, int rps) {
        return banco_.Scalar(
            QStringLiteral("select %1 from TB_RPS where ID_RPS = :R").arg(QLatin1String(coluna)),
            {rps});
    }
    static lib::testing::RespostaNacional Erro(const char* codigo, int status = 400) {
        lib::testing::RespostaNacional r;
        r.status = status;
        // The code goes into the JSON unescaped, so it must hold no quotes or backslashes.
        // Erro("X1") gives status 400 and a list with one error whose codigo is X1.
        r.corpo = QByteArray(R"({"erros":[{"codigo":")") + codigo +
                  R"(","descricao":"Recusada","complemento":""}]})";
        return r;
    }

    // Members are destroyed in reverse order: the module goes first, then the connection before
    // its database, then the fake and the folders. Keep this order when adding members.
    QTemporaryDir programa_, confianca_;
    std::unique_ptr<lib::testing::ServicoNacionalFake> srv_;
    teste::BancoRPS banco_;
    std::unique_ptr<platform::db::Connection> conexao_;
    TdmNFSeEmissaoFx dm_;
};

}  // namespace nfse::teste
