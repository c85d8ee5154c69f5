#pragma once

#include "platform/base/currency.h"
#include "platform/base/erro.h"

#include <QString>
#include <QVector>
#include <functional>

namespace products {

enum class TTipoItem { tpiTributado, tpiIsento, tpiSubstituido, tpiOutros };
enum class TTipoAquisicao { tpaNaoInformado, tpaEnquadra90Dep, tpaEnquadra90Ant };

// One line of the inventory text file.
struct TProdutoInventario {
    int Codigo = 0;
    QString Descricao;
    QString Unidade;
    double Quantidade = 0;
    platform::base::Currency VlrUnitario;
    TTipoItem Tipo = TTipoItem::tpiOutros;
    TTipoAquisicao Aquisicao = TTipoAquisicao::tpaNaoInformado;
    QString ClassFiscal;  // NCM digits
};

class EInventario : public platform::base::EErro {
public:
    using EErro::EErro;
};

// Total and lines built so far.
using TProgressoExportacao = std::function<void(int Total, int Progresso)>;

// The fixed-width inventory file for the accounting office: one line of 83 characters per
// product, CR LF after every line, Windows-1252 without a byte-order mark.
class TInventario {
public:
    QVector<TProdutoInventario>& Produtos() { return FProdutos; }
    const QVector<TProdutoInventario>& Produtos() const { return FProdutos; }
    void SetOnProgresso(TProgressoExportacao f) { FOnProgresso = std::move(f); }
    void Limpar() { FProdutos.clear(); }

    // Checks the name, the products and the folder, builds every line and only then writes
    // the file (through a temporary file renamed over the old one), so that a refusal or a
    // failure never leaves half a file. A number that does not fit its field, or a negative
    // quantity or value, is refused with EInventario naming the product.
    bool GerarArquivo(const QString& NomeArquivo);

    // The line of one product (EInventario when a number does not fit).
    static QString LinhaProduto(const TProdutoInventario& Produto);

private:
    QVector<TProdutoInventario> FProdutos;
    TProgressoExportacao FOnProgresso;
};

// Only the first character counts: "T" taxed, "I" exempt, "F" tax substitution, else other.
TTipoItem TipoItemDaSituacao(const QString& Situacao);

namespace mensagens_arquivo_inventario {
inline const QString kInformeNome = QStringLiteral("Informe o nome do arquivo.");
inline const QString kInformeProdutos =
    QStringLiteral("Informe os produtos dos quais deseja gerar o arquivo.");
inline const QString kDiretorioNaoExiste = QStringLiteral("O diretório informado não existe.");
inline const QString kNaoCabe =
    QStringLiteral("Produto %1: o campo %2 (%3) não cabe no arquivo de inventário.");
inline const QString kNegativo = QStringLiteral(
    "Produto %1: o campo %2 (%3) é negativo e não é aceito no arquivo de "
    "inventário.");
}  // namespace mensagens_arquivo_inventario

}  // namespace products
