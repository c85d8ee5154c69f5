#pragma once

#include "platform/db/memory_table.h"
#include "products/product/store/sessao_produto.h"
#include "tools/nfeimport/datamodule/core/registros_importacao.h"

#include <QString>
#include <QVariant>
#include <memory>

namespace tools::nfeimport {

namespace textos_cadastro_produto {
inline const QString kAliquotaZero =
    QStringLiteral("Aliquota deve ser maior que 0.00 para a situação tributária selecionada.");
inline const QString kCstPisCofins = QStringLiteral("Erro, o CST Pis deve ser igual ao CST Cofins");
inline const QString kSerieComGrade =
    QStringLiteral("Produtos controlados por número de série não podem possuir grade.");
inline const QString kErroGravar =
    QStringLiteral("Ocorreu o seguinte erro ao gravar as informações da mercadoria.<br><br>%1");
inline const QString kConfirmarGravacao =
    QStringLiteral("Deseja realmente gravar as informações digitadas?");
}  // namespace textos_cadastro_produto

// The company settings the product registration reads.
struct TEmpresaCadastroProduto {
    QVariant MargemPadrao;                  // EMP_MARGEM_PADRAO
    bool Precifica = false;                 // EMP_PRECIFICA_NFE 'S': the pricing page is shown
    bool PermiteDescricaoRepetida = false;  // EMP_PERMPRODDESCREPETIDA 'S'
};

// The registration or update of one product from a line of the note: the row and its lists
// are held by the products folder's session and reach the database only at Confirmar, in one
// transaction; Cancelar leaves nothing behind.
class TCadastroProdutoImportacao {
public:
    explicit TCadastroProdutoImportacao(const QString& definicao);
    ~TCadastroProdutoImportacao();

    // A new product from the line: defaults, the line's values and the before-save rules
    // without the required fields (their errors come here, before any screen), and the line's
    // barcode as a pending row when no product holds it.
    void PrepararCadastro(const TProduto& linha);
    // The product brought up to date with the line (purchase value, NCM, CEST, costs).
    void PrepararAlteracao(int idProduto, const TProduto& linha);

    bool Novo() const { return novo_; }
    const TEmpresaCadastroProduto& Empresa() const { return empresa_; }
    const QString& CodigoBarra() const { return codigoBarra_; }
    const TCodigoFornecedor& CodigoFornecedor() const { return codigoFornecedor_; }
    products::TSessaoProdutoFireDAC& Sessao() { return *sessao_; }
    // The active products (key, description, unit, purchase and sale values): the lists of
    // the recipes and the kit.
    const platform::db::MemoryTable& Componentes() const { return componentes_; }
    QVariant Valor(const QString& campo) const { return sessao_->Valor(campo); }
    // The rows of a list that are not deleted, in order (the positions in the session).
    QVector<int> Linhas(products::TDetalheProduto tipo);
    // A new row of a list with its defaults (a barcode in "UN" by 1, a grade row without
    // quantities, a recipe or kit row of 1), linked to the product's key once it has one: a
    // new product takes its key only at Confirmar, from the generator its scale flag names.
    int NovaLinha(products::TDetalheProduto tipo);
    void DefinirValor(const QString& campo, const QVariant& valor);

    // The rules of every save of the row; the required fields are checked when asked.
    void AntesDeGravar(bool obrigatorios);
    // The PIS and COFINS CST and the serial control against the grade: raises the refusal.
    void ValidarConfirmacao();
    // The save: ValidarConfirmacao raises its refusals; a failed save returns false with the
    // message to show (the row stays as it was), a saved one true with Retorno filled.
    bool Confirmar(QString& mensagem);
    // Nothing was written: the pending row and lists are dropped.
    void Cancelar();

    // Key, description and NCM of the confirmed product (cleared until then).
    const TProduto& Retorno() const { return retorno_; }

private:
    void Atribuir(const TProduto& linha, bool novo);
    void ValidarObrigatorios();
    QVariant Escalar(const QString& sql, const QVariantList& valores);

    QString definicao_;
    std::unique_ptr<products::TSessaoProdutoFireDAC> sessao_;
    TEmpresaCadastroProduto empresa_;
    platform::db::MemoryTable componentes_;
    bool novo_ = false;
    QString codigoBarra_;
    TCodigoFornecedor codigoFornecedor_;
    TProduto retorno_;
};

// The value per stock unit of a line total, 0 for a line without quantity; four decimals.
QVariant ValorPorUnidade(double total, double quantidade);

}  // namespace tools::nfeimport
