#pragma once

#include <QDate>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

#include "banking/boleto_dm/core/salvar_remessa.h"
#include "banking/boletos/core/dados_remessa.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/erro.h"
#include "platform/db/memory_table.h"

namespace platform::db {
class Connection;
class WriteTransaction;
}  // namespace platform::db

namespace banking {

// A remittance write whose outcome is unknown: its commit, or the undoing of a failed file
// generation, failed. The user checks the remittance before repeating.
class ERemessaIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};

inline const QString kMsgSelecioneTituloRemessa =
    QStringLiteral("Selecione ao menos um título para a remessa.");
inline const QString kMsgConfigureBoletoRemessa =
    QStringLiteral("Configure o boleto antes de registrar a remessa.");
inline const QString kMsgTituloEmRemessa = QStringLiteral("O título %1 já pertence a uma remessa.");
inline const QString kMsgTituloNaoEmAberto = QStringLiteral("O título %1 não está mais em aberto.");
inline const QString kMsgRemessaIndeterminada =
    QStringLiteral("Confira a remessa %1 antes de registrar novamente. %2");
// Another session holds the configuration row (registering a remittance, saving the settings)
// or one of the titles (settling it): nothing was written.
inline const QString kMsgRemessaEmUso = QStringLiteral(
    "Outra estação está registrando uma remessa ou alterando a configuração de boleto ou um "
    "destes títulos. Aguarde e registre novamente.");
// Another session is generating the same remittance's file.
inline const QString kMsgArquivoRemessaEmUso = QStringLiteral(
    "O arquivo da remessa %1 está sendo gerado em outra estação. Aguarde e atualize a lista.");
inline const QString kMsgRemessaNaoEncontrada = QStringLiteral("Remessa %1 não encontrada.");
inline const QString kMsgArquivoRemessaJaGerado =
    QStringLiteral("O arquivo da remessa já foi gerado em %1.");
inline const QString kMsgGeracaoSemArquivo =
    QStringLiteral("A geração da remessa não retornou um arquivo.");
inline const QString kMsgArquivoNaoRegistrado =
    QStringLiteral("Não foi possível registrar o arquivo da remessa %1.");
inline const QString kMsgArquivoRemessaIndeterminado =
    QStringLiteral("Confira a remessa %1 e o arquivo %2 antes de gerar novamente. %3");

// The remittance registry: records numbered remittances of open receivables with a copy of
// the bank-slip configuration and of each title, generates each remittance's file at most
// once, and keeps the remittance screen's four read-only lists on one reading connection.
// Every write is one read-committed "nowait" transaction on a connection of its own, so a
// concurrent registration (or a generation of the same remittance) fails at once with the
// database's lock conflict.
class TRemessasBoletoFireDAC {
public:
    // Opens the reading connection on the definition and loads the clients.
    explicit TRemessasBoletoFireDAC(const QString& Definicao = framework::kDefinicaoConexao);
    virtual ~TRemessasBoletoFireDAC();
    TRemessasBoletoFireDAC(const TRemessasBoletoFireDAC&) = delete;
    TRemessasBoletoFireDAC& operator=(const TRemessasBoletoFireDAC&) = delete;

    // The screen's lists, every field read-only: the clients by name; the remittances with
    // BANCO (the collection type without "cob"), QT_TITULOS and TOTAL; one remittance's
    // titles; the open receivables of VWCONTAR with ENVIADO, the remittance already holding
    // each (NULL when none).
    platform::db::MemoryTable& Clientes() { return FClientes; }
    platform::db::MemoryTable& Remessas() { return FRemessas; }
    platform::db::MemoryTable& Titulos() { return FTitulos; }
    platform::db::MemoryTable& Disponiveis() { return FDisponiveis; }

    void AtualizarRemessas();
    void CarregarTitulos(qint64 Codigo);
    // Cliente 0: every client. The period applies only when both dates are given (above the
    // date zero); it includes both ends.
    void BuscarDisponiveis(int Cliente, TDataFiltroRemessa TipoData, const QDate& Inicio,
                           const QDate& Fim);

    // Records a remittance of the selection, numbered under the configuration row's lock.
    // Refused as a whole, with nothing written and no number used, for an empty selection,
    // a missing configuration or a title that is held by a remittance or no longer open
    // (the first such in selection order). A commit that fails raises ERemessaIndeterminada.
    qint64 Registrar(int Operador, const QString& Apelido,
                     const QVector<TTituloNovaRemessa>& Selecionados);

    // Calls Gerar (which writes the file and returns its full name) while holding the
    // remittance row, and stores the name once. Every failure before the commit deletes the
    // written file; a failed undo or commit raises ERemessaIndeterminada and keeps the file.
    QString GerarArquivo(qint64 Codigo, const std::function<QString()>& Gerar);
    // The same with Gerar writing the file under a temporary name beside its final one: the
    // name is recorded and committed first, and only then is the file moved into place, so that
    // a stop in between leaves no file under a name no remittance holds. A failed move raises
    // ERemessaIndeterminada; RecuperarArquivos puts the file in place later.
    QString GerarArquivo(qint64 Codigo, const std::function<TArquivoRemessaTemporario()>& Gerar);

    // What a stopped generation left in the remittance folder: a temporary file whose final name
    // a committed remittance holds is written again through Regravar (remittance number, full
    // name) when that name is missing, and removed; one no remittance names is removed, unless a
    // generation may be running elsewhere. Returns the number of files written again.
    int RecuperarArquivos(const QString& Pasta,
                          const std::function<void(qint64, const QString&)>& Regravar);

protected:
    // Commits a write; what fails here leaves the outcome unknown.
    virtual void Confirmar(platform::db::WriteTransaction& Transacao);

private:
    QString GerarEGravar(qint64 Codigo, const std::function<TArquivoRemessaTemporario()>& Gerar);
    void Carregar(platform::db::MemoryTable& Destino, const QString& Sql,
                  const QVariantList& Valores = {});

    QString FDefinicao;
    std::unique_ptr<platform::db::Connection> FLeitura;
    platform::db::MemoryTable FRemessas;
    platform::db::MemoryTable FTitulos;
    platform::db::MemoryTable FDisponiveis;
    platform::db::MemoryTable FClientes;
};

}  // namespace banking
