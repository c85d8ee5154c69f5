#pragma once

#include "finance/cashbook/core/importacao_nfce.h"
#include "finance/cashbook/core/lancamento_caixa.h"
#include "framework/cadastro/store/repositorio_gravacao_firedac.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

#include <QDateTime>

namespace finance {

namespace mensagens_caixa {
inline const QString kPeriodoInvalido = QString::fromUtf8("Informe um período válido.");
inline const QString kAlterado =
    QString::fromUtf8("O lançamento foi alterado ou excluído. Atualize a lista.");
inline const QString kNaoLocalizado = QString::fromUtf8("O lançamento não foi localizado.");
inline const QString kNaoConfirmou = QString::fromUtf8(
    "O banco não confirmou a gravação. Confira os lançamentos antes de repetir a operação. ");
}  // namespace mensagens_caixa

// Fills the query with the natures of one type ("C" or "D"): code and description, debit
// natures by expense group first.
void AbrirNaturezasCaixa(platform::db::Query& Consulta, const QString& Tipo);

// The cash book behind its list and the NFC-e import, on a connection the window owns
// (closed after every operation that touched the database). Each write runs in its own
// "nowait" transaction: an edited or deleted entry is re-read with lock and must equal the
// version the user opened; a failed commit is reported as indeterminate. An edit keeps the
// entry's origin module and id: an entry another module wrote stays that module's, so its
// reversal still finds it.
class TRepositorioLancamentosCaixa : public framework::IRepositorioListaCadastro<TLancamentoCaixa>,
                                     public IImportacaoCaixaNFCe {
public:
    explicit TRepositorioLancamentosCaixa(platform::db::Connection& Conexao);
    ~TRepositorioLancamentosCaixa() override = default;

    // Both dates valid and the end's day not before the start's; else DbError "Informe um
    // período válido." with the old period kept.
    void DefinirPeriodo(const QDateTime& Inicio, const QDateTime& Fim);
    QDateTime Inicio() const { return FInicio; }
    QDateTime Fim() const { return FFim; }

    // The entries dated from the start's day to the end's day (both included) into Destino,
    // with CODIGO (the key as text) and DESCRICAO (the history) for the list's search; the
    // period then becomes the current one.
    void CarregarNoPeriodo(platform::db::MemoryTable& Destino, const QDateTime& Inicio,
                           const QDateTime& Fim);

    // IRepositorioListaCadastro
    QString Titulo() const override;
    TLancamentoCaixa LerParaAlteracao(const framework::TLinhaCadastro& Linha) override;
    void Carregar(platform::db::MemoryTable& Destino) override;
    bool Selecionar(platform::db::MemoryTable& Destino, const TLancamentoCaixa& Dados) override;
    framework::TConfirmacaoCadastro Gravar(framework::TAcaoCadastroSimples Acao,
                                           const TLancamentoCaixa& Original,
                                           TLancamentoCaixa& Dados, QString& Mensagem) override;

    // IImportacaoCaixaNFCe: the sum of the non-cancelled coupons issued on the period's days
    // written as one credit with origin "ECF" and an empty origin id.
    framework::TConfirmacaoCadastro Importar(const QDateTime& Inicio, const QDateTime& Fim,
                                             TLancamentoCaixa& Dados, QString& Mensagem) override;

protected:
    // The commit of a write (a test reaches the moment between the request and its answer).
    virtual void Confirmar(platform::db::WriteTransaction& Transacao);

private:
    TLancamentoCaixa LerLancamento(std::int64_t Codigo, bool ComBloqueio);
    // Runs Passo in one transaction: the commit's outcome, the message of a refusal.
    template <class F>
    framework::TConfirmacaoCadastro Transacao(QString& Mensagem, F&& Passo);
    void FecharConexao();

    platform::db::Connection& FConexao;
    QDateTime FInicio;
    QDateTime FFim;
};

}  // namespace finance
