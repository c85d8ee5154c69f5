/*
 * Keeps at most one link to a terminal database. ConectarPDV drops the link in place, takes the
 * address from Parametros, opens a read-only link and stores it only once it is open, so a failed
 * open leaves the object closed with terminal -1. Conexao needs a successful ConectarPDV before
 * it, and its reference lasts only until the next Fechar, ConectarPDV or destruction.
 */
#include "tools/xmlexport/recovery/store/conexao_pdv.h"

#include "platform/db/transaction_options.h"
#include "tools/xmlexport/base/core/config_exportador.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/road/core/log_tela.h"

namespace tools::xmlexport {

// The configuration is held by reference and must outlive this object; of the login, only user and
// password are used.
TConexaoPDV::TConexaoPDV(TConfigINI& config, platform::db::ConnectionParams login)
    : config_(config), login_(std::move(login)) {}

TConexaoPDV::~TConexaoPDV() {
    // An exception leaving a destructor would end the program.
    try {
        Fechar();
    } catch (...) {
        // The link is gone already.
    }
}

platform::db::ConnectionParams TConexaoPDV::Parametros(int terminal) const {
    TConfigINIConexaoPDV* secao = nullptr;
    if (terminal == 0) {
        secao = config_.SectionExists(QStringLiteral("CONEXAO_PDV00"))
                    ? static_cast<TConfigINIConexaoPDV*>(&config_.ConexaoPDV00())
                    : &config_.ConexaoPDV01();
    } else if (terminal >= 1 && terminal <= 4) {
        secao = config_.ConexaoPDV(terminal);
    }
    // A terminal outside 0 to 4 still has the null it started with and is refused here.
    if (!secao) {
        throw EExportadorXML(QStringLiteral("PDV \"%1\" não esperado!").arg(terminal));
    }
    platform::db::ConnectionParams p;
    p.server = secao->Servidor().trimmed();
    p.port = secao->Porta();
    p.database = secao->Caminho();
    p.user = login_.user;
    p.password = login_.password;
    p.charset = QStringLiteral("WIN1252");
    return p;
}

void TConexaoPDV::ConectarPDV(int terminal, TLogTela& log) {
    Fechar();
    const platform::db::ConnectionParams p = Parametros(terminal);
    auto conexao = std::make_unique<platform::db::Connection>(p);
    conexao->SetAutoReconnect(false);
    platform::db::TransactionOptions opcoes;
    opcoes.isolation = platform::db::Isolation::ReadCommitted;
    opcoes.readOnly = true;
    opcoes.wait = false;
    conexao->SetDefaultTransactionOptions(opcoes);
    try {
        conexao->Open();
    } catch (const std::exception& e) {
        // Padded to three digits: terminal 3 is shown as 003.
        const QString numero = QString::number(terminal).rightJustified(3, QLatin1Char('0'));
        log.AdicionarLog(QStringLiteral("Erro ao conectar ao PDV:") + numero +
                         QStringLiteral(" |") + MensagemDe(e));
        throw EExportadorXML(QStringLiteral("Erro ao conectar ao PDV:") + numero +
                             QStringLiteral("\r\n\r\n") + MensagemDe(e));
    }
    conexao_ = std::move(conexao);
    terminal_ = terminal;
}

void TConexaoPDV::Fechar() {
    terminal_ = -1;
    if (conexao_) {
        // Taken out of the member first, so that a Close that raises still leaves this object
        // without a link.
        std::unique_ptr<platform::db::Connection> c = std::move(conexao_);
        c->Close();
    }
}

bool TConexaoPDV::Aberta() const {
    return conexao_ && conexao_->IsOpen();
}

platform::db::Connection& TConexaoPDV::Conexao() {
    if (!conexao_) {
        throw EExportadorXML(QStringLiteral("Conexao com o PDV nao aberta."));
    }
    return *conexao_;
}

}  // namespace tools::xmlexport
