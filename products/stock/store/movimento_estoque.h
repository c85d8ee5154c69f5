#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"
#include "platform/base/erro.h"

#include <QString>
#include <functional>
#include <memory>

namespace platform::db {
class Connection;
}

namespace products {

namespace mensagens_estoque {
inline const QString kSemTransacao =
    QStringLiteral("Informe uma transação ativa para movimentar o estoque.");
inline const QString kProdutoNaoLocalizado = QStringLiteral("Produto %1 não localizado.");
inline const QString kTipoNaoEncontrado =
    QStringLiteral("Tipo de movimento \"%1\" informado não encontrado.");
inline const QString kQuantidadeInvalida = QStringLiteral("Quantidade não é válida.");
inline const QString kGradeNaoEncontrada = QStringLiteral("Item da grade não encontrado.");
inline const QString kSaldoNegativo =
    QStringLiteral("Esta movimentação resultará em saldo negativo, processo não é permitido.");
inline const QString kErroTipo = QStringLiteral("Erro com o Tipo de Movimento");
inline const QString kGradeNaoAtualizada = QStringLiteral("Item da grade não atualizado.");
inline const QString kNaoConfirmado =
    QStringLiteral("Não foi possível confirmar o lançamento. Confira o estoque antes de reenviar.");
inline const QString kZerarEstoque = QStringLiteral("LANC. INVENTARIO PARA ZERAR ESTOQUE");
inline const QString kAcertoEstoque = QStringLiteral("LANC. INVENTARIO PARA ACERTO DE ESTOQUE");
inline const QString kTotaisLancados = QString::fromUtf8(
    "Os totais de estoque do produto %1 não conferem com o movimento. Nada foi gravado.");
}  // namespace mensagens_estoque

// The commit of a stand-alone stock entry was not confirmed: the entry may or may not be
// in the database.
class EGravacaoEstoqueIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};

// Writes one stock movement of a product inside the caller's transaction (the caller commits
// or rolls back): the product row, and the grade variation when given, are locked until then,
// so that a second writer fails at once on a "nowait" connection. Every refusal raises and
// leaves nothing written by this routine. The product's totals follow from the movement row
// (the database adds it); a product exit is not refused here (the callers apply the company's
// sale-without-stock rule), a grade exit beyond the variation's balance is.
void MovimentarEstoqueProduto(platform::db::Connection& Conexao, int Produto, int Movimento,
                              double Quantidade, const QString& Usuario, const QString& Terminal,
                              const QString& Observacao, qint64 Grade = 0);

// The same, for callers that move many items in one transaction (an invoice's closing, a
// purchase entry): the statements are prepared once on the connection and reused, and a
// product is locked and read once per transaction (its lock holds to the transaction's end).
class TMovimentoEstoqueProduto {
public:
    explicit TMovimentoEstoqueProduto(platform::db::Connection& Conexao);
    ~TMovimentoEstoqueProduto();
    TMovimentoEstoqueProduto(const TMovimentoEstoqueProduto&) = delete;
    TMovimentoEstoqueProduto& operator=(const TMovimentoEstoqueProduto&) = delete;

    void Movimentar(int Produto, int Movimento, double Quantidade, const QString& Usuario,
                    const QString& Terminal, const QString& Observacao, qint64 Grade = 0);

    // An entry or exit without grade whose quantity the caller has already added to the
    // product's totals in its own update of the product row in this transaction (Entradas and
    // Saidas: what that update added), so the row is changed once instead of twice. What it
    // added must be what the movement adds (nothing for a product that moves no stock), else
    // DbError kTotaisLancados (nothing written here; the caller rolls back).
    void MovimentarLancado(int Produto, int Movimento, double Quantidade,
                           platform::base::Currency Entradas, platform::base::Currency Saidas,
                           const QString& Usuario, const QString& Terminal,
                           const QString& Observacao);

private:
    struct Comandos;
    platform::base::Currency MovimentarGrade(int Produto, platform::base::Currency Quantidade,
                                             const QString& Tipo, qint64 Grade);
    // Whether the product moves stock, locking it once per transaction, and the movement's
    // type (read when it moves stock or has a grade).
    bool Preparar(int Produto, int Movimento, bool ComGrade, QString& Tipo);
    void Inserir(int Produto, int Movimento, platform::base::Currency Quantidade,
                 const QString& Tipo, const QString& Usuario, const QString& Terminal,
                 const QString& Observacao, bool Lancado = false);

    platform::db::Connection& FConexao;
    std::unique_ptr<Comandos> FComandos;
};

// One movement in a transaction of its own on a transactional connection of the definition.
// AntesDeConfirmar runs right before the commit (tests cut the link there).
void LancarEstoqueProduto(int Produto, int Movimento, const QString& Usuario, double Quantidade,
                          const QString& Terminal, const QString& Observacao, qint64 Grade = 0,
                          const QString& Definicao = framework::kDefinicaoConexao,
                          const std::function<void()>& AntesDeConfirmar = {});

// PROD_DESCRICAO and SALDO (entries − exits) of the product, on a connection of its own.
framework::TConsultaComConexao ConsultarSaldoProduto(int Produto);

// The product's entries and exits as the database writes them, and their difference.
platform::base::Currency ConsultarEntradasSaidasProduto(platform::db::Connection& Conexao,
                                                        int Produto, QString& Entradas,
                                                        QString& Saidas);

// Marks every product as changed since the last synchronisation of outside terminals.
void MarcarProdutosParaSincronizar(platform::db::Connection& Conexao);

}  // namespace products
