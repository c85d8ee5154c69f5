#include "products/stock/store/movimento_estoque.h"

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

QVariant Quantia(Currency c) {
    return QVariant::fromValue(c);
}

void InserirMovimento(Connection& c, int produto, int movimento, Currency quantidade,
                      const QString& tipo, const QString& usuario, const QString& terminal,
                      const QString& observacao) {
    const QString obs = observacao.trimmed();
    Query q(c);
    q.SetSQL(QStringLiteral(
        "insert into TBESTOQUE (EST_IDPRODUTO, EST_IDTIPOMOVIMENTO, EST_DATA, EST_QUANTIDADE, "
        "EST_TIPO, EST_USUARIO, EST_DTLANCAMENTO, EST_TERMINAL, EST_OBSERVACAO) values "
        "(:PRODUTO, :MOVIMENTO, current_date, :QUANTIDADE, :TIPO, :USUARIO, current_timestamp, "
        ":TERMINAL, :OBSERVACAO)"));
    q.SetParamValues({produto, movimento, Quantia(quantidade), tipo, usuario, terminal,
                      obs.isEmpty() ? QVariant() : QVariant(observacao)});
    q.ExecSQL();
}

// The grade variation's balance moves by the type; the result is the quantity for the
// product-level row (for an adjustment, the total of every variation of the product).
Currency MovimentarGradeProduto(Connection& c, int produto, Currency quantidade,
                                const QString& tipo, qint64 grade) {
    if (quantidade <= Currency())
        throw DbError(kQuantidadeInvalida);
    Query q(c);
    q.Open(QStringLiteral("select QT_ENTRADAS, QT_SAIDAS from TB_PRODUTO_GRADE where ID_PRODUTO "
                          "= :PRODUTO and ID_GRADE = :GRADE with lock"),
           {produto, grade});
    if (q.Eof())
        throw DbError(kGradeNaoEncontrada);
    const Currency saldo = q.Fields(0).AsCurrency() - q.Fields(1).AsCurrency();
    q.Close();
    if (tipo == QLatin1String("S") && (saldo <= Currency() || quantidade > saldo))
        throw DbError(kSaldoNegativo);
    QString sql;
    if (tipo == QLatin1String("E"))
        sql = QStringLiteral(
            "update TB_PRODUTO_GRADE set QT_ENTRADAS = QT_ENTRADAS + :QUANTIDADE "
            "where ID_GRADE = :GRADE");
    else if (tipo == QLatin1String("S"))
        sql = QStringLiteral(
            "update TB_PRODUTO_GRADE set QT_SAIDAS = QT_SAIDAS + :QUANTIDADE "
            "where ID_GRADE = :GRADE");
    else if (tipo == QLatin1String("A"))
        sql = QStringLiteral(
            "update TB_PRODUTO_GRADE set QT_ENTRADAS = :QUANTIDADE, QT_SAIDAS = 0 "
            "where ID_GRADE = :GRADE");
    else
        throw DbError(kErroTipo);
    if (c.ExecSQL(sql, {Quantia(quantidade), grade}) != 1)
        throw DbError(kGradeNaoAtualizada);
    c.ExecSQL(QStringLiteral("update TB_PRODUTO_GRADE set QT_ESTOQUE = QT_ENTRADAS - QT_SAIDAS "
                             "where ID_GRADE = :GRADE"),
              {grade});
    if (tipo != QLatin1String("A"))
        return quantidade;
    q.Open(QStringLiteral("select coalesce(sum(QT_ENTRADAS - QT_SAIDAS), 0) from "
                          "TB_PRODUTO_GRADE where ID_PRODUTO = :PRODUTO"),
           {produto});
    const Currency total = q.Fields(0).AsCurrency();
    q.Close();
    return total;
}

}  // namespace

void MovimentarEstoqueProduto(Connection& Conexao, int Produto, int Movimento, double Quantidade,
                              const QString& Usuario, const QString& Terminal,
                              const QString& Observacao, qint64 Grade) {
    if (!Conexao.InTransaction())
        throw DbError(kSemTransacao);
    // A negative quantity would turn an exit into an entry: refused before any read.
    Currency quantidade = Currency::FromDoubleBankers(Quantidade);
    if (quantidade < Currency())
        throw DbError(kQuantidadeInvalida);
    Query q(Conexao);
    q.Open(QStringLiteral(
               "select PROD_TERCEIROS from TBPRODUTO where PROD_IDPRODUTO = :PRODUTO with lock"),
           {Produto});
    if (q.Eof())
        throw DbError(kProdutoNaoLocalizado.arg(Produto));
    bool movimenta = q.Fields(0).AsString().trimmed() != QLatin1String("S");
    q.Close();
    if (movimenta) {
        q.Open(QStringLiteral("select count(*) from VWPRODUTO where PROD_IDPRODUTO = :PRODUTO and "
                              "PROD_TERCEIROS = 'N' and PROD_SITSERVICO = 'N'"),
               {Produto});
        movimenta = q.Fields(0).AsLargeInt() > 0;
        q.Close();
    }
    QString tipo;
    if (movimenta || Grade != 0) {
        q.Open(QStringLiteral(
                   "select TPM_TIPO from TBTIPOMOVIMENTO where TPM_IDTIPOMOVIMENTO = :MOVIMENTO"),
               {Movimento});
        if (q.Eof())
            throw DbError(kTipoNaoEncontrado.arg(Movimento));
        tipo = q.Fields(0).AsString().trimmed();
        q.Close();
        if (Grade != 0)
            quantidade = MovimentarGradeProduto(Conexao, Produto, quantidade, tipo, Grade);
    }
    if (!movimenta)
        return;
    QString observacao = Observacao;
    if (tipo == QLatin1String("A")) {
        q.Open(
            QStringLiteral("select PROD_QTESTOQUE from SP_PRODUTO_ESTOQUE(:PRODUTO, current_date)"),
            {Produto});
        const Currency saldo = q.Fields(0).AsCurrency();
        q.Close();
        if (saldo > Currency())
            InserirMovimento(Conexao, Produto, Movimento, saldo, QStringLiteral("S"), Usuario,
                             Terminal, kZerarEstoque);
        else if (saldo < Currency())
            InserirMovimento(Conexao, Produto, Movimento, -saldo, QStringLiteral("E"), Usuario,
                             Terminal, kZerarEstoque);
        Conexao.ExecSQL(QStringLiteral("update TBPRODUTO set PROD_QTENTRADAS = 0, PROD_QTSAIDAS = "
                                       "0 where PROD_IDPRODUTO = :PRODUTO"),
                        {Produto});
        tipo = QStringLiteral("E");
        observacao = kAcertoEstoque;
    }
    InserirMovimento(Conexao, Produto, Movimento, quantidade, tipo, Usuario, Terminal, observacao);
    Conexao.ExecSQL(
        QStringLiteral(
            "update TBPRODUTO set PROD_SINCRONIZADO = 'N' where PROD_IDPRODUTO = :PRODUTO"),
        {Produto});
}

void LancarEstoqueProduto(int Produto, int Movimento, const QString& Usuario, double Quantidade,
                          const QString& Terminal, const QString& Observacao, qint64 Grade,
                          const QString& Definicao, const std::function<void()>& AntesDeConfirmar) {
    std::unique_ptr<Connection> conexao = framework::CriarConexaoTransacional(Definicao);
    try {
        conexao->StartTransaction();
        MovimentarEstoqueProduto(*conexao, Produto, Movimento, Quantidade, Usuario, Terminal,
                                 Observacao, Grade);
    } catch (...) {
        try {
            if (conexao->InTransaction())
                conexao->Rollback();
        } catch (...) {
            // The movement's own error is the one to report.
        }
        throw;
    }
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

Currency ConsultarEntradasSaidasProduto(Connection& Conexao, int Produto, QString& Entradas,
                                        QString& Saidas) {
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
