#pragma once

#include "platform/base/erro.h"

#include "platform/db/script_runner.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace platform::db {
class Connection;
}

namespace framework {

// A stop of the schema update (or an unsupported version); the text is for the user.
class EAtualizacaoBD : public platform::base::EErro {
public:
    explicit EAtualizacaoBD(const QString& mensagem) : EErro(mensagem) {}
};

// Brings a database to the one schema version this build works with by running the
// upgrade scripts SCRIPTS/UP<nnnn>.SQL, and refuses any other version.
class TdtmAtualizarBD {
public:
    static constexpr int kVersaoSuportada = 2521;
    static constexpr int kUltimoScriptLegado = 2444;
    static constexpr int kPrimeiroScriptControlado = 2445;
    static constexpr int kVersaoMinimaControlada = 2436;

    // Shows a warning to the user (text, title); used when the check is asked to warn
    // instead of raising.
    using Aviso = std::function<void(const QString& texto, const QString& titulo)>;

    // The folders default to SCRIPTS and LOG of the program's folder.
    explicit TdtmAtualizarBD(Aviso aviso, QString pastaScripts = {}, QString pastaLog = {});

    void VerificarVersaoEAtualizar(platform::db::Connection& conexao, bool ExibirAviso);
    void VerificarVersaoSuportadaBancoDados(platform::db::Connection& conexao, bool ExibirAviso);
    // -1 when the connection is not open.
    int GetVersaoAtualBD(platform::db::Connection& conexao);
    void FDScriptConsolePut(const QString& mensagem, platform::db::ScriptMessageKind tipo);

    const QStringList& LogAtualizacao() const { return FLogAtualizacao; }
    // LOG/ATUBD_<YYYYMMDD>.LOG of today.
    QString ArquivoLogDoDia() const;

private:
    void AplicarScripts(platform::db::Connection& conexao);
    void AplicarScriptControlado(platform::db::Connection& conexao, const QString& arquivo,
                                 int numero);
    void GravarLog() const;

    Aviso aviso_;
    QString pastaScripts_;
    QString pastaLog_;
    QStringList FLogAtualizacao;
};

}  // namespace framework
