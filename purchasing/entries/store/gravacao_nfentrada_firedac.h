#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/cached_updates.h"
#include "platform/db/connection.h"
#include "platform/db/write_transaction.h"
#include "purchasing/entries/core/gravacao_nfentrada.h"
#include "purchasing/entries/store/rascunho_nfentrada.h"

#include <QHash>
#include <functional>
#include <memory>

namespace purchasing {

namespace mensagens_gravacao {
inline const QString kCabecalhoObrigatorio =
    QStringLiteral("Cabeçalho e transação de gravação são obrigatórios.");
inline const QString kNaoAberta = QStringLiteral("A nota não está mais aberta para edição.");
inline const QString kCabecalhoAlterado = QStringLiteral(
    "O cabeçalho foi alterado por outra operação. Reabra a nota para conferir os dados.");
inline const QString kSemCodigo =
    QStringLiteral("O banco não retornou o código da nova nota de entrada.");
inline const QString kDetalhesObrigatorios =
    QStringLiteral("A nota e a transação de gravação são obrigatórias para salvar os detalhes.");
inline const QString kDetalhesMudaram =
    QStringLiteral("Os detalhes da nota mudaram durante a edição (%1). Reabra a nota.");
inline const QString kDuplicatasObrigatorias =
    QStringLiteral("A nota e a transação de gravação são obrigatórias para salvar as duplicatas.");
inline const QString kDuplicataAlterada =
    QStringLiteral("A duplicata %1 foi alterada. Reabra a nota para conferir os dados.");
inline const QString kDuplicataRepetida =
    QStringLiteral("A duplicata %1 está repetida na nota. Confira as duplicatas.");
inline const QString kIndeterminada = QStringLiteral(
    "Não foi possível confirmar a gravação da nota %1. Atualize a lista e confira os dados "
    "antes de repetir. %2");
}  // namespace mensagens_gravacao

// The header values the writer stores, adjusted by the document model: a supplier-issued
// entry is never cancelled, an own-issue cancelled one is stored as "C", the fields the model
// does not allow are emptied (freight values 0), and null freight, insurance and expenses
// become 0.
void NormalizarCabecalhoNFEntrada(QHash<QString, QVariant>& Valores);

// A generated duplicate number of a new entry ("NF000000000/nn") with the entry's number;
// any other number as it is.
QString NumerarDuplicataNovaNota(const QString& Numero, int Nota);

// Stores an entry from the draft as read (Original) and the draft as left by the user
// (Atual), in one "nowait" transaction, writing only what changed: the header (locked and
// compared with the one read), the detail tables and the duplicates, each update and delete
// conditioned on the row still holding what was read. Neither draft is owned.
class TRepositorioGravacaoNFEntrada : public IRepositorioGravacaoNFEntrada {
public:
    TRepositorioGravacaoNFEntrada(const TRascunhoNFEntradaFireDAC& Original,
                                  const TRascunhoNFEntradaFireDAC& Atual,
                                  const QString& Definicao = framework::kDefinicaoConexao);
    ~TRepositorioGravacaoNFEntrada() override;

    int Gravar() override;

    // Each statement the writer executes, before it runs (for logs and tests).
    void ObservarComandos(std::function<void(const QString&)> Observador) {
        FObservador = std::move(Observador);
    }

protected:
    virtual void Confirmar(platform::db::WriteTransaction& Transacao) { Transacao.Commit(); }

private:
    class Comandos;
    int GravarCabecalho(Comandos& Sql);
    void GravarDetalhes(Comandos& Sql, int Nota);
    void GravarDuplicatas(Comandos& Sql, int Nota, bool NotaNova,
                          const QVector<TDuplicataNFEntrada>& Antigas,
                          const QVector<TDuplicataNFEntrada>& Novas);

    const TRascunhoNFEntradaFireDAC& FOriginal;
    const TRascunhoNFEntradaFireDAC& FAtual;
    QString FDefinicao;
    std::function<void(const QString&)> FObservador;
};

std::unique_ptr<IRepositorioGravacaoNFEntrada> CriarRepositorioGravacaoNFEntrada(
    const TRascunhoNFEntradaFireDAC& Original, const TRascunhoNFEntradaFireDAC& Atual);

}  // namespace purchasing
