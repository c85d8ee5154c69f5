// The company's save over a server link that is cut once the commit has been sent: the save
// ends indeterminate, never as a success, and a second try is refused until the row is
// checked.
#include "framework/company/store/empresa_sessao.h"

#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/database_admin.h"
#include "platform/db/errors.h"
#include "platform/fxutil/cpf_cnpj.h"
#include "testsupport/banco_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace framework {
namespace {

// The real company session; only the moment before its commit arms the relay.
class TEmpresaComRelay : public TEmpresaSessaoCadastroFireDAC {
public:
    explicit TEmpresaComRelay(testsupport::RelayTcp& relay) : FRelay(relay) {}

protected:
    void AntesDaConfirmacao() override { FRelay.Armar(); }

private:
    testsupport::RelayTcp& FRelay;
};

TEST(EmpresaSessaoServidorTest, ASaveWhoseCommitAnswerIsLostIsIndeterminate) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    testsupport::BancoTeste banco(testsupport::BancoTeste::Modo::Servidor);
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);

    // The connection definition goes through the relay.
    QTemporaryDir pasta;
    TConfigINI config(pasta.filePath("config.ini"));
    config.AcessoBanco().SetServidor(banco.Params().server);
    config.AcessoBanco().SetPorta(relay.Porta());
    config.AcessoBanco().SetCaminho(banco.Params().database);
    qputenv("BACKOFFICE_DB_USER", banco.Params().user.toUtf8());
    qputenv("BACKOFFICE_DB_PASSWORD", banco.Params().password.toUtf8());
    auto dtm = std::make_unique<TDtmConn>(config);
    {
        TEmpresaComRelay s(relay);
        s.Abrir(true);
        const QList<std::pair<QString, QVariant>> valores{{"EMP_RAZAOSOCIAL", "LOJA EXEMPLO LTDA"},
                                                          {"EMP_NOMEFANTASIA", "LOJA"},
                                                          {"EMP_CNPJCPF", "11222333000181"},
                                                          {"EMP_INSCESTRG", "0620000000001"},
                                                          {"EMP_FONE", "3133334444"},
                                                          {"EMP_ENDERECO", "RUA A"},
                                                          {"EMP_NUMERO", "10"},
                                                          {"EMP_BAIRRO", "CENTRO"},
                                                          {"EMP_CIDADE", "Belo Horizonte"},
                                                          {"EMP_CEP", "30110000"},
                                                          {"EMP_RESPONSAVEL", "JOSE"}};
        for (const auto& [coluna, valor] : valores) {
            s.DefinirValor(coluna, valor);
        }
        const auto salvar = [&](bool& indeterminada) {
            QString mensagem;
            try {
                s.Salvar(
                    indeterminada,
                    [](const QString& d) { return platform::fxutil::CPFouCNPJValido(d); },
                    [](const QString&, const QString&, QString&) { return true; },
                    [](const QString&, const QString&, bool) { return QString(); });
            } catch (const platform::db::DbError& e) {
                mensagem = e.Mensagem();
            }
            return mensagem;
        };
        bool indeterminada = false;
        EXPECT_EQ(salvar(indeterminada),
                  QString::fromUtf8(
                      "A gravação ficou indeterminada. Confira a empresa antes de repetir."));
        EXPECT_TRUE(relay.Cortou());
        EXPECT_TRUE(indeterminada);
        EXPECT_TRUE(s.Alterado()) << "the changes are not taken as saved";
        // A second try is refused before anything is sent.
        EXPECT_EQ(salvar(indeterminada),
                  QString::fromUtf8("Confira o cadastro da empresa antes de repetir a gravação."));
    }
    dtm.reset();
    qunsetenv("BACKOFFICE_DB_USER");
    qunsetenv("BACKOFFICE_DB_PASSWORD");
    // The server did commit: the row is there, which is why the user must check it.
    platform::db::ClearConnectionPool();
    platform::db::Connection c(banco.Params());
    EXPECT_EQ(c.ExecScalar("select count(*) from TBEMPRESA").toInt(), 1);
}

}  // namespace
}  // namespace framework
