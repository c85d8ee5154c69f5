/*
 * Turns the address in config.ini and the database login into one named global connection
 * definition, and builds the connections and queries that use it. TDtmConn registers the
 * definition, so it has to exist before the factories are used with their default name.
 * AtualizarDestino later changes the address under the same name, and connections opened
 * afterwards follow it. ParametrosConexaoInstalacao takes the same sources but returns plain
 * parameters, without touching the definitions.
 */
#include "framework/startup/store/dtm_conn.h"

#include "framework/startup/core/config_ini.h"
#include "framework/startup/core/login_banco.h"
#include "platform/db/connection_definitions.h"
#include "platform/db/database_admin.h"

namespace framework {

using platform::db::Connection;
using platform::db::ConnectionDefinitions;
using platform::db::DefinitionParams;

namespace {

struct Destino {
    QString servidor;
    QString porta;
    QString caminho;
};

// The port becomes text here, 3050 giving "3050", because definition parameters are stored as text
// and AtualizarDestino compares them in that form.
Destino DestinoDoConfig(TConfigINI& config) {
    auto& acesso = config.AcessoBanco();
    return {acesso.Servidor(), QString::number(acesso.Porta()), acesso.Caminho()};
}

}  // namespace

TDtmConn::TDtmConn(TConfigINI& config) : config_(config) {
    auto& definicoes = ConnectionDefinitions::Global();
    definicoes.Close();
    const Destino destino = DestinoDoConfig(config_);
    const LoginBanco login = LerLoginBanco();
    definicoes.Add(kDefinicaoConexao, DefinitionParams{
                                          {"DriverID", "FB"},
                                          {"Server", destino.servidor},
                                          {"Port", destino.porta},
                                          {"Database", destino.caminho},
                                          {"OSAuthent", "No"},
                                          {"User_Name", login.usuario},
                                          {"Password", login.senha},
                                          {"Protocol", "TCPIP"},
                                          {"CharacterSet", "ISO8859_1"},
                                      });
    fdConn_ = std::make_unique<Connection>(kDefinicaoConexao);
    fdConnBD_ = std::make_unique<Connection>(kDefinicaoConexao);
    // FDConn does not hold its link between uses: the pool keeps it cheap to reopen.
    fdConn_->SetAutoReconnect(true);
}

TDtmConn::~TDtmConn() = default;

void TDtmConn::AtualizarDestino() {
    auto& definicoes = ConnectionDefinitions::Global();
    const Destino novo = DestinoDoConfig(config_);
    // The address alone is compared and replaced; the login and character set stay as the
    // constructor registered them.
    if (definicoes.Param(kDefinicaoConexao, "Server") == novo.servidor &&
        definicoes.Param(kDefinicaoConexao, "Port") == novo.porta &&
        definicoes.Param(kDefinicaoConexao, "Database") == novo.caminho) {
        return;
    }
    // A link already open would keep answering from the old database, so both are closed before
    // the definition changes.
    fdConn_->Close();
    fdConnBD_->Close();
    definicoes.SetParams(kDefinicaoConexao, DefinitionParams{{"Server", novo.servidor},
                                                             {"Port", novo.porta},
                                                             {"Database", novo.caminho}});
    // Pooled attachments still lead to the old address.
    platform::db::ClearConnectionPool();
}

platform::db::ConnectionParams ParametrosConexaoInstalacao(const TConfigINI& config) {
    const auto& acesso = config.AcessoBanco();
    const LoginBanco login = LerLoginBanco();
    platform::db::ConnectionParams p;
    // A server made of blanks becomes empty, which selects the embedded engine.
    p.server = acesso.Servidor().trimmed();
    p.port = acesso.Porta();
    p.database = acesso.Caminho();
    p.user = login.usuario;
    p.password = login.senha;
    p.charset = QStringLiteral("ISO8859_1");
    return p;
}

// The connection is moved into its member first, so the query binds to conexao_; the parameter is
// already empty by then. Both live on the heap, so moving this object leaves the query's reference
// valid.
TConsultaComConexao::TConsultaComConexao(std::unique_ptr<Connection> conexao)
    : conexao_(std::move(conexao)), consulta_(std::make_unique<platform::db::Query>(*conexao_)) {}

std::unique_ptr<Connection> CriarConexaoFireDAC(const QString& definicao) {
    return std::make_unique<Connection>(definicao);
}

std::unique_ptr<Connection> CriarConexaoTransacional(const QString& definicao) {
    auto conexao = std::make_unique<Connection>(definicao);
    // A reconnection in mid-transaction would go on without the statements already run, so a
    // dropped link has to surface as an error.
    conexao->SetAutoReconnect(false);
    platform::db::TransactionOptions opcoes;
    opcoes.isolation = platform::db::Isolation::ReadCommitted;
    opcoes.wait = false;
    conexao->SetDefaultTransactionOptions(opcoes);
    return conexao;
}

std::unique_ptr<platform::db::Query> CriarConsultaFireDAC(Connection& conexao) {
    return std::make_unique<platform::db::Query>(conexao);
}

// If Open throws, unwinding the local frees the query and then its connection.
TConsultaComConexao AbrirConsultaFireDAC(const QString& sql, const QVariantList& valores) {
    TConsultaComConexao consulta(CriarConexaoFireDAC());
    consulta->Open(sql, valores);
    return consulta;
}

}  // namespace framework
