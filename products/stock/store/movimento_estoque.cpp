/*
 * Writes stock movements: it locks the product, works out whether it moves stock and by which
 * type, updates the grade variation if there is one, and inserts the TBESTOQUE rows. Movimentar
 * and MovimentarLancado run Preparar first, then share Inserir and the statement that flags the
 * product for synchronisation. Statements and what was already read sit in Comandos, which drops
 * its knowledge when the connection's transaction changes. Both need an active transaction and
 * leave commit or rollback to the caller; LancarEstoqueProduto wraps one movement in a transaction
 * of its own. The remaining functions read balances or flag products.
 */
#include "products/stock/store/movimento_estoque.h"

#include <QHash>

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"

namespace products {

using platform::base::Currency;
using platform::db::Connection;
using platform::db::DbError;
using platform::db::Query;
using namespace mensagens_estoque;

namespace {

// Keeps the quantity a Currency inside the variant, so it is bound as such and does not pass
// through a double again.
QVariant Quantia(Currency c) {
    return QVariant::fromValue(c);
}

// A statement prepared on first use and reused afterwards.
class Comando {
public:
    Comando(Connection& c, const char* sql) : q_(c), sql_(QString::fromLatin1(sql)) {}
    // Closing first lets the statement be opened again even when an earlier call threw before
    // reaching Fechar. The result is the shared member query, so its fields must be read before
    // the next call on the same Comando.
    Query& Abrir(const QVariantList& valores) {
        q_.Close();
        q_.SetSQL(sql_);
        q_.SetParamValues(valores);
        q_.Open();
        return q_;
    }
    // The row count is a result callers may need: MovimentarGrade treats anything but 1 as a
    // failure.
    int Executar(const QVariantList& valores) {
        q_.SetSQL(sql_);
        q_.SetParamValues(valores);
        q_.ExecSQL();
        return q_.RowsAffected();
    }
    void Fechar() { q_.Close(); }

private:
    Query q_;
    QString sql_;
};

}  // namespace

// One Comando per statement, all bound to the same connection and therefore to the caller's
// transaction. The two "with lock" selects must run before the updates that depend on them. The
// grade updates filter by ID_GRADE alone, so they rely on travarGrade having matched the variation
// to its product.
struct TMovimentoEstoqueProduto::Comandos {
    explicit Comandos(Connection& c)
        : travarProduto(c,
                        "select PROD_TERCEIROS from TBPRODUTO where PROD_IDPRODUTO = :PRODUTO with "
                        "lock"),
          movimentaEstoque(c,
                           "select count(*) from VWPRODUTO where PROD_IDPRODUTO = :PRODUTO and "
                           "PROD_TERCEIROS = 'N' and PROD_SITSERVICO = 'N'"),
          tipo(c, "select TPM_TIPO from TBTIPOMOVIMENTO where TPM_IDTIPOMOVIMENTO = :MOVIMENTO"),
          inserir(c,
                  "insert into TBESTOQUE (EST_IDPRODUTO, EST_IDTIPOMOVIMENTO, EST_DATA, "
                  "EST_QUANTIDADE, EST_TIPO, EST_USUARIO, EST_DTLANCAMENTO, EST_TERMINAL, "
                  "EST_OBSERVACAO, EST_TOTAIS_LANCADOS) values (:PRODUTO, :MOVIMENTO, "
                  "current_date, :QUANTIDADE, :TIPO, :USUARIO, current_timestamp, :TERMINAL, "
                  ":OBSERVACAO, :LANCADOS)"),
          // A row already marked is left as it is: one record version less per movement.
          sincronizar(c,
                      "update TBPRODUTO set PROD_SINCRONIZADO = 'N' where PROD_IDPRODUTO = "
                      ":PRODUTO and PROD_SINCRONIZADO is distinct from 'N'"),
          saldo(c, "select PROD_QTESTOQUE from SP_PRODUTO_ESTOQUE(:PRODUTO, current_date)"),
          zerarTotais(c,
                      "update TBPRODUTO set PROD_QTENTRADAS = 0, PROD_QTSAIDAS = 0 where "
                      "PROD_IDPRODUTO = :PRODUTO"),
          travarGrade(c,
                      "select QT_ENTRADAS, QT_SAIDAS from TB_PRODUTO_GRADE where ID_PRODUTO = "
                      ":PRODUTO and ID_GRADE = :GRADE with lock"),
          gradeEntrada(c,
                       "update TB_PRODUTO_GRADE set QT_ENTRADAS = QT_ENTRADAS + :QUANTIDADE "
                       "where ID_GRADE = :GRADE"),
          gradeSaida(c,
                     "update TB_PRODUTO_GRADE set QT_SAIDAS = QT_SAIDAS + :QUANTIDADE where "
                     "ID_GRADE = :GRADE"),
          gradeAcerto(c,
                      "update TB_PRODUTO_GRADE set QT_ENTRADAS = :QUANTIDADE, QT_SAIDAS = 0 "
                      "where ID_GRADE = :GRADE"),
          gradeEstoque(c,
                       "update TB_PRODUTO_GRADE set QT_ESTOQUE = QT_ENTRADAS - QT_SAIDAS where "
                       "ID_GRADE = :GRADE"),
          totalGrade(c,
                     "select coalesce(sum(QT_ENTRADAS - QT_SAIDAS), 0) from TB_PRODUTO_GRADE "
                     "where ID_PRODUTO = :PRODUTO") {}
    Comando travarProduto, movimentaEstoque, tipo, inserir, sincronizar, saldo, zerarTotais;
    Comando travarGrade, gradeEntrada, gradeSaida, gradeAcerto, gradeEstoque, totalGrade;

    // What this transaction already knows: the products it locked (a lock lasts until the
    // transaction ends) with whether they move stock, and the types it read. Forgotten when
    // the connection's transaction changes.
    quint64 transacao = 0;
    QHash<int, bool> travados;
    QHash<int, QString> tipos;
    // Has to run before either hash is consulted: a lock ends with its transaction, so an entry
    // from an earlier one would skip a lock that is no longer held.
    void Conferir(const Connection& conexao) {
        if (conexao.TransactionSerial() != transacao) {
            transacao = conexao.TransactionSerial();
            travados.clear();
            tipos.clear();
        }
    }
};

// The connection is kept by reference and must outlive this object.
TMovimentoEstoqueProduto::TMovimentoEstoqueProduto(Connection& Conexao)
    : FConexao(Conexao), FComandos(std::make_unique<Comandos>(Conexao)) {}

// Defined here because Comandos is complete only in this file, and unique_ptr needs the complete
// type to delete it.
TMovimentoEstoqueProduto::~TMovimentoEstoqueProduto() = default;

// Writes a single TBESTOQUE row and checks nothing; the callers have already validated quantity
// and type.
void TMovimentoEstoqueProduto::Inserir(int Produto, int Movimento, Currency Quantidade,
                                       const QString& Tipo, const QString& Usuario,
                                       const QString& Terminal, const QString& Observacao,
                                       bool Lancado) {
    // The trimmed text only decides between null and a value: "  " becomes null, while " NF 9" is
    // stored with its leading space.
    const QString obs = Observacao.trimmed();
    // The values follow the order of the placeholders in the insert statement, so a change to one
    // list needs the same change in the other.
    FComandos->inserir.Executar({Produto, Movimento, Quantia(Quantidade), Tipo, Usuario, Terminal,
                                 obs.isEmpty() ? QVariant() : QVariant(Observacao),
                                 Lancado ? QVariant(QStringLiteral("S")) : QVariant()});
}

// The grade variation's balance moves by the type; the result is the quantity for the
// product-level row (for an adjustment, the total of every variation of the product).
Currency TMovimentoEstoqueProduto::MovimentarGrade(int Produto, Currency Quantidade,
                                                   const QString& Tipo, qint64 Grade) {
    // Stricter than Movimentar, which lets zero through for a movement without grade.
    if (Quantidade <= Currency())
        throw DbError(kQuantidadeInvalida);
    Comandos& c = *FComandos;
    // Selecting by product and variation together makes another product's variation count as not
    // found. The row stays locked, so the balance read here still holds when it is updated below.
    Query& q = c.travarGrade.Abrir({Produto, Grade});
    if (q.Eof())
        throw DbError(kGradeNaoEncontrada);
    const Currency saldo = q.Fields(0).AsCurrency() - q.Fields(1).AsCurrency();
    c.travarGrade.Fechar();
    // With a balance of 5, an exit of 5 passes and leaves zero, while 5.001 is refused. Entries
    // and adjustments skip this check.
    if (Tipo == QLatin1String("S") && (saldo <= Currency() || Quantidade > saldo))
        throw DbError(kSaldoNegativo);
    // An entry adds to QT_ENTRADAS, an exit adds to QT_SAIDAS, and an adjustment replaces both
    // with the counted quantity and zero. Another type letter leaves the pointer null and is
    // refused before an update runs.
    Comando* atualizar = Tipo == QLatin1String("E")   ? &c.gradeEntrada
                         : Tipo == QLatin1String("S") ? &c.gradeSaida
                         : Tipo == QLatin1String("A") ? &c.gradeAcerto
                                                      : nullptr;
    if (atualizar == nullptr)
        throw DbError(kErroTipo);
    if (atualizar->Executar({Quantia(Quantidade), Grade}) != 1)
        throw DbError(kGradeNaoAtualizada);
    // QT_ESTOQUE is derived from the two columns just changed, so this has to follow the update
    // above.
    c.gradeEstoque.Executar({Grade});
    if (Tipo != QLatin1String("A"))
        return Quantidade;
    // The sum already includes the adjusted variation: with variations now at 4, 3 and -1, the
    // product-level row gets 6 rather than 4.
    const Currency total = c.totalGrade.Abrir({Produto}).Fields(0).AsCurrency();
    c.totalGrade.Fechar();
    return total;
}

void TMovimentoEstoqueProduto::Movimentar(int Produto, int Movimento, double Quantidade,
                                          const QString& Usuario, const QString& Terminal,
                                          const QString& Observacao, qint64 Grade) {
    // Without a transaction the lock taken in Preparar would not last until the movement is
    // written.
    if (!FConexao.InTransaction())
        throw DbError(kSemTransacao);
    // A negative quantity would turn an exit into an entry: refused before any read.
    Currency quantidade = Currency::FromDoubleBankers(Quantidade);
    // The sign is tested after rounding, so a negative value that rounds to zero passes as zero.
    if (quantidade < Currency())
        throw DbError(kQuantidadeInvalida);
    QString tipo;
    const bool movimenta = Preparar(Produto, Movimento, Grade != 0, tipo);
    // Comes before the test of movimenta because a product that moves no stock still has its
    // variation updated. For an adjustment the quantity becomes the product's total over its
    // variations.
    if (Grade != 0)
        quantidade = MovimentarGrade(Produto, quantidade, tipo, Grade);
    if (!movimenta)
        return;
    Comandos& c = *FComandos;
    QString observacao = Observacao;
    // An adjustment becomes up to two rows. With a balance of 10 and a count of 7, an exit of 10
    // writes off the old balance, the totals are set to zero, and an entry of 7 follows, leaving
    // entries 7 and exits 0.
    if (tipo == QLatin1String("A")) {
        const Currency saldo = c.saldo.Abrir({Produto}).Fields(0).AsCurrency();
        c.saldo.Fechar();
        if (saldo > Currency())
            Inserir(Produto, Movimento, saldo, QStringLiteral("S"), Usuario, Terminal,
                    kZerarEstoque);
        else if (saldo < Currency())
            Inserir(Produto, Movimento, -saldo, QStringLiteral("E"), Usuario, Terminal,
                    kZerarEstoque);
        // Must stand between the write-off and the new entry: the database adds each row to the
        // totals, so clearing earlier would keep the write-off in them and clearing later would
        // lose the count.
        c.zerarTotais.Executar({Produto});
        // The counted quantity is stored as an entry, and the fixed inventory text replaces the
        // caller's observation.
        tipo = QStringLiteral("E");
        observacao = kAcertoEstoque;
    }
    Inserir(Produto, Movimento, quantidade, tipo, Usuario, Terminal, observacao);
    c.sincronizar.Executar({Produto});
}

// Works out what the movement should add to the totals and compares it with what the caller says
// it added, before anything is written. Only types E and S are accepted for a product that moves
// stock.
void TMovimentoEstoqueProduto::MovimentarLancado(int Produto, int Movimento, double Quantidade,
                                                 Currency Entradas, Currency Saidas,
                                                 const QString& Usuario, const QString& Terminal,
                                                 const QString& Observacao) {
    if (!FConexao.InTransaction())
        throw DbError(kSemTransacao);
    const Currency quantidade = Currency::FromDoubleBankers(Quantidade);
    if (quantidade < Currency())
        throw DbError(kQuantidadeInvalida);
    QString tipo;
    const bool movimenta = Preparar(Produto, Movimento, false, tipo);
    // What the trigger would have added for this movement.
    Currency entradas, saidas;
    if (movimenta) {
        if (tipo == QLatin1String("E"))
            entradas = quantidade;
        else if (tipo == QLatin1String("S"))
            saidas = quantidade;
        else
            throw DbError(kTotaisLancados.arg(Produto));
    }
    // Also runs when the product moves no stock: both expected values are then zero, so an amount
    // added by the caller is refused instead of being passed over.
    if (entradas != Entradas || saidas != Saidas)
        throw DbError(kTotaisLancados.arg(Produto));
    if (!movimenta)
        return;
    // The final true marks the row as already counted in the totals, so the quantity is not added
    // a second time.
    Inserir(Produto, Movimento, quantidade, tipo, Usuario, Terminal, Observacao, true);
    FComandos->sincronizar.Executar({Produto});
}

// Tipo is filled only when the product moves stock or a grade is given; otherwise it is left as it
// came, and an unknown movement type goes unnoticed.
bool TMovimentoEstoqueProduto::Preparar(int Produto, int Movimento, bool ComGrade, QString& Tipo) {
    Comandos& c = *FComandos;
    c.Conferir(FConexao);
    bool movimenta = false;
    if (const auto travado = c.travados.constFind(Produto); travado != c.travados.cend()) {
        movimenta = *travado;
    } else {
        // The product row is locked before the view is consulted. A product with PROD_TERCEIROS
        // 'S' is settled by this row alone; the others need the view, which also rules out
        // services.
        Query& produto = c.travarProduto.Abrir({Produto});
        if (produto.Eof())
            throw DbError(kProdutoNaoLocalizado.arg(Produto));
        movimenta = produto.Fields(0).AsString().trimmed() != QLatin1String("S");
        c.travarProduto.Fechar();
        if (movimenta) {
            movimenta = c.movimentaEstoque.Abrir({Produto}).Fields(0).AsLargeInt() > 0;
            c.movimentaEstoque.Fechar();
        }
        // Stored only after the reads have succeeded, so a failed attempt is not remembered as a
        // lock.
        c.travados.insert(Produto, movimenta);
    }
    if (movimenta || ComGrade) {
        if (const auto lido = c.tipos.constFind(Movimento); lido != c.tipos.cend()) {
            Tipo = *lido;
        } else {
            Query& q = c.tipo.Abrir({Movimento});
            if (q.Eof())
                throw DbError(kTipoNaoEncontrado.arg(Movimento));
            Tipo = q.Fields(0).AsString().trimmed();
            c.tipo.Fechar();
            c.tipos.insert(Movimento, Tipo);
        }
    }
    return movimenta;
}

// Builds a mover for a single call, so its statements and remembered locks are gone afterwards.
// Callers with many items should keep one TMovimentoEstoqueProduto.
void MovimentarEstoqueProduto(Connection& Conexao, int Produto, int Movimento, double Quantidade,
                              const QString& Usuario, const QString& Terminal,
                              const QString& Observacao, qint64 Grade) {
    if (!Conexao.InTransaction())
        throw DbError(kSemTransacao);
    TMovimentoEstoqueProduto(Conexao).Movimentar(Produto, Movimento, Quantidade, Usuario, Terminal,
                                                 Observacao, Grade);
}

// Failures fall in two phases: up to the movement they roll back and reach the caller unchanged;
// from the confirmation step on they become EGravacaoEstoqueIndeterminada.
void LancarEstoqueProduto(int Produto, int Movimento, const QString& Usuario, double Quantidade,
                          const QString& Terminal, const QString& Observacao, qint64 Grade,
                          const QString& Definicao, const std::function<void()>& AntesDeConfirmar) {
    std::unique_ptr<Connection> conexao = framework::CriarConexaoTransacional(Definicao);
    try {
        conexao->StartTransaction();
        MovimentarEstoqueProduto(*conexao, Produto, Movimento, Quantidade, Usuario, Terminal,
                                 Observacao, Grade);
    } catch (...) {
        // A rollback can fail too, for instance on a lost link; swallowing that lets the rethrow
        // below carry the first error.
        try {
            if (conexao->InTransaction())
                conexao->Rollback();
        } catch (...) {
            // The movement's own error is the one to report.
        }
        throw;
    }
    // Kept apart from the block above because an error during commit does not tell whether the
    // server stored the entry. An exception from AntesDeConfirmar is reported the same way.
    try {
        if (AntesDeConfirmar)
            AntesDeConfirmar();
        conexao->Commit();
    } catch (const std::exception&) {
        throw EGravacaoEstoqueIndeterminada(kNaoConfirmado);
    }
}

framework::TConsultaComConexao ConsultarSaldoProduto(int Produto) {
    return framework::AbrirConsultaFireDAC(
        QStringLiteral("select PROD_DESCRICAO, PROD_QTENTRADAS - PROD_QTSAIDAS as SALDO from "
                       "VWPRODUTO where PROD_IDPRODUTO = :PRODUTO"),
        {Produto});
}

// Closes the caller's connection on success and on failure alike, so it should not be called with
// a transaction still in use.
Currency ConsultarEntradasSaidasProduto(Connection& Conexao, int Produto, QString& Entradas,
                                        QString& Saidas) {
    // Cleared first so that a query that fails to open leaves no text from an earlier product.
    Entradas.clear();
    Saidas.clear();
    Currency saldo;
    try {
        Query q(Conexao);
        q.Open(
            QStringLiteral(
                "select PROD_QTENTRADAS, PROD_QTSAIDAS from VWPRODUTO where PROD_IDPRODUTO = :ID"),
            {Produto});
        Entradas = q.Fields(0).AsString();
        Saidas = q.Fields(1).AsString();
        saldo = q.Fields(0).AsCurrency() - q.Fields(1).AsCurrency();
        q.Close();
    } catch (...) {
        Conexao.Close();
        throw;
    }
    Conexao.Close();
    return saldo;
}

// Has no where clause, so it touches each product row and its change time, then closes the
// connection whether or not the update succeeded.
void MarcarProdutosParaSincronizar(Connection& Conexao) {
    try {
        Conexao.ExecSQL(QStringLiteral(
            "update TBPRODUTO set PROD_SINCRONIZADO = 'N', PROD_DTALTERACAO = current_timestamp"));
    } catch (...) {
        Conexao.Close();
        throw;
    }
    Conexao.Close();
}

}  // namespace products
