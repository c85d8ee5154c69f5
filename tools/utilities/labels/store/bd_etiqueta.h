#pragma once

#include "platform/base/currency.h"
#include "platform/base/erro.h"
#include "platform/db/connection.h"
#include "platform/db/connection_params.h"
#include "platform/db/memory_table.h"

#include <QDate>
#include <QString>
#include <memory>

namespace tools::labels {

// A refusal of the label list or the search, shown by the standard error box.
class EEtiqueta : public platform::base::EErro {
public:
    using EErro::EErro;
};

inline const QString kMensagemQuantidadeMinima =
    QStringLiteral("Informe um valor para a quantidade maior ou igual a 1.");

// The company row of the labels (the first row of TBEMPRESA).
struct TEmpresaEtiqueta {
    QString NomeFantasia;  // EMP_NOMEFANTASIA
    QString CnpjCpf;       // EMP_CNPJCPF
    QString Fone;          // EMP_FONE as stored
    QString calcTelefone;  // FormatarTelefone of the phone
    // The display text of EMP_FONE: the formatted phone, or the value when it is blank.
    QString TextoFone() const;
};

// A product of the search result, as it goes into the label list.
struct TProdutoEtiqueta {
    int Codigo = 0;
    QString Descricao;
    QString Unidade;
    platform::base::Currency ValorVenda;
    QString Referencia;
    QString Localizacao;
};

// The two tabs of the product search.
enum class TAbaPesquisa { Texto, DataAlteracao };

// labelprint's data module: the connection (opened by the first query, from the
// installation's address and login), the company query, the label list, the rows of the
// report layouts and the product search. It never writes the database.
class TBD {
public:
    explicit TBD(platform::db::ConnectionParams params);
    ~TBD();
    TBD(const TBD&) = delete;
    TBD& operator=(const TBD&) = delete;

    // The label list (`Etiqueta`): Codigo, Descricao, Unidade, ValorVenda, Quantidade and
    // Referencia, ordered by its unique key Codigo. Change it only through the calls below.
    const platform::db::MemoryTable& Etiqueta() const { return FEtiqueta; }
    // One row per label for the report layouts (`tmpEtiqueta`).
    platform::db::MemoryTable& tmpEtiqueta() { return FTmpEtiqueta; }
    // The search result; not active while closed.
    platform::db::MemoryTable& Produtos() { return FProdutos; }

    // The company query, run again at each call (sqlEmpresa).
    TEmpresaEtiqueta ConsultarEmpresa();

    // The search of a tab: the text tab with a trimmed non-empty term finds active products
    // whose code written as text equals it, whose description contains it (any letter case)
    // or that have a barcode equal to it; the date tab with a valid date those changed on or
    // after it. Otherwise the result stays closed. A database error leaves it closed.
    void PesquisarProdutos(TAbaPesquisa aba, const QString& termo, const QDate& data);
    void FecharProdutos();
    // The product of the result's row at `posicao` (a visible row).
    TProdutoEtiqueta ProdutoResultado(int posicao) const;

    // Appends the product with quantity 1; a code already in the list is refused with the
    // "já foi adicionado" text and the list is unchanged. Answers the new row's position.
    int AdicionarEtiqueta(const TProdutoEtiqueta& produto);
    // Stores a new quantity in the row; below 1 is refused (kMensagemQuantidadeMinima) and
    // the row keeps its quantity.
    void DefinirQuantidade(int posicao, int quantidade);
    void RemoverEtiqueta(int posicao);
    void LimparEtiquetas();
    // Sum(Quantidade) of the list (TotalEtiquetas).
    int TotalEtiquetas() const;

    static QString MensagemProdutoRepetido(const QString& descricao);
    // The search's text for a tab (the text tab binds :TERMO, the date tab :DATA).
    static QString SqlPesquisa(TAbaPesquisa aba);

private:
    platform::db::Connection& Conexao();

    platform::db::ConnectionParams params_;
    std::unique_ptr<platform::db::Connection> conexao_;
    platform::db::MemoryTable FEtiqueta;
    platform::db::MemoryTable FTmpEtiqueta;
    platform::db::MemoryTable FProdutos;
};

}  // namespace tools::labels
