#pragma once

#include "platform/base/currency.h"
#include "platform/base/erro.h"
#include "platform/db/connection.h"
#include "platform/db/connection_params.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace tools::shortcuts {

inline const QString kMensagemFalhaConexaoAtalhos =
    QStringLiteral("Ocorreu o seguinte erro ao tentar conectar o Banco de dados: ");

// The database could not be opened: the program ends with this message, before any window.
class EConexaoAtalhos : public platform::base::EErro {
public:
    using EErro::EErro;
};

// One row of TB_PRODUTO_ATALHO; IdFavorito 0 is a shortcut not stored yet.
struct TAtalho {
    qint64 IdFavorito = 0;
    std::optional<int> IdProduto;
    QString DescricaoBotao = QStringLiteral("%descricao%");
    QString BotaoCor = QStringLiteral("clBtnFace");
    QString FonteNome = QStringLiteral("Tahoma");
    int FonteTamanho = 10;
    QString FonteCor = QStringLiteral("clBlack");
    QByteArray Img;  // empty: no picture (stored as null)
};

// One button of the bar: a shortcut whose product exists, with the product's description.
struct TBotaoAtalho {
    qint64 IdFavorito = 0;
    int IdProduto = 0;
    QString DescricaoProduto;
    QString DescricaoBotao;
    QString BotaoCor;
    QString FonteNome;
    int FonteTamanho = 0;
    QString FonteCor;
    QByteArray Img;
};

// An active product of the editor's list.
struct TProdutoAtalho {
    int Codigo = 0;
    QString Descricao;
    platform::base::Currency ValorUnitario;
};

// shortcutcfg's data module: the connection, opened at once, and the shortcuts, every change
// written to the database at once in its own short transaction.
class TBDAtalhos {
public:
    explicit TBDAtalhos(const platform::db::ConnectionParams& params);
    ~TBDAtalhos();
    TBDAtalhos(const TBDAtalhos&) = delete;
    TBDAtalhos& operator=(const TBDAtalhos&) = delete;

    platform::db::Connection& Conexao() { return *conexao_; }

    // The bar's rows, in the order the database returns them; a shortcut whose product no
    // longer exists is left out.
    QList<TBotaoAtalho> BotoesBarra();
    // The first shortcut (lowest number) of a product; nothing when it has none.
    std::optional<TAtalho> PrimeiroAtalhoDoProduto(int idProduto);
    // The active products by description.
    QList<TProdutoAtalho> Produtos();

    // Stores the shortcut: a new one (IdFavorito 0) takes the highest number plus one, read
    // and inserted in one transaction holding the table, so that two workstations never take
    // the same number; the number is set in `atalho` only once committed. A stored one is
    // updated by its number. A database error raises EErro and changes nothing.
    void Gravar(TAtalho& atalho);
    // Deletes the shortcut by its number.
    void Remover(qint64 idFavorito);

private:
    std::unique_ptr<platform::db::Connection> conexao_;
};

}  // namespace tools::shortcuts
