/*
 * Reads and changes the product shortcuts through one connection that the object owns. The
 * constructor opens it and fails if the shortcut table cannot be read, so the other methods can
 * count on an open connection at the start. Reads run a query and copy its rows into plain
 * structures; changes go through EmTransacao, which commits or rolls back each one as a whole.
 * Only the insert of a new shortcut reserves the table, because its number is computed from the
 * rows already there.
 */
#include "tools/utilities/shortcuts/store/bd_atalhos.h"

#include "platform/db/query.h"
#include "platform/db/transaction_options.h"

#include <QVariant>

namespace tools::shortcuts {

namespace {

const QString kTabela = QStringLiteral("TB_PRODUTO_ATALHO");
// A workstation that holds the table while numbering waits at most this long for it.
constexpr int kEsperaTabelaSegundos = 30;

// Only a null QString becomes SQL NULL; an empty one that is not null is passed on as empty text.
QVariant Nulavel(const QString& texto) {
    return texto.isNull() ? QVariant() : QVariant(texto);
}

// Unlike the texts, an image that is merely empty is stored as NULL too.
QVariant Imagem(const QByteArray& img) {
    return img.isEmpty() ? QVariant() : QVariant(img);
}

// The transaction of one change: read committed, waiting for the table, which a new number
// holds for itself until the insert is committed.
platform::db::TransactionOptions OpcoesGravacao(bool reservarTabela) {
    platform::db::TransactionOptions o;
    o.isolation = platform::db::Isolation::ReadCommitted;
    o.wait = true;
    o.lockTimeoutSeconds = kEsperaTabelaSegundos;
    if (reservarTabela) {
        // Writing in protected mode keeps other writers out of the table. Without it two
        // workstations could read the same highest number and both insert the next one.
        platform::db::TableReservation r;
        r.table = kTabela;
        r.write = true;
        r.protectedMode = true;
        o.reservations.append(r);
    }
    return o;
}

// Runs `corpo` in its own transaction, committed at the end and rolled back on any failure.
template <typename F>
void EmTransacao(platform::db::Connection& conexao, bool reservarTabela, F&& corpo) {
    // Outside the try block, because a transaction that failed to start leaves nothing to roll
    // back.
    conexao.StartTransaction(OpcoesGravacao(reservarTabela));
    try {
        corpo();
        conexao.Commit();
    } catch (...) {
        if (conexao.InTransaction()) {
            // A failing rollback is swallowed in its own handler, so the throw below still passes
            // on the exception that corpo or Commit raised.
            try {
                conexao.Rollback();
            } catch (...) {
                // The change's own failure is the one reported.
            }
        }
        throw;
    }
}

}  // namespace

TBDAtalhos::TBDAtalhos(const platform::db::ConnectionParams& params)
    : conexao_(std::make_unique<platform::db::Connection>(params)) {
    // Set before opening: a lost connection is then reported as an error, not silently replaced by
    // a new one.
    conexao_->SetAutoReconnect(false);
    try {
        conexao_->Open();
        // The count is thrown away. The query is there to prove at once that the table exists and
        // can be read, so that a wrong database fails here with the same EConexaoAtalhos as a
        // failed connection.
        conexao_->ExecScalar(QStringLiteral("select count(*) from TB_PRODUTO_ATALHO"));
    } catch (const platform::base::EErro& e) {
        throw EConexaoAtalhos(kMensagemFalhaConexaoAtalhos + e.Mensagem());
    }
}

TBDAtalhos::~TBDAtalhos() = default;

// The inner join leaves out shortcuts with no product or whose product is not in tbproduto. There
// is no order by, so callers cannot count on the order of the buttons.
QList<TBotaoAtalho> TBDAtalhos::BotoesBarra() {
    platform::db::Query q(*conexao_);
    q.SetSQL(QStringLiteral(
        "select tb_produto_atalho.ID_FAVORITO, tb_produto_atalho.ID_PRODUTO, "
        "tbproduto.prod_descricao as descricao_produto, DESCRICAO_BOTAO, BOTAO_COR, FONTE_NOME, "
        "FONTE_TAMANHO, FONTE_COR, IMG from tb_produto_atalho inner join tbproduto on "
        "PROD_IDPRODUTO = ID_PRODUTO"));
    q.Open();
    QList<TBotaoAtalho> botoes;
    for (; !q.Eof(); q.Next()) {
        TBotaoAtalho b;
        b.IdFavorito = q.FieldByName(QStringLiteral("ID_FAVORITO")).AsLargeInt();
        b.IdProduto = q.FieldByName(QStringLiteral("ID_PRODUTO")).AsInteger();
        b.DescricaoProduto = q.FieldByName(QStringLiteral("DESCRICAO_PRODUTO")).AsString();
        b.DescricaoBotao = q.FieldByName(QStringLiteral("DESCRICAO_BOTAO")).AsString();
        b.BotaoCor = q.FieldByName(QStringLiteral("BOTAO_COR")).AsString();
        b.FonteNome = q.FieldByName(QStringLiteral("FONTE_NOME")).AsString();
        b.FonteTamanho = q.FieldByName(QStringLiteral("FONTE_TAMANHO")).AsInteger();
        b.FonteCor = q.FieldByName(QStringLiteral("FONTE_COR")).AsString();
        const platform::db::Field& img = q.FieldByName(QStringLiteral("IMG"));
        // A NULL image leaves Img as a new TBotaoAtalho has it.
        if (!img.IsNull()) {
            b.Img = img.AsBytes();
        }
        botoes.append(b);
    }
    return botoes;
}

// A product may have several shortcuts; the one with the lowest ID_FAVORITO is returned, and
// nothing when it has none.
std::optional<TAtalho> TBDAtalhos::PrimeiroAtalhoDoProduto(int idProduto) {
    platform::db::Query q(*conexao_);
    q.SetSQL(
        QStringLiteral("select first 1 ID_FAVORITO, ID_PRODUTO, DESCRICAO_BOTAO, BOTAO_COR, "
                       "FONTE_NOME, FONTE_TAMANHO, FONTE_COR, IMG from TB_PRODUTO_ATALHO where "
                       "ID_PRODUTO = :ID order by ID_FAVORITO"));
    q.ParamByName(QStringLiteral("ID")).SetAsInteger(idProduto);
    q.Open();
    if (q.Eof()) {
        return std::nullopt;
    }
    TAtalho a;
    a.IdFavorito = q.FieldByName(QStringLiteral("ID_FAVORITO")).AsLargeInt();
    a.IdProduto = q.FieldByName(QStringLiteral("ID_PRODUTO")).AsInteger();
    a.DescricaoBotao = q.FieldByName(QStringLiteral("DESCRICAO_BOTAO")).AsString();
    a.BotaoCor = q.FieldByName(QStringLiteral("BOTAO_COR")).AsString();
    a.FonteNome = q.FieldByName(QStringLiteral("FONTE_NOME")).AsString();
    a.FonteTamanho = q.FieldByName(QStringLiteral("FONTE_TAMANHO")).AsInteger();
    a.FonteCor = q.FieldByName(QStringLiteral("FONTE_COR")).AsString();
    const platform::db::Field& img = q.FieldByName(QStringLiteral("IMG"));
    a.Img = img.IsNull() ? QByteArray() : img.AsBytes();
    return a;
}

QList<TProdutoAtalho> TBDAtalhos::Produtos() {
    platform::db::Query q(*conexao_);
    q.SetSQL(
        QStringLiteral("select prod_idproduto, prod_descricao, prod_vlrunitario from "
                       "TBPRODUTO where PROD_ATIVO = 'S' order by prod_descricao"));
    q.Open();
    QList<TProdutoAtalho> produtos;
    for (; !q.Eof(); q.Next()) {
        TProdutoAtalho p;
        // Fields are read by position here, so the order of the columns in the select must stay
        // code, description, price.
        p.Codigo = q.Fields(0).AsInteger();
        p.Descricao = q.Fields(1).AsString();
        p.ValorUnitario =
            q.Fields(2).IsNull() ? platform::base::Currency() : q.Fields(2).AsCurrency();
        produtos.append(p);
    }
    return produtos;
}

// A positive IdFavorito updates that row; otherwise a new row is inserted and its number is
// written back into atalho.
void TBDAtalhos::Gravar(TAtalho& atalho) {
    const QVariant produto = atalho.IdProduto ? QVariant(*atalho.IdProduto) : QVariant();
    // This order must match the columns of both statements below. The key is added last for the
    // update, where it belongs to the where clause, and first for the insert.
    const QVariantList valores = {produto,
                                  Nulavel(atalho.DescricaoBotao),
                                  Nulavel(atalho.BotaoCor),
                                  Nulavel(atalho.FonteNome),
                                  atalho.FonteTamanho,
                                  Nulavel(atalho.FonteCor),
                                  Imagem(atalho.Img)};
    if (atalho.IdFavorito > 0) {
        QVariantList comChave = valores;
        comChave << atalho.IdFavorito;
        EmTransacao(*conexao_, false, [&] {
            conexao_->ExecSQL(
                QStringLiteral("update TB_PRODUTO_ATALHO set ID_PRODUTO = ?, DESCRICAO_BOTAO = ?, "
                               "BOTAO_COR = ?, FONTE_NOME = ?, FONTE_TAMANHO = ?, FONTE_COR = ?, "
                               "IMG = ? where ID_FAVORITO = ?"),
                comChave);
        });
        return;
    }
    qint64 numero = 0;
    EmTransacao(*conexao_, true, [&] {
        // Runs under the table reservation, in the same transaction as the insert. An empty table
        // gives max NULL, taken as 0, so the first number is 1; with 7 as the highest the next is
        // 8. Deleting the highest row frees its number for reuse.
        numero = conexao_
                     ->ExecScalar(QStringLiteral(
                         "select coalesce(max(id_favorito), 0) + 1 from tb_produto_atalho"))
                     .toLongLong();
        QVariantList comChave = {numero};
        comChave << valores;
        conexao_->ExecSQL(
            QStringLiteral("insert into TB_PRODUTO_ATALHO (ID_FAVORITO, ID_PRODUTO, "
                           "DESCRICAO_BOTAO, BOTAO_COR, FONTE_NOME, FONTE_TAMANHO, FONTE_COR, IMG) "
                           "values (?, ?, ?, ?, ?, ?, ?, ?)"),
            comChave);
    });
    // Assigned only after the commit, so a failed insert leaves atalho without a number and it can
    // be saved again as new.
    atalho.IdFavorito = numero;
}

void TBDAtalhos::Remover(qint64 idFavorito) {
    // No reservation is needed, since no number is computed from the table.
    EmTransacao(*conexao_, false, [&] {
        conexao_->ExecSQL(QStringLiteral("delete from TB_PRODUTO_ATALHO where ID_FAVORITO = ?"),
                          {idFavorito});
    });
}

}  // namespace tools::shortcuts
